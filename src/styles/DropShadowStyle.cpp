/*
 * Turns the shape's coverage into a shadow. Update records the offset and grows the bounds. Render
 * paints the coverage through a table behind the image, while Export rasterises, blurs and embeds
 * the shadow as a picture. Both paths build the table through MakeTable, so they map coverage
 * alike.
 */
#include "styles/DropShadowStyle.h"

#include <cmath>

#include "frame/CallTrace.h"
#include "geometry/LxOutline.h"
#include "geometry/VectorSink.h"
#include "raster/LxAlpha.h"
#include "raster/SImage.h"

void DropShadowStyle::MakeTable(uint8_t table[256], float objOpacity) const {
  // A radius that rounds to 0 means no blur, so spread is ignored. Otherwise spread 100 lowers the
  // table's upper end from 0.98 to 0.08.
  const bool sharp = std::lround(CappedRadius()) == 0;
  Table(table, objOpacity, 0.02, sharp ? 0.98 : 0.98 - 0.9 * spread / 100, false);
}

void DropShadowStyle::Update(const Matrix4& S, IRect& bounds, const IRect& padded) {
  UpdateOffset(S);
  if (!enable) return;
  const IRect ra = padded.Moved(dx, dy).Inflated(2 * Margin());
  CHECKED_T("rr.UnionRect(rr,ra)", true);
  bounds = IRect::Union(bounds, ra);
}

void DropShadowStyle::Render(SImage& img, IPoint offset, const LxAlpha& ai, const IRect& rclip,
                             float objOpacity) const {
  uint8_t table[256];
  MakeTable(table, objOpacity);
  PaintCoverage(img, offset, ai, rclip, table, dx, dy, MaskMode::kBehind);
}

int DropShadowStyle::Export(VectorSink* svg, const LxOutline& ol, float objOpacity) const {
  if (!enable || ol.IsEmpty()) return 0;
  // The mask covers what the blur carries into the output's area, no more.
  const int m = 3 * static_cast<int>(std::lround(CappedRadius()));
  const IRect area = svg->Area();
  // The area is shifted back by the offset because the picture is placed at rc moved by dx, dy.
  const IRect reach{area.left - dx - m, area.top - dy - m, area.right - dx + m, area.bottom - dy + m};
  const IRect rc = IRect::Intersect(ol.GetRect(m), reach);
  if (rc.IsEmpty()) return 0;
  LxAlpha ai;
  if (!CHECKED_T("ai.Init(rcont.Width(),rcont.Height())!=NULL", ai.Init(rc.Width(), rc.Height()) != nullptr))
    return 1;
  CHECKED_RC_T("ol.Render(ai,rcont.TopLeft())", const_cast<LxOutline&>(ol).Render(ai, IPoint{rc.left, rc.top}));
  if (!ai.Blur(CappedRadius())) return 1;
  uint8_t table[256];
  MakeTable(table, objOpacity);
  SImage si;
  si.Create(rc.Width(), rc.Height());
  ai.Compose(si, IPoint{0, 0}, Opaque(), table, MaskMode::kReplace);
  CHECKED_T("svg->image(si,ox,oy)", svg->image(si, rc.left + dx, rc.top + dy));
  return 0;
}
