#include "styles/InnerShadowStyle.h"

#include <cmath>

#include "frame/CallTrace.h"
#include "geometry/LxOutline.h"
#include "raster/LxAlpha.h"
#include "raster/SImage.h"

void InnerShadowStyle::MakeTable(uint8_t table[256], float objOpacity) const {
  const bool sharp = std::lround(CappedRadius()) == 0;
  Table(table, objOpacity, sharp ? 0.02 : 0.02 + 0.9 * choke / 100, 0.98, true);
}

void InnerShadowStyle::Render(SImage& img, IPoint offset, const LxAlpha& ai, const IRect& rclip,
                              float objOpacity) const {
  if (!enable || work.IsEmpty()) return;
  LxAlpha blurred;
  if (!CHECKED_T("ai.Init(rcont.Width(),rcont.Height())!=NULL", BlurredCoverage(ai, rclip, blurred))) return;
  uint8_t table[256];
  MakeTable(table, objOpacity);
  blurred.Compose(img, IPoint{work.left + offset.x + dx, work.top + offset.y + dy}, Opaque(), table, 3);
}

int InnerShadowStyle::ExportCr(SImage& si, const LxOutline& ol, float objOpacity) const {
  if (!enable || ol.IsEmpty()) return 0;
  const IRect r0 = ol.GetRect(0);
  const IRect rc = ol.GetRect(3 * static_cast<int>(std::lround(CappedRadius())));
  LxAlpha ai;
  if (!CHECKED_T("ai.Init(r1.Width(),r1.Height())!=NULL", ai.Init(rc.Width(), rc.Height()) != nullptr)) return 1;
  CHECKED_RC_T("ol.Render(ai,r1.TopLeft())", const_cast<LxOutline&>(ol).Render(ai, IPoint{rc.left, rc.top}));
  LxAlpha blurred;
  if (!ai.Blur(CappedRadius(), blurred)) return 1;
  uint8_t table[256];
  MakeTable(table, objOpacity);
  blurred.Compose(si, IPoint{rc.left + dx - r0.left, rc.top + dy - r0.top}, Opaque(), table, 1);
  return 0;
}
