/*
 * Lays a design out on a printed page and draws it for the printer. Open measures the design at
 * scale 1, takes its print size from PdfExport and centres it, fitting it to the page when it is
 * larger. SetWidth, SetHeight and FitToPage then change the public layout fields in place. Render
 * draws at Scale() in strips of about a million pixels, each flattened over Background and handed
 * to the sink at its place on the page, while Preview draws the same design shrunk into a box.
 */
#include "output/PrintLayout.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "frame/CallTrace.h"
#include "output/PdfExport.h"
#include "output/RasterExport.h"
#include "raster/ColorConv.h"
#include "raster/SImage.h"
#include "scene/LxScene.h"

bool PrintLayout::Open(LxScene& scene, int page_w, int page_h, double page_dpi) {
  // The negated comparison also refuses a NaN resolution, which page_dpi <= 0 would let through.
  if (page_w <= 0 || page_h <= 0 || !(page_dpi > 0)) return false;
  scene.Invalidate();
  const IRect r = scene.ExportBounds(1);
  if (r.IsEmpty()) return false;
  w = r.Width();
  h = r.Height();
  hre = page_w;
  vre = page_h;
  dpi = static_cast<float>(page_dpi);
  dpcm = dpi / 2.54f;
  double width_in = 0, height_in = 0;
  if (!PdfExport::PrintSize(scene, width_in, height_in)) return false;
  lw = static_cast<float>(width_in * page_dpi);
  lh = static_cast<float>(height_in * page_dpi);
  // Only a side larger than the page forces fitting; otherwise the design keeps its print size,
  // e.g. lw 3000 on a 4960-pixel page gives lx 980.
  if (lw > static_cast<float>(hre) || lh > static_cast<float>(vre)) {
    FitToPage();
  } else {
    lx = (static_cast<float>(hre) - lw) / 2;
    ly = (static_cast<float>(vre) - lh) / 2;
  }
  return true;
}

float PrintLayout::ToPixels(double v, Unit u) const {
  switch (u) {
    case Unit::kInches: return static_cast<float>(v * dpi);
    case Unit::kCm: return static_cast<float>(v * dpcm);
    default: return static_cast<float>(v);
  }
}

std::string PrintLayout::Text(float px, Unit u) const {
  char buf[64];
  switch (u) {
    case Unit::kInches: std::snprintf(buf, sizeof buf, "%.2f", px / dpi); break;
    case Unit::kCm: std::snprintf(buf, sizeof buf, "%.2f", px / dpcm); break;
    default: std::snprintf(buf, sizeof buf, "%d", static_cast<int>(px)); break;
  }
  return buf;
}

double PrintLayout::ReadNumber(const std::string& text) {
  // The leading run of characters that a decimal number may hold (no hexadecimal,
  // infinity or NaN spellings), read as far as it is one.
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return 0;
  // Reading stops at the first other character, so "12 cm" gives 12; strtod then stops at a second
  // point, so "1.2.3" gives 1.2.
  const size_t end = text.find_first_not_of("+-0123456789.eE", first);
  const std::string number = text.substr(first, end == std::string::npos ? std::string::npos : end - first);
  const double v = std::strtod(number.c_str(), nullptr);
  return std::isfinite(v) ? v : 0;
}

void PrintLayout::SetWidth(float px) {
  lw = px;
  // The height is scaled from the design's own w:h, so w must be positive, as a successful Open
  // ensures.
  lh = static_cast<float>(h) * lw / static_cast<float>(w);
}

void PrintLayout::SetHeight(float px) {
  lh = px;
  lw = static_cast<float>(w) * lh / static_cast<float>(h);
}

void PrintLayout::FitToPage() {
  // The smaller factor makes both sides fit, e.g. page 4000x6000 and design 800x600 give m =
  // min(5, 10) = 5, lw 4000, lh 3000, lx 0, ly 1500.
  const float m = std::fmin(static_cast<float>(hre) / static_cast<float>(w), static_cast<float>(vre) / static_cast<float>(h));
  lw = static_cast<float>(w) * m;
  lh = static_cast<float>(h) * m;
  lx = static_cast<float>(hre) / 2 - lw / 2;
  ly = static_cast<float>(vre) / 2 - lh / 2;
}

bool PrintLayout::CanPrint() const {
  return w > 0 && h > 0 && std::isfinite(lw) && std::isfinite(lh) && lw > 0 && lh > 0 && std::isfinite(lx) &&
         std::isfinite(ly);
}

// After SetWidth, SetHeight or FitToPage the two factors agree apart from float rounding.
float PrintLayout::Scale() const { return (lw / static_cast<float>(w) + lh / static_cast<float>(h)) / 2; }

uint32_t PrintLayout::Background(const LxScene& scene) {
  // A transparent design is printed over white, never over its background colour.
  return scene.transparent ? 0xFFFFFFu : (HslToRgb(scene.bkcolor) & 0xFFFFFFu);
}

int PrintLayout::StripCount(int sw, int sh) {
  const long long px = static_cast<long long>(sw) * sh;
  // For example 2000x1500 is 3,000,000 pixels: (3,000,000 + 500,000) / 1,000,000 = 3, plus one
  // gives 4 strips.
  return static_cast<int>((px + 500000) / 1000000) + 1;
}

bool PrintLayout::Preview(LxScene& scene, int bw, int bh, int ox, int oy, SImage& part) const {
  if (w <= 0 || h <= 0 || bw <= 0 || bh <= 0 || part.w <= 0 || part.h <= 0) return false;
  const float c = std::fmin(static_cast<float>(bw) / static_cast<float>(w), static_cast<float>(bh) / static_cast<float>(h));
  const IRect r = scene.ExportBounds(c);
  // The design's top-left in the box, centred across the rounding of its sides.
  const int left = (bw - r.Width()) / 2 - ox, top = (bh - r.Height()) / 2 - oy;
  part.Fill(0);
  const int rc = CHECKED_RC_T("scene.ExportRender(part,pos,c)",
                              scene.ExportRender(part, IPoint{left - r.left, top - r.top}, c));
  if (rc != 0) return false;
  part.Flatten(Background(scene));
  return true;
}

bool PrintLayout::Render(LxScene& scene, const Sink& sink) const {
  if (!CanPrint()) return false;
  const float c = Scale();
  scene.Invalidate();
  const IRect r1 = scene.ExportBounds(c);
  const int n = StripCount(r1.Width(), r1.Height());
  const uint32_t bg = Background(scene);
  const int ox = static_cast<int>(lx) + 1;
  int oy = static_cast<int>(ly) + 1;
  for (int i = 0; i < n; i++) {
    int first, last;
    RasterExport::StripRows(r1.Height(), n, i, first, last);
    // Rounding can give a strip no rows when there are more strips than rows.
    if (last <= first) continue;
    SImage img;
    if (!CHECKED_T("img.Create(r1.Width(),r1.Height())", img.Create(r1.Width(), last - first))) return false;
    // Shifting the origin up by first leaves rows [first, last) of the design in the strip.
    if (CHECKED_RC_T("scene->ExportRender(img,-r1.TopLeft(),scale)",
                     scene.ExportRender(img, IPoint{-r1.left, -(r1.top + first)}, c)) != 0)
      return false;
    img.Flatten(bg);
    if (!sink(img, ox, oy)) return false;
    // Each strip lands right below the one before it.
    oy += last - first;
  }
  return true;
}
