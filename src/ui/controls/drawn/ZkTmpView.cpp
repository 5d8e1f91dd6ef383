/*
 * Shows one template category as a scrolled thumbnail grid. LoadCategory loads the file, puts the
 * texts in and calls Layout, which arranges the grid, clears the kept thumbnails and resets the
 * scroll bar. Draw then places each template at the scroll offset, which also sets the hit rects
 * that OnMove tests, so hovering follows what was last painted. Each thumbnail is drawn into a
 * kept image only when that image is missing or the wrong size.
 */
#include "ui/controls/drawn/ZkTmpView.h"

#include <cmath>

#include "frame/CallTrace.h"
#include "frame/StBase.h"
#include "raster/Gradient.h"
#include "scene/LxScene.h"
#include "ui/controls/CtlDraw.h"
#include "ui/controls/drawn/ViewScroll.h"

namespace ui {

void ZkTmpView::LoadCategory(const std::string& key) {
  // Indices of the old category mean nothing in the new one.
  hovered = -1;
  key_ = key;
  const std::string file = key;
  CHECKED_T("tmp.Load(StBase::exe_path+\"\\\\tmpf\\\\\"+file+\".dat\")", tmp.Load(TemplateFile::CategoryPath(file)));
  tmp.PutTexts(name_, tagline_);
  Layout();
}

void ZkTmpView::SetTexts(const std::string& name, const std::string& tagline) {
  if (name == name_ && tagline == tagline_) return;
  name_ = name;
  tagline_ = tagline;
  if (!key_.empty()) LoadCategory(key_);
}

void ZkTmpView::Layout() {
  thumbs_.clear();
  // A category without templates shows none and has nothing to scroll: the drawing of
  // the category before it does not stay.
  if (!tmp.Arrange(Width(), cell, bottom)) bottom = 0;
  if (!CHECKED_T("scr!=NULL", scr != nullptr)) return;
  const int content = static_cast<int>(std::ceil(static_cast<float>(bottom) * cell));
  const int overflow = TmpScene::kMargin + content - Height();
  // Moving to 0 first keeps SetRange from widening the new range to an old position: with the old
  // position -500 and an overflow of 200, the range would become -500..0. The second SetPos puts
  // the thumb at the top of the new range, and an overflow of 0 or less gives 0..0, which disables
  // the bar.
  scr->SetPos(0);
  scr->SetRange(overflow > 0 ? -overflow : 0, 0, 100);
  scr->SetPos(0);
  Invalidate();
}

int ZkTmpView::ApplyTemplate() {
  if (hovered < 0 || hovered >= static_cast<int>(tmp.list.size()) || !doc) return 0;
  tmp.list[static_cast<size_t>(hovered)]->ApplyTo(*doc, StBase::ui_scale);
  return 1;
}

void ZkTmpView::Draw(SImage& dc, const IRect& r) {
  if (CHECKED_T("bgi!=NULL", bsi != nullptr)) {
    const IRect br = Rect();
    bsi->Copy(dc, IPoint{-br.left, -br.top});
  }
  const int pos = scr ? scr->Pos() : 0;
  for (size_t i = 0; i < tmp.list.size(); i++) {
    TmpScene& t = *tmp.list[i];
    float w = 0, h = 0;
    t.PlaceThumb(cell, pos, &w, &h);
    const IRect& th = t.hit;
    if (IRect::Intersect(th, r).IsEmpty()) continue;
    RampRect(dc, th.left, th.top, th.Width(), th.Height(), 0x32FFFFFFu, 0xC8FFFFFFu, t.ramp, 2);
    if (thumbs_.size() != tmp.list.size()) {
      thumbs_.clear();
      thumbs_.resize(tmp.list.size());
    }
    SImage& kept = thumbs_[i];
    // A slot cleared by Layout is 0 by 0, so it is drawn again.
    if (kept.w != th.Width() || kept.h != th.Height()) {
      kept.Free();
      if (th.Width() > 0 && th.Height() > 0 && kept.Create(th.Width(), th.Height(), 0)) {
        t.DrawThumb(kept, IRect{0, 0, th.Width(), th.Height()}, w, h);
        drawn_++;
      }
    }
    if (kept.buf) dc.Overlay(kept, IPoint{th.left, th.top}, Blend::kOverlay);
    if (static_cast<int>(i) == hovered)
      CtlDraw::Bevel2(dc, th, 15, 2, 3, 150);
    else
      CtlDraw::Bevel(dc, th, 15, 2, 50);
  }
}

int ZkTmpView::OnMove(unsigned, int x, int y) {
  int now = -1;
  for (size_t i = 0; i < tmp.list.size(); i++) {
    const IRect& h = tmp.list[i]->hit;
    if (x >= h.left && x < h.right && y >= h.top && y < h.bottom) {
      now = static_cast<int>(i);
      break;
    }
  }
  if (now == hovered) return 0;
  hovered = now;
  return 1;
}

int ZkTmpView::OnLeave() {
  hovered = -1;
  return 1;
}

}  // namespace ui
