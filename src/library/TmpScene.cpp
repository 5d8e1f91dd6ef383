/*
 * Gives a template design what the template view and the working document need: its aspect ratio
 * at scale 1, its thumbnail rectangle in the scrolled grid, its thumbnail drawing, and its copy
 * into the document. Measure and DrawThumb each invalidate and update the design before reading
 * its export rectangle, because that rectangle follows the transform of the last update.
 */
#include "library/TmpScene.h"

#include <algorithm>
#include <cmath>

#include "frame/CallTrace.h"
#include "raster/ColorConv.h"
#include "raster/SImage.h"
#include "scene/LxScene.h"

void TmpScene::Measure() {
  Invalidate();
  // DrawThumb leaves the design updated at its thumbnail scale, so this identity update is what
  // makes the rectangle, and the aspect, those of scale 1.
  const Matrix4 m1;
  CHECKED_RC_T("s->Update(m1,m1,m1)", Update(m1, m1, m1));
  const IRect r = ExportRect(1);
  aspect = static_cast<float>(r.Width()) / static_cast<float>(r.Height());
}

void TmpScene::PlaceThumb(float cell, int pos, float* width, float* height) {
  // A cell index maps to pixels as index times cell plus the margin, each edge pulled in by the
  // inset, and pos shifts only the vertical edges. E.g. block {1,2,3,4}, cell 100, pos -50 gives
  // left 115, top 165, right 305, bottom 355, a size of 190 x 190.
  const float left = static_cast<float>(block.left) * cell + kMargin + kInset;
  const float top = static_cast<float>(block.top) * cell + kMargin + static_cast<float>(pos) + kInset;
  const float right = static_cast<float>(block.right) * cell + kMargin - kInset;
  const float bottom = static_cast<float>(block.bottom) * cell + kMargin + static_cast<float>(pos) - kInset;
  hit = IRect{static_cast<int>(std::round(left)), static_cast<int>(std::round(top)),
              static_cast<int>(std::round(right)), static_cast<int>(std::round(bottom))};
  if (width) *width = right - left;
  if (height) *height = bottom - top;
}

void TmpScene::DrawThumb(SImage& si, const IRect& r, float width, float height) {
  Invalidate();
  const Matrix4 m1;
  CHECKED_RC_T("(*it)->Update(m1,m1,m1)", Update(m1, m1, m1));
  const IRect E = ExportRect(1);
  Invalidate();
  if (E.IsEmpty()) return;  // nothing to draw, and no scale would fit it
  // Three quarters of the smaller fit ratio keeps the whole design inside the box with a border.
  // E.g. a 400 x 200 design in 190 x 190 gives 0.75 x min(0.475, 0.95), about 0.356.
  const float k = 0.75f * std::min(width / static_cast<float>(E.Width()), height / static_cast<float>(E.Height()));
  const Matrix4 mk = Matrix4::Scaling(k, k);
  CHECKED_RC_T("(*it)->Update(m1,m1,m1)", Update(mk, mk, mk));
  const IRect P = ExportRect(1);
  // The centres are taken after the scaled update, since the rectangle's offset from the origin
  // scales with k; at then moves P's centre onto r's centre.
  const IPoint at{(r.left + r.right) / 2 - (P.left + P.right) / 2, (r.top + r.bottom) / 2 - (P.top + P.bottom) / 2};
  CHECKED_RC_T("(*it)->Render(si,zpos)", Render(si, at));
}

void TmpScene::ApplyTo(LxScene& doc, float ui_scale) {
  // A group of one object (or none) is no group to the user: its child takes its place.
  for (size_t i = 0; i < objs.size();) {
    // i skips past the inserted children, so a child that is itself a small group is not dissolved
    // in this pass. An empty group is removed with nothing put in its place.
    auto* g = objs[i]->type == kKindGroup ? dynamic_cast<LxGroup*>(objs[i].get()) : nullptr;
    if (!g || g->objs.size() >= 2) {
      i++;
      continue;
    }
    std::vector<std::unique_ptr<LxObj>> children = std::move(g->objs);
    objs.erase(objs.begin() + static_cast<std::ptrdiff_t>(i));
    objs.insert(objs.begin() + static_cast<std::ptrdiff_t>(i), std::make_move_iterator(children.begin()),
                std::make_move_iterator(children.end()));
    i += children.size();
  }
  doc.ReplaceWith(*this);
  // u lies halfway between 1 and the UI scale: ui_scale 2 gives 1.5, and ui_scale 1 leaves the
  // size unchanged.
  const float u = (ui_scale + 1) / 2;
  doc.Transform(Matrix4::Scaling(u, u));
  CHECKED_RC_T("StBase::gscene->Update()", doc.Update());
  // The centre is read after the scaling update, so the translation centres the scaled design.
  // Integer division rounds toward zero.
  const IRect R = doc.ExportRect(doc.zoom);
  doc.Invalidate();
  const int cx = (R.left + R.right) / 2, cy = (R.top + R.bottom) / 2;
  if (cx != 0 || cy != 0) doc.Transform(Matrix4::Translation(static_cast<float>(-cx), static_cast<float>(-cy)));
  doc.type = kKindRoot;
  doc.Invalidate();
  double rgb[3];
  HslToRgbUnit(doc.bkcolor, rgb);
  // Only an exact white, with every channel at 1.0, makes the document transparent; a near-white
  // background stays opaque.
  if (rgb[0] == 1.0 && rgb[1] == 1.0 && rgb[2] == 1.0) doc.transparent = 1;
}
