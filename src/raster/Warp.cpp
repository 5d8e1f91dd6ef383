#include "raster/Warp.h"

#include <pixman.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "raster/PixmanView.h"
#include "raster/SImage.h"

namespace raster {

namespace {

// Sets the sampling of s for source pixels per destination pixel (sx, sy): cubic, with a
// box of that size when shrinking.
void SetFilter(pixman_image_t* s, double sx, double sy) {
  int n = 0;
  pixman_fixed_t* params = pixman_filter_create_separable_convolution(
      &n, pixman_double_to_fixed(sx > 1 ? sx : 1), pixman_double_to_fixed(sy > 1 ? sy : 1), PIXMAN_KERNEL_CUBIC,
      PIXMAN_KERNEL_CUBIC, sx > 1 ? PIXMAN_KERNEL_BOX : PIXMAN_KERNEL_IMPULSE,
      sy > 1 ? PIXMAN_KERNEL_BOX : PIXMAN_KERNEL_IMPULSE, 4, 4);
  if (params) {
    pixman_image_set_filter(s, PIXMAN_FILTER_SEPARABLE_CONVOLUTION, params, n);
    std::free(params);
  } else {
    pixman_image_set_filter(s, PIXMAN_FILTER_BILINEAR, nullptr, 0);
  }
}

// back in pixman's fixed point, rounded as pixman rounds it, with its translation kept
// in 64 bits: blocks far from the origin shift it by whole pixels without rounding it
// again, so every pixel samples the source exactly where one warp of it all would.
// An entry too large for any block (or not a number) is held as kTooLarge.
struct WideFixed {
  static constexpr int64_t kTooLarge = int64_t(1) << 62;
  int64_t m[2][3];
  explicit WideFixed(const pixman_f_transform& back) {
    for (int r = 0; r < 2; r++)
      for (int c = 0; c < 3; c++) {
        const double v = std::floor(back.m[r][c] * 65536.0 + 0.5);
        m[r][c] = std::fabs(v) < 0x1p48 ? static_cast<int64_t>(v) : kTooLarge;
      }
  }
};

// Draws into dst's w x h area at (x, y) what back maps there from src (dst's top-left
// lies at origin in back's space), the source seen only through its area from (which
// must hold everything the area samples). False when pixman refuses the views or the
// shifted transform.
bool WarpBlock(SImage& dst, int x, int y, int w, int h, IPoint origin, const SImage& src, const IRect& from,
               const WideFixed& back, double sx, double sy) {
  if (from.IsEmpty()) {
    // Nothing of the source reaches the block: it becomes transparent.
    for (int r = 0; r < h; r++) std::memset(dst.buf + size_t(y + r) * dst.w + x, 0, size_t(w) * 4);
    return true;
  }
  pixman_transform fixed;
  pixman_transform_init_identity(&fixed);
  const int corner[2] = {from.left, from.top};
  const int64_t bx = int64_t(origin.x) + x, by = int64_t(origin.y) + y;
  for (int r = 0; r < 2; r++) {
    if (std::abs(back.m[r][0]) > INT32_MAX || std::abs(back.m[r][1]) > INT32_MAX) return false;
    const int64_t shift = back.m[r][2] + back.m[r][0] * bx + back.m[r][1] * by - (int64_t(corner[r]) << 16);
    if (std::abs(shift) > INT32_MAX) return false;
    fixed.matrix[r][0] = static_cast<pixman_fixed_t>(back.m[r][0]);
    fixed.matrix[r][1] = static_cast<pixman_fixed_t>(back.m[r][1]);
    fixed.matrix[r][2] = static_cast<pixman_fixed_t>(shift);
  }
  pixman_image_t* s = PixmanView(src, from.left, from.top, from.Width(), from.Height());
  pixman_image_t* d = PixmanView(dst, x, y, w, h);
  const bool ok = s && d;
  if (ok) {
    pixman_image_set_transform(s, &fixed);
    pixman_image_set_repeat(s, PIXMAN_REPEAT_NONE);
    SetFilter(s, sx, sy);
    pixman_image_composite32(PIXMAN_OP_SRC, s, nullptr, d, 0, 0, 0, 0, 0, 0, w, h);
  }
  if (s) pixman_image_unref(s);
  if (d) pixman_image_unref(d);
  return ok;
}

}  // namespace

bool WarpAffine(SImage& dst, const SImage& src, const Matrix4& m, IPoint origin) {
  if (!dst.buf || !src.buf) return false;
  // pixman maps destination pixels back to source pixels with column vectors.
  pixman_f_transform forward;
  pixman_f_transform_init_identity(&forward);
  forward.m[0][0] = m.m[0][0];
  forward.m[0][1] = m.m[1][0];
  forward.m[0][2] = m.m[3][0];
  forward.m[1][0] = m.m[0][1];
  forward.m[1][1] = m.m[1][1];
  forward.m[1][2] = m.m[3][1];
  pixman_f_transform back;
  if (!pixman_f_transform_invert(&back, &forward)) return false;
  // Source pixels per destination pixel along each axis decide the sampling kernel.
  const double sx = std::hypot(back.m[0][0], back.m[1][0]), sy = std::hypot(back.m[0][1], back.m[1][1]);
  const WideFixed fixed(back);
  const IRect whole{0, 0, src.w, src.h};
  if (std::max({dst.w, dst.h, src.w, src.h}) < 2 * kPixmanBlock - 1)
    return WarpBlock(dst, 0, 0, dst.w, dst.h, origin, src, whole, fixed, sx, sy);
  // Larger than pixman draws at once: blocks of the destination small enough that the
  // source area each one samples (its corners mapped back, widened by the kernel's
  // reach) stays within a block too.
  const double s = std::min(std::max({sx, sy, 1.0}), 1e6);  // beyond, a picture is far below a pixel
  const int reach = static_cast<int>(std::ceil(4 * s)) + 2;
  const int side = std::max(16, std::min(kPixmanBlock, static_cast<int>((kPixmanBlock - 2 * reach) / (1.5 * s))));
  for (int y = 0; y < dst.h; y += side)
    for (int x = 0; x < dst.w; x += side) {
      const int w = std::min(side, dst.w - x), h = std::min(side, dst.h - y);
      double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
      for (const double cx : {double(origin.x) + x, double(origin.x) + x + w})
        for (const double cy : {double(origin.y) + y, double(origin.y) + y + h}) {
          const double u = back.m[0][0] * cx + back.m[0][1] * cy + back.m[0][2];
          const double v = back.m[1][0] * cx + back.m[1][1] * cy + back.m[1][2];
          x0 = std::min(x0, u), x1 = std::max(x1, u), y0 = std::min(y0, v), y1 = std::max(y1, v);
        }
      const auto clampx = [&](double a) { return static_cast<int>(std::clamp(a, 0.0, double(src.w))); };
      const auto clampy = [&](double a) { return static_cast<int>(std::clamp(a, 0.0, double(src.h))); };
      IRect from{clampx(std::floor(x0) - reach), clampy(std::floor(y0) - reach), clampx(std::ceil(x1) + reach),
                 clampy(std::ceil(y1) + reach)};
      if (from.IsEmpty()) from = IRect{};
      if (!WarpBlock(dst, x, y, w, h, origin, src, from, fixed, sx, sy)) return false;
    }
  return true;
}

}  // namespace raster
