/*
 * Shades the shape's image with its own blurred coverage used as a height map. Update must run
 * first to set the device size, angle and soften. Clip then fixes the work rectangle and widens
 * rclip, and Render pastes the coverage into that rectangle, blurs it, maps it through the
 * contour's heights and shades. A disabled style or an empty clip leaves work empty, which makes
 * Render do nothing.
 */
#include "styles/EmbossStyle.h"

#include <algorithm>
#include <vector>

#include "frame/CallTrace.h"
#include "geometry/LxOutline.h"
#include "raster/LxAlpha.h"
#include "raster/SImage.h"
#include "raster/ToneCurve.h"

using namespace style_param;

void EmbossStyle::Update(const Matrix4& S) {
  dsoften = S.Scale() * soften;
  DeviceDirection(S, angle, size, dangle, dsize);
}

float EmbossStyle::BlurRadius() const {
  // A soften read from a file can be anything; its masks must stay allocatable.
  float b = std::isfinite(dsoften) ? std::clamp(dsoften, 0.0f, kMaxSoften) : 0.0f;
  // For a device soften of 2 with contour 4 and depth 300, the radius is 2 + 1 + 2 = 5.
  if (depth > 255) b += 1;
  if (contour == 3) b += 1;
  if (contour == 4 || contour == 5 || contour == 6) b += 2;
  return b;
}

namespace {
int MarginOf(float b) {
  // Rounds half up and never goes below 1, so even an unblurred emboss keeps a margin: 0.4 gives 1
  // and 2.5 gives 3.
  const int m = static_cast<int>(std::floor(b + 0.5f));
  return m < 1 ? 1 : m;
}
}  // namespace

void EmbossStyle::Clip(const IRect& A, const IRect& P, IRect& rclip) {
  work = IRect{};
  if (!enable || rclip.IsEmpty()) return;
  const int Rb = MarginOf(BlurRadius());
  const IRect A2 = A.Inflated(3 * Rb);
  const float a = std::min(dsize, 100.0f);
  const int dx = static_cast<int>(std::lround(std::cos(dangle) * a)), dy = static_cast<int>(std::lround(std::sin(dangle) * a));
  IRect w = IRect::Intersect(P, A2);
  // w2 and w3 add the pixels of the padded box whose neighbour at plus or minus the light offset
  // falls in the widened area. The offset is capped at 100 pixels.
  IRect w2 = IRect::Intersect(P.Moved(dx, dy), P);
  if (!w2.IsEmpty()) w2 = IRect::Intersect(w2, A2).Moved(-dx, -dy);
  IRect w3 = IRect::Intersect(P.Moved(-dx, -dy), P);
  if (!w3.IsEmpty()) w3 = IRect::Intersect(w3, A2).Moved(dx, dy);
  w = IRect::Union(IRect::Union(w, w2), w3);
  if (!CHECKED_T("rclip.IsRectEmpty()", !w.IsEmpty())) return;
  rclip = IRect::Union(rclip, w);
  work = w.Inflated(3 * Rb);
}

bool EmbossStyle::Heights(int32_t heights[256], float objOpacity) const {
  static const std::vector<ToneCurve::Point> kContours[8] = {
      {{0, 0}, {0.5, 0.5}, {1, 1}},
      {{0, 0}, {0.1, 0.26}, {1, 1}},
      {{0, 0}, {0.79, 0.51}, {1, 1}},
      {{0, 1}, {0.5, 0}, {1, 1}},
      {{0, 1}, {0.25, 0}, {0.5, 0.5}, {0.75, 0}, {1, 1}},
      {{0, 0}, {0.33, 1}, {0.67, 0}, {1, 1}},
      {{0, 0}, {0.14, 0.3}, {0.29, 0.2}, {0.43, 0.5}, {0.57, 0.4}, {0.71, 0.7}, {0.86, 0.6}, {1, 1}},
      {{0, 0}, {0.4, 0.25}, {0.6, 0.75}, {1, 1}},
  };
  ToneCurve c;
  if (contour >= 0 && contour < 8) c.SetPoints(kContours[contour]);
  for (int i = 0; i < 256; i++) {
    const double v = c.Eval(i / 255.0) * objOpacity * depth;  // an unknown contour fails the check
    heights[i] = static_cast<int32_t>(std::clamp(v, -1e6, 1e6));
    // An unknown contour leaves the curve empty, so one entry is written before false is returned.
    if (c.Empty()) return false;
  }
  return true;
}

void EmbossStyle::Render(SImage& img, IPoint offset, const LxAlpha& ai, const IRect& rclip, float objOpacity) const {
  if (!enable || work.IsEmpty()) return;
  LxAlpha m;
  if (!CHECKED_T("ai.Init(rcont.Width(),rcont.Height())!=NULL", m.Init(work.Width(), work.Height()) != nullptr))
    return;
  m.Paste(ai, rclip.left - work.left, rclip.top - work.top);
  if (!m.Blur(BlurRadius())) return;
  int32_t heights[256];
  if (!Heights(heights, objOpacity)) return;
  m.EmbossShade(img, IPoint{work.left + offset.x, work.top + offset.y}, heights, std::min(dsize, 100.0f), dangle);
}

