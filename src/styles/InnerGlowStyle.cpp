/*
 * Paints the inner glow with the shared SoftEffect helpers. MakeTable builds the coverage-to-alpha
 * table, which Render passes to PaintCoverage (atop, no offset) and ExportCr passes to
 * PaintOutline. Clip must run first to set work.
 */
#include "styles/InnerGlowStyle.h"

#include <cmath>

#include "frame/CallTrace.h"
#include "geometry/LxOutline.h"
#include "raster/LxAlpha.h"
#include "raster/SImage.h"

void InnerGlowStyle::MakeTable(uint8_t table[256], float objOpacity) const {
  // When the capped radius rounds to 0, the low end stays at 0.02 whatever the choke. Otherwise
  // choke 50 gives 0.02 + 0.45 = 0.47. The last argument is true only for "Edge".
  const bool sharp = std::lround(CappedRadius()) == 0;
  Table(table, objOpacity, sharp ? 0.02 : 0.02 + 0.9 * choke / 100, 0.98, style == 0);
}

void InnerGlowStyle::Clip(const IRect& A, const IRect& padded, IRect& rclip) {
  // work is cleared first, so a disabled glow or an empty rclip leaves it empty. Otherwise rclip
  // grows by W, and work adds a further 3R margin.
  work = IRect{};
  if (!enable || rclip.IsEmpty()) return;
  const int R = Margin();
  const IRect W = IRect::Intersect(padded, A.Inflated(3 * R));
  if (W.IsEmpty()) return;
  rclip = IRect::Union(rclip, W);
  work = W.Inflated(3 * R);
}

void InnerGlowStyle::Render(SImage& img, IPoint offset, const LxAlpha& ai, const IRect& rclip,
                            float objOpacity) const {
  uint8_t table[256];
  MakeTable(table, objOpacity);
  PaintCoverage(img, offset, ai, rclip, table, 0, 0, MaskMode::kAtop);
}

int InnerGlowStyle::ExportCr(SImage& si, const IRect& frame, const LxOutline& ol, float objOpacity) const {
  uint8_t table[256];
  MakeTable(table, objOpacity);
  return PaintOutline(si, frame, ol, table, 0, 0);
}
