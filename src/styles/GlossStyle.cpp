/*
 * Builds and draws the gloss highlight. Update clears the device region and rectangle, then, when
 * enabled, builds the region from the four shape points: BuildRegion joins them with two conics
 * and uses Meet to run both ends out to the ±1500 square. It maps that region to device pixels and
 * derives the gradient points p0 and p1. Render and Export then paint white through the region,
 * with an opacity taken from the colour's lightness. Both return early on an empty region, so
 * Update has to run first, and again after any assignment.
 */
#include "styles/GlossStyle.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "fonts/FtLib.h"
#include "geometry/CuShape.h"

#include "frame/Archive.h"
#include "frame/CallTrace.h"
#include "geometry/VectorSink.h"
#include "raster/Gradient.h"
#include "raster/LxAlpha.h"
#include "raster/SImage.h"

bool GlossStyle::Read(ArchiveIn& ar) {
  int32_t version = 0;
  if (!ReadBlock(ar, version)) return false;
  if (version < 2) color.lum *= 240;
  return true;
}

// Only the stored fields are copied; the derived region and rect are cleared, so the copy draws
// nothing until Update runs on it.
GlossStyle& GlossStyle::operator=(const GlossStyle& o) {
  if (this == &o) return *this;
  enable = o.enable;
  color = o.color;
  rotate = o.rotate;
  grad = o.grad;
  grada = o.grada;
  shape = o.shape;
  region.Free();
  rect = IRect{};
  return *this;
}

// Points are in gloss units, where the object's box spans ±1000. Opacity is the key value that
// SetParam turns into lightness. Rotate is in degrees and grad is a percentage: 75 becomes 0.75.
void GlossStyle::ApplyPreset(int preset) {
  struct Preset {
    float x[4], y[4];
    int opacity, rotate, grad;
  };
  static const Preset kPresets[7] = {
      {{-1000, -333, 333, 1000}, {0, 0, 0, 0}, 50, 0, 0},
      {{-1000, -333, 333, 1000}, {0, 0, 0, 0}, 50, 180, 100},
      {{-1000, -500, 500, 1000}, {0, 500, 500, 0}, 50, 0, 100},
      {{-1000, -500, 500, 1000}, {0, 500, 500, 0}, 50, -180, 75},
      {{-1000, -500, 500, 1000}, {0, -500, 500, 0}, 100, 0, 100},
      {{-1000, -500, 500, 1000}, {0, 200, -200, 0}, 75, 180, 75},
      {{-1000, 250, -250, 1000}, {0, 1000, -1000, 0}, 75, 0, 75},
  };
  // Any other value, including 0 for "Custom", leaves every field unchanged.
  if (preset < 1 || preset > 7) return;
  const Preset& p = kPresets[preset - 1];
  for (int i = 0; i < 4; i++) shape[i] = Vec3f{p.x[i], p.y[i], 0};
  SetParam("opacity", p.opacity);
  rotate = static_cast<float>(p.rotate);
  grad = p.grad / 100.0f;
  grada = 0;
}

namespace {

constexpr double kSide = 1500;
enum Edge { kNone, kTop, kBottom, kLeft, kRight };

// Where the ray from p along d first meets one of the allowed edges of the square.
Edge Meet(double px, double py, double dx, double dy, bool rightSide, double& ox, double& oy) {
  // A direction component smaller than 2^-23 counts as parallel to that pair of edges, which
  // avoids dividing by near zero.
  const double tiny = std::ldexp(1.0, -23);
  double best = INFINITY;
  Edge edge = kNone;
  // Keeps the smallest non-negative t, which is the nearest hit at or ahead of p. On a tie, the
  // edge tested first stays.
  auto consider = [&](double t, Edge e) {
    if (t >= 0 && t < best) {
      best = t;
      edge = e;
    }
  };
  if (std::fabs(dy) >= tiny) {
    consider((-kSide - py) / dy, kTop);
    consider((kSide - py) / dy, kBottom);
  }
  // Only the side edge given by rightSide is tested, so a ray can leave through the top, the
  // bottom or that one side.
  if (std::fabs(dx) >= tiny) consider(((rightSide ? kSide : -kSide) - px) / dx, rightSide ? kRight : kLeft);
  if (edge == kNone) {
    // A ray that meets no edge (a zero direction): the point itself, pushed to the side.
    ox = rightSide ? kSide : -kSide;
    oy = py;
    return rightSide ? kRight : kLeft;
  }
  // Example: p=(1000,500), d=(500,1000). Top gives t=-2 and is rejected; bottom gives t=1 and
  // right also gives t=1. The bottom was tested first, so it stays and the point is (1500,1500).
  // The clamp keeps corner hits on the square.
  ox = std::clamp(px + best * dx, -kSide, kSide);
  oy = std::clamp(py + best * dy, -kSide, kSide);
  return edge;
}

}  // namespace

