#include "library/TmpScene.h"

#include "frame/CallTrace.h"

void TmpScene::Measure() {
  Invalidate();
  const Matrix4 m1;
  CHECKED_RC_T("s->Update(m1,m1,m1)", Update(m1, m1, m1));
  const IRect r = ExportRect(1);
  aspect = static_cast<float>(r.Width()) / static_cast<float>(r.Height());
}
