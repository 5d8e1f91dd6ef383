/*
 * Draws the text wrapped to the label's width, one LineStep per line; LineCount wraps the same
 * way, so it gives the number of lines a full paint uses.
 */
#include "ui/controls/standard/Label.h"

#include "ui/controls/standard/CtlPaint.h"

namespace ui {

void Label::SetAlign(int a) {
  align_ = a;
  Invalidate();
}

int Label::LineCount() const { return static_cast<int>(CtlPaint::Wrap(Text(), Width()).size()); }

void Label::OnPaint(SImage& img, const IRect&) {
  img.Fill(CtlPaint::Sys(plat::SysColor::kButtonFace));
  const int step = CtlPaint::LineStep();
  int y = 0;
  for (const std::string& line : CtlPaint::Wrap(Text(), Width())) {
    CtlPaint::Text(img, IRect{0, y, Width(), y + step}, line, align_, CtlPaint::TextColor(Usable()));
    y += step;
    // Stops once the next line would start at or below the bottom edge.
    if (y >= Height()) break;
  }
}

}  // namespace ui
