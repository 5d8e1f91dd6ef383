/*
 * Draws its text centred on a light face, shrinking it to fit when needed.
 */
#include "ui/colors/ColorStatHSL.h"

#include "scene/LxText.h"

namespace ui {

void ColorStatHSL::SetStatus(const std::string& text) {
  SetText(text);
  if (Exists()) Invalidate();
}

void ColorStatHSL::Draw(SImage& dc, const IRect& r) {
  dc.FillRect(r, kFace);
  if (Text().empty()) return;
  UiText t(Text(), -3, 0);
  const IPoint e = t.GetExtent();
  const int room = r.Width() - 10;
  // Text is shrunk only when there is positive room; otherwise it keeps its own size.
  if (room > 0 && e.x > room) t.FitInto(IPoint{room, r.Height()});
  t.Draw(dc, r, LXT_CENTER);
}

}  // namespace ui
