// The PNG row writer: 8 bits per channel, red, green, blue and straight alpha for a
// transparent export (red, green, blue over the background otherwise), the density as
// pixels per metre.
//
// The file is written here, chunk by chunk. Each strip is cut into pieces of rows, one
// per core: every piece converts, filters and compresses its rows on its own thread
// in chunks of about a megabyte (SyncDeflate.h), so the pieces join into one zlib
// stream in order, their checksums combined. Each row takes the filter whose output
// has the smallest sum of magnitudes, as PNG encoders do by default, judged on a
// quarter of the row's bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "output/RowWriter.h"
#include "output/SyncDeflate.h"
#include "raster/SImage.h"

class PngRowWriter : public RowWriter {
 public:
  // threads: how many pieces a strip is cut into at most; 0 for one per core (four at
  // most).
  explicit PngRowWriter(bool alpha, int threads = 0);
  ~PngRowWriter() override { Destroy(); }
  PngRowWriter(const PngRowWriter&) = delete;
  PngRowWriter& operator=(const PngRowWriter&) = delete;

  // Writes every row with one filter type (0 none, 1 sub, 2 up, 3 average, 4 Paeth)
  // instead of choosing; -1 chooses again.
  void SetFilter(int type) { fixed_filter_ = type; }

  int MaxSide() const override { return 60000; }
  [[nodiscard]] bool Begin(FILE* fp, int width, int height, int dpi) override;
  [[nodiscard]] bool WriteRows(SImage& strip, uint32_t background) override;
  [[nodiscard]] bool Finish() override;
  void Abort() override { Destroy(); }

 private:
  // One piece of a strip: its compressor, its scratch rows and, for every piece but
  // the first, its compressed bytes until they are written in order.
  struct Piece {
    SyncDeflate deflate;
    std::vector<uint8_t> filtered;  // one filtered row with its type byte
    std::vector<uint8_t> chunk;     // filtered rows waiting to be compressed
    SImage above;                   // the converted row above the piece
    std::vector<uint8_t> out;       // compressed bytes
    uint32_t adler = 1;
    size_t length = 0;              // bytes of filtered rows
    bool ok = true;
  };

  // Converts, filters and compresses rows [first, last) of strip; above is the
  // converted row over first (all zero over the image's first row). The first piece
  // hands its output to the file as it goes, the others keep it.
  void Encode(Piece& piece, SImage& strip, int first, int last, const uint8_t* above, uint32_t background,
              bool direct);
  // Appends compressed bytes to the IDAT being gathered, writing it out when full.
  bool Put(const uint8_t* data, size_t size);
  bool FlushIdat();
  bool Chunk(const char* type, const uint8_t* data, size_t size);
  void Destroy();

  bool alpha_;
  int threads_;
  FILE* fp_ = nullptr;
  int width_ = 0, height_ = 0, rows_done_ = 0;
  size_t row_bytes_ = 0;
  std::vector<uint8_t> above_;  // the last converted row of the previous strip
  std::vector<uint8_t> idat_;   // compressed bytes not yet written
  std::vector<std::unique_ptr<Piece>> pieces_;
  uint32_t adler_ = 1;
  bool failed_ = false;
  int fixed_filter_ = -1;
};
