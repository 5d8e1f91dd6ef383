// Fuzzes the gradient archive reader, then renders and exports what it accepted.
#include <cstddef>
#include <cstdint>

#include "FuzzQuiet.h"
#include "frame/Archive.h"
#include "raster/Gradient.h"
#include "raster/LxAlpha.h"
#include "raster/SImage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The static initialiser runs fuzz::Quiet once per process; later inputs skip it.
  static const bool once = fuzz::Quiet();
  (void)once;
  ArchiveIn ar(data, size);
  Gradient g;
  // An ArchiveError from a short or malformed archive ends the input; only a gradient read without
  // one is rendered.
  try {
    g.Read(ar);
  } catch (const ArchiveError&) {
    return 0;
  }
  uint32_t table[64];
  g.BuildTable(table, 64, 1.0f);
  SImage img;
  img.Create(16, 16);
  LxAlpha m;
  m.Init(16, 16);
  // 16 × 16 = 256 cells, so the mask holds each alpha 0 to 255 exactly once.
  for (int i = 0; i < 256; i++) m.buf[i] = static_cast<uint8_t>(i);
  RenderGradient(img, g, m, {0, 0}, {1, 2, 0}, {13, 9, 0}, 0.7f, MaskMode::kOver, false);
  RenderGradient(img, g, m, {0, 0}, {8, 8, 0}, {12, 8, 3}, 1.0f, MaskMode::kAtop, true);
  std::vector<Gradient::ExportStop> stops;
  g.ExportStops(stops);
  return 0;
}
