#include "raster/PixelKernels.h"

#include <algorithm>
#include <cstring>
#include <vector>

// The loops below are written for the auto-vectoriser: one pass over the pixels, no
// calls, no early exits, the same index read and written. Each is also built for
// AVX2 and picked at run time where the processor has it.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && defined(__linux__)
#define ZK_VECTOR __attribute__((target_clones("avx2", "default")))
#else
#define ZK_VECTOR
#endif

namespace raster::kernels {

namespace {
constexpr uint32_t kEven = 0x00FF00FFu;  // blue and red
}

ZK_VECTOR void Premultiply(uint32_t* p, size_t n) {
  for (size_t i = 0; i < n; i++) {
    uint32_t v = p[i], a = v >> 24;
    uint32_t rb = (((v & kEven) * a) >> 8) & kEven;
    uint32_t g = (((v & 0x0000FF00u) * a) >> 8) & 0x0000FF00u;
    p[i] = rb | g | (v & 0xFF000000u);
  }
}

namespace {

// c * 256 / a with integer division, at most 255. The quotient of two floats is
// correctly rounded, and with c < 256 and a < 256 it never rounds across an integer
// below 256, so truncating it gives the integer quotient.
inline int Unmul(uint32_t c, float fa) {
  int q = static_cast<int>(static_cast<float>(static_cast<int>(c << 8)) / fa);
  return q < 255 ? q : 255;
}

}  // namespace

ZK_VECTOR void Unpremultiply(uint32_t* p, size_t n) {
  for (size_t i = 0; i < n; i++) {
    uint32_t v = p[i], a = v >> 24;
    float fa = static_cast<float>(static_cast<int>(a | (a == 0)));
    uint32_t b = static_cast<uint32_t>(Unmul(v & 0xFF, fa));
    uint32_t g = static_cast<uint32_t>(Unmul((v >> 8) & 0xFF, fa));
    uint32_t r = static_cast<uint32_t>(Unmul((v >> 16) & 0xFF, fa));
    uint32_t keep = 0u - static_cast<uint32_t>(a != 0);  // all ones, or 0 for a = 0
    p[i] = (b | (g << 8) | (r << 16) | (a << 24)) & keep;
  }
}

ZK_VECTOR void UnpremultiplyToRgba(uint32_t* p, size_t n) {
  for (size_t i = 0; i < n; i++) {
    uint32_t v = p[i], a = v >> 24;
    float fa = static_cast<float>(static_cast<int>(a | (a == 0)));
    uint32_t b = static_cast<uint32_t>(Unmul(v & 0xFF, fa));
    uint32_t g = static_cast<uint32_t>(Unmul((v >> 8) & 0xFF, fa));
    uint32_t r = static_cast<uint32_t>(Unmul((v >> 16) & 0xFF, fa));
    uint32_t keep = 0u - static_cast<uint32_t>(a != 0);
    p[i] = (r | (g << 8) | (b << 16) | (a << 24)) & keep;
  }
}

namespace {
inline uint32_t Over(uint32_t c, uint32_t bgc, uint32_t a) {
  uint32_t v = c + ((bgc * (256 - a)) >> 8);
  return v < 255 ? v : 255;
}
}  // namespace

ZK_VECTOR void Flatten(uint32_t* p, size_t n, uint32_t bg) {
  const uint32_t bb = bg & 0xFF, bgg = (bg >> 8) & 0xFF, br = (bg >> 16) & 0xFF;
  for (size_t i = 0; i < n; i++) {
    uint32_t v = p[i], a = v >> 24;
    uint32_t b = Over(v & 0xFF, bb, a), g = Over((v >> 8) & 0xFF, bgg, a), r = Over((v >> 16) & 0xFF, br, a);
    p[i] = b | (g << 8) | (r << 16) | 0xFF000000u;
  }
}

ZK_VECTOR void FlattenToRgb(uint32_t* p, size_t n, uint32_t bg) {
  const uint32_t bb = bg & 0xFF, bgg = (bg >> 8) & 0xFF, br = (bg >> 16) & 0xFF;
  uint8_t* out = reinterpret_cast<uint8_t*>(p);
  // Pixel i is written to bytes 3i..3i+2, which lie below its own four bytes, so a
  // block can be converted into a small buffer and copied down.
  constexpr size_t kBlock = 256;
  uint8_t tmp[kBlock * 3];
  for (size_t start = 0; start < n; start += kBlock) {
    size_t m = std::min(kBlock, n - start);
    const uint32_t* s = p + start;
    for (size_t i = 0; i < m; i++) {
      uint32_t v = s[i], a = v >> 24;
      tmp[3 * i] = static_cast<uint8_t>(Over((v >> 16) & 0xFF, br, a));
      tmp[3 * i + 1] = static_cast<uint8_t>(Over((v >> 8) & 0xFF, bgg, a));
      tmp[3 * i + 2] = static_cast<uint8_t>(Over(v & 0xFF, bb, a));
    }
    std::memcpy(out + 3 * start, tmp, m * 3);
  }
}

ZK_VECTOR void Darken(uint32_t* p, size_t n) {
  for (size_t i = 0; i < n; i++) {
    uint32_t v = p[i];
    uint32_t even = (((v & kEven) * 150u) >> 8) & kEven;
    uint32_t odd = (((v >> 8) & kEven) * 150u) & 0xFF00FF00u;
    p[i] = even | odd;
  }
}

namespace {
// Round half up and saturate to 0..255. Truncation toward zero only matters below
// zero, where the result is 0 either way. The matrix keeps x finite and small.
inline int RoundSat(float x) {
  int t = static_cast<int>(x + 0.5f);
  t = t > 0 ? t : 0;
  return t < 255 ? t : 255;
}
inline uint32_t Clamp8(int x) {
  x = x > 0 ? x : 0;
  return static_cast<uint32_t>(x < 255 ? x : 255);
}
}  // namespace

ZK_VECTOR void ColorTwist(uint32_t* p, size_t n, const float m[3][3], int o, int e) {
  const float m00 = m[0][0], m01 = m[0][1], m02 = m[0][2];
  const float m10 = m[1][0], m11 = m[1][1], m12 = m[1][2];
  const float m20 = m[2][0], m21 = m[2][1], m22 = m[2][2];
  for (size_t i = 0; i < n; i++) {
    uint32_t v = p[i];
    float b = static_cast<float>(static_cast<int>(v & 0xFF));
    float g = static_cast<float>(static_cast<int>((v >> 8) & 0xFF));
    float r = static_cast<float>(static_cast<int>((v >> 16) & 0xFF));
    int a = static_cast<int>(v >> 24);
    int tr = RoundSat(m00 * r + m01 * g + m02 * b);
    int tg = RoundSat(m10 * r + m11 * g + m12 * b);
    int tb = RoundSat(m20 * r + m21 * g + m22 * b);
    // Arithmetic shifts: negative products round down.
    int lift = (a * e) >> 8;
    uint32_t cr = Clamp8(((tr * o) >> 8) + lift);
    uint32_t cg = Clamp8(((tg * o) >> 8) + lift);
    uint32_t cb = Clamp8(((tb * o) >> 8) + lift);
    uint32_t ca = Clamp8((a * o) >> 8);
    p[i] = cb | (cg << 8) | (cr << 16) | (ca << 24);
  }
}

ZK_VECTOR void Halve(const uint32_t* src, int w, int h, uint32_t* dst) {
  const int dw = w / 2, dh = h / 2;
  for (int y = 0; y < dh; y++) {
    const uint32_t* __restrict r0 = src + size_t(2 * y) * size_t(w);
    const uint32_t* __restrict r1 = r0 + w;
    uint32_t* __restrict o = dst + size_t(y) * size_t(dw);
    // Two 16-bit lanes per word: blue and red, then green and alpha. A lane holds at
    // most 4 * 255 + 2.
    for (int x = 0; x < dw; x++) {
      uint32_t p = r0[2 * x], q = r0[2 * x + 1], s = r1[2 * x], t = r1[2 * x + 1];
      uint32_t lo = (p & kEven) + (q & kEven) + (s & kEven) + (t & kEven) + 0x00020002u;
      uint32_t hi = ((p >> 8) & kEven) + ((q >> 8) & kEven) + ((s >> 8) & kEven) + ((t >> 8) & kEven) + 0x00020002u;
      o[x] = ((lo >> 2) & kEven) | (((hi >> 2) & kEven) << 8);
    }
  }
}

namespace {

// Overlaps of destination pixels with source pixels along one axis, measured in
// units of 1 / dst of a source pixel: destination pixel i covers [i * src, (i + 1) * src)
// and source pixel j covers [j * dst, (j + 1) * dst), so every destination pixel
// gathers a total weight of src.
struct Taps {
  std::vector<int> start, count;
  std::vector<float> weight;  // count[0] entries for pixel 0, then pixel 1, ...
};

Taps MakeTaps(int src, int dst) {
  Taps t;
  t.start.resize(size_t(dst));
  t.count.resize(size_t(dst));
  t.weight.reserve(size_t(dst) + size_t(src));
  for (int i = 0; i < dst; i++) {
    int64_t lo = int64_t(i) * src, hi = lo + src;
    int64_t j0 = lo / dst, j1 = (hi - 1) / dst;
    t.start[size_t(i)] = int(j0);
    t.count[size_t(i)] = int(j1 - j0 + 1);
    for (int64_t j = j0; j <= j1; j++)
      t.weight.push_back(float(std::min(hi, (j + 1) * dst) - std::max(lo, j * dst)));
  }
  return t;
}

ZK_VECTOR void AccumulateRow(float* __restrict acc, const uint8_t* __restrict row, size_t n, float wgt, bool first) {
  if (first) {
    for (size_t i = 0; i < n; i++) acc[i] = wgt * static_cast<float>(row[i]);
  } else {
    for (size_t i = 0; i < n; i++) acc[i] += wgt * static_cast<float>(row[i]);
  }
}

}  // namespace

void AreaScale(const uint32_t* src, int sw, int sh, uint32_t* dst, int dw, int dh) {
  if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return;
  const Taps tx = MakeTaps(sw, dw), ty = MakeTaps(sh, dh);
  std::vector<float> acc(size_t(sw) * 4);
  // Sums of weights are integers (exact in floats for heights below 65793 and in
  // doubles across a row), so the mean is rounded half up exactly.
  const uint64_t area = uint64_t(sw) * uint64_t(sh);
  size_t wy = 0;
  for (int y = 0; y < dh; y++) {
    for (int k = 0; k < ty.count[size_t(y)]; k++) {
      const uint8_t* row = reinterpret_cast<const uint8_t*>(src + size_t(ty.start[size_t(y)] + k) * size_t(sw));
      AccumulateRow(acc.data(), row, size_t(sw) * 4, ty.weight[wy + size_t(k)], k == 0);
    }
    wy += size_t(ty.count[size_t(y)]);
    uint32_t* out = dst + size_t(y) * size_t(dw);
    size_t wx = 0;
    for (int x = 0; x < dw; x++) {
      double sum[4] = {0, 0, 0, 0};
      const float* a = acc.data() + size_t(tx.start[size_t(x)]) * 4;
      for (int k = 0; k < tx.count[size_t(x)]; k++) {
        double wgt = tx.weight[wx + size_t(k)];
        for (int c = 0; c < 4; c++) sum[c] += wgt * a[4 * k + c];
      }
      wx += size_t(tx.count[size_t(x)]);
      uint32_t px = 0;
      for (int c = 0; c < 4; c++) {
        uint64_t s = static_cast<uint64_t>(sum[c]);
        uint64_t v = (2 * s + area) / (2 * area);
        px |= uint32_t(v < 255 ? v : 255) << (8 * c);
      }
      out[x] = px;
    }
  }
}

}  // namespace raster::kernels
