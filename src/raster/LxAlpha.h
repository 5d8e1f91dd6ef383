// LxAlpha: an 8-bit coverage mask. w * h values, 0 outside to 255 fully inside,
// rows from the top with a stride of w bytes. The mask owns its buffer.
#pragma once

#include <cstdint>

#include "frame/Types.h"
#include "raster/ComposeModes.h"

class SImage;

class LxAlpha {
 public:
  uint8_t* buf = nullptr;  // null when empty
  int32_t w = 0;
  int32_t h = 0;

  LxAlpha() = default;
  ~LxAlpha() { Free(); }
  LxAlpha(const LxAlpha&) = delete;
  LxAlpha& operator=(const LxAlpha&) = delete;
  LxAlpha(LxAlpha&& o) noexcept : buf(o.buf), w(o.w), h(o.h) {
    o.buf = nullptr;
    o.w = o.h = 0;
  }
  LxAlpha& operator=(LxAlpha&& o) noexcept {
    if (this != &o) {
      Free();
      buf = o.buf;
      w = o.w;
      h = o.h;
      o.buf = nullptr;
      o.w = o.h = 0;
    }
    return *this;
  }

  // Releases the old buffer, sets w and h and allocates w * h bytes set to 0.
  // Returns the buffer, or null when the size is negative or memory runs out (the
  // mask is then empty).
  uint8_t* Init(int width, int height);
  // Releases the buffer; the mask becomes empty (0 x 0).
  void Free();

  // Copies src into this mask with src's top-left at (x, y); what falls outside is
  // skipped.
  void Paste(const LxAlpha& src, int x, int y);

  // Blurs the mask in place with a tent kernel of half-width 2 * round(radius): two
  // box passes of width 2b + 1 over the interior; a border of b becomes 0. The cost
  // per pixel does not depend on the radius, and no second mask is made. A radius
  // below 0.5, or a mask not wider and higher than 2b, leaves the mask as it is.
  // Returns false (the mask then unusable) when memory runs out.
  bool Blur(float radius);
  // The working memory Blur(radius) takes beside a mask of w x h, in bytes.
  static int64_t BlurBytes(int w, int h, float radius);

  // Paints colour (0xAARRGGBB, straight) through this mask placed at pos into img.
  // With a table the coverage of mask value m is table[m], else (m * (A + 1)) >> 8.
  // Atop with a table also tints the image outside the mask with coverage table[0].
  void Compose(SImage& img, IPoint pos, uint32_t colour, const uint8_t* table, MaskMode mode) const;

  // Lights and shades img from this mask read as a height field (heights[m]): every
  // pixel with alpha compares the heights at distance a on either side along angle
  // theta (radians) and moves toward white (higher ahead) or black.
  void EmbossShade(SImage& img, IPoint pos, const int32_t heights[256], float a, float theta) const;
};
