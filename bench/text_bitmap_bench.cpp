// A 30-character warped text line laid out and rendered per frame, and a 4000 x 3000
// photo placed rotated and scaled, rendered at 1920 x 1080.
#include <benchmark/benchmark.h>

#include <cmath>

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
