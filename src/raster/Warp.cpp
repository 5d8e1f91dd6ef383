#include "raster/Warp.h"

#include <pixman.h>

#include <cmath>
#include <cstdlib>

#include "raster/SImage.h"

namespace raster {

bool WarpAffine(SImage& dst, const SImage& src, const Matrix4& m) {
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
  pixman_transform t;
  if (!pixman_transform_from_pixman_f_transform(&t, &back)) return false;

  pixman_image_t* s = pixman_image_create_bits(PIXMAN_a8r8g8b8, src.w, src.h, src.buf, src.w * 4);
  pixman_image_t* d = pixman_image_create_bits(PIXMAN_a8r8g8b8, dst.w, dst.h, dst.buf, dst.w * 4);
  bool ok = s && d;
  if (ok) {
    pixman_image_set_transform(s, &t);
    pixman_image_set_repeat(s, PIXMAN_REPEAT_NONE);
    // Source pixels per destination pixel along each axis decide the sampling kernel.
    const double sx = std::hypot(back.m[0][0], back.m[1][0]), sy = std::hypot(back.m[0][1], back.m[1][1]);
    int n = 0;
    pixman_fixed_t* params = pixman_filter_create_separable_convolution(
        &n, pixman_double_to_fixed(sx > 1 ? sx : 1), pixman_double_to_fixed(sy > 1 ? sy : 1),
        PIXMAN_KERNEL_CUBIC, PIXMAN_KERNEL_CUBIC, sx > 1 ? PIXMAN_KERNEL_BOX : PIXMAN_KERNEL_IMPULSE,
        sy > 1 ? PIXMAN_KERNEL_BOX : PIXMAN_KERNEL_IMPULSE, 4, 4);
    if (params) {
      pixman_image_set_filter(s, PIXMAN_FILTER_SEPARABLE_CONVOLUTION, params, n);
      std::free(params);
    } else {
      pixman_image_set_filter(s, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    }
    pixman_image_composite32(PIXMAN_OP_SRC, s, nullptr, d, 0, 0, 0, 0, 0, 0, dst.w, dst.h);
  }
  if (s) pixman_image_unref(s);
  if (d) pixman_image_unref(d);
  return ok;
}

}  // namespace raster
