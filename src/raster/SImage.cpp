/*
 * Implements SImage's buffer life cycle, clipped copies and blending, colour conversions, PNG and
 * Base64 export, the archive record and the dashed frame, plus the ramp and Base64 helpers.
 * Create, Reshape, Free and Swap keep buf, w, h and capacity in step, so moves and buffer reuse
 * need no other bookkeeping. Positions and rectangles are clipped against the target with Meet or
 * Clip before any pixel is touched, so parts lying outside are skipped rather than written. Heavy
 * per-pixel work goes to raster::kernels, and composition goes to pixman, which works on the image
 * buffers in place through PixmanView blocks.
 */
#include "raster/SImage.h"

#include <pixman.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "frame/Archive.h"
#include "frame/CallTrace.h"
#include "raster/PixelKernels.h"
#include "raster/PixmanView.h"

namespace {

// Where a source of sw x sh pixels placed at (px, py) meets a target of dw x dh.
struct Meeting {
  int dx = 0, dy = 0;  // top-left in the target
  int sx = 0, sy = 0;  // top-left in the source
  int cw = 0, ch = 0;  // size
};

// Intersects [px, px+sw) x [py, py+sh) with [0, dw) x [0, dh) in 64 bits so that px + sw cannot
// overflow, and returns false when they do not overlap. Example: dw=100, dh=50, px=-10, py=20,
// sw=30, sh=40 gives dx=0, dy=20, sx=10, sy=0, cw=20, ch=30.
bool Meet(int dw, int dh, int px, int py, int sw, int sh, Meeting& m) {
  int64_t x0 = std::max<int64_t>(0, px), y0 = std::max<int64_t>(0, py);
  int64_t x1 = std::min<int64_t>(dw, int64_t(px) + sw), y1 = std::min<int64_t>(dh, int64_t(py) + sh);
  if (x1 <= x0 || y1 <= y0) return false;
  m.dx = int(x0);
  m.dy = int(y0);
  m.sx = int(x0 - px);
  m.sy = int(y0 - py);
  m.cw = int(x1 - x0);
  m.ch = int(y1 - y0);
  return true;
}

// The rectangle limited to the image area; it is empty when r lies wholly outside.
IRect Clip(const IRect& r, int w, int h) { return IRect::Intersect(r, IRect{0, 0, w, h}); }

// Byte i counted from the low end. In this pixel layout 0 is blue, 1 green, 2 red and 3 alpha.
inline int Byte(uint32_t v, int i) { return int((v >> (8 * i)) & 0xFF); }

}  // namespace

// --- life cycle ---

SImage::~SImage() { Free(); }

// The new object starts with default members (null buffer, zero sizes), so the swap leaves o
// empty.
SImage::SImage(SImage&& o) noexcept { Swap(o); }

// Free comes first so the moved-from image ends empty instead of receiving this image's old
// buffer.
SImage& SImage::operator=(SImage&& o) noexcept {
  if (this != &o) {
    Free();
    Swap(o);
  }
  return *this;
}

// capacity moves with the buffer, so Reshape's reuse test stays true to the buffer actually held.
void SImage::Swap(SImage& o) noexcept {
  std::swap(buf, o.buf);
  std::swap(w, o.w);
  std::swap(h, o.h);
  std::swap(capacity, o.capacity);
}

// Free runs before any check, so even a refused request leaves the image empty.
bool SImage::Create(int nw, int nh, uint32_t colour, int fill) {
  Free();
  if (nw < 0 || nh < 0 || int64_t(nw) * nh >= kMaxPixels) {
    FatalReport::Raise(0, FatalReport::kNoMemory);
    return false;
  }
  // A zero width or height succeeds with buf still null, which later calls treat as "no pixels".
  if (nw == 0 || nh == 0) return true;
  size_t n = size_t(nw) * size_t(nh);
  // A transparent image comes zeroed from calloc: fresh pages from the system are
  // zero already and are then neither written twice nor touched before they are used.
  const bool zeroed = fill && colour == 0;
  void* p = zeroed ? std::calloc(n, 4) : std::malloc(n * 4);
  if (!p) {
    FatalReport::Raise(0, FatalReport::kNoMemory);
    return false;
  }
  buf = static_cast<uint32_t*>(p);
  w = nw;
  h = nh;
  // capacity counts pixels, not bytes. Reshape compares nw * nh against it.
  capacity = n;
  if (fill && !zeroed) std::fill_n(buf, n, colour);
  return true;
}

