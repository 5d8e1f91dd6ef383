#include "raster/LxAlpha.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

#include "raster/RowBands.h"
#include "raster/SImage.h"

uint8_t* LxAlpha::Init(int width, int height) {
  Free();
  if (width < 0 || height < 0) return nullptr;
  size_t n = static_cast<size_t>(width) * static_cast<size_t>(height);
  // One byte at least, so that a 0 x 0 mask still has a buffer to hand out.
  buf = static_cast<uint8_t*>(std::calloc(n ? n : 1, 1));
  if (!buf) return nullptr;
  w = width;
  h = height;
  return buf;
}

void LxAlpha::Free() {
  std::free(buf);
  buf = nullptr;
  w = 0;
  h = 0;
}

void LxAlpha::Paste(const LxAlpha& src, int x, int y) {
  if (!buf || !src.buf) return;
  int x0 = std::max(0, x), x1 = std::min(w, x + src.w);
  int y0 = std::max(0, y), y1 = std::min(h, y + src.h);
  if (x1 <= x0) return;
  for (int row = y0; row < y1; row++)
    std::memcpy(buf + static_cast<size_t>(row) * w + x0,
                src.buf + static_cast<size_t>(row - y) * src.w + (x0 - x), static_cast<size_t>(x1 - x0));
}

namespace {

// One box pass over the interior [b, w - b) x [b, h - b): each value becomes the
// rounded mean of the (2b + 1)^2 source values around it. Sliding sums keep the cost
// per pixel constant whatever b is: each source row is summed horizontally once into
// a ring of 2b + 1 rows, and column sums slide down. The pass is made in place: every
// source row is read before the pass writes it.
// The ring holds row sums of k bytes: 16 bits each while k * 255 fits, which halves
// the memory of wide masks blurred far.
//
// ColumnPass makes the outputs of interior columns [x0, x1) alone (buffer columns
// [x0 + b, x1 + b)), reading source columns [x0, x1 + 2b). Source columns that another
// pass writes at the same time come from `foreign`, a copy of buffer columns
// [f0, f0 + fw) of every row taken before either began.
// The working memory of one ColumnPass, made by the thread that starts the passes (a
// second thread's allocations would go to an arena of its own that keeps its pages).
template <class Sum>
struct PassMemory {
  std::vector<Sum> ring;
  std::vector<uint32_t> col;
  std::vector<uint8_t> line;
  PassMemory(int iw, int b, bool foreign)
      : ring(static_cast<size_t>(iw) * (2 * b + 1)), col(iw, 0), line(foreign ? iw + 2 * b : 0) {}
};

template <class Sum>
void ColumnPass(uint8_t* buf, int w, int h, int b, int x0, int x1, const uint8_t* foreign, int f0, int fw,
                PassMemory<Sum>& mem) {
  const int k = 2 * b + 1;
  const int iw = x1 - x0, ih = h - 2 * b, span = iw + 2 * b;
  const double inv = 1.0 / (static_cast<double>(k) * k);
  std::vector<Sum>& ring = mem.ring;
  std::vector<uint32_t>& col = mem.col;
  std::vector<uint8_t>& line = mem.line;
  auto rowSums = [&](int y, Sum* o) {
    const uint8_t* r = buf + static_cast<size_t>(y) * w + x0;
    if (foreign) {
      // The row's span, with the other pass's columns as they were.
      const int before = f0 - x0, after = span - before - fw;
      std::memcpy(line.data(), r, before);
      std::memcpy(line.data() + before, foreign + static_cast<size_t>(y) * fw, fw);
      std::memcpy(line.data() + before + fw, r + before + fw, after);
      r = line.data();
    }
    Sum s = 0;
    for (int x = 0; x < k; x++) s += r[x];
    o[0] = s;
    for (int x = 1; x < iw; x++) {
      s += r[x + k - 1];
      s -= r[x - 1];
      o[x] = s;
    }
  };
  for (int y = 0; y < k; y++) {
    Sum* o = ring.data() + static_cast<size_t>(y) * iw;
    rowSums(y, o);
    for (int x = 0; x < iw; x++) col[x] += o[x];
  }
  for (int y = 0; y < ih; y++) {
    if (y > 0) {
      Sum* slot = ring.data() + static_cast<size_t>((y - 1) % k) * iw;
      for (int x = 0; x < iw; x++) col[x] -= slot[x];
      rowSums(y + k - 1, slot);
      for (int x = 0; x < iw; x++) col[x] += slot[x];
    }
    uint8_t* o = buf + static_cast<size_t>(y + b) * w + x0 + b;
    for (int x = 0; x < iw; x++) o[x] = static_cast<uint8_t>(col[x] * inv + 0.5);
  }
}

// Whether a pass over a mask of w x h goes to two halves of its columns.
bool InHalves(int w, int h, int b) {
  const int iw = w - 2 * b;
  return iw / 2 > b && raster::OnTwoCores(int64_t(iw) * (h - 2 * b) / 2);
}

// Row sums of k values fit 16 bits while k * 255 does.
bool ShortSums(int b) { return (2 * b + 1) * 255 <= 0xFFFF; }

template <class Sum>
void BoxPassWith(uint8_t* buf, int w, int h, int b) {
  const int iw = w - 2 * b;
  const int m = iw / 2;
  if (!InHalves(w, h, b)) {
    PassMemory<Sum> mem(iw, b, false);
    ColumnPass<Sum>(buf, w, h, b, 0, iw, nullptr, 0, 0, mem);
    return;
  }
  // Two halves of the columns on two cores. Each reads b columns beyond its half that
  // the other writes: the left half reads [m + b, m + 2b), the right half [m, m + b),
  // both taken as they are now.
  std::vector<uint8_t> right_of_left(static_cast<size_t>(b) * h), left_of_right(static_cast<size_t>(b) * h);
  for (int y = 0; y < h; y++) {
    std::memcpy(right_of_left.data() + static_cast<size_t>(y) * b, buf + static_cast<size_t>(y) * w + m + b, b);
    std::memcpy(left_of_right.data() + static_cast<size_t>(y) * b, buf + static_cast<size_t>(y) * w + m, b);
  }
  PassMemory<Sum> left_mem(m, b, true), right_mem(iw - m, b, true);
  auto left = [&] { ColumnPass<Sum>(buf, w, h, b, 0, m, right_of_left.data(), m + b, b, left_mem); };
  auto right = [&] { ColumnPass<Sum>(buf, w, h, b, m, iw, left_of_right.data(), m, b, right_mem); };
  std::thread second;
  try {
    second = std::thread(right);
  } catch (const std::system_error&) {
    left();
    right();
    return;
  }
  left();
  second.join();
}

void BoxPass(uint8_t* buf, int w, int h, int b) {
  if (ShortSums(b)) BoxPassWith<uint16_t>(buf, w, h, b);
  else BoxPassWith<uint32_t>(buf, w, h, b);
}

}  // namespace

