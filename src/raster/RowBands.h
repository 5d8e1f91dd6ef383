// Work over the rows of an image on both cores when there is enough of it. The rows of
// one band are read and written by that band alone, so a band's result is the same
// whichever thread draws it.
#pragma once

#include <cstdint>
#include <functional>

namespace raster {

// Fewer pixels than this are not worth a thread.
constexpr int64_t kBandPixels = int64_t(1) << 18;

// Whether work over this many pixels goes to two cores: at least kBandPixels, on a
// machine that has two.
bool OnTwoCores(int64_t pixels);

// Calls body(a, b) for bands [a, b) that together make the rows [first, last): one band
// when the rows hold fewer than kBandPixels pixels (row_pixels each) or the machine has
// one core, else two, the second on a thread of its own.
void ForRowBands(int first, int last, int64_t row_pixels, const std::function<void(int, int)>& body);

}  // namespace raster
