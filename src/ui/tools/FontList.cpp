/*
 * Lists the font library's faces, one row each, from row first down. first and the scroll control
 * follow each other both ways: ScrollTo sets the control's position from first, and kUScroll sets
 * first from the control. Each face's caption size comes from SampleSize once and is then cached
 * by name in sizes_. Painting reads the selection's font from the document's "text.font"
 * parameter, and a click writes it.
 */
#include "ui/tools/FontList.h"

#include <algorithm>

#include "fonts/FtLib.h"
#include "frame/StBase.h"
#include "scene/LxScene.h"
#include "scene/LxText.h"
#include "styles/StyleParam.h"
#include "ui/UiContext.h"
#include "ui/controls/CtlDraw.h"
#include "ui/controls/drawn/BaseButton.h"

namespace ui {

using namespace plat;

int FontList::RowHeight() { return static_cast<int>(20 * StBase::ui_scale); }

float FontList::SampleSize(const std::string& font, const std::string& text, int row_h) {
  // Measured at a large size, where whole pixels hardly round.
  constexpr float kProbe = 100;
  auto ink = [&font](const std::string& s) {
    UiText t(s, kProbe - 16, -1);
    t.font = font;
    return static_cast<float>(t.GetExtent().y);
  };
  // The small letters' height; faces of capitals only (whose "x" is a capital) by
  // three quarters of theirs, as the small letters of most faces are.
  const float body = std::min(ink("x"), 0.75f * ink("H"));
  const float mine = ink(text);
  if (body <= 0 || mine <= 0 || row_h <= 2) return kTextSize;
  // Pixels for the face's full height.
  float height = kProbe * kBodyShare * static_cast<float>(row_h) / body;
  const float room = static_cast<float>(row_h - 2);
  // A tall face with body 20 and mine 120 first gets 31, whose ink of 37.2 exceeds 18, so height
  // drops to 18 × 100 / 120 = 15.
  if (mine * height / kProbe > room) height = room * kProbe / mine;
  return height / StBase::ui_scale - 16;
}

void FontList::DrawSample(SImage& img, const std::string& font, const std::string& text, const IRect& r,
                          uint32_t ink, float size) {
  BaseButton::Caption(img, text, r, LXT_LEFT | LXT_VCENTER_OUTLINE, 0, ink, font, size);
}

int FontList::Rows() const { return FtLib::n_fonts; }

bool FontList::Create(Window* parent, const IRect& r, int id, LxScene* doc) {
  doc_ = doc;
  return CreateChild(parent, r, id);
}

bool FontList::OnCreate() {
  const int w = 16;
  if (!scroll.Create(this, IRect{Width() - w, 0, Width(), Height()}, kScrollId)) return false;
  scroll.notify = this;
  const int steps = std::max(1, Rows() - Visible());
  // One step of the control moves one row of the scrollable range. max(1, …) keeps the divisor
  // above zero when every row fits.
  scroll.step = 1.0f / static_cast<float>(steps);
  // Open on the selection's font.
  const std::string current = CurrentFont();
  for (int i = 0; i < Rows(); i++)
    if (FtLib::FontName(i) == current) {
      // Puts the selection's font mid-window. ScrollTo clamps the row, so a font near the start
      // gives first 0.
      ScrollTo(i - Visible() / 2);
      break;
    }
  return true;
}

int FontList::Visible() const { return std::max(1, Height() / RowHeight()); }

void FontList::ScrollTo(int row) {
  const int last = std::max(0, Rows() - Visible());
  first = std::clamp(row, 0, last);
  // With 100 fonts and 10 visible, last is 90, and first 45 sets the control to 0.5. When every
  // row fits, the position is 0.
  scroll.SetPos(last > 0 ? static_cast<float>(first) / static_cast<float>(last) : 0.0f);
  Invalidate();
}

int FontList::RowAt(int y) const {
  const int r = first + y / RowHeight();
  return y >= 0 && r < Rows() ? r : -1;
}

std::string FontList::CurrentFont() const {
  if (!doc_) return "";
  ParamValue v = 0;
  if (!doc_->GetParam("text.font", v) || v == 0) return "";
  return style_param::At<std::string>(v);
}

void FontList::OnPaint(SImage& img, const IRect&) {
  img.Fill(RGB_MAKE(255, 255, 255) | 0xFF000000u);
  const int h = RowHeight(), w = Width() - scroll.Width();
  const std::string current = CurrentFont();
  SImage tick;
  UiContext::GetImage("tick_2.png", tick);
  for (int i = first, y = 0; i < Rows() && y < Height(); i++, y += h) {
    const std::string name = FtLib::FontName(i);
    if (i == hover) img.FillRect(IRect{1, y, w - 1, y + h}, RGB_MAKE(214, 230, 237) | 0xFF000000u);
    int x = 6;
    uint32_t ink = RGB_MAKE(0, 0, 0);
    if (name == current) {
      if (tick.buf) img.Overlay(tick, IPoint{4, y + (h - tick.h) / 2}, Blend::kOverlay);
      x += 25;
      ink = kCurrent;
    }
    auto size = sizes_.find(name);
    // A name's size is measured the first time it is painted and reused on later paints.
    if (size == sizes_.end()) size = sizes_.emplace(name, SampleSize(name, name, h)).first;
    DrawSample(img, name, name, IRect{x, y, w - 2, y + h}, ink, size->second);
  }
  CtlDraw::Bevel(img, IRect{0, 0, Width(), Height()}, 15, 2, 20);
}

bool FontList::OnMouse(const MouseEvent& e) {
  switch (e.kind) {
    case MouseKind::kMove: {
      if (!tracking_) {
        // TrackLeave is requested once per entry, so OnMouseLeave arrives; that handler clears
        // tracking_ for the next entry.
        TrackLeave();
        tracking_ = true;
      }
      // Positions over the scroll control count as no row.
      const int r = e.pos.x < Width() - scroll.Width() ? RowAt(e.pos.y) : -1;
      if (r != hover) {
        hover = r;
        Invalidate();
      }
      return true;
    }
    case MouseKind::kLeftDown: {
      const int r = e.pos.x < Width() - scroll.Width() ? RowAt(e.pos.y) : -1;
      if (r < 0 || !doc_) return true;
      std::string name = FtLib::FontName(r);
      doc_->SetParam("text.font", style_param::Address(name));
      Invalidate();
      // The owner of the menu (the edit window) repaints the canvas.
      if (Parent() && Parent()->Owner()) Parent()->Owner()->Post(msg::kUValueChange, Id());
      return true;
    }
    case MouseKind::kWheel:
      // Integer division means one wheel notch of 120 moves three rows and a positive delta
      // scrolls up. A delta under 120 moves nothing.
      ScrollTo(first - e.wheel / 120 * 3);
      return true;
    default:
      return false;
  }
}

void FontList::OnMouseLeave() {
  tracking_ = false;
  hover = -1;
  Invalidate();
}

intptr_t FontList::OnMessage(const Message& m) {
  if (m.what == msg::kUScroll) {
    const int last = std::max(0, Rows() - Visible());
    // Rounds to the nearest row: position 0.504 with last 90 gives 45.36 + 0.5, so first is 45.
    first = static_cast<int>(scroll.GetPos() * last + 0.5f);
    Invalidate();
  }
  return 0;
}

}  // namespace ui
