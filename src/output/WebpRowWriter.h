// The WebP row writer: lossless, red, green, blue and straight alpha for a transparent
// export (red, green, blue over the background otherwise). The encoder takes the whole
// image at once, so the rows come as one strip of the full height.
#pragma once

#include "output/RowWriter.h"

class WebpRowWriter : public RowWriter {
 public:
  explicit WebpRowWriter(bool alpha) : alpha_(alpha) {}

  int MaxSide() const override { return 10000; }
  bool WholeImage() const override { return true; }
  [[nodiscard]] bool Begin(FILE* fp, int width, int height, int dpi) override;
  // Encodes and writes the whole image; a strip of another size is refused.
  [[nodiscard]] bool WriteRows(SImage& strip, uint32_t background) override;
  [[nodiscard]] bool Finish() override { return true; }
  void Abort() override {}

 private:
  bool alpha_;
  FILE* fp_ = nullptr;
  int width_ = 0, height_ = 0;
};
