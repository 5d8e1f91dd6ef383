// The live transform of the selection: moves, scales and free transforms shown while
// dragging, applied to the objects by Commit.
#include "scene/LxScene.h"

#include <cmath>

#include "frame/CallTrace.h"

// Only the preview matrix changes; the objects keep their transforms until Commit applies it.
void LxScene::PreviewMove(float dx, float dy) {
  if (!CHECKED_T("selected!=0", selected != 0)) return;
  editing = 1;
  pmo = Matrix4::Translation(dx, dy);
  InvalidateSel();
}

void LxScene::PreviewScale(float sx, float sy, float px, float py, bool withStyles) {
  if (!CHECKED_T("selected!=0", selected != 0)) return;
  editing = 1;
  // Scales about the pivot: with sx 2 about px 10, x 20 goes to 10, then 20, then 30.
  pmo = Matrix4::Translation(-px, -py) * Matrix4::Scaling(sx, sy) * Matrix4::Translation(px, py);
  if (withStyles) pms = Matrix4::Scaling(sx, sy);
  InvalidateSel();
}

void LxScene::PreviewTransform(float skewX, float skewY, float px, float py, float angle, float sx, float sy) {
  if (!CHECKED_T("selected!=0", selected != 0)) return;
  editing = 1;
  Matrix4 rot;
  const float c = std::cos(angle), s = std::sin(angle);
  rot.m[0][0] = c;
  rot.m[0][1] = s;
  rot.m[1][0] = -s;
  rot.m[1][1] = c;
  Matrix4 skew;
  skew.m[1][0] = skewX;
  skew.m[0][1] = skewY;
  pmo = Matrix4::Translation(-px, -py) * rot * skew * Matrix4::Scaling(sx, sy) * Matrix4::Translation(px, py);
  InvalidateSel();
}

void LxScene::Commit() {
  if (!editing) return;
  // The undo step is taken before any object changes, so undo returns to the state before the
  // drag.
  PushUndo();
  CHECKED_T("selected!=0", selected != 0);
  const Matrix4 S = Matrix4::Scaling(zoom, zoom);
  const Matrix4 Si = Matrix4::Scaling(1.0f / zoom, 1.0f / zoom);
  // The previews are in canvas pixels; conjugating by the zoom puts them in document units, so a
  // move of 20 at zoom 2 becomes 10.
  const Matrix4 ms = S * pms * Si, mo = S * pmo * Si;
  for (auto& o : objs)
    if (o->selected) o->TransformSel(ms, mo);
  // Reset to identity so that later updates draw no leftover preview.
  pms = Matrix4{};
  pmo = Matrix4{};
  editing = 0;
  InvalidateSel();
}
