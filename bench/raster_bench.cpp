// Whole-image operations of SImage on a 4096 x 4096 image (64 MiB), each reporting
// the image's bytes as processed, so that every figure reads as a ratio to the plain
// copy of the same bytes (BM_Memcpy).
#include <benchmark/benchmark.h>

#include <cstring>

#include "raster/SImage.h"

namespace {

constexpr int kSide = 4096;
constexpr int64_t kBytes = int64_t(kSide) * kSide * 4;

// Premultiplied pixels with every kind of alpha (0, 255 and in between), so that
// no operator can take a shortcut through the whole image.
void Pattern(SImage& img, uint32_t seed) {
  img.Create(kSide, kSide, 0, 0);
  uint32_t x = seed;
  for (size_t i = 0; i < size_t(kSide) * kSide; i++) {
    x = x * 1664525u + 1013904223u;
    uint32_t a = x >> 24;
    if ((x & 0x300) == 0) a = 0;
    if ((x & 0x300) == 0x100) a = 255;
    uint32_t b = ((x >> 4) & 255) * a / 255, g = ((x >> 12) & 255) * a / 255, r = ((x >> 20) & 15) * 17 * a / 255;
    img.buf[i] = b | g << 8 | r << 16 | a << 24;
  }
}

void BM_Memcpy(benchmark::State& state) {
  SImage a, b;
  Pattern(a, 1);
  Pattern(b, 2);
  for (auto _ : state) {
    std::memcpy(b.buf, a.buf, size_t(kBytes));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kBytes);
}
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond);

// The target is restored (untimed) before every composition.
void BM_Overlay(benchmark::State& state) {
  const int blend = int(state.range(0));
  SImage src, dst, pristine;
  Pattern(src, 3);
  Pattern(pristine, 4);
  pristine.Copy(&dst);
  for (auto _ : state) {
    state.PauseTiming();
    std::memcpy(dst.buf, pristine.buf, size_t(kBytes));
    state.ResumeTiming();
    dst.Overlay(src, IPoint{0, 0}, static_cast<Blend>(blend));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kBytes);
}
BENCHMARK(BM_Overlay)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_ColorShift(benchmark::State& state) {
  SImage img;
  Pattern(img, 5);
  for (auto _ : state) {
    img.ColorShift(HslColor{150, 170, 130}, 0.9f);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kBytes);
}
BENCHMARK(BM_ColorShift)->Unit(benchmark::kMillisecond);

void BM_ResampleHalf(benchmark::State& state) {
  SImage img, half;
  Pattern(img, 6);
  half.Create(kSide / 2, kSide / 2);
  for (auto _ : state) {
    img.Resample(half);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kBytes);
}
BENCHMARK(BM_ResampleHalf)->Unit(benchmark::kMillisecond);

// Area averaging to a size that is not a half (the general path), for comparison.
void BM_ResampleThird(benchmark::State& state) {
  SImage img, third;
  Pattern(img, 7);
  third.Create(kSide / 3, kSide / 3);
  for (auto _ : state) {
    img.Resample(third);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kBytes);
}
BENCHMARK(BM_ResampleThird)->Unit(benchmark::kMillisecond);

void BM_Premultiply(benchmark::State& state) {
  SImage img;
  Pattern(img, 8);
  for (auto _ : state) {
    img.Premultiply();
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kBytes);
}
BENCHMARK(BM_Premultiply)->Unit(benchmark::kMillisecond);

void BM_Unpremultiply(benchmark::State& state) {
  SImage img;
  Pattern(img, 9);
  for (auto _ : state) {
    img.Unpremultiply();
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kBytes);
}
BENCHMARK(BM_Unpremultiply)->Unit(benchmark::kMillisecond);

}  // namespace
