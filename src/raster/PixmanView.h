// Images handed to pixman in place. pixman draws nothing at all on an image of 32767
// pixels a side or more (its regions hold 16-bit coordinates), so larger images are
// drawn in blocks of at most kPixmanBlock pixels a side, each wrapped as a view.
#pragma once

#include <pixman.h>

class SImage;

namespace raster {

constexpr int kPixmanBlock = 16384;

// A pixman image over the w x h pixels of img whose top-left is (x, y), sharing img's
// buffer (the area must lie within img); null when pixman refuses it. Release it with
// pixman_image_unref.
pixman_image_t* PixmanView(const SImage& img, int x, int y, int w, int h);

}  // namespace raster
