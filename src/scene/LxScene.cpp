// The document: settings, selection, live transform, undo, rendering and exports.
#include "scene/LxScene.h"

#include <algorithm>
#include <cmath>

#include "frame/CallTrace.h"
#include "frame/StBase.h"
#include "raster/BitmapMan.h"
#include "scene/LxBitmap.h"
#include "scene/LxShape.h"
#include "scene/LxText.h"
#include "scene/ObjFactory.h"

std::function<void(std::vector<std::string>&)> LxScene::extra_pictures;

// ---------------------------------------------------------------- holder

void LxSceneHolder::CopySettingsTo(LxSceneHolder& d) const {
  d.fixed = fixed;
  d.cwidth = cwidth;
  d.cheight = cheight;
  d.units = units;
  d.resolution = resolution;
  d.bkcolor = bkcolor;
  d.transparent = transparent;
}

bool LxSceneHolder::SameSettings(const LxSceneHolder& o) const {
  return fixed == o.fixed && cwidth == o.cwidth && cheight == o.cheight && units == o.units &&
         resolution == o.resolution && bkcolor.hue == o.bkcolor.hue && bkcolor.sat == o.bkcolor.sat &&
         bkcolor.lum == o.bkcolor.lum && transparent == o.transparent;
}

bool LxSceneHolder::SameState(const LxSceneHolder& o) const {
  if (!SameSettings(o) || objs.size() != o.objs.size()) return false;
  for (size_t i = 0; i < objs.size(); i++)
    if (objs[i]->type != o.objs[i]->type || !objs[i]->IsEqual(*o.objs[i])) return false;
  return true;
}

void LxSceneHolder::CopyStateTo(LxSceneHolder& d) const {
  d.objs.clear();
  for (const auto& c : objs)
    if (auto n = ObjFactory::Copy(*c)) d.objs.push_back(std::move(n));
  CopySettingsTo(d);
}

static void CollectPicturesOf(const LxObj& o, std::vector<std::string>& ids) {
  if (auto* b = dynamic_cast<const LxBitmap*>(&o)) {
    if (std::find(ids.begin(), ids.end(), b->bmid) == ids.end()) ids.push_back(b->bmid);
  } else if (auto* g = dynamic_cast<const LxGroup*>(&o)) {
    for (const auto& c : g->objs) CollectPicturesOf(*c, ids);
  }
}

void LxSceneHolder::CollectPictures(std::vector<std::string>& ids) const { CollectPicturesOf(*this, ids); }

// ---------------------------------------------------------------- document

LxScene::LxScene() {
  type = kKindRoot;
  for (float l : {0.0f, 80.0f, 160.0f, 240.0f}) {
    auto s = std::make_unique<LxShape>();
    s->grad.fill = 0;
    s->grad.color = HslColor{0, 0, l};
    s->selected = 1;
    stylelist.objs.push_back(std::move(s));
  }
  MarkSaved();
}

LxScene::~LxScene() = default;

void LxScene::Clear() {
  objs.clear();
  focus_ = nullptr;
  undoes.clear();
  pundo = -1;
  FreePictures();
}

void LxScene::MarkSaved() {
  saved_ = std::make_unique<LxSceneHolder>();
  CopyStateTo(*saved_);
}

bool LxScene::IsModified() const { return !objs.empty() && !(saved_ && SameState(*saved_)); }

void LxScene::ResetRuntime() {
  clickc = editing = phase = valid = 0;
  zpos = IPoint{};
  zoom = 1.0f;
  pms = Matrix4{};
  pmo = Matrix4{};
  type = kKindRoot;
  selected = 0;
  transform = Matrix4{};
  vrect = IRect{};
  focus_ = nullptr;
}

// ---------------------------------------------------------------- root operations

void LxScene::ApplyStyle(const LxObj& src) {
  PushUndo();
  LxGroup::ApplyStyle(src);
  Refreshed();
}

void LxScene::SetParam(const std::string& key, ParamValue value) {
  LxGroup::SetParam(key, value);
  Refreshed();
}

void LxScene::Invalidate() {
  Refreshed();
  LxGroup::Invalidate();
}

void LxScene::InvalidateSel() {
  Refreshed();
  LxGroup::InvalidateSel();
}

bool LxScene::IsValid() const { return valid != 0 && LxGroup::IsValid(); }

void LxScene::SelectOnly(const LxObj* obj) {
  LxGroup::SelectOnly(obj);
  FocusNext(true);
}

// ---------------------------------------------------------------- undo

