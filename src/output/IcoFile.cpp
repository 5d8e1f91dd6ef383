/*
 * Builds an ICO file in memory from premultiplied pictures. Each entry is encoded first, as a PNG
 * stream or a 32-bit bitmap with a one-bit mask, so that its size is known. Then come the 6-byte
 * header, one 16-byte directory record per entry, and the entries' data in the same order. All
 * numbers are little-endian.
 */
#include "output/IcoFile.h"

#include <cstdio>
#include <cstdlib>

#include "output/PngRowWriter.h"
#include "raster/SImage.h"

namespace {

// The low byte is written first.
void Put16(std::vector<uint8_t>& v, uint32_t x) {
  v.push_back(uint8_t(x));
  v.push_back(uint8_t(x >> 8));
}

void Put32(std::vector<uint8_t>& v, uint32_t x) {
  Put16(v, x & 0xFFFF);
  Put16(v, x >> 16);
}

// Straight alpha from a premultiplied pixel, as blue, green, red, alpha bytes.
void PutStraight(std::vector<uint8_t>& v, uint32_t px) {
  const uint32_t a = px >> 24;
  // un reverses premultiplication with rounding, capped at 255, and gives 0 at alpha 0. E.g. a
  // channel of 64 at alpha 128 gives (64 x 255 + 64) / 128 = 128.
  auto un = [a](uint32_t c) { return a == 0 ? 0u : std::min(255u, (c * 255 + a / 2) / a); };
  v.push_back(uint8_t(un(px & 0xFF)));
  v.push_back(uint8_t(un(px >> 8 & 0xFF)));
  v.push_back(uint8_t(un(px >> 16 & 0xFF)));
  v.push_back(uint8_t(a));
}

// A bitmap entry: the header (with twice the height: the colour rows and the mask
// rows), the colour rows bottom up, then the one-bit mask, rows padded to 32 bits.
void Bitmap(const SImage& img, std::vector<uint8_t>& v) {
  Put32(v, 40);
  Put32(v, uint32_t(img.w));
  Put32(v, uint32_t(img.h * 2));
  Put16(v, 1);   // planes
  Put16(v, 32);  // bits a pixel
  Put32(v, 0);   // no compression
  // Mask rows are padded to whole 32-bit words: width 20 gives 4 bytes, width 33 gives 8.
  const uint32_t mask_row = uint32_t((img.w + 31) / 32 * 4);
  Put32(v, uint32_t(img.w * img.h * 4) + mask_row * uint32_t(img.h));
  for (int i = 0; i < 4; i++) Put32(v, 0);  // resolution, palette
  for (int y = img.h - 1; y >= 0; y--)
    for (int x = 0; x < img.w; x++) PutStraight(v, img.buf[size_t(y) * img.w + x]);
  for (int y = img.h - 1; y >= 0; y--) {
    std::vector<uint8_t> row(mask_row, 0);
    for (int x = 0; x < img.w; x++)
      if ((img.buf[size_t(y) * img.w + x] >> 24) == 0) row[x / 8] |= uint8_t(0x80 >> (x % 8));
    v.insert(v.end(), row.begin(), row.end());
  }
}

}  // namespace

bool IcoFile::EncodePng(const SImage& img, std::vector<uint8_t>& out) {
  out.clear();
  if (!img.buf || img.w <= 0 || img.h <= 0) return false;
  char* mem = nullptr;
  size_t size = 0;
  // mem and size are valid only after fclose, which is why the copy into out comes after it.
  FILE* fp = open_memstream(&mem, &size);
  if (!fp) return false;
  SImage rows;
  bool ok = img.Copy(&rows);
  PngRowWriter writer(true, 1);
  ok = ok && writer.Begin(fp, img.w, img.h, 72) && writer.WriteRows(rows, 0) && writer.Finish();
  // fclose runs whatever happened before, and its failure also fails the encoding.
  ok = std::fclose(fp) == 0 && ok;
  if (ok) out.assign(mem, mem + size);
  std::free(mem);
  return ok;
}

bool IcoFile::Encode(const std::vector<Entry>& entries, std::vector<uint8_t>& out) {
  out.clear();
  std::vector<std::vector<uint8_t>> data;
  for (const Entry& e : entries) {
    const SImage* img = e.image;
    // An invalid picture, or one over 256 pixels on a side, fails the whole encoding before the
    // header is written, so out stays empty.
    if (!img || !img->buf || img->w <= 0 || img->h <= 0 || img->w > 256 || img->h > 256) return false;
    data.emplace_back();
    if (e.png) {
      if (!EncodePng(*img, data.back())) return false;
    } else {
      Bitmap(*img, data.back());
    }
  }
  Put16(out, 0);
  Put16(out, 1);  // icons
  Put16(out, uint32_t(entries.size()));
  // The first entry's data starts after the header and the directory: 3 entries give 6 + 48 = 54.
  uint32_t offset = 6 + 16 * uint32_t(entries.size());
  for (size_t i = 0; i < entries.size(); i++) {
    const SImage& img = *entries[i].image;
    // The byte holds only 0 to 255, so 256 is written as 0.
    out.push_back(uint8_t(img.w == 256 ? 0 : img.w));  // 0 stands for 256
    out.push_back(uint8_t(img.h == 256 ? 0 : img.h));
    out.push_back(0);  // no palette
    out.push_back(0);
    Put16(out, 1);   // planes
    Put16(out, 32);  // bits a pixel
    Put32(out, uint32_t(data[i].size()));
    Put32(out, offset);
    offset += uint32_t(data[i].size());
  }
  for (const auto& d : data) out.insert(out.end(), d.begin(), d.end());
  return true;
}
