#include "library/TmpScene.h"

#include <algorithm>
#include <cmath>

#include "frame/CallTrace.h"
#include "raster/SImage.h"

void TmpScene::Measure() {
  Invalidate();
  const Matrix4 m1;
  CHECKED_RC_T("s->Update(m1,m1,m1)", Update(m1, m1, m1));
  const IRect r = ExportRect(1);
  aspect = static_cast<float>(r.Width()) / static_cast<float>(r.Height());
}

void TmpScene::PlaceThumb(float cell, int pos, float* width, float* height) {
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
  const float k = 0.75f * std::min(width / static_cast<float>(E.Width()), height / static_cast<float>(E.Height()));
  const Matrix4 mk = Matrix4::Scaling(k, k);
  CHECKED_RC_T("(*it)->Update(m1,m1,m1)", Update(mk, mk, mk));
  const IRect P = ExportRect(1);
  const IPoint at{(r.left + r.right) / 2 - (P.left + P.right) / 2, (r.top + r.bottom) / 2 - (P.top + P.bottom) / 2};
  CHECKED_RC_T("(*it)->Render(si,zpos)", Render(si, at));
}
