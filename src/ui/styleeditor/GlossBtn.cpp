/*
 * Shows a preview of a gloss style and lets the user drag the four points of its shape. The points
 * live in a -1000..1000 square that ToClient and FromClient map onto Area. OnPress sets hold to
 * the point under the pointer, OnMove edits the shared GlossStyle through that index, and
 * OnRelease clears it. Draw renders a copy of the style over a grid, then its clipped outline and
 * the handles, with the held handle in red.
 */
#include "ui/styleeditor/GlossBtn.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "frame/Matrix4.h"
#include "platform/api/Services.h"
#include "raster/LxAlpha.h"
#include "ui/controls/CtlDraw.h"

namespace ui {

using namespace plat;

IRect GlossBtn::Area() const {
  return IRect{kMargin, kMargin, std::max(kMargin + 1, Width() - kMargin),
               std::max(kMargin + 1, Height() - kMargin)};
}

IPoint GlossBtn::ToClient(const Vec3f& p) const {
  const IRect a = Area();
  // The scale spans width-1 pixels, so both ends land inside the area: at width 101, sx is 0.05,
  // and x = -1000 maps to left while 1000 maps to left + 100.
  const float sx = static_cast<float>(a.Width() - 1) / 2000, sy = static_cast<float>(a.Height() - 1) / 2000;
  return IPoint{a.left + static_cast<int>(std::lround((p.x + 1000) * sx)),
                a.top + static_cast<int>(std::lround((p.y + 1000) * sy))};
}

Vec3f GlossBtn::FromClient(int x, int y) const {
  const IRect a = Area();
  // The max(1, ...) keeps the divisor nonzero when the area is one pixel wide or high.
  const float w = static_cast<float>(std::max(1, a.Width() - 1)), h = static_cast<float>(std::max(1, a.Height() - 1));
  const float u = static_cast<float>(std::clamp(x, a.left, a.right - 1) - a.left) / w;
  const float v = static_cast<float>(std::clamp(y, a.top, a.bottom - 1) - a.top) / h;
  return Vec3f{u * 2000 - 1000, v * 2000 - 1000, 0};
}

bool GlossBtn::Cross(const Vec3f& a, const Vec3f& b, const Vec3f& c, const Vec3f& d) {
  auto side = [](const Vec3f& p, const Vec3f& q, const Vec3f& r) {
    // The sign of the cross product tells on which side of p-q the point r lies. It is computed in
    // double so that large coordinates keep their precision.
    const double v = double(q.x - p.x) * (r.y - p.y) - double(q.y - p.y) * (r.x - p.x);
    return v > 0 ? 1 : v < 0 ? -1 : 0;
  };
  // Both tests are strict, so segments that only touch, or that lie on one line, do not count as
  // crossing.
  return side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0;
}

int GlossBtn::OnPress(unsigned, int x, int y) {
  hold = -1;
  if (!gloss) return 0;
  // When the reach boxes of several points overlap, the point with the lowest index takes the
  // press.
  for (int i = 0; i < 4; i++) {
    const IPoint p = ToClient(gloss->shape[static_cast<size_t>(i)]);
    if (std::abs(x - p.x) <= kReach && std::abs(y - p.y) <= kReach) {
      hold = i;
      break;
    }
  }
  return 0;
}

int GlossBtn::OnMove(unsigned flags, int x, int y) {
  if (hold < 0 || !gloss || !captured || !(flags & mod::kLeftButton)) return 0;
  auto& s = gloss->shape;
  const Vec3f p = FromClient(x, y);
  // Dragging either end moves both ends to the pointer's height and pins them at x = -1000 and
  // 1000.
  if (hold == 0 || hold == 3) {
    s[0] = Vec3f{-1000, p.y, 0};
    s[3] = Vec3f{1000, p.y, 0};
  } else {
    s[static_cast<size_t>(hold)] = p;
  }
  if (Cross(s[0], s[1], s[2], s[3])) {
    std::swap(s[1], s[2]);
    // After the swap, hold follows the dragged point to its new index (1 becomes 2).
    if (hold == 1 || hold == 2) hold = 3 - hold;
  }
  PostParent(msg::kUValueChange);
  return 1;
}

int GlossBtn::OnRelease(unsigned, int, int) {
  hold = -1;
  return 0;
}

void GlossBtn::Draw(SImage& dc, const IRect& r) {
  const uint32_t face = GetSysColor(SysColor::kButtonFace);
  dc.FillRect(r, face);
  const IRect a = Area();
  // The area stands for the object: opaque, so that the gloss lies atop it.
  dc.FillRect(a, kObject | 0xFF000000u);
  for (int k = 1; k < 8; k++) CtlDraw::ShadeVLine(dc, a.left + a.Width() * k / 8, a.top, a.bottom, 40);
  for (int k = 1; k < 4; k++) CtlDraw::ShadeHLine(dc, a.top + a.Height() * k / 4, a.left, a.right, 40);
  if (!gloss) return;

  // The preview works on a copy, forced on and unrotated, so the edited style keeps its own enable
  // and rotate values.
  GlossStyle g = *gloss;
  g.enable = 1;
  g.rotate = 0;
  const float cx = static_cast<float>(a.left) + static_cast<float>(a.Width() - 1) / 2;
  const float cy = static_cast<float>(a.top) + static_cast<float>(a.Height() - 1) / 2;
  g.Update(static_cast<float>(a.Width() - 1) / 2, static_cast<float>(a.Height() - 1) / 2,
           Matrix4::Translation(cx, cy));
  g.Render(1, dc, IPoint{0, 0});

  // The gloss's outline, clipped to the area.
  LxOutline edge;
  LxAlpha m;
  // The outline is drawn only when every step succeeds. The mask is as large as r, and only its
  // pixels inside the area are read.
  if (!g.region.IsEmpty() && edge.Stroke(g.region, 32) == 0 && m.Init(r.Width(), r.Height()) &&
      edge.Render(m, IPoint{0, 0}) == 0) {
    for (int y = a.top; y < a.bottom; y++)
      for (int x = a.left; x < a.right; x++) {
        const int c = m.buf[static_cast<size_t>(y) * m.w + x];
        // The mask coverage c, scaled to three quarters, becomes the alpha of each blended pixel.
        if (c) CtlDraw::BlendHLine(dc, y, x, x + 1, ARGB_MAKE(c * 3 / 4, 40, 60, 80));
      }
  }
  // The handles and the lines from the ends to the inner points.
  for (int i = 0; i < 4; i++) {
    const IPoint p = ToClient(gloss->shape[static_cast<size_t>(i)]);
    const uint32_t ink = i == hold ? RGB_MAKE(200, 0, 0) : RGB_MAKE(0, 0, 0);
    dc.FillRect(IRect{p.x - 2, p.y - 2, p.x + 3, p.y + 3}, RGB_MAKE(255, 255, 255));
    Frame(dc, IRect{p.x - 3, p.y - 3, p.x + 4, p.y + 4}, ink);
  }
  // The bevel is drawn last, over the whole control.
  CtlDraw::Bevel2(dc, r, 15, 2, 3, 20);
}

}  // namespace ui