void LxScene::FreePictures() {
  std::vector<std::string> ub, fb;
  for (const auto& s : undoes) s->CollectPictures(ub);
  CollectPictures(fb);
  if (extra_pictures) extra_pictures(fb);
  if (StBase::bitman.FreeBitmaps(ub, fb) > kUndoPictureLimit) {
    undoes.clear();
    pundo = -1;
    const std::vector<std::string> ub2;
    CHECKED_T("StBase::bitman.FreeBitmaps(ub2,fb)==0", StBase::bitman.FreeBitmaps(ub2, fb) == 0);
  }
}

void LxScene::DropUnusedPictures() {
  std::vector<std::string> ub, fb;
  for (const auto& s : undoes) s->CollectPictures(ub);
  if (saved_) saved_->CollectPictures(ub);
  CollectPictures(fb);
  if (extra_pictures) extra_pictures(fb);
  StBase::bitman.FreeBitmaps(ub, fb);
}

int LxScene::PushUndo() {
  if (pundo >= 0 && pundo < static_cast<int>(undoes.size()) && undoes[pundo]->SameState(*this)) return 0;
  undoes.resize(static_cast<size_t>(pundo + 1));
  auto snap = std::make_unique<LxSceneHolder>();
  CopyStateTo(*snap);
  undoes.push_back(std::move(snap));
  CHECKED_T("pundo==undoes.size()-2", pundo == static_cast<int>(undoes.size()) - 2);
  pundo = static_cast<int>(undoes.size()) - 1;
  FreePictures();
  return 1;
}

int LxScene::Undo() {
  if (pundo < 0) return 1;
  if (!CHECKED_T("pundo<(int)undoes.size()", pundo < static_cast<int>(undoes.size()))) return 1;
  if (pundo == static_cast<int>(undoes.size()) - 1 && PushUndo()) pundo--;
  if (pundo < 0) return 1;
  focus_ = nullptr;
  undoes[pundo]->CopyStateTo(*this);
  pundo--;
  editing = 0;
  Invalidate();
  return 0;
}

int LxScene::Redo() {
  if (!CanRedo()) return 1;
  pundo++;
  if (!CHECKED_T("(pundo>=0)&&(pundo<((int)undoes.size())-1)",
                 pundo >= 0 && pundo < static_cast<int>(undoes.size()) - 1))
    return 1;
  focus_ = nullptr;
  undoes[pundo + 1]->CopyStateTo(*this);
  editing = 0;
  Invalidate();
  return 0;
}

// ---------------------------------------------------------------- selection

void LxScene::SelectAll(int flag) {
  SetSel(flag);
  selected = flag;
  if (!flag)
    focus_ = nullptr;
  else if (!focus_)
    FocusNext(true);
  if (on_selection) on_selection();
}

bool LxScene::ClickSelect(IPoint p, bool add) {
  Refreshed();
  if (!add) {
    SetSel(0);
    selected = 0;
    focus_ = nullptr;
  }
  const int no = static_cast<int>(objs.size());
  if (clickc >= no) clickc = 0;
  bool found = false;
  for (int k = 0; k < no; k++) {
    const int c = (clickc + k) % no;
    const int n = no - 1 - c;
    if (!CHECKED_T("(n<no)&&(n>=0)", n < no && n >= 0)) continue;
    LxObj* o = objs[n].get();
    const IRect r = o->GetRect(true).Moved(zpos.x, zpos.y);
    if (!o->selected && p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom) {
      o->SetSel(1);
      selected = 1;
      clickc = c + 1;
      found = true;
      break;
    }
  }
  if (!found && !selected) clickc = 0;
  if (!GetFocusText()) FocusNext(true);
  if (on_selection) on_selection();
  return selected != 0;
}

