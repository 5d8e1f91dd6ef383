/*
 * Finds a picture's width and height from its first bytes without decoding: PNG by its signature
 * and IHDR chunk, then whatever WebpReader::Size recognises, then JPEG by walking marker segments
 * to the first start-of-frame. Checked turns a zero size or one beyond int into nothing. FileSize
 * reads at most kHeadBytes and hands them to Size.
 */
#include "raster/PictureHeader.h"

#include "raster/WebpReader.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

uint32_t Big32(const uint8_t* p) { return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3]; }
uint32_t Big16(const uint8_t* p) { return (uint32_t(p[0]) << 8) | p[1]; }

std::optional<IPoint> Checked(uint32_t w, uint32_t h) {
  if (w == 0 || h == 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF) return std::nullopt;
  return IPoint{static_cast<int>(w), static_cast<int>(h)};
}

}  // namespace

std::optional<IPoint> PictureHeader::Size(const uint8_t* d, size_t n) {
  static const uint8_t kPng[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  // PNG: the signature, then the IHDR chunk whose data starts with width and height.
  if (n >= 24 && std::memcmp(d, kPng, 8) == 0 && std::memcmp(d + 12, "IHDR", 4) == 0)
    return Checked(Big32(d + 16), Big32(d + 20));
  if (const std::optional<IPoint> webp = WebpReader::Size(d, n)) return webp;
  // JPEG: segments after the start marker up to a start-of-frame marker.
  if (n < 4 || d[0] != 0xFF || d[1] != 0xD8) return std::nullopt;
  size_t i = 2;
  while (i + 4 <= n) {
    if (d[i] != 0xFF) return std::nullopt;
    const uint8_t m = d[i + 1];
    if (m == 0xFF) {  // fill byte
      i++;
      continue;
    }
    if (m == 0x01 || (m >= 0xD0 && m <= 0xD7)) {  // markers without a length
      i += 2;
      continue;
    }
    const size_t len = Big16(d + i + 2);
    if (len < 2) return std::nullopt;
    // Markers 0xC0..0xCF start a frame, except 0xC4, 0xC8 and 0xCC, which are other segments.
    const bool frame = m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
    if (frame) {
      if (i + 9 > n) return std::nullopt;
      // After the length come precision at i + 4, height at i + 5 and width at i + 7, so width is
      // read second.
      return Checked(Big16(d + i + 7), Big16(d + i + 5));
    }
    // len counts its own two bytes, so with len 16 at i = 2 the next marker sits at 20.
    i += 2 + len;
  }
  return std::nullopt;
}

std::optional<IPoint> PictureHeader::FileSize(const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return std::nullopt;
  std::vector<uint8_t> head(kHeadBytes);
  const size_t got = std::fread(head.data(), 1, head.size(), f);
  std::fclose(f);
  return Size(head.data(), got);
}
