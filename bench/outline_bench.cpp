// Outline rasterisation: a 40-pixel line of text and a 2000-pixel star.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "fonts/FtLib.h"
#include "frame/StBase.h"
#include "geometry/CuShape.h"
#include "raster/LxAlpha.h"

namespace {

// Pixels is the area of one pass's mask; the figure is in millions per second.
void Rate(benchmark::State& state, double pixels) {
  state.counters["Mpixel/s"] = benchmark::Counter(pixels * state.iterations() / 1e6, benchmark::Counter::kIsRate);
}

void BM_RenderStar(benchmark::State& state) {
  FtLib::EnsureLibrary();
  CuShape star;
  const int points = 5;
  const double R = 1000, r = 400;
  // Ten vertices 36 degrees apart, outer radius at even i and inner at odd, centred at (1000,
  // 1000); i = 0 is at -90 degrees, the point (1000, 0) on the top edge.
  for (int i = 0; i < 2 * points; i++) {
    const double a = M_PI * i / points - M_PI / 2, rad = (i % 2) ? r : R;
    const float x = static_cast<float>(1000 + rad * std::cos(a)), y = static_cast<float>(1000 + rad * std::sin(a));
    if (i == 0) star.MoveTo(x, y);
    else star.LineTo(x, y);
  }
  star.Close();
  LxAlpha mask;
  for (auto _ : state) {
    // A fresh 2000 x 2000 mask each pass, its allocation timed with the render.
    mask.Init(2000, 2000);
    star.Render(mask, {0, 0});
    benchmark::DoNotOptimize(mask.buf);
  }
  Rate(state, 2000.0 * 2000);
}
BENCHMARK(BM_RenderStar)->Unit(benchmark::kMillisecond);

void BM_RenderTextLine(benchmark::State& state) {
  StBase::exe_path = StBase::FindExePath() + "/../bin";
  // Fonts load only when none are loaded yet, so repeated runs share one load.
  if (FtLib::n_fonts == 0 && FtLib::InitFt() != 0) {
    state.SkipWithError("the font library did not load");
    return;
  }
  FT_Face face = FtLib::GetFace("Roboto Regular");
  FT_Set_Pixel_Sizes(face, 0, 40);
  // The line's outline, built once: glyph outlines placed along the pen.
  LxOutline line;
  int pen = 0;
  for (char c : std::string("Zenka Logo Designer 2026")) {
    FT_Load_Char(face, static_cast<FT_ULong>(c), FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING);
    const FT_Outline& src = face->glyph->outline;
    // Glyphs with no points, such as the space, only move the pen.
    if (src.n_points > 0) {
      LxOutline g;
      FT_Outline_New(FtHandle::library, src.n_points, src.n_contours, &g);
      FT_Outline_Copy(&src, &g);
      // Flips y and moves down by 40, so the baseline lies at mask row 40 and each glyph starts at
      // the pen.
      g.Transform(Matrix4::Scaling(1, -1) * Matrix4::Translation(float(pen), 40));
      if (line.IsEmpty()) line = std::move(g);
      else line.Merge(g);
    }
    // The advance is in 26.6 fixed point; shifting by 6 gives whole pixels, 1472 becoming 23.
    pen += static_cast<int>(face->glyph->advance.x >> 6);
  }
  LxAlpha mask;
  for (auto _ : state) {
    // Four spare columns past the last advance and 12 rows below the baseline.
    mask.Init(pen + 4, 52);
    line.Render(mask, {0, 0});
    benchmark::DoNotOptimize(mask.buf);
  }
  Rate(state, (pen + 4.0) * 52);
}
BENCHMARK(BM_RenderTextLine)->Unit(benchmark::kMicrosecond);

}  // namespace