// Example with capacity 1000: 20 x 40 keeps the buffer, and 40 x 40 goes to Create. A missing
// buffer or a non-positive size also goes to Create, which leaves zero sizes empty and reports
// negative ones.
bool SImage::Reshape(int nw, int nh, uint32_t colour) {
  if (!buf || nw <= 0 || nh <= 0 || size_t(nw) * size_t(nh) > capacity) return Create(nw, nh, colour);
  w = nw;
  h = nh;
  Fill(colour);
  return true;
}

void SImage::Free() {
  std::free(buf);
  buf = nullptr;
  w = h = 0;
  capacity = 0;
}

void SImage::Fill(uint32_t colour) {
  if (buf) std::fill_n(buf, size_t(w) * size_t(h), colour);
}

void SImage::FillRect(const IRect& r, uint32_t colour) {
  IRect c = Clip(r, w, h);
  if (!buf || c.IsEmpty()) return;
  // Offsets are computed in size_t so that y * w cannot overflow int on large images.
  for (int y = c.top; y < c.bottom; y++) std::fill(buf + size_t(y) * w + c.left, buf + size_t(y) * w + c.right, colour);
}

size_t SImage::Size() const {
  // A failed check gives 0 instead of a size.
  if (!CHECKED_T("buf!=NULL", buf != nullptr)) return 0;
  return size_t(w) * size_t(h) * 4;
}

uint32_t* SImage::Pixel(int x, int y) {
  if (!buf || x < 0 || y < 0 || x >= w || y >= h) return nullptr;
  return buf + size_t(y) * w + x;
}

// The non-const version only computes an address, so calling it through const_cast changes
// nothing.
const uint32_t* SImage::Pixel(int x, int y) const { return const_cast<SImage*>(this)->Pixel(x, y); }

// --- copies and composition ---

bool SImage::Copy(SImage* d) const {
  // Copying onto itself would free its own pixels in Create before reading them, so it is skipped.
  if (d == this) return true;
  // No fill is needed because the memcpy overwrites every pixel. For an empty source, Create
  // leaves d empty and succeeds.
  if (!CHECKED_T("d->Create(w,h,0,0)", d->Create(w, h, 0, 0))) return false;
  if (buf) std::memcpy(d->buf, buf, size_t(w) * size_t(h) * 4);
  return true;
}

bool SImage::Copy(SImage& dst, IPoint pos) const {
  if (!CHECKED_T("dst.buf!=NULL", dst.buf != nullptr)) return false;
  Meeting m;
  // An empty source, or a position with no overlap, counts as success with nothing written.
  if (!buf || !Meet(dst.w, dst.h, pos.x, pos.y, w, h, m)) return true;
  for (int y = 0; y < m.ch; y++)
    std::memmove(dst.buf + size_t(m.dy + y) * dst.w + m.dx, buf + size_t(m.sy + y) * w + m.sx, size_t(m.cw) * 4);
  return true;
}

void SImage::CopyA(SImage& dst, IPoint pos, int k) const {
  Meeting m;
  if (!buf || !dst.buf || !Meet(dst.w, dst.h, pos.x, pos.y, w, h, m)) return;
  // The clamp keeps both weights in 0..255. k=0 writes the source colour; k=255 keeps the
  // destination colour and makes alpha 255.
  k = std::clamp(k, 0, 255);
  for (int y = 0; y < m.ch; y++) {
    const uint32_t* s = buf + size_t(m.sy + y) * w + m.sx;
    uint32_t* d = dst.buf + size_t(m.dy + y) * dst.w + m.dx;
    for (int x = 0; x < m.cw; x++) {
      uint32_t out = 0;
      for (int i = 0; i < 3; i++)
        out |= uint32_t((Byte(s[x], i) * (255 - k) + Byte(d[x], i) * k) / 255) << (8 * i);
      d[x] = out | uint32_t(std::min(255, Byte(s[x], 3) + k)) << 24;
    }
  }
}

