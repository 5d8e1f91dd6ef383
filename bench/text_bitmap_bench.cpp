// A 30-character warped text line laid out and rendered per frame, a stroked line
// being typed (a new text every frame) in a face of plain glyphs, one whose glyphs
// overlap themselves and a joined script, and a 4000 x 3000 photo placed rotated and
// scaled, rendered at 1920 x 1080.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "fonts/FtLib.h"
#include "frame/StBase.h"
#include "raster/BitmapMan.h"
#include "scene/AppState.h"
#include "scene/LxBitmap.h"
#include "scene/LxText.h"

namespace {

void BM_WarpedTextLine(benchmark::State& state) {
  StBase::exe_path = StBase::FindExePath() + "/../bin";
  if (FtLib::n_fonts == 0 && FtLib::InitFt() != 0) {
    state.SkipWithError("the font library did not load");
    return;
  }
  LxText t;
  t.text = "Zenka Logo Designer: warp me!";  // 29 characters and a space
  t.text += " ";
  t.font = "Montserrat Bold";
  t.warp = 4;  // arc upper
  t.transform = Matrix4::Scaling(80, 80) * Matrix4::Translation(640, 200);
  t.grad.fill = 1;
  t.stroke.enable = 1;
  SImage img;
  img.Create(1280, 400);
  const Matrix4 id;
  for (auto _ : state) {
    t.Invalidate();
    t.Update(id, id, id);
    t.Render(img, {0, 0});
    benchmark::DoNotOptimize(img.buf);
  }
}
BENCHMARK(BM_WarpedTextLine)->Unit(benchmark::kMillisecond);

// Typing: each frame one more character, so the glyphs' borders come from their cache
// and a line whose letters meet is joined anew.
void BM_StrokedTextTyping(benchmark::State& state, const char* font) {
  StBase::exe_path = StBase::FindExePath() + "/../bin";
  if (FtLib::n_fonts == 0 && FtLib::InitFt() != 0) {
    state.SkipWithError("the font library did not load");
    return;
  }
  const std::string line = "Harbor Lane Coffee Roasters since 1998";
  LxText t;
  t.font = font;
  t.transform = Matrix4::Scaling(60, 60) * Matrix4::Translation(640, 200);
  t.stroke.enable = 1;
  t.stroke.style = 0;
  SImage img;
  img.Create(1280, 400);
  const Matrix4 id;
  size_t n = 0;
  for (auto _ : state) {
    n = n % line.size() + 1;
    t.text = line.substr(0, n);
    t.Invalidate();
    t.Update(id, id, id);
    t.Render(img, {0, 0});
    benchmark::DoNotOptimize(img.buf);
  }
}
BENCHMARK_CAPTURE(BM_StrokedTextTyping, plain, "Roboto Regular")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StrokedTextTyping, overlapping, "Montserrat Bold")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StrokedTextTyping, script, "Dancing Script Bold")->Unit(benchmark::kMillisecond);

void BM_RotatedPhoto(benchmark::State& state) {
  SImage photo;
  photo.Create(4000, 3000);
  for (int y = 0; y < 3000; y++)
    for (int x = 0; x < 4000; x++)
      photo.buf[y * 4000 + x] = 0xFF000000u | uint32_t((x * 255 / 4000) << 16) | uint32_t((y * 255 / 3000) << 8) | 0x40;
  LxBitmap b;
  b.bmid = App().bitman.AddImage(photo);
  const float a = 0.3f, s = 0.4f;
  Matrix4 rot;
  rot.m[0][0] = std::cos(a) * s;
  rot.m[0][1] = std::sin(a) * s;
  rot.m[1][0] = -std::sin(a) * s;
  rot.m[1][1] = std::cos(a) * s;
  b.transform = rot * Matrix4::Translation(960, 540);
  SImage img;
  img.Create(1920, 1080);
  const Matrix4 id;
  for (auto _ : state) {
    b.Invalidate();
    b.Update(id, id, id);
    b.Render(img, {0, 0});
    benchmark::DoNotOptimize(img.buf);
  }
  state.counters["Mpixel/s"] = benchmark::Counter(1920.0 * 1080 * state.iterations() / 1e6, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RotatedPhoto)->Unit(benchmark::kMillisecond);

}  // namespace
