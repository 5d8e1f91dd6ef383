// Rendering the document: on the canvas (with the selection frames and the caret of
// the focused text) and for exports (at a scale, releasing caches as it goes).
#include "scene/LxScene.h"

#include <cmath>

#include "frame/CallTrace.h"
#include "scene/DrawPlan.h"
#include "scene/LxShape.h"
#include "scene/LxText.h"

// ---------------------------------------------------------------- canvas

int LxScene::Update() {
  const Matrix4 m0 = Matrix4::Scaling(zoom, zoom);
  const Matrix4 ms = m0 * pms, mo = m0 * pmo;
  return CHECKED_RC_T("LxGroup::Update(m0,ms,mo)", LxGroup::Update(m0, ms, mo));
}

int LxScene::Render(SImage& img, IPoint pos, bool focus, int phase) {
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

int LxScene::ExportRender(SImage& img, IPoint pos, float scale, int64_t budget) {
  Invalidate();
  const Matrix4 m1 = Matrix4::Scaling(scale, scale);
  int rc = CHECKED_RC_T("LxGroup::Update(m1,m1,m1)", LxGroup::Update(m1, m1, m1));
  if (rc == 0) {
    // The root composes onto a transparent image: its children can go straight onto
    // the export image, which saves a second image of the strip's size.
    const bool direct = !glitter.enable && !reflect.enable && blend == Blend::kOverlay;
    const IRect area{-pos.x, -pos.y, img.w - pos.x, img.h - pos.y};
    const std::vector<IRect> tiles = DrawPlan::Tiles(*this, area, direct, budget);
    release_caches = true;
    if (tiles.size() == 1) {
      rc = DrawExport(img, pos, direct);
    } else {
      // Each tile starts as what the image holds there and goes back once drawn.
      SImage tile;
      for (const IRect& t : tiles) {
        const IPoint at{t.left + pos.x, t.top + pos.y};
        if (!CHECKED_T("tile.Create(t.Width(),t.Height())", tile.Reshape(t.Width(), t.Height()))) {
          rc = 1;
          break;
        }
        img.Copy(tile, IPoint{-at.x, -at.y});
        rc = DrawExport(tile, IPoint{-t.left, -t.top}, direct);
        tile.Copy(img, at);
        if (rc != 0) break;
      }
    }
    release_caches = false;
  }
  // An export draws once: the caches would only hold memory until the next strip.
  FreeCaches();
  Invalidate();
  return rc;
}

int LxScene::DrawExport(SImage& img, IPoint pos, bool direct) {
  if (!direct) return CHECKED_RC_T("LxGroup::Render(img,zpos)", LxGroup::Render(img, pos));
  for (auto& c : objs) RenderChild(*c, img, pos);
  return 0;
}
