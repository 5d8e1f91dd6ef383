// The JPEG row writer: red, green, blue over the background at a quality of 10..100
// (baseline forcing the quantisation tables into baseline JPEG's range), the density
// in dots per inch. libjpeg reports its errors by a jump back into the step that met
// them.
#pragma once

#include <csetjmp>
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>  // after the two above, which it needs

#include "output/RowWriter.h"

class JpegRowWriter : public RowWriter {
 public:
  JpegRowWriter(int quality, bool baseline) : quality_(quality), baseline_(baseline) {}
  ~JpegRowWriter() override { Destroy(); }
  JpegRowWriter(const JpegRowWriter&) = delete;
  JpegRowWriter& operator=(const JpegRowWriter&) = delete;

  int MaxSide() const override { return 60000; }
  [[nodiscard]] bool Begin(FILE* fp, int width, int height, int dpi) override;
  [[nodiscard]] bool WriteRows(SImage& strip, uint32_t background) override;
  [[nodiscard]] bool Finish() override;
  void Abort() override { Destroy(); }

 private:
  struct ErrorJump {
    jpeg_error_mgr mgr;
    jmp_buf jump;
  };
  static void Fail(j_common_ptr cinfo);
  void Destroy();

  int quality_;
  bool baseline_;
  bool made_ = false;
  jpeg_compress_struct cinfo_{};
  ErrorJump err_{};
};
