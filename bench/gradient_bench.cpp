// Gradient rendering over a full 4096 x 4096 mask, linear and radial, next to a plain
// fill of the same image for scale.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "raster/Gradient.h"
#include "raster/LxAlpha.h"
#include "raster/SImage.h"

namespace {

// 4096 x 4096 is 16,777,216 pixels, the count that Rate multiplies by the iterations.
constexpr int kSize = 4096;

// Every mask byte is 255, so the gradient covers each pixel; the middle stop is at half opacity.
struct Scene {
  SImage img;
  LxAlpha mask;
  Gradient g;
  Scene() {
    img.Create(kSize, kSize);
    mask.Init(kSize, kSize);
    std::fill(mask.buf, mask.buf + size_t(kSize) * kSize, 255);
    g.AddStop(0, 1, {0, 240, 120});
    g.AddStop(0.5f, 0.5f, {80, 240, 120});
    g.AddStop(1, 1, {160, 240, 120});
  }
};

// Pixels per pass times iterations, in millions; kIsRate divides by the seconds, so 30 passes in 2
// s give 16.78 x 30 / 2 = 251.7 Mpixel/s.
void Rate(benchmark::State& state) {
  state.counters["Mpixel/s"] =
      benchmark::Counter(double(kSize) * kSize * state.iterations() / 1e6, benchmark::Counter::kIsRate);
}

void BM_Fill(benchmark::State& state) {
  // Function-static, so the 64 MiB image, the mask and the stops are built once, outside timing,
  // and reused by later runs.
  static Scene s;
  for (auto _ : state) {
    s.img.Fill(0xFF336699);
    benchmark::DoNotOptimize(s.img.buf);
  }
  Rate(state);
}
BENCHMARK(BM_Fill)->Unit(benchmark::kMillisecond);

void BM_RenderGradient(benchmark::State& state) {
  static Scene s;
  // The argument 0 gives linear, 1 radial.
  const bool radial = state.range(0) != 0;
  for (auto _ : state) {
    RenderGradient(s.img, s.g, s.mask, {0, 0}, {100, 200, 0}, {3900, 3500, 0}, 1.0f, MaskMode::kReplace, radial);
    benchmark::DoNotOptimize(s.img.buf);
  }
  Rate(state);
}
BENCHMARK(BM_RenderGradient)->Arg(0)->Arg(1)->ArgName("radial")->Unit(benchmark::kMillisecond);

}  // namespace
