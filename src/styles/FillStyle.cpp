/*
 * Derives a fill's two gradient end points from the shape's half extents and paints or exports the
 * fill from them. Update must run before Render or Export so that p0 and p1 are current.
 */
#include "styles/FillStyle.h"

#include "styles/Paint.h"

FillStyle::FillStyle() {
  gd.AddStop(0, 1, {0, 0, 240});
  gd.AddStop(1, 1, {0, 0, 0});
}

void FillStyle::Update(float a, float b, const Matrix4& G) {
  if (fill == 1) {
    const float c = std::cos(angle), s = std::sin(angle);
    // Linear fill: h is half the box's extent along the angle. At angle 0 with a = 40 and scale 1,
    // the ends lie 40 left and right of the origin.
    const float h = (std::fabs(c) * a + std::fabs(s) * b) * scale;
    p0 = {horg - h * c, vorg - h * s, 0};
    p1 = {horg + h * c, vorg + h * s, 0};
  } else {
    p0 = {horg, vorg, 0};
    p1 = {horg + std::sqrt(a * a + b * b) * scale, vorg, 0};
  }
  p0 = G.Apply(p0);
  p1 = G.Apply(p1);
}

void FillStyle::Render(SImage& img, IPoint offset, const LxAlpha& mask, const IRect& maskRect,
                       float objOpacity) const {
  if (workrect.IsEmpty()) return;
  const IPoint pos{maskRect.left + offset.x, maskRect.top + offset.y};
  const Vec3f q0{p0.x + offset.x, p0.y + offset.y, p0.z}, q1{p1.x + offset.x, p1.y + offset.y, p1.z};
  paint::ThroughMask(img, mask, pos, fill, color, gd, q0, q1, objOpacity * opacity, MaskMode::kReplace);
}

int FillStyle::Export(VectorSink* svg, const IRect* box, float objOpacity) {
  paint::Export(svg, box, fill, color, gd, p0, p1, objOpacity * opacity);
  return 0;
}
