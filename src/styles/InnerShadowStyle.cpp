/*
 * Paints the inner shadow with the same choke table as the inner glow, but always with the last
 * Table flag set. The coverage is painted shifted by the pixel offset dx, dy, so UpdateOffset must
 * run first.
 */
#include "styles/InnerShadowStyle.h"

#include <cmath>

#include "frame/CallTrace.h"
#include "geometry/LxOutline.h"
#include "raster/LxAlpha.h"
#include "raster/SImage.h"

void InnerShadowStyle::MakeTable(uint8_t table[256], float objOpacity) const {
  // With a capped radius that does not round to 0, choke 50 gives a low end of 0.47; otherwise it
  // stays at 0.02.
  const bool sharp = std::lround(CappedRadius()) == 0;
  Table(table, objOpacity, sharp ? 0.02 : 0.02 + 0.9 * choke / 100, 0.98, true);
}

void InnerShadowStyle::Render(SImage& img, IPoint offset, const LxAlpha& ai, const IRect& rclip,
                              float objOpacity) const {
  uint8_t table[256];
  MakeTable(table, objOpacity);
  // The offset is what distinguishes it from the inner glow: the moved coverage sets the shadow.
  PaintCoverage(img, offset, ai, rclip, table, dx, dy, MaskMode::kAtop);
}

int InnerShadowStyle::ExportCr(SImage& si, const IRect& frame, const LxOutline& ol, float objOpacity) const {
  uint8_t table[256];
  MakeTable(table, objOpacity);
  return PaintOutline(si, frame, ol, table, dx, dy);
}