bool SImage::Overlay(const SImage& img, IPoint pos, Blend blend) {
  // An empty target has nothing to compose into, which counts as success.
  if (!buf) return true;
  Meeting m;
  if (!img.buf || !Meet(w, h, pos.x, pos.y, img.w, img.h, m)) {
    // Nothing of img lies on this image: a clipping mask leaves nothing.
    if (blend == Blend::kClipping) std::memset(buf, 0, size_t(w) * size_t(h) * 4);
    return true;
  }
  IPoint p2{m.sx, m.sy};
  if (!CHECKED_T("(p2.x>=0)&&(p2.y>=0)&&(p2.x<img.w)&&(p2.y<img.h)",
                 (p2.x >= 0) && (p2.y >= 0) && (p2.x < img.w) && (p2.y < img.h)))
    return false;
  // Blend values not listed fall to OVER_REVERSE, which keeps this image's pixels over img's.
  pixman_op_t op;
  switch (blend) {
    case Blend::kOverlay: op = PIXMAN_OP_OVER; break;
    case Blend::kKnockout: op = PIXMAN_OP_OUT_REVERSE; break;
    case Blend::kClipping: op = PIXMAN_OP_IN_REVERSE; break;
    case Blend::kIntersection: op = PIXMAN_OP_ATOP; break;
    case Blend::kAddition: op = PIXMAN_OP_ADD; break;
    default: op = PIXMAN_OP_OVER_REVERSE; break;
  }
  // Both images are wrapped in place, a block at a time; pixman only reads the source.
  bool ok = true;
  // The overlap is handled in tiles of at most kPixmanBlock square. Each tile gets its own pair of
  // views, which are released at once, and the loop stops at the first tile whose views could not
  // be made.
  for (int by = 0; by < m.ch && ok; by += raster::kPixmanBlock)
    for (int bx = 0; bx < m.cw && ok; bx += raster::kPixmanBlock) {
      const int bw = std::min(raster::kPixmanBlock, m.cw - bx), bh = std::min(raster::kPixmanBlock, m.ch - by);
      pixman_image_t* src = raster::PixmanView(img, m.sx + bx, m.sy + by, bw, bh);
      pixman_image_t* dst = raster::PixmanView(*this, m.dx + bx, m.dy + by, bw, bh);
      ok = CHECKED_T("pixman_image_create_bits", src != nullptr && dst != nullptr);
      if (ok) pixman_image_composite32(op, src, nullptr, dst, 0, 0, 0, 0, 0, 0, bw, bh);
      if (src) pixman_image_unref(src);
      if (dst) pixman_image_unref(dst);
    }
  // IN_REVERSE changes only the overlapped area. Everything else is cleared here: whole rows above
  // and below it, and on each row inside it the columns left and right. Example: w=10, dx=2, cw=5
  // clears columns 0-1 and 7-9.
  if (ok && blend == Blend::kClipping) {
    // Clear the bands around the intersection.
    for (int y = 0; y < h; y++) {
      uint32_t* row = buf + size_t(y) * w;
      if (y < m.dy || y >= m.dy + m.ch) {
        std::memset(row, 0, size_t(w) * 4);
      } else {
        std::memset(row, 0, size_t(m.dx) * 4);
        std::memset(row + m.dx + m.cw, 0, size_t(w - m.dx - m.cw) * 4);
      }
    }
  }
  return ok;
}