int64_t LxAlpha::BlurBytes(int w, int h, float radius) {
  const int b = static_cast<int>(std::lround(radius));
  if (b < 1 || w <= 2 * b || h <= 2 * b) return 0;
  const int64_t iw = w - 2 * b, k = 2 * b + 1;
  // The ring of row sums and the column sums; in halves also each half's row and the
  // copies of the columns beyond it.
  const int64_t sums = iw * k * (ShortSums(b) ? 2 : 4) + iw * 4;
  return InHalves(w, h, b) ? sums + 2 * (iw + 2 * b) + int64_t(2) * b * h : sums;
}

bool LxAlpha::Blur(float radius) {
  const int b = static_cast<int>(std::lround(radius));
  if (!buf || b < 1 || w <= 2 * b || h <= 2 * b) return true;
  try {
    BoxPass(buf, w, h, b);
    // The second pass reads the first one's result with a clear border around it.
    const size_t row = static_cast<size_t>(w);
    std::memset(buf, 0, row * b);
    std::memset(buf + row * (h - b), 0, row * b);
    for (int y = b; y < h - b; y++) {
      std::memset(buf + row * y, 0, b);
      std::memset(buf + row * y + (w - b), 0, b);
    }
    BoxPass(buf, w, h, b);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

void LxAlpha::Compose(SImage& img, IPoint pos, uint32_t colour, const uint8_t* table, MaskMode mode) const {
  if (!buf || !img.buf) return;
  IRect placed{pos.x, pos.y, pos.x + w, pos.y + h};
  IRect in = IRect::Intersect(placed, IRect{0, 0, img.w, img.h});
  if (in.IsEmpty()) return;
  const int A = colour >> 24;
  const int CR = (colour >> 16) & 255, CG = (colour >> 8) & 255, CB = colour & 255;
  if (mode == MaskMode::kAtop && table) img.TintOutside(in, (colour & 0x00FFFFFFu) | (uint32_t(table[0]) << 24));
  const int C[3] = {CB, CG, CR};  // memory order of a pixel: blue, green, red, alpha
  raster::ForRowBands(in.top, in.bottom, in.Width(), [&](int top, int bottom) {
    for (int y = top; y < bottom; y++) {
      const uint8_t* m = buf + static_cast<size_t>(y - pos.y) * w + (in.left - pos.x);
      uint8_t* p = reinterpret_cast<uint8_t*>(img.buf + static_cast<size_t>(y) * img.w + in.left);
      for (int x = 0; x < in.Width(); x++, p += 4) {
        const int r = table ? table[m[x]] : ((m[x] * (A + 1)) >> 8);
        if (r == 0) continue;
        const int a = p[3];
        switch (mode) {
          case MaskMode::kReplace:
            for (int c = 0; c < 3; c++) p[c] = static_cast<uint8_t>(((r + 1) * C[c]) >> 8);
            p[3] = static_cast<uint8_t>(r);
            break;
          case MaskMode::kOver:
            for (int c = 0; c < 3; c++) p[c] = static_cast<uint8_t>(p[c] + (((C[c] - p[c]) * r) >> 8));
            p[3] = static_cast<uint8_t>(((a * (256 - r)) >> 8) + r);
            break;
          case MaskMode::kBehind: {
            if (a >= 255) break;
            const int u = r * (256 - a);
            for (int c = 0; c < 3; c++) p[c] = static_cast<uint8_t>(p[c] + ((C[c] * u) >> 16));
            p[3] = static_cast<uint8_t>(a + (u >> 8));
            break;
          }
          case MaskMode::kAtop: {
            if (a == 0) break;
            const int v = (a * (r + 1)) >> 8;
            for (int c = 0; c < 3; c++) p[c] = static_cast<uint8_t>((p[c] * (256 - r) + C[c] * v) >> 8);
            break;
          }
          default:
            break;
        }
      }
    }
  });
}

void LxAlpha::EmbossShade(SImage& img, IPoint pos, const int32_t heights[256], float a, float theta) const {
  if (!buf || !img.buf) return;
  const int dx1 = static_cast<int>(std::lround(std::cos(theta) * a));
  const int dy1 = static_cast<int>(std::lround(std::sin(theta) * a));
  const int dx2 = static_cast<int>(std::lround(std::cos(theta + static_cast<float>(M_PI)) * a));
  const int dy2 = static_cast<int>(std::lround(std::sin(theta + static_cast<float>(M_PI)) * a));
  auto sample = [&](int j, int i) {
    if (j < 0 || i < 0 || j >= w || i >= h) return heights[0];
    return heights[buf[static_cast<size_t>(i) * w + j]];
  };
  const int i0 = std::max(0, -pos.y), i1 = std::min(h, img.h - pos.y);
  const int j0 = std::max(0, -pos.x), j1 = std::min(w, img.w - pos.x);
  raster::ForRowBands(i0, i1, j1 - j0, [&](int top, int bottom) {
    for (int i = top; i < bottom; i++) {
      uint8_t* row = reinterpret_cast<uint8_t*>(img.buf + static_cast<size_t>(pos.y + i) * img.w);
      for (int j = j0; j < j1; j++) {
        uint8_t* p = row + static_cast<size_t>(pos.x + j) * 4;
        const int alpha = p[3];
        if (alpha == 0) continue;
        int64_t E = int64_t(sample(j + dx1, i + dy1)) - sample(j + dx2, i + dy2);
        if (E > 255) E = 510 - E;
        if (E < -255) E = -510 - E;
        // Heights from a file may overshoot far enough that one fold is not enough.
        E = std::clamp<int64_t>(E, -255, 255);
        if (E > 0) {
          for (int c = 0; c < 3; c++) p[c] = static_cast<uint8_t>((p[c] * (256 - E) + alpha * E) >> 8);
        } else if (E < 0) {
          for (int c = 0; c < 3; c++) p[c] = static_cast<uint8_t>((p[c] * (256 + E)) >> 8);
        }
      }
    }
  });
}
