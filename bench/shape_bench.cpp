// A 64-shape design: an 8 x 8 grid of stars with a linear gradient fill and a stroke
// 4 pixels wide at 1024 x 1024, rendered at 1024 x 1024 and 4096 x 4096 (zoom 4);
// then the same with each layer style alone and with all of them.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "fonts/FtLib.h"
#include "BenchStar.h"
#include "geometry/CuShape.h"
#include "scene/LxShape.h"

namespace {

enum Effect { kPlain, kShadow, kOuterGlow, kInnerShadow, kInnerGlow, kEmboss, kGloss, kReflection, kAll };
const char* kNames[] = {"plain", "drop shadow", "outer glow", "inner shadow", "inner glow",
                        "emboss", "gloss", "reflection", "all"};

std::vector<std::unique_ptr<LxShape>> Stars(int effect) {
  FtLib::EnsureLibrary();
  CuShape star;
  StarOutline(star);
  std::vector<std::unique_ptr<LxShape>> shapes;
  for (int gy = 0; gy < 8; gy++)
    for (int gx = 0; gx < 8; gx++) {
      auto s = std::make_unique<LxShape>();
      s->SetOutline(star);
      s->transform = Matrix4::Scaling(110, 110) * Matrix4::Translation(64.0f + 128 * gx, 64.0f + 128 * gy);
      s->grad.fill = 1;
      s->stroke.enable = 1;
      s->stroke.style = 0;
      s->stroke.size = 4.0f * 320 / 110;  // a band 4 pixels wide at zoom 1
      const bool all = effect == kAll;
      s->outshad.enable = all || effect == kShadow;
      s->outglow.enable = all || effect == kOuterGlow;
      s->inshad.enable = all || effect == kInnerShadow;
      s->inglow.enable = all || effect == kInnerGlow;
      s->emboss.enable = all || effect == kEmboss;
      s->glitter.enable = all || effect == kGloss;
      s->reflect.enable = all || effect == kReflection;
      shapes.push_back(std::move(s));
    }
  return shapes;
}

void BM_StarGrid(benchmark::State& state) {
  const int effect = static_cast<int>(state.range(0));
  const int size = static_cast<int>(state.range(1));
  const float zoom = size / 1024.0f;
  auto shapes = Stars(effect);
  SImage img;
  const Matrix4 view = Matrix4::Scaling(zoom, zoom);
  for (auto _ : state) {
    img.Create(size, size);
    for (auto& s : shapes) {
      s->Invalidate();  // every paint redraws: no cache hits
      s->Update(view, view, view);
      s->Render(img, {0, 0});
    }
    benchmark::DoNotOptimize(img.buf);
  }
  state.SetLabel(kNames[effect]);
  state.counters["Mpixel/s"] =
      benchmark::Counter(double(size) * size * state.iterations() / 1e6, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StarGrid)
    ->ArgsProduct({{kPlain, kShadow, kOuterGlow, kInnerShadow, kInnerGlow, kEmboss, kGloss, kReflection, kAll},
                   {1024, 4096}})
    ->ArgNames({"effect", "size"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