void SImage::BlendRect(const IRect& r, uint32_t argb, MaskMode mode) {
  IRect c = Clip(r, w, h);
  if (!buf || c.IsEmpty() || (mode != MaskMode::kOver && mode != MaskMode::kAtop)) return;
  // s is the colour premultiplied by alpha, with (a + 1) >> 8 standing in for / 255. a=255 gives s
  // = colour, and a=0 gives s = 0.
  uint32_t a = argb >> 24;
  uint32_t s[3];
  for (int i = 0; i < 3; i++) s[i] = (uint32_t(Byte(argb, i)) * (a + 1)) >> 8;
  for (int y = c.top; y < c.bottom; y++) {
    uint32_t* row = buf + size_t(y) * w;
    for (int x = c.left; x < c.right; x++) {
      uint32_t p = row[x];
      uint32_t pa = p >> 24;
      uint32_t out = 0;
      // Over scales the old pixel by (256 - a) >> 8 and adds s. a=0 leaves the pixel as it was;
      // a=255 gives the argb colour with alpha 255.
      if (mode == MaskMode::kOver) {
        for (int i = 0; i < 3; i++) out |= std::min(255u, ((uint32_t(Byte(p, i)) * (256 - a)) >> 8) + s[i]) << (8 * i);
        out |= std::min(255u, ((pa * (256 - a)) >> 8) + a) << 24;
      } else {
        // Atop keeps the pixel's alpha and leaves fully transparent pixels untouched. The added
        // colour is weighted by the pixel's own alpha.
        if (pa == 0) continue;
        for (int i = 0; i < 3; i++) out |= std::min(255u, (uint32_t(Byte(p, i)) * (256 - a) + pa * s[i]) >> 8) << (8 * i);
        out |= pa << 24;
      }
      row[x] = out;
    }
  }
}

void SImage::TintOutside(const IRect& r, uint32_t argb) {
  // The bands are above, left of, right of and below r. They are built from r unclipped, and
  // BlendRect clips each one, so r may extend past the image.
  const IRect bands[4] = {{0, 0, w, r.top},
                          {0, r.top, r.left, r.bottom},
                          {r.right, r.top, w, r.bottom},
                          {0, r.bottom, w, h}};
  for (const IRect& b : bands)
    if (!b.IsEmpty()) BlendRect(b, argb, MaskMode::kAtop);
}

bool SImage::Resample(SImage& dest) const {
  // Source and destination are the same image, so there is nothing to do.
  if (&dest == this) return true;
  if (!buf || !dest.buf) return false;
  // Exactly half in both directions takes the Halve kernel, for example 200 x 100 into 100 x 50.
  // Any other size goes to AreaScale, and its allocation failure becomes the memory report.
  if (int64_t(dest.w) * 2 == w && int64_t(dest.h) * 2 == h) {
    raster::kernels::Halve(buf, w, h, dest.buf);
    return true;
  }
  try {
    raster::kernels::AreaScale(buf, w, h, dest.buf, dest.w, dest.h);
  } catch (const std::bad_alloc&) {
    FatalReport::Raise(0, FatalReport::kNoMemory);
    return false;
  }
  return true;
}

// --- pixel conversions ---

