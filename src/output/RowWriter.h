// The encoder of one raster image file, fed rows from the top in horizontal strips:
// Create, Begin, WriteRows for each strip, Finish. Abort instead drops an unfinished
// image (the caller then abandons the file); a writer is aborted on destruction too.
// Every step answers true on success, as everywhere in output/.
#pragma once

#include <cstdint>
#include <cstdio>

class SImage;

class RowWriter {
 public:
  virtual ~RowWriter() = default;

  // The largest width and height written in the format.
  virtual int MaxSide() const = 0;
  // Whether the format is encoded from the whole image: the rows then come as one
  // strip of the full height.
  virtual bool WholeImage() const { return false; }

  // Makes the encoder; false after the memory report (a failed check).
  [[nodiscard]] virtual bool Create() { return true; }
  // Starts an image of width x height at dpi dots per inch on fp; false when the
  // encoder or the file failed.
  [[nodiscard]] virtual bool Begin(FILE* fp, int width, int height, int dpi) = 0;
  // Writes the rows of the next strip, converting them in place (transparent pixels
  // over background where the format has no alpha); false when the encoder or the
  // file failed.
  [[nodiscard]] virtual bool WriteRows(SImage& strip, uint32_t background) = 0;
  // Completes the image; false when the encoder or the file failed.
  [[nodiscard]] virtual bool Finish() = 0;
  virtual void Abort() = 0;
};
