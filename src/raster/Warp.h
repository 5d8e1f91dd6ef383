// Affine warp of one image into another with cubic interpolation (through pixman,
// on the images' own buffers).
#pragma once

#include "frame/Matrix4.h"
#include "frame/Types.h"

class SImage;

namespace raster {

// Draws src into dst so that source pixel coordinates p map to p * m (row vectors,
// translation in m's row 3) - origin, replacing dst's pixels; outside src is
// transparent. Any part of a larger target drawn with its own origin gets exactly the
// pixels of the whole (the offset is applied in whole pixels after rounding). False
// when the matrix cannot be inverted or pixman refuses the images.
bool WarpAffine(SImage& dst, const SImage& src, const Matrix4& m, IPoint origin = {});

}  // namespace raster