void SImage::ColorShift(const HslColor& shift, float opacity) {
  // These values give theta = 0, k = 0 and e = 0 below, so with opacity 1 the pass is skipped.
  if (shift.hue == 119.5f && shift.sat == 120.0f && shift.lum == 120.0f && opacity == 1.0f) return;
  if (!buf) return;
  const double pi = 3.14159265358979323846;
  // Example: hue 239 gives theta = pi, sat 240 gives k = 1, lum 240 gives e = 255 and lum 0 gives
  // e = -255.
  double theta = (double(shift.hue) / 119.5 - 1) * pi;
  double k = (double(shift.sat) - 120) / 120;
  double e = (double(shift.lum) / 120 - 1) * 255;
  // Saturation (rows give output red, green, blue; columns weigh red, green, blue).
  const double S[3][3] = {{1 + 0.787329 * k, -0.71516 * k, -0.072169 * k},
                          {-0.212671 * k, 1 + 0.28484 * k, -0.072169 * k},
                          {-0.212671 * k, -0.71516 * k, 1 + 0.927831 * k}};
  double c = std::cos(theta), s = std::sin(theta);
  const double H[3][3] = {{0.213 + 0.787 * c - 0.213 * s, 0.715 - 0.715 * c - 0.715 * s, 0.072 - 0.072 * c + 0.928 * s},
                          {0.213 - 0.213 * c + 0.143 * s, 0.715 + 0.285 * c + 0.140 * s, 0.072 - 0.072 * c - 0.283 * s},
                          {0.213 - 0.213 * c - 0.787 * s, 0.715 - 0.715 * c + 0.715 * s, 0.072 + 0.928 * c + 0.072 * s}};
  // M = H * S: saturation first, then hue.
  float M[3][3];
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) {
      double v = 0;
      for (int t = 0; t < 3; t++) v += H[i][t] * S[t][j];
      // Non-finite or absurd shifts must not reach the float-to-integer conversion.
      M[i][j] = (v == v) ? static_cast<float>(std::clamp(v, -1e6, 1e6)) : 0.0f;
    }
  // Integers for the opacity step, kept finite and small enough for 32-bit products.
  auto to_int = [](double v) {
    if (!(v == v)) return 0;
    return static_cast<int>(std::clamp(std::trunc(v), -65536.0, 65536.0));
  };
  // Example: opacity 0.5 gives o = 128, and with e = 255 it gives E = 127 after truncation.
  int o = to_int(double(opacity) * 256);
  int E = to_int(e * double(opacity));
  raster::kernels::ColorTwist(buf, size_t(w) * size_t(h), M, o, E);
}

void SImage::Premultiply() {
  if (buf) raster::kernels::Premultiply(buf, size_t(w) * size_t(h));
}

void SImage::Unpremultiply() {
  if (buf) raster::kernels::Unpremultiply(buf, size_t(w) * size_t(h));
}

void SImage::Flatten(uint32_t bg) {
  if (buf) raster::kernels::Flatten(buf, size_t(w) * size_t(h), bg);
}

uint8_t* SImage::ConvertRow(int y, uint32_t bg, int mode) {
  // A row outside the image gives null.
  if (!buf || y < 0 || y >= h) return nullptr;
  uint32_t* row = buf + size_t(y) * w;
  // The conversion overwrites the image's own row, so once rows are converted the image no longer
  // holds its rendered pixels.
  if (mode == 0 || mode == 5) {
    raster::kernels::UnpremultiplyToRgba(row, size_t(w));
  } else {
    raster::kernels::FlattenToRgb(row, size_t(w), bg);
  }
  return reinterpret_cast<uint8_t*>(row);
}

// --- PNG text and archive form ---

bool SImage::Enc64Png(std::string& out) {
  out.clear();
  if (!buf) return false;
  // libpng's simplified writer takes straight alpha, so the pixels are converted in place and stay
  // that way afterwards.
  Unpremultiply();
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(w);
  image.height = static_cast<png_uint_32>(h);
  // BGRA matches the byte order of the pixels in memory, so buf is passed without copying.
  image.format = PNG_FORMAT_BGRA;
  // One compression pass into a buffer of a usual size; only a picture that
  // compresses worse is coded a second time, into the size the first pass asked for.
  const size_t raw = size_t(w) * size_t(h) * 4;
  // The first guess is a quarter of the raw size plus 4096 bytes. Example: 100 x 100 pixels, raw
  // 40000, gives 14096.
  png_alloc_size_t size = raw / 4 + 4096;
  std::vector<uint8_t> png;
  for (int pass = 0; pass < 2; pass++) {
    try {
      png.resize(size);
    } catch (const std::bad_alloc&) {
      png_image_free(&image);
      FatalReport::Raise(0, FatalReport::kNoMemory);
      return false;
    }
    const png_alloc_size_t room = size;
    // On success size holds the bytes written. When the buffer was too small, libpng sets size to
    // the amount it needs, and the second pass uses that.
    if (png_image_write_to_memory(&image, png.data(), &size, 0, buf, 0, nullptr)) break;
    // The first pass failing only for room sizes the second; any other failure is final.
    const bool sized = pass == 0 ? CHECKED_T("png_image_write_to_memory(&image,NULL,&size,0,buf,0,NULL)", size > room)
                                 : CHECKED_T("png_image_write_to_memory(&image,png,&size,0,buf,0,NULL)", false);
    // libpng's state is released after every failed pass, whether a retry follows or the function
    // returns.
    png_image_free(&image);
    if (!sized) return false;
  }
  png_image_free(&image);
  try {
    // Only the size bytes written are encoded, not the whole vector.
    out = raster::Base64(png.data(), size);
  } catch (const std::bad_alloc&) {
    out.clear();
    return false;
  }
  return true;
}

