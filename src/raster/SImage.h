// SImage: the 32-bit image of the whole program.
//
// Pixels are four bytes each, blue, green, red, alpha in memory (0xAARRGGBB read as a
// little-endian 32-bit value), rows from the top without padding (stride w * 4).
// Rendered images hold premultiplied alpha; images made for the screen are filled
// with RGB_MAKE colours (alpha 0) and are opaque by convention.
//
// The image owns its buffer; it is never shared (copies are made with Copy). A new
// image holds nothing: buf null and w = h = 0.
//
// Results, here and in the whole raster room: a bool result is true on success.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "frame/HslColor.h"
#include "frame/Types.h"
#include "raster/ComposeModes.h"
#include "raster/ColorConv.h"

class ArchiveIn;
class ArchiveOut;

class SImage {
 public:
  // Requests of this many pixels or more are treated as an allocation failure.
  static constexpr int64_t kMaxPixels = int64_t(1) << 30;
  // Decoding a picture of this many pixels or more reports its progress.
  static constexpr int64_t kLongDecodePixels = int64_t(8) << 20;
  // A progress report: 0 to 100.
  using Progress = std::function<void(int percent)>;

  uint32_t* buf = nullptr;
  int w = 0;
  int h = 0;

  SImage() = default;
  ~SImage();
  SImage(const SImage&) = delete;
  SImage& operator=(const SImage&) = delete;
  SImage(SImage&& o) noexcept;
  SImage& operator=(SImage&& o) noexcept;
  void Swap(SImage& o) noexcept;

  // --- creation, release and access ---

  // Releases the old buffer and allocates w * h pixels, each set to colour (exactly as
  // given) when fill is nonzero. A zero-sized request leaves the image empty. A failed
  // allocation (also w or h negative or w * h >= kMaxPixels) raises the memory
  // report, leaves the image empty and returns false.
  bool Create(int w, int h, uint32_t colour = 0, int fill = 1);
  // Gives the image the size w x h, every pixel colour, keeping its buffer when that
  // holds enough pixels (as Create otherwise): strips of a long export share one.
  bool Reshape(int w, int h, uint32_t colour = 0);
  void Free();
  void Fill(uint32_t colour);
  void FillRect(const IRect& r, uint32_t colour);
  // w * h * 4; the image must hold a buffer.
  size_t Size() const;
  // Address of pixel (x, y), null outside the image.
  uint32_t* Pixel(int x, int y);
  const uint32_t* Pixel(int x, int y) const;

  // --- copies and composition (pos is the source's top-left in the target) ---

  // Re-creates dest with this image's size and copies every pixel.
  bool Copy(SImage* dest) const;
  // Writes this image into dest at pos, clipped to dest.
  bool Copy(SImage& dest, IPoint pos) const;
  // As Copy, mixing: colour (this * (255 - k) + dest * k) / 255, alpha min(255, this + k).
  void CopyA(SImage& dest, IPoint pos, int k) const;
  // Composes img onto this image at pos with an object's mode (see Blend; Clipping
  // also clears everything outside img). True on success, also when nothing
  // overlaps; false when the operation failed.
  bool Overlay(const SImage& img, IPoint pos, Blend blend);
  // Blends the straight colour argb into the clipped rectangle, over or atop; other
  // modes do nothing.
  void BlendRect(const IRect& r, uint32_t argb, MaskMode mode);
  // BlendRect atop over the parts of the image outside r.
  void TintOutside(const IRect& r, uint32_t argb);
  // Area-averaging scale of the whole image into dest's size.
  bool Resample(SImage& dest) const;

  // --- pixel conversions ---

  // Hue rotation, saturation and lightness shift of premultiplied pixels, then the
  // opacity scale. (119.5, 120, 120) with opacity 1 leaves the image alone.
  void ColorShift(const HslColor& shift, float opacity);
  // c = (c * alpha) >> 8.
  void Premultiply();
  // c = min(255, c * 256 / alpha); alpha 0 gives an all-zero pixel.
  void Unpremultiply();
  // Composes over the 0x00RRGGBB background; alpha becomes 255.
  void Flatten(uint32_t bg);
  // Converts row y in place for an encoder and returns it: modes 0 and 5 give
  // straight red, green, blue, alpha (w * 4 bytes); other modes red, green, blue over
  // bg (w * 3 bytes from the start of the row).
  uint8_t* ConvertRow(int y, uint32_t bg, int mode);

  // --- the window-system layer's bitmaps (its bitmap type is SImage itself) ---

  // Copies every pixel into a window's image at (ox, oy), clipped, as the screen shows
  // it: alpha is ignored there. False (a failed check) without a target buffer.
  bool ToDevice(SImage& device, int ox, int oy) const;
  // A copy for the clipboard's bitmap slot.
  bool ToCBitmap(SImage& bmp) const;
  // Takes a bitmap from the clipboard: every pixel made opaque. A bitmap without size is
  // a failed check ("w>0", "h>0") and leaves this image alone.
  bool FromHBitmap(const SImage& bmp);

  // --- PNG, archive ---

  // PNG-encodes the image (left unpremultiplied afterwards) and stores the Base64
  // text in out. Returns false and leaves out empty when nothing was encoded.
  bool Enc64Png(std::string& out);
  // Archive form: version 1, width, height, then the pixels.
  bool Write(ArchiveOut& ar) const;
  // False on a newer version, on a size that is impossible or larger than the
  // data left (the image is then untouched). A short read of the integers throws
  // ArchiveError.
  [[nodiscard]] bool Read(ArchiveIn& ar);

  // --- the dashed frame of a selection or a focused control (clips to the image) ---

  // Walks the border of the rectangle clockwise from its top-left, each pixel once:
  // four black pixels, then six white, the counter starting at phase (mod 10).
  void DashRect(int x, int y, int rw, int rh, int phase);

  // --- decoders (SImageCodecs.cpp); false and the image unchanged on failure ---

  // Chooses the decoder by the name's ending: jpg / jpeg, png. A picture of
  // kLongDecodePixels or more reports to progress as its rows are decoded.
  [[nodiscard]] bool LoadFile(const std::string& path, const Progress& progress = {});
  [[nodiscard]] bool LoadPng(const std::string& path, const Progress& progress = {});
  [[nodiscard]] bool LoadPng(const uint8_t* data, size_t size);
  [[nodiscard]] bool LoadJpeg(const std::string& path, const Progress& progress = {});

 private:
  size_t capacity = 0;  // pixels the buffer holds
};

namespace raster {
// The ramp of m colours from c0 to c1 (gradients, and the ramps controls draw).
void MakeRamp(uint32_t* out, int m, uint32_t c0, uint32_t c1, float curve);
// Base64 (standard alphabet, '=' padding, no line breaks).
std::string Base64(const uint8_t* data, size_t size);
// JPEG data held in memory; images of max_pixels or more are refused. libjpeg's own
// working memory is limited to max_memory bytes (0: no limit).
int DecodeJpeg(SImage& img, const uint8_t* data, size_t size, int64_t max_pixels,
               long max_memory = 0, const SImage::Progress& progress = {});
}  // namespace raster
