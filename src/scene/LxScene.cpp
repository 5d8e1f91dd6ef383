// The document's life cycle, the root's object operations, undo and the style pages.
#include "scene/LxScene.h"

#include "raster/BitmapMan.h"
#include "scene/AppState.h"
#include "scene/LxShape.h"

// Empty until a holder of pictures, such as the style library, assigns it; KeptPictures calls it
// only when it is set.
std::function<void(std::vector<std::string>&)> LxScene::extra_pictures;

// ---------------------------------------------------------------- life cycle

LxScene::LxScene() {
  type = kKindRoot;
  // Four grey style entries with lightness 0, 80, 160 and 240, each unfilled and selected; they
  // stay ahead of the styles that RefreshStyleList collects.
  for (float l : {0.0f, 80.0f, 160.0f, 240.0f}) {
    auto s = std::make_unique<LxShape>();
    s->grad.fill = 0;
    s->grad.color = HslColor{0, 0, l};
    s->selected = 1;
    stylelist.objs.push_back(std::move(s));
  }
  // Taken after the entries exist, so the saved copy starts equal to a fresh document.
  MarkSaved();
}

LxScene::~LxScene() = default;

void LxScene::Clear() {
  objs.clear();
  // The focused text pointed into the objects just destroyed.
  focus_ = nullptr;
  undo_.Clear();
  undo_.FreePictures();
}

void LxScene::ReplaceWith(const LxSceneHolder& from) {
  objs.clear();
  focus_ = nullptr;
  from.CopyTo(*this);
  from.CopySettingsTo(*this);
  // The copied root record carries from's kind, so the document is made the root again.
  type = kKindRoot;
  Invalidate();
}

void LxScene::MarkSaved() {
  saved_ = std::make_unique<LxSceneHolder>();
  CopyStateTo(*saved_);
}

// A document without objects never counts as modified, even when its saved copy held objects.
bool LxScene::IsModified() const { return !objs.empty() && !(saved_ && SameState(*saved_)); }

void LxScene::ResetRuntime() {
  editing = valid = 0;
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
  // The checkpoint comes before the change, so undoing it brings back the earlier styles.
  PushUndo();
  LxGroup::ApplyStyle(src);
  Refreshed();
}

void LxScene::SetParam(const std::string& key, ParamValue value) {
  LxGroup::SetParam(key, value);
  Refreshed();
}

void LxScene::Invalidate() {
  // valid is cleared first; IsValid needs both this flag and the group's own state, so a redraw
  // follows either kind of change.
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

void LxScene::KeptPictures(std::vector<std::string>& ids) const {
  // The document's own pictures first, then those of extra_pictures when it is set.
  CollectPictures(ids);
  if (extra_pictures) extra_pictures(ids);
}

void LxScene::DropUnusedPictures() {
  // ub gathers the pictures of the history and the saved copy, fb those still kept by the document
  // and extra_pictures; both go to the bitmap manager.
  std::vector<std::string> ub, fb;
  undo_.CollectPictures(ub);
  if (saved_) saved_->CollectPictures(ub);
  KeptPictures(fb);
  App().bitman.FreeBitmaps(ub, fb);
}

// While HoldUndo is on, nothing is taken and the result is false.
bool LxScene::PushUndo() { return undo_held_ == 0 && undo_.Push(*this); }

bool LxScene::PushUndoFrom(const LxSceneHolder& before) {
  // No hold check here: a live edit ends through this call, and it becomes a step only when the
  // state really differs from before.
  if (before.SameState(*this)) return false;
  return undo_.Push(before);
}

void LxScene::RestoreState(const LxSceneHolder& state) {
  state.CopyStateTo(*this);
  // The focused text may have been replaced by the restored objects; editing is cleared because no
  // live transform survives the restore.
  focus_ = nullptr;
  editing = 0;
  Invalidate();
}

int LxScene::Undo() {
  if (!undo_.Undo(*this)) return 1;
  focus_ = nullptr;
  editing = 0;
  Invalidate();
  return 0;
}

int LxScene::Redo() {
  if (!undo_.Redo(*this)) return 1;
  focus_ = nullptr;
  editing = 0;
  Invalidate();
  return 0;
}

// ---------------------------------------------------------------- style pages

int LxScene::EnableState(int page) {
  // The page rules: 1 means enabled, -1 unavailable, other values come from the page's enable
  // parameter; for example page 5 with a text selected reads keys[2], "styles.inshad.enable".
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
  // The list is capped at 100 entries before CollectStyles adds this document's styles.
  if (stylelist.objs.size() > 100) stylelist.objs.resize(100);
  CollectStyles(stylelist.objs);
}

