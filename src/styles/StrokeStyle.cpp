/*
 * Holds the stroke record's stored fields and derives from them a band outline, its device
 * rectangle and the gradient end points. Update must run before Render or Export, and both draw
 * nothing while the band is empty. Copying takes the stored fields only and clears the band and
 * rectangle, so a copy draws nothing until its own Update.
 */
#include "styles/StrokeStyle.h"

#include <algorithm>
#include <cmath>

#include "frame/CallTrace.h"
#include "geometry/VectorSink.h"
#include "raster/LxAlpha.h"
#include "raster/SImage.h"
#include "styles/Paint.h"

StrokeStyle::StrokeStyle() {
  // The default gradient runs from lightness 0 to lightness 240.
  gd.AddStop(0, 1, {0, 0, 0});
  gd.AddStop(1, 1, {0, 0, 240});
}

StrokeStyle& StrokeStyle::operator=(const StrokeStyle& o) {
  if (this == &o) return *this;
  enable = o.enable;
  style = o.style;
  fill = o.fill;
  opacity = o.opacity;
  size = o.size;
  color = o.color;
  gd = o.gd;
  gangle = o.gangle;
  gscale = o.gscale;
  band.Free();
  rect = IRect{};
  return *this;
}

void StrokeStyle::Update(const Matrix4& G, const LxOutline& ol, IRect& bounds, float a, float b) {
  band.Free();
  rect = IRect{};
  if (!enable) return;
  radius = G.Scale() * size / 10;  // 26.6 units: a width of 5 on 128 pixels gives a 2-pixel band
  // A nonzero stroker result and an empty band are treated alike.
  if (band.Stroke(ol, radius) != 0 || band.IsEmpty()) {
    // The stroker cannot build this band: nothing is drawn, but the design keeps its
    // stroke (the stored flag is not the renderer's to change).
    band.Free();
    return;
  }
  rect = band.GetRect(0);
  // An empty bounds is replaced rather than joined, so an empty rectangle never drags the union
  // towards the origin.
  if (bounds.IsEmpty()) {
    bounds = rect;
  } else if (!rect.IsEmpty()) {
    bounds = IRect{std::min(bounds.left, rect.left), std::min(bounds.top, rect.top),
                   std::max(bounds.right, rect.right), std::max(bounds.bottom, rect.bottom)};
  }
  const float c = std::cos(gangle), s = std::sin(gangle);
  if (fill == 1) {
    // e is the half-extent of an a by b box along the gradient direction. For angle 0, a = 50, b =
    // 20 and gscale 1, e = 50, so p0 = (-50, 0) and p1 = (50, 0).
    const float e = (std::fabs(c) * a + std::fabs(s) * b) * gscale;
    p0 = {-e * c, -e * s, 0};
    p1 = {e * c, e * s, 0};
  } else {
    p0 = {0, 0, 0};
    // For other fills the gradient runs from the origin along x; a = 30, b = 40 gives a length of
    // 50 times gscale.
    p1 = {std::sqrt(a * a + b * b) * gscale, 0, 0};
  }
  p0 = G.Apply(p0);
  p1 = G.Apply(p1);
}

int StrokeStyle::Render(float objOpacity, SImage& img, IPoint offset) {
  if (!enable || band.IsEmpty()) return 0;
  IRect moved{rect.left + offset.x, rect.top + offset.y, rect.right + offset.x, rect.bottom + offset.y};
  // Only the part of the band inside the image gets a mask.
  const IRect ri = IRect::Intersect(moved, IRect{0, 0, img.w, img.h});
  if (ri.IsEmpty()) return 0;
  LxAlpha ai;
  if (!CHECKED_T("ai.Init(ri.Width(),ri.Height())!=NULL", ai.Init(ri.Width(), ri.Height()) != nullptr)) return 1;
  // The clipped rectangle's origin, taken back into the band's unshifted device coordinates.
  const IPoint at{ri.left - offset.x, ri.top - offset.y};
  int rc = CHECKED_RC_T("ol.Render(ai,-p+ri.TopLeft())", band.Render(ai, at));
  if (rc) return rc;
  const MaskMode mode = style == 0 ? MaskMode::kOver : style == 1 ? MaskMode::kBehind : MaskMode::kAtop;
  // The gradient points get the same offset as the band.
  const Vec3f q0{p0.x + offset.x, p0.y + offset.y, p0.z}, q1{p1.x + offset.x, p1.y + offset.y, p1.z};
  paint::ThroughMask(img, ai, IPoint{ri.left, ri.top}, fill, color, gd, q0, q1, objOpacity * opacity, mode);
  return 0;
}

int StrokeStyle::Export(VectorSink* svg, float objOpacity) {
  if (!enable || band.IsEmpty()) return 0;
  CHECKED_RC_T("ol.Export(NULL,svg)", band.Export(svg));
  // The gradient points go out unshifted, in device pixels.
  paint::Export(svg, nullptr, fill, color, gd, p0, p1, objOpacity * opacity);
  return 0;
}
