// LxAlpha: an 8-bit coverage mask. w * h values, 0 outside to 255 fully inside,
// rows from the top with a stride of w bytes. The mask owns its buffer.
#pragma once

#include <cstdint>

class LxAlpha {
 public:
  uint8_t* buf = nullptr;  // null when empty
  int32_t w = 0;
  int32_t h = 0;

  LxAlpha() = default;
  ~LxAlpha() { Free(); }
  LxAlpha(const LxAlpha&) = delete;
  LxAlpha& operator=(const LxAlpha&) = delete;

  // Releases the old buffer, sets w and h and allocates w * h bytes set to 0.
  // Returns the buffer, or null when the size is negative or memory runs out (the
  // mask is then empty).
  uint8_t* Init(int width, int height);
  // Releases the buffer; the mask becomes empty (0 x 0).
  void Free();
};
