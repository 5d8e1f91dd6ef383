/*
 * Draws a scaled picture of the printer page with the design placed on it. Set stores the page and
 * design geometry in printer pixels, and Scale, PageRect and ImageRect turn it into client pixels
 * each time they are asked. OnPaint draws the page and its shadow, then the design's visible part:
 * Picture asks the painter for it and keeps it, and the box is hatched when no picture comes back.
 */
#include "ui/dialogs/PagePrevCtrl.h"

#include <algorithm>
#include <cmath>

#include "ui/controls/standard/CtlPaint.h"

namespace ui {

bool PagePrevCtrl::Make(plat::Window* parent, const IRect& r, int id) {
  plat::CreateParams p;
  p.kind = plat::WindowKind::kChild;
  p.parent = parent;
  p.rect = r;
  p.id = id;
  p.flags = plat::style::kVisible;
  return Create(p);
}

void PagePrevCtrl::Set(int hre, int vre, float lw, float lh, float lx, float ly) {
  hre_ = hre;
  vre_ = vre;
  lw_ = lw;
  lh_ = lh;
  lx_ = lx;
  ly_ = ly;
  Invalidate();
}

// One scale for both axes, the larger of the two ratios, so the whole page fits inside a 10-pixel
// margin on every side. A 220x170 control and a 2400x3200 page give max(2400/200, 3200/150) =
// 21.33 printer pixels per client pixel. Before any Set, the zero page gives 0.
float PagePrevCtrl::Scale() const {
  const int cw = std::max(1, Width() - 20), ch = std::max(1, Height() - 20);
  return std::max(static_cast<float>(hre_) / cw, static_cast<float>(vre_) / ch);
}

IRect PagePrevCtrl::PageRect() const {
  const float k = Scale();
  // Also turns away NaN. In the example above the page becomes 112x150 pixels at (54, 10).
  if (!(k > 0)) return IRect{};
  const int pw = static_cast<int>(hre_ / k), ph = static_cast<int>(vre_ / k);
  const int x = (Width() - pw) / 2, y = (Height() - ph) / 2;
  return IRect{x, y, x + pw, y + ph};
}

IRect PagePrevCtrl::ImageRect() const {
  const float k = Scale();
  if (!(k > 0) || !std::isfinite(lw_) || !std::isfinite(lh_) || !std::isfinite(lx_) || !std::isfinite(ly_))
    return IRect{};
  const IRect page = PageRect();
  // Far outside the page the box is clamped to keep the numbers small.
  auto clamp = [](float v) { return static_cast<int>(std::clamp(v, -100000.0f, 100000.0f)); };
  // The box is inset 2 pixels from each side of the design's scaled rectangle and is never smaller
  // than 2x2.
  const int x = page.left + clamp(lx_ / k + 2), y = page.top + clamp(ly_ / k + 2);
  const int w = std::max(2, clamp(lw_ / k - 4)), h = std::max(2, clamp(lh_ / k - 4));
  return IRect{x, y, x + w, y + h};
}

void PagePrevCtrl::SetPainter(Painter painter) {
  painter_ = std::move(painter);
  // An impossible size makes the next paint call the new painter.
  drawn_size_ = IPoint{-1, -1};
  Invalidate();
}

const SImage* PagePrevCtrl::Picture(const IRect& box, const IRect& visible) {
  if (!painter_ || visible.IsEmpty()) return nullptr;
  const IPoint size{box.Width(), box.Height()};
  const IRect part = visible.Moved(-box.left, -box.top);
  // A failed drawing is not tried again until the box size or the visible part changes.
  if (size != drawn_size_ || part != drawn_part_) {
    drawn_size_ = size;
    drawn_part_ = part;
    drawn_ok_ = picture_.Create(part.Width(), part.Height()) &&
                painter_(size.x, size.y, part.left, part.top, picture_);
  }
  return drawn_ok_ ? &picture_ : nullptr;
}

void PagePrevCtrl::OnPaint(SImage& img, const IRect&) {
  img.Fill(CtlPaint::Sys(plat::SysColor::kButtonFace));
  const IRect page = PageRect();
  if (page.IsEmpty()) return;
  // The shadow sits one pixel right and two down, under the white page.
  img.FillRect(page.Moved(1, 2), kShadow | 0xFF000000u);
  img.FillRect(page, 0xFFFFFFFFu);
  const IRect whole = ImageRect();
  const IRect box = IRect::Intersect(whole, page);
  if (const SImage* design = Picture(whole, box)) {
    design->Copy(img, IPoint{box.left, box.top});
    return;
  }
  // Diagonal lines, one pixel in six, on the lighter back; Pixel yields null outside the image,
  // and those pixels are skipped.
  for (int y = box.top; y < box.bottom; y++)
    for (int x = box.left; x < box.right; x++)
      if (uint32_t* p = img.Pixel(x, y)) *p = ((x + y) % 6 == 0 ? kHatch : kHatchBack) | 0xFF000000u;
}

}  // namespace ui
