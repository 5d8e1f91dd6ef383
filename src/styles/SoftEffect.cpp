/*
 * Draws the blurred masks that the drop shadow, outer glow, inner shadow and inner glow share.
 * Table builds the lookup that maps blurred coverage to opacity through a four-point tone curve.
 * The shape's coverage is blurred with the capped radius and composed into the image in the
 * effect's colour, made opaque. PaintCoverage uses the working rectangle and radius set for the
 * current render. PaintOutline renders the outline itself, but only as far as the blur can reach
 * into the frame.
 */
#include "styles/SoftEffect.h"

#include <algorithm>
#include <cmath>

#include "frame/CallTrace.h"
#include "geometry/LxOutline.h"
#include "raster/ColorConv.h"
#include "raster/LxAlpha.h"
#include "raster/SImage.h"
#include "raster/ToneCurve.h"

int SoftEffect::Margin() const {
  // Rounding can give 0 for a small radius, hence the floor of 1: r = 0.3 gives 1, and r = 250 is
  // capped at 100 and gives 100.
  const int m = static_cast<int>(std::lround(CappedRadius()));
  return m < 1 ? 1 : m;
}

void SoftEffect::Table(uint8_t table[256], float objOpacity, double x1, double x2, bool inverted) const {
  // Spread and choke come from files too: the curve's points must stay in order.
  x1 = std::clamp(x1, 0.01, 0.97);
  // x1 stops at 0.97 so that this lower bound, at most 0.98, stays under 0.99. The curve's x
  // values then rise strictly: 0 < x1 < x2 < 1.
  x2 = std::clamp(x2, x1 + 0.01, 0.99);
  ToneCurve curve({{0, 0}, {x1, 0.02}, {x2, 0.98}, {1, 1}});
  curve.BuildTable(objOpacity, opacity, inverted, table);
}

bool SoftEffect::BlurredCoverage(const LxAlpha& ai, const IRect& rclip, LxAlpha& out) const {
  LxAlpha m;
  if (!m.Init(work.Width(), work.Height())) return false;
  // The coverage is placed relative to the working rectangle's top-left, so the blur can spread
  // into the whole of work.
  m.Paste(ai, rclip.left - work.left, rclip.top - work.top);
  if (!m.Blur(CappedRadius())) return false;
  // out changes only on success; after a failure it keeps what it held.
  out = std::move(m);
  return true;
}

uint32_t SoftEffect::Opaque() const { return 0xFF000000u | HslToRgb(color); }

void SoftEffect::PaintCoverage(SImage& img, IPoint offset, const LxAlpha& ai, const IRect& rclip,
                               const uint8_t table[256], int dx, int dy, MaskMode mode) const {
  if (!enable || work.IsEmpty()) return;
  LxAlpha blurred;
  if (!CHECKED_T("ai.Init(rcont.Width(),rcont.Height())!=NULL", BlurredCoverage(ai, rclip, blurred))) return;
  // The mask lies at work's device position, shifted by the image offset and the effect's
  // displacement.
  blurred.Compose(img, IPoint{work.left + offset.x + dx, work.top + offset.y + dy}, Opaque(), table, mode);
}

int SoftEffect::PaintOutline(SImage& si, const IRect& frame, const LxOutline& ol, const uint8_t table[256], int dx,
                             int dy) const {
  if (!enable || ol.IsEmpty()) return 0;
  const IRect& r0 = frame;
  // Only the coverage that the blur carries into the picture is needed.
  const int m = 3 * static_cast<int>(std::lround(CappedRadius()));
  // The frame is grown by m and shifted back by (dx, dy), because the result is moved forward by
  // (dx, dy) when composed.
  const IRect reach{frame.left - dx - m, frame.top - dy - m, frame.right - dx + m, frame.bottom - dy + m};
  const IRect rc = IRect::Intersect(ol.GetRect(m), reach);
  if (rc.IsEmpty()) return 0;
  LxAlpha ai;
  if (!CHECKED_T("ai.Init(r1.Width(),r1.Height())!=NULL", ai.Init(rc.Width(), rc.Height()) != nullptr)) return 1;
  CHECKED_RC_T("ol.Render(ai,r1.TopLeft())", const_cast<LxOutline&>(ol).Render(ai, IPoint{rc.left, rc.top}));
  if (!ai.Blur(CappedRadius())) return 1;
  // The position is relative to the frame's top-left, since si covers only the frame.
  ai.Compose(si, IPoint{rc.left + dx - r0.left, rc.top + dy - r0.top}, Opaque(), table, MaskMode::kOver);
  return 0;
}