void GlossStyle::BuildRegion(const Shape& sh, LxOutline& out) {
  out.Free();
  // The midpoint of the two inner points is where the two conics meet, so the curve passes through
  // it smoothly.
  const float mx = (sh[1].x + sh[2].x) / 2, my = (sh[1].y + sh[2].y) / 2;
  double sx, sy, ex, ey;
  // Each end is extended outward along its outer segment: from point 2 through point 3 on the
  // right, and from point 1 through point 0 on the left.
  const Edge start = Meet(sh[3].x, sh[3].y, sh[3].x - sh[2].x, sh[3].y - sh[2].y, true, sx, sy);
  const Edge end = Meet(sh[0].x, sh[0].y, sh[0].x - sh[1].x, sh[0].y - sh[1].y, false, ex, ey);
  const float S = static_cast<float>(kSide);
  CuShape cu;
  cu.MoveTo(static_cast<float>(sx), static_cast<float>(sy));
  cu.LineTo(sh[3].x, sh[3].y);
  cu.ConicTo(sh[2].x, sh[2].y, mx, my);
  cu.ConicTo(sh[1].x, sh[1].y, sh[0].x, sh[0].y);
  cu.LineTo(static_cast<float>(ex), static_cast<float>(ey));
  // Back to the start by way of the top corners.
  if (end == kBottom) cu.LineTo(-S, S);
  // From the left exit the path climbs the left side, through the bottom-left corner only after a
  // bottom exit, to the top-left corner. It then crosses to the top-right corner, and reaches the
  // bottom-right only for a bottom start, so that Close returns to the start point along the right
  // side.
  if (end == kBottom || end == kLeft) cu.LineTo(-S, -S);
  if (start == kBottom || start == kRight) cu.LineTo(S, -S);
  if (start == kBottom) cu.LineTo(S, S);
  cu.Close();
  // The finished path keeps only its outline part, which is moved into out.
  out = std::move(static_cast<LxOutline&>(cu));
}

// Clearing first means a disabled gloss leaves an empty region, and Render and Export check for
// exactly that.
void GlossStyle::Update(float a, float b, const Matrix4& G) {
  region.Free();
  rect = IRect{};
  if (!enable) return;
  BuildRegion(shape, region);
  // M combines a rotation by rotate degrees with the scale from gloss units to the half extents a
  // and b, where 1000 units equal one half extent, and with G.
  const float phi = static_cast<float>(rotate * M_PI / 180);
  Matrix4 rot;
  rot.m[0][0] = std::cos(phi);
  rot.m[0][1] = -std::sin(phi);
  rot.m[1][0] = std::sin(phi);
  rot.m[1][1] = std::cos(phi);
  const Matrix4 M = rot * Matrix4::Scaling(a / 1000, b / 1000) * G;
  region.Transform(M);
  // The margin argument is 0, so rect is the region's own pixel box.
  rect = region.GetRect(0);
  // w is the lowest shape point, the largest y. C - 1000 then lies halfway between w and the box
  // top at -1000. With the default shape, w=500 gives C=750 and a centre at -250.
  float w = shape[0].y;
  for (const auto& p : shape) w = std::max(w, p.y);
  const float C = (w + 1000) / 2;
  // v is grada plus 90°. With grada 0, B≈0 and D=C, so p0=(0,500) lies at the shape's lowest point
  // and p1=(0,-1000) at the box top.
  const float v = static_cast<float>(grada * M_PI / 180 + M_PI / 2);
  const float B = 1000 * std::cos(v), D = C * std::sin(v);
  p0 = M.Apply(Vec3f{B, C - 1000 + D, 0});
  p1 = M.Apply(Vec3f{-B, C - 1000 - D, 0});
}

void GlossStyle::Render(float objOpacity, SImage& img, IPoint offset) const {
  if (!enable || region.IsEmpty()) return;
  // ri is rect in image pixels, clipped to the image; the mask covers only ri.
  const IRect ri = IRect::Intersect(rect.Moved(offset.x, offset.y), IRect{0, 0, img.w, img.h});
  if (ri.IsEmpty()) return;
  LxAlpha ai;
  if (!CHECKED_T("ai.Init(ri.Width(),ri.Height())!=NULL", ai.Init(ri.Width(), ri.Height()) != nullptr)) return;
  // The region is rendered so that mask pixel (0,0) matches device pixel (ri.left - offset.x,
  // ri.top - offset.y).
  CHECKED_RC_T("shape.Render(ai,-p+ri.TopLeft())",
               const_cast<LxOutline&>(region).Render(ai, IPoint{ri.left - offset.x, ri.top - offset.y}));
  // Lightness 0..240 becomes 0..1. Stop 0 at p0 is full strength, and stop 1 is reduced by grad:
  // level 0.5 and grad 0.5 give 0.5 and then 0.25, times objOpacity.
  const float level = color.lum / 240;
  Gradient g;
  g.AddStop(0, objOpacity * level, HslColor{0, 0, 240});
  g.AddStop(1, (1 - grad) * level * objOpacity, HslColor{0, 0, 240});
  RenderGradient(img, g, ai, IPoint{ri.left, ri.top}, Vec3f{p0.x + offset.x, p0.y + offset.y, p0.z},
                 Vec3f{p1.x + offset.x, p1.y + offset.y, p1.z}, 1.0f, MaskMode::kAtop, false);
}

int GlossStyle::Export(VectorSink* svg, float gopac, const LxOutline* mask) const {
  if (!enable || region.IsEmpty()) return 0;
  // The mask path is emitted and a clip is opened before the region path, so the fill is limited
  // to the mask; eclip closes the clip after the fill.
  if (mask) {
    CHECKED_RC_T("mask->Export(NULL,svg)", mask->Export(svg));
    CHECKED_T("svg->bclip()", (svg->bclip(), true));
  }
  CHECKED_RC_T("shape.Export(NULL,svg)", region.Export(svg));
  const float level = color.lum / 240;
  // With grad 0 both stops would be equal, so a solid fill is written instead of a gradient.
  if (grad != 0) {
    svg->lingrad(p0.x, p0.y, p1.x, p1.y);
    svg->stop(0, 1, 1, 1, gopac * level);
    svg->stop(1, 1, 1, 1, level * gopac * (1 - grad));
    svg->fillgrad(nullptr);
  } else {
    svg->fillsolid(nullptr, 1, 1, 1, gopac * level);
  }
  if (mask) CHECKED_T("svg->eclip()", (svg->eclip(), true));
  return 0;
}
