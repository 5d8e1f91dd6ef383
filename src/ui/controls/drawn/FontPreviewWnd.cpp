#include "ui/controls/drawn/FontPreviewWnd.h"

#include "fonts/FtLib.h"
#include "scene/LxText.h"
#include "ui/controls/CtlDraw.h"

namespace ui {

namespace {
// One line in the temporary font, fitted into the band less the margins and centred.
void Line(SImage& dc, const std::string& s, const IRect& band) {
  UiText t(s, 0, -1);
  t.font = "TMP_FONT";
  t.FitInto(IPoint{band.Width() - 20, band.Height() - 10});
  t.Draw(dc, band, LXT_CENTER);
}
}  // namespace

void FontPreviewWnd::Draw(SImage& dc, const IRect& r) {
  const int w = r.Width(), h = r.Height();
  dc.FillRect(r, RGB_MAKE(255, 255, 255));
  if (!Text().empty() && FtLib::FontExists("TMP_FONT")) {
    Line(dc, Text(), IRect{0, 0, w, h / 2});
    Line(dc, kUpper, IRect{0, h / 2, w, h * 3 / 4});
    Line(dc, kLower, IRect{0, h * 3 / 4, w, h});
  }
  CtlDraw::BlendHLine(dc, h / 2, 0, w, ARGB_MAKE(100, 0, 0, 0));
  CtlDraw::BlendHLine(dc, h * 3 / 4, 0, w, ARGB_MAKE(100, 0, 0, 0));
}

}  // namespace ui
