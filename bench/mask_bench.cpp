// Coverage-mask benchmarks: the blur at several radii (its cost per pixel should not
// grow with the radius) and the colour composition in each mode.
#include <benchmark/benchmark.h>

#include <random>

#include "raster/LxAlpha.h"
#include "raster/SImage.h"

namespace {

// A hard-edged disc: for 2048, c = 1024 and r = 682; pixels strictly inside get 255, all others 0.
void FillDisc(LxAlpha& m, int size) {
  m.Init(size, size);
  const int c = size / 2, r = size / 3;
  for (int y = 0; y < size; y++)
    for (int x = 0; x < size; x++)
      m.buf[y * size + x] = ((x - c) * (x - c) + (y - c) * (y - c) < r * r) ? 255 : 0;
}

void BM_Blur(benchmark::State& state) {
  LxAlpha m;
  const float radius = static_cast<float>(state.range(0));
  for (auto _ : state) {
    // The blur changes the mask in place, so the disc is redrawn untimed; without this each pass
    // would blur the last pass's output.
    state.PauseTiming();
    FillDisc(m, 2048);
    state.ResumeTiming();
    m.Blur(radius);
    benchmark::DoNotOptimize(m.buf);
  }
  // Items are the 2048 x 2048 pixels of each pass, 4,194,304 per iteration.
  state.SetItemsProcessed(state.iterations() * 2048LL * 2048);
  state.counters["Mpixel/s"] = benchmark::Counter(2048.0 * 2048 * state.iterations() / 1e6,
                                                  benchmark::Counter::kIsRate);
}
// Radii 1, 10 and 100 span two decades, so the per-pixel figures show whether cost follows the
// radius.
BENCHMARK(BM_Blur)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_Compose(benchmark::State& state) {
  LxAlpha m;
  FillDisc(m, 2048);
  SImage img;
  img.Create(2048, 2048, 0x80402010);
  uint8_t table[256];
  // Table value i * 3 / 4: 255 gives 191, 100 gives 75.
  for (int i = 0; i < 256; i++) table[i] = static_cast<uint8_t>(i * 3 / 4);
  // DenseRange(0, 3) passes 0 to 3, each cast to a MaskMode.
  const auto mode = static_cast<MaskMode>(state.range(0));
  for (auto _ : state) {
    // The image is not restored, so every pass after the first composes onto the previous result.
    m.Compose(img, {0, 0}, 0xFF3070C0, table, mode);
    benchmark::DoNotOptimize(img.buf);
  }
  state.counters["Mpixel/s"] = benchmark::Counter(2048.0 * 2048 * state.iterations() / 1e6,
                                                  benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Compose)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