static bool Meets(const IRect& a, const IRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool LxScene::SelectInRect(const IRect& rect) {
  Refreshed();
  focus_ = nullptr;
  for (auto& o : objs)
    if (Meets(o->GetRect(true).Moved(zpos.x, zpos.y), rect)) {
      o->SetSel(1);
      selected = 1;
    }
  FocusNext(true);
  if (on_selection) on_selection();
  return selected != 0;
}

static bool Contains(const IRect& r, IPoint p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

void LxScene::HitTest(IPoint p, std::vector<LxObj*>& list) {
  for (auto& o : objs)
    if (Contains(o->GetRect(true).Moved(zpos.x, zpos.y), p)) list.push_back(o.get());
}

bool LxScene::IsOverSelection(IPoint p) {
  for (auto& o : objs)
    if (o->selected && Contains(o->GetRect(true).Moved(zpos.x, zpos.y), p)) return true;
  return false;
}

int LxScene::CountSelected() const {
  return static_cast<int>(std::count_if(objs.begin(), objs.end(), [](const auto& o) { return o->selected != 0; }));
}

LxText* LxScene::GetFocusText() {
  if (focus_ && FindSelText(focus_) == focus_) return focus_;
  focus_ = nullptr;
  return nullptr;
}

static void SelectedTexts(LxObj& o, std::vector<LxText*>& out) {
  if (auto* t = dynamic_cast<LxText*>(&o)) {
    if (t->selected) out.push_back(t);
  } else if (auto* g = dynamic_cast<LxGroup*>(&o)) {
    for (auto& c : g->objs) SelectedTexts(*c, out);
  }
}

static float CentreY(const LxObj& o) {
  const IRect r = o.GetRect(false);
  return (r.top + r.bottom) * 0.5f;
}

void LxScene::FocusNext(bool down) {
  std::vector<LxText*> texts;
  for (auto& c : objs) SelectedTexts(*c, texts);
  LxText* cur = GetFocusText();
  auto pick = [&](float ref) -> LxText* {
    LxText* best = nullptr;
    float bestd = 0;
    for (LxText* t : texts) {
      if (t == cur) continue;
      const float d = down ? CentreY(*t) - ref : ref - CentreY(*t);
      if (d > 0 && (!best || d < bestd)) {
        best = t;
        bestd = d;
      }
    }
    return best;
  };
  LxText* found = pick(cur ? CentreY(*cur) : -214748364.0f);
  if (!found) found = pick(down ? -214748364.0f : 214748364.0f);
  focus_ = found;
  if (found) found->CaretToEnd();
}

// ---------------------------------------------------------------- list edits

LxObj* LxScene::NewObject(int kind) {
  PushUndo();
  Refreshed();
  return LxGroup::NewObject(kind);
}

void LxScene::PasteObjects(const LxSceneHolder& from) {
  SelectAll(0);
  for (const auto& o : from.objs) {
    auto copy = ObjFactory::Copy(*o);
    if (!copy) continue;
    copy->SetSel(1);
    objs.push_back(std::move(copy));
  }
  selected = 1;
  Refreshed();
  if (on_selection) on_selection();
}

LxObj* LxScene::AddPictureObject(const SImage& img, const std::string& name) {
  PushUndo();
  const std::string key = StBase::bitman.AddImage(img);
  if (key.empty()) return nullptr;
  Refreshed();
  LxObj* obj = LxGroup::NewObject(kKindBitmap);
  if (!obj) return nullptr;
  static_cast<LxBitmap*>(obj)->bmid = key;
  obj->objname = name;
  return obj;
}

void LxScene::Delete() {
  std::vector<std::unique_ptr<LxObj>> keep;
  for (auto& o : objs)
    if (!o->selected) keep.push_back(std::move(o));
  objs = std::move(keep);
  selected = 0;
  focus_ = nullptr;
  Refreshed();
}

void LxScene::BringToFront() {
  std::stable_partition(objs.begin(), objs.end(), [](const auto& o) { return !o->selected; });
  Refreshed();
}

void LxScene::SendToBack() {
  std::stable_partition(objs.begin(), objs.end(), [](const auto& o) { return o->selected != 0; });
  Refreshed();
}

void LxScene::MoveForward() {
  for (int i = static_cast<int>(objs.size()) - 2; i >= 0; i--)
    if (objs[i]->selected && !objs[i + 1]->selected) std::swap(objs[i], objs[i + 1]);
  Refreshed();
}

void LxScene::MoveBackward() {
  for (size_t i = 1; i < objs.size(); i++)
    if (objs[i]->selected && !objs[i - 1]->selected) std::swap(objs[i], objs[i - 1]);
  Refreshed();
}

bool LxScene::CanBringToFront() const {
  if (objs.size() < 2) return false;
  size_t top = objs.size();
  while (top > 0 && objs[top - 1]->selected) top--;
  for (size_t i = 0; i < top; i++)
    if (objs[i]->selected) return true;
  return false;
}

bool LxScene::CanSendToBack() const {
  if (objs.size() < 2) return false;
  size_t bottom = 0;
  while (bottom < objs.size() && objs[bottom]->selected) bottom++;
  for (size_t i = bottom; i < objs.size(); i++)
    if (objs[i]->selected) return true;
  return false;
}

bool LxScene::CanMoveForward() const {
  for (size_t i = 0; i + 1 < objs.size(); i++)
    if (objs[i]->selected && !objs[i + 1]->selected) return true;
  return false;
}

bool LxScene::CanMoveBackward() const {
  for (size_t i = 1; i < objs.size(); i++)
    if (objs[i]->selected && !objs[i - 1]->selected) return true;
  return false;
}

// The centre and the size measure (the root of the area) of an object's geometry at
// identity matrices. Small objects (library items are of size 1) are measured again
// at a larger scale so that whole pixels do not decide their size.
static void Measure(LxObj& o, float& cx, float& cy, float& size) {
  float f = 1;
  for (int pass = 0; pass < 2; pass++) {
    const Matrix4 m = Matrix4::Scaling(f, f);
    o.Invalidate();
    o.Update(m, m, m);
    const IRect r = o.rect;
    cx = (r.left + r.right) * 0.5f / f;
    cy = (r.top + r.bottom) * 0.5f / f;
    size = std::sqrt(static_cast<float>(r.Width()) * static_cast<float>(r.Height())) / f;
    if (size * f >= 256) break;
    f = 256 / std::max(size, 1.0f / 64);
  }
  o.Invalidate();
}

void LxScene::ReplaceWithLibraryItem(const LxObj& item) {
  PushUndo();
  Refreshed();
  for (size_t i = 0; i < objs.size(); i++) {
    if (!objs[i]->selected) continue;
    PushUndo();
    LxObj* P = objs[i].get();
    std::unique_ptr<LxObj> N = ObjFactory::Copy(item);
    if (!N) continue;
    N->SetSel(1);
    int base = -1;
    LxGroup* clipGroup = nullptr;
    if (P->FindClipBase(base)) {
      clipGroup = static_cast<LxGroup*>(P);
      if (auto* g = dynamic_cast<LxGroup*>(N.get())) {
        std::unique_ptr<LxObj> s = g->MergeToShape();
        if (!CHECKED_T("s!=NULL", s != nullptr)) continue;
        N = std::move(s);
        N->SetSel(1);
      }
      N->ApplyStyle(*clipGroup->objs[static_cast<size_t>(base)]);
    } else if (LxObj* st = P->GetStyleShape()) {
      N->ApplyStyle(*st);
    }
    float pcx, pcy, psize, ncx, ncy, nsize;
    Measure(*P, pcx, pcy, psize);
    Measure(*N, ncx, ncy, nsize);
    const float k = nsize > 0 ? psize / nsize : 1.0f;
    N->Transform(Matrix4::Translation(-ncx, -ncy) * Matrix4::Scaling(k, k) * Matrix4::Translation(pcx, pcy));
    N->Invalidate();
    if (clipGroup) {
      N->blend = 0;
      clipGroup->objs[static_cast<size_t>(base)] = std::move(N);
      clipGroup->Invalidate();
    } else {
      objs[i] = std::move(N);
    }
  }
  focus_ = nullptr;
  Refreshed();
}

// ---------------------------------------------------------------- live transform

void LxScene::PreviewMove(float dx, float dy) {
  if (!CHECKED_T("selected!=0", selected != 0)) return;
  editing = 1;
  pmo = Matrix4::Translation(dx, dy);
  InvalidateSel();
}

void LxScene::PreviewScale(float sx, float sy, float px, float py, bool withStyles) {
  if (!CHECKED_T("selected!=0", selected != 0)) return;
  editing = 1;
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
  PushUndo();
  CHECKED_T("selected!=0", selected != 0);
  const Matrix4 S = Matrix4::Scaling(zoom, zoom);
  const Matrix4 Si = Matrix4::Scaling(1.0f / zoom, 1.0f / zoom);
  const Matrix4 ms = S * pms * Si, mo = S * pmo * Si;
  for (auto& o : objs)
    if (o->selected) o->TransformSel(ms, mo);
  pms = Matrix4{};
  pmo = Matrix4{};
  editing = 0;
  InvalidateSel();
}

// ---------------------------------------------------------------- rendering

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

int LxScene::EnableState(int page) {
  const int T = CountSel(kKindText), S = CountSel(kKindShape);
  static const char* const keys[] = {"styles.outshad.enable", "styles.outglow.enable", "styles.inshad.enable",
                                     "styles.inglow.enable",  "styles.emboss.enable",  "styles.stroke.enable"};
  auto param = [this](const char* key) {
    ParamValue v = 0;
    GetParam(key, v);
    return static_cast<int>(v);
  };
  if (page == 1) return 1;
  if (page == 2) return T + S > 0 ? 1 : -1;
  if (page >= 3 && page <= 8) return T + S > 0 ? param(keys[page - 3]) : -1;
  if (page == 9) return param("styles.glitter.enable");
  if (page == 10) return param("styles.reflect.enable");
  if (page == 11) return T > 0 ? 1 : -1;
  return -1;
}

void LxScene::RefreshStyleList() {
  if (stylelist.objs.size() > 100) stylelist.objs.resize(100);
  CollectStyles(stylelist.objs);
}

// ---------------------------------------------------------------- exports

IRect LxScene::ExportRect(float scale) {
  if (fixed) {
    const int w = static_cast<int>(std::ceil(cwidth * scale)), h = static_cast<int>(std::ceil(cheight * scale));
    return IRect{-(w / 2), -(h / 2), w - w / 2, h - h / 2};
  }
  return GetRect(true);
}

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
  if (rc == 0 && !glitter.enable && !reflect.enable && blend == 0) {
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

LxScene* StBase::gscene = nullptr;
