/*
 * Encodes the export as lossless WebP in one call. Begin only records the file and size. WriteRows
 * converts each row of the single full-height strip for the alpha or opaque mode, encodes the
 * whole image and writes the bytes.
 */
#include "output/WebpRowWriter.h"

#include <webp/encode.h>

#include "output/ExportImageType.h"
#include "raster/SImage.h"

bool WebpRowWriter::Begin(FILE* fp, int width, int height, int) {
  fp_ = fp;
  width_ = width;
  height_ = height;
  return true;
}

bool WebpRowWriter::WriteRows(SImage& strip, uint32_t background) {
  if (strip.w != width_ || strip.h != height_) return false;
  const int mode = static_cast<int>(alpha_ ? ExportImageType::kWebpAlpha : ExportImageType::kWebp);
  for (int y = 0; y < height_; y++) strip.ConvertRow(y, background, mode);
  uint8_t* encoded = nullptr;
  const uint8_t* rows = reinterpret_cast<const uint8_t*>(strip.buf);
  const size_t sz = alpha_ ? WebPEncodeLosslessRGBA(rows, width_, height_, width_ * 4, &encoded)
                           : WebPEncodeLosslessRGB(rows, width_, height_, width_ * 4, &encoded);
  const bool ok = sz > 0 && std::fwrite(encoded, 1, sz, fp_) == sz;
  // The encoder's buffer is freed on every path, also when fwrite writes fewer bytes than sz.
  WebPFree(encoded);
  return ok;
}
