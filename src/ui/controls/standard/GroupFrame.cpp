/*
 * Paints an etched box whose top edge starts half a text height down, so the edge runs through the
 * middle of the caption. The face colour is filled under the caption before its text is drawn,
 * which breaks the edge there.
 */
#include "ui/controls/standard/GroupFrame.h"

#include <algorithm>

#include "scene/LxText.h"
#include "ui/controls/standard/CtlPaint.h"

namespace ui {

void GroupFrame::OnPaint(SImage& img, const IRect&) {
  img.Fill(CtlPaint::Sys(plat::SysColor::kButtonFace));
  const int th = CtlPaint::TextHeight();
  CtlPaint::Etched(img, IRect{0, th / 2, Width(), Height()});
  if (Text().empty()) return;
  const int x = CtlPaint::Px(6);
  // The gap is the text width plus a small margin, but never wider than the frame less the Px(6)
  // inset on each side.
  const int w = std::min(CtlPaint::TextWidth(Text()) + CtlPaint::Px(4), Width() - 2 * x);
  const IRect t{x, 0, x + w, th};
  img.FillRect(t, CtlPaint::Sys(plat::SysColor::kButtonFace));
  CtlPaint::Text(img, t.Inflated(0).Moved(CtlPaint::Px(2), 0), Text(), LXT_LEFT,
                 CtlPaint::TextColor(Usable()));
}

}  // namespace ui