bool SImage::Write(ArchiveOut& ar) const {
  bool ok = CHECKED_T("buf!=NULL", buf != nullptr);
  // The version written here is the highest that Read accepts.
  ar.WriteInt(1);
  // Without pixels the record still stays whole (0 x 0), and readers refuse it.
  ar.WriteInt(ok ? w : 0);
  ar.WriteInt(ok ? h : 0);
  if (ok) ar.WriteBytes(buf, size_t(w) * size_t(h) * 4);
  return ok;
}

bool SImage::Read(ArchiveIn& ar) {
  int32_t version = ar.ReadInt();
  int32_t nw = ar.ReadInt();
  int32_t nh = ar.ReadInt();
  if (version > 1) return false;
  // An impossible size, or more pixels than the data holds, is a failed read; the
  // image is left as it was.
  if (nw <= 0 || nh <= 0 || int64_t(nw) * nh >= kMaxPixels) return false;
  size_t bytes = size_t(nw) * size_t(nh) * 4;
  // The size is checked against the data left before Create, so a false header allocates nothing.
  if (bytes > ar.Remaining()) return false;
  if (!CHECKED_T("Create(_w,_h,0,0)", Create(nw, nh, 0, 0))) return false;
  // Create runs without a fill because ReadExact overwrites every byte.
  ar.ReadExact(buf, bytes);
  return true;
}

// --- the dashed frame ---

void SImage::DashRect(int x, int y, int rw, int rh, int phase) {
  if (!buf || rw <= 0 || rh <= 0) return;
  // The counter is normalised to 0..9 even for a negative phase: -3 gives 7.
  int counter = ((phase % 10) + 10) % 10;
  auto put = [&](int64_t px, int64_t py) {
    // Pixels outside the image still advance the counter, so clipping does not shift the dash
    // pattern.
    if (px >= 0 && py >= 0 && px < w && py < h) buf[size_t(py) * w + size_t(px)] = counter < 4 ? 0xFF000000u : 0xFFFFFFFFu;
    counter = counter == 9 ? 0 : counter + 1;
  };
  // The far edges are computed in 64 bits so that x + rw - 1 cannot overflow.
  int64_t x0 = x, y0 = y, x1 = int64_t(x) + rw - 1, y1 = int64_t(y) + rh - 1;
  // A single row or column is walked once in one direction. The four-sided walk below would visit
  // its pixels twice.
  if (rh == 1) {
    for (int64_t i = x0; i <= x1; i++) put(i, y0);
    return;
  }
  if (rw == 1) {
    for (int64_t i = y0; i <= y1; i++) put(x0, i);
    return;
  }
  // Clockwise round the border, each pixel once.
  for (int64_t i = x0; i < x1; i++) put(i, y0);
  for (int64_t i = y0; i < y1; i++) put(x1, i);
  for (int64_t i = x1; i > x0; i--) put(i, y1);
  for (int64_t i = y1; i > y0; i--) put(x0, i);
}

