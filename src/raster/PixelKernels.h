// The pixel loops behind SImage's whole-image operations. They are plain loops over
// 32-bit pixels (0xAARRGGBB) that the compiler turns into vector code.
#pragma once

#include <cstddef>
#include <cstdint>

namespace raster::kernels {

// c = (c * a) >> 8 for blue, green and red.
void Premultiply(uint32_t* p, size_t n);
// c = min(255, c * 256 / a) for a > 0; a = 0 gives 0.
void Unpremultiply(uint32_t* p, size_t n);
// As Unpremultiply, then the bytes reordered to red, green, blue, alpha.
void UnpremultiplyToRgba(uint32_t* p, size_t n);
// c + (bg_c * (256 - a)) >> 8, alpha 255.
void Flatten(uint32_t* p, size_t n, uint32_t bg);
// As Flatten, written as packed red, green, blue bytes from the start of p (n * 3 bytes).
void FlattenToRgb(uint32_t* p, size_t n, uint32_t bg);
// Every byte * 150 / 256.
void Darken(uint32_t* p, size_t n);
// Colour matrix m (rows: out red, green, blue; columns: in red, green, blue) on the
// colour bytes, rounded and saturated, then c = clamp(((t * o) >> 8) + ((a * e) >> 8))
// and a = (a * o) >> 8.
void ColorTwist(uint32_t* p, size_t n, const float m[3][3], int o, int e);
// dst (w / 2 x h / 2) = the rounded mean of each 2 x 2 block of src.
void Halve(const uint32_t* src, int w, int h, uint32_t* dst);
// Area-averaging scale of src (sw x sh) to dst (dw x dh). May throw std::bad_alloc.
void AreaScale(const uint32_t* src, int sw, int sh, uint32_t* dst, int dw, int dh);

}  // namespace raster::kernels
