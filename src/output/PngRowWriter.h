// The PNG row writer: 8 bits per channel, red, green, blue and straight alpha for a
// transparent export (red, green, blue over the background otherwise), the density as
// pixels per metre. libpng reports its errors by a jump back into the step that met
// them.
#pragma once

#include <png.h>

#include "output/RowWriter.h"

class PngRowWriter : public RowWriter {
 public:
  explicit PngRowWriter(bool alpha) : alpha_(alpha) {}
  ~PngRowWriter() override { Destroy(); }
  PngRowWriter(const PngRowWriter&) = delete;
  PngRowWriter& operator=(const PngRowWriter&) = delete;

  int MaxSide() const override { return 60000; }
  [[nodiscard]] bool Create() override;
  [[nodiscard]] bool Begin(FILE* fp, int width, int height, int dpi) override;
  [[nodiscard]] bool WriteRows(SImage& strip, uint32_t background) override;
  [[nodiscard]] bool Finish() override;
  void Abort() override { Destroy(); }

 private:
  void Destroy();

  bool alpha_;
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
};