namespace raster {

// Curves above 0 mix the colours linearly with a slope clamped at both ends. Curves of 0 or below
// read the colour weight u off the sampled Bezier for each position t.
void MakeRamp(uint32_t* out, int m, uint32_t c0, uint32_t c1, float curve) {
  if (m <= 0) return;
  double x = curve;
  // For curves up to 0: the quadratic Bezier (0,0) - (x+1,-x) - (1,1) as eleven
  // points joined by straight segments; u is the first coordinate, t the second.
  double bu[11], bt[11];
  for (int k = 0; k <= 10; k++) {
    double s = k / 10.0;
    bu[k] = 2 * (1 - s) * s * (x + 1) + s * s;
    bt[k] = 2 * (1 - s) * s * (-x) + s * s;
  }
  for (int j = 0; j < m; j++) {
    // t runs from 0 to 1 across the m entries. m = 1 gives t = 0.
    double t = m > 1 ? double(j) / (m - 1) : 0.0;
    uint32_t px = 0;
    if (x > 0) {
      // x=1 gives u = t. With x=2, t at or below 0.25 gives u = 0 (pure c0), and t at or above
      // 0.75 gives u = 1.
      double u = (std::min(1.0, std::max(-1.0, (2 * t - 1) * x)) + 1) / 2;
      for (int i = 0; i < 4; i++) {
        double v = Byte(c0, i) * (1 - u) + Byte(c1, i) * u;
        px |= uint32_t(std::clamp<long>(std::lround(v), 0, 255)) << (8 * i);
      }
    } else {
      // The loop finds the first sample whose t reaches t and interpolates u along that segment.
      // Example: curve 0 gives sample 5 t = 0.25 and u = 0.75, so t = 0.25 yields u = 0.75. u
      // stays bu[10], which is 1, if no sample reaches t.
      double u = bu[10];
      for (int k = 1; k <= 10; k++) {
        if (bt[k] == t) {
          u = bu[k];
          break;
        }
        if (bt[k] >= t) {
          double span = bt[k] - bt[k - 1];
          // A zero-length segment would divide by zero, so its end value is taken instead.
          u = span != 0 ? bu[k - 1] + (bu[k] - bu[k - 1]) * (t - bt[k - 1]) / span : bu[k];
          break;
        }
      }
      for (int i = 0; i < 4; i++) {
        double v = Byte(c0, i) * (1 - u) + Byte(c1, i) * u;
        px |= uint32_t(std::clamp(v, 0.0, 255.0)) << (8 * i);
      }
    }
    out[j] = px;
  }
}

// Each three bytes become four characters. A remainder of one byte gives two characters and "==",
// and a remainder of two gives three and "=". Example: 5 bytes make 8 characters, the exact amount
// reserved.
std::string Base64(const uint8_t* data, size_t size) {
  static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((size + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= size; i += 3) {
    uint32_t v = uint32_t(data[i]) << 16 | uint32_t(data[i + 1]) << 8 | data[i + 2];
    out += kAlphabet[v >> 18];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
  }
  if (size - i == 1) {
    uint32_t v = uint32_t(data[i]) << 16;
    out += kAlphabet[v >> 18];
    out += kAlphabet[(v >> 12) & 63];
    out += "==";
  } else if (size - i == 2) {
    uint32_t v = uint32_t(data[i]) << 16 | uint32_t(data[i + 1]) << 8;
    out += kAlphabet[v >> 18];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += '=';
  }
  return out;
}

}  // namespace raster

// The pixels, alpha included, are copied unchanged to (ox, oy), clipped to the device image.
bool SImage::ToDevice(SImage& device, int ox, int oy) const {
  if (!CHECKED_T("hdc!=0", device.buf != nullptr) || !buf) return false;
  return Copy(device, IPoint{ox, oy}) != 0;
}

bool SImage::ToCBitmap(SImage& bmp) const {
  if (!CHECKED_T("buf!=NULL", buf != nullptr)) return false;
  return Copy(&bmp) != 0;
}

// The bitmap is copied into a temporary and swapped in only at the end, so a failed copy leaves
// this image intact.
bool SImage::FromHBitmap(const SImage& bmp) {
  if (!CHECKED_T("w>0", bmp.w > 0) || !CHECKED_T("h>0", bmp.h > 0)) return false;
  SImage tmp;
  if (!CHECKED_T("buf!=NULL", bmp.Copy(&tmp) != 0 && tmp.buf != nullptr)) return false;
  const size_t n = size_t(tmp.w) * size_t(tmp.h);
  // Every pixel's alpha byte is set to 255, and its colour bytes are left as they were.
  for (size_t i = 0; i < n; i++) tmp.buf[i] |= 0xFF000000u;
  Swap(tmp);
  return true;
}
