// Rendering the document: on the canvas (with the selection frames and the caret of
// the focused text) and for exports (at a scale, releasing caches as it goes).
#include "scene/LxScene.h"

#include <cmath>

#include "frame/CallTrace.h"
#include "scene/LxShape.h"
#include "scene/LxText.h"

// ---------------------------------------------------------------- canvas

int LxScene::Update() {
  const Matrix4 m0 = Matrix4::Scaling(zoom, zoom);
  const Matrix4 ms = m0 * pms, mo = m0 * pmo;
  return CHECKED_RC_T("LxGroup::Update(m0,ms,mo)", LxGroup::Update(m0, ms, mo));
}

int LxScene::Render(SImage& img, IPoint pos, bool focus) {
  zpos = pos;
  const int rc = CHECKED_RC_T("LxGroup::Render(img,zpos)", LxGroup::Render(img, zpos));
  if (!editing && phase >= 0)
    for (auto& o : objs)
      if (o->selected) {
        const IRect r = o->GetRect(true).Moved(zpos.x, zpos.y);
        img.DashRect(r.left, r.top, r.Width(), r.Height(), phase);
      }
  if (LxText* t = GetFocusText(); t && phase > 5 && focus) {
    UiShape bar(HslColor{0, 0, 0});
    bar.AddBar(t->caretA.x, t->caretA.y, t->caretB.x, t->caretB.y, 2);
    bar.Draw(img, zpos);
  }
  valid = 1;
  return rc;
}

// ---------------------------------------------------------------- exports

IRect LxScene::ExportBounds(float scale) {
  Invalidate();
  const Matrix4 m1 = Matrix4::Scaling(scale, scale);
  CHECKED_RC_T("LxGroup::Update(m1,m1,m1)", LxGroup::Update(m1, m1, m1));
  const IRect r = ExportRect(scale);
  Invalidate();
  return r;
}

int LxScene::ExportRender(SImage& img, IPoint pos, float scale) {
  Invalidate();
  const Matrix4 m1 = Matrix4::Scaling(scale, scale);
  int rc = CHECKED_RC_T("LxGroup::Update(m1,m1,m1)", LxGroup::Update(m1, m1, m1));
  release_caches = true;
  if (rc == 0 && !glitter.enable && !reflect.enable && blend == Blend::kOverlay) {
    // The root composes onto a transparent image: its children can go straight onto
    // the export image, which saves a second image of the strip's size.
    for (auto& c : objs) {
      CHECKED_RC_T("(*it)->Render(gimg,-grect.TopLeft())", c->Render(img, pos));
      c->FreeCaches();
    }
  } else if (rc == 0) {
    rc = CHECKED_RC_T("LxGroup::Render(img,zpos)", LxGroup::Render(img, pos));
  }
  release_caches = false;
  // An export draws once: the caches would only hold memory until the next strip.
  FreeCaches();
  Invalidate();
  return rc;
}
