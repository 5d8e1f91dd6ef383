// The second half of the document targets: what opened must draw and export. A failed
// check while drawing ends the run (abort), as a crash would; the design is drawn
// through the raster export at a size of at most 256 pixels a side and written as SVG
// into memory.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "frame/CallTrace.h"
#include "output/SvgExport.h"
#include "raster/SImage.h"
#include "scene/LxScene.h"

namespace fuzz {

// While it lives, a failed check aborts; the earlier presenter comes back afterwards.
class Strict {
 public:
  Strict()
      : previous_(FatalReport::SetPresenter([](const std::string& text) -> ReportAnswer {
          std::fprintf(stderr, "failed check while drawing a design that opened:\n%s\n", text.c_str());
          std::abort();
        })) {}
  ~Strict() { FatalReport::SetPresenter(previous_); }
  Strict(const Strict&) = delete;
  Strict& operator=(const Strict&) = delete;

 private:
  ReportPresenter previous_;
};

inline void Draw(LxScene& doc) {
  Strict strict;
  const IRect full = doc.ExportRect(1);
  const int side = std::max(full.Width(), full.Height());
  const float scale = side > 256 ? 256.0f / static_cast<float>(side) : 1.0f;
  const IRect r = doc.ExportRect(scale);
  SImage img;
  if (r.Width() > 0 && r.Height() > 0 && img.Create(r.Width(), r.Height()))
    static_cast<void>(doc.ExportRender(img, IPoint{-r.left, -r.top}, scale));
  const std::string svg = SvgExport::Text(doc);
  if (svg.empty()) std::abort();
}

}  // namespace fuzz
