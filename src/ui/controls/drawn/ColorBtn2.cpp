/*
 * Setters store the colour, gradient or mode and invalidate only when the window exists, so the
 * next paint shows the change. DropPart and Swatch split the client area from its width and
 * height, and Draw paints from both: the face, then either a grey outline and arrow with a bevel
 * when disabled, or the colour or checker-board gradient swatch, its frame and the drop-down part
 * with its arrow and hover sheen.
 */
#include "ui/controls/drawn/ColorBtn2.h"

#include "platform/api/Services.h"
#include "raster/Gradient.h"
#include "ui/controls/CtlDraw.h"

namespace ui {

std::function<bool(ColorBtn2&)> ColorBtn2::open_editor;

using plat::GetSysColor;
using plat::SysColor;

void ColorBtn2::SetColor(const HslColor& c) {
  color = c;
  if (Exists()) Invalidate();
}

void ColorBtn2::SetGradient(const Gradient& g) {
  grad = g;
  if (Exists()) Invalidate();
}

void ColorBtn2::SetGradientMode(int on) {
  gradmode = on ? 1 : 0;
  if (Exists()) Invalidate();
}

IRect ColorBtn2::DropPart() const {
  const int w = Width(), h = Height();
  // The drop part is a square of the height at the right edge. For example, 40 by 20 gives {20, 0,
  // 40, 20}, while 27 by 20 is not more than 7 pixels wider and gives an empty rectangle.
  return w > h + 7 ? IRect{w - h, 0, w, h} : IRect{};
}

IRect ColorBtn2::Swatch() const {
  const IRect d = DropPart();
  // With a drop part, the swatch stops one pixel short of it, leaving room for the frame that Draw
  // puts just outside the swatch.
  const int right = d.IsEmpty() ? Width() - 3 : d.left - 1;
  return IRect{3, 3, right, Height() - 3};
}

void ColorBtn2::Draw(SImage& dc, const IRect& r) {
  dc.FillRect(r, GetSysColor(SysColor::kButtonFace));
  const IRect d = DropPart();
  if (!enabled) {
    Frame(dc, IRect{2, 2, d.IsEmpty() ? r.right - 2 : d.left, r.bottom - 2}, GetSysColor(SysColor::kGrayText));
    if (!d.IsEmpty())
      Triangle(dc, (d.left + d.right) / 2, (d.top + d.bottom) / 2 + 1, 4, 2, GetSysColor(SysColor::kGrayText));
    CtlDraw::Bevel(dc, r, 15, 0, 30);
    return;
  }
  const IRect s = Swatch();
  if (gradmode) {
    CtlDraw::GradientSwatch(dc, grad, s, 3);
  } else {
    dc.FillRect(s, HslToRgb(color));
  }
  // Inflated(1) puts the frame on the pixel ring just outside the swatch, inside the 3-pixel
  // margin that Swatch leaves.
  Frame(dc, s.Inflated(1), RGB_MAKE(96, 96, 96));
  if (!d.IsEmpty()) {
    dc.FillRect(d, GetSysColor(SysColor::kInactiveCaption));
    Triangle(dc, (d.left + d.right) / 2, (d.top + d.bottom) / 2 + 1, 4, 2,
             GetSysColor(SysColor::kActiveCaption));
    if (LookHover()) Sheen(dc, IRect{d.left, d.top, d.right, (d.top + d.bottom) / 2}, 110);
    CtlDraw::Bevel(dc, d, 15, 0, 30);
  }
  CtlDraw::Bevel(dc, r, 15, 0, 30);
}

}  // namespace ui
