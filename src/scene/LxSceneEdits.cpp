// Edits of the document's top-level list: new objects, deletion, the stacking order,
// pastes, pictures from outside and the replacement by library items.
#include "scene/LxScene.h"

#include <algorithm>
#include <cmath>

#include "frame/CallTrace.h"
#include "raster/BitmapMan.h"
#include "scene/AppState.h"
#include "scene/LxBitmap.h"
#include "scene/ObjFactory.h"

LxObj* LxScene::NewObject(int kind) {
  // The checkpoint is taken before the object exists, so undoing removes it.
  PushUndo();
  Refreshed();
  return LxGroup::NewObject(kind);
}

void LxScene::PasteObjects(const LxSceneHolder& from) {
  // The previous selection is cleared so that only the pasted objects end up selected; objects
  // that cannot be copied are skipped.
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

LxObj* LxScene::AddLibraryShape(const LxObj& entry) {
  // NewObject already takes the undo checkpoint; a null result leaves nothing to style.
  LxObj* obj = NewObject(entry.type);
  if (!obj) return nullptr;
  entry.CopyTo(*obj);
  // Set after CopyTo, which would otherwise bring over the entry's own matrix; library items are
  // of size 1, so this scale makes them 100 pixels across.
  obj->transform = Matrix4::Scaling(100, 100);
  SelectObject(obj);
  return obj;
}

LxObj* LxScene::AddPictureObject(const SImage& img, const std::string& name) {
  // The checkpoint and its picture clean-up run before the picture enters the store;
  // LxGroup::NewObject is called below rather than LxScene::NewObject so that no second checkpoint
  // runs once the picture is stored.
  PushUndo();
  const std::string key = App().bitman.AddImage(img);
  if (key.empty()) return nullptr;
  Refreshed();
  LxObj* obj = LxGroup::NewObject(kKindBitmap);
  if (!obj) return nullptr;
  static_cast<LxBitmap*>(obj)->bmid = key;
  obj->objname = name;
  return obj;
}

void LxScene::Delete() {
  // Unselected objects move into keep in order; the selected ones are destroyed with the old
  // vector.
  std::vector<std::unique_ptr<LxObj>> keep;
  for (auto& o : objs)
    if (!o->selected) keep.push_back(std::move(o));
  objs = std::move(keep);
  selected = 0;
  focus_ = nullptr;
  Refreshed();
}

void LxScene::BringToFront() {
  // Unselected objects come first and the end of the list is the top, so the selected rise there
  // in their own order: [A*,B,C*,D] becomes [B,D,A*,C*].
  std::stable_partition(objs.begin(), objs.end(), [](const auto& o) { return !o->selected; });
  Refreshed();
}

void LxScene::SendToBack() {
  std::stable_partition(objs.begin(), objs.end(), [](const auto& o) { return o->selected != 0; });
  Refreshed();
}

void LxScene::MoveForward() {
  // Walking down from the top lets a block move up by one as a whole: [A*,B*,C] gives [A*,C,B*] at
  // i=1, then [C,A*,B*] at i=0.
  for (int i = static_cast<int>(objs.size()) - 2; i >= 0; i--)
    if (objs[i]->selected && !objs[i + 1]->selected) std::swap(objs[i], objs[i + 1]);
  Refreshed();
}

void LxScene::MoveBackward() {
  // The same walk from the bottom up: [A,B*,C*] becomes [B*,A,C*], then [B*,C*,A].
  for (size_t i = 1; i < objs.size(); i++)
    if (objs[i]->selected && !objs[i - 1]->selected) std::swap(objs[i], objs[i - 1]);
  Refreshed();
}

bool LxScene::CanBringToFront() const {
  if (objs.size() < 2) return false;
  // The selected run already on top cannot rise; any selected object below it can. For example
  // [A*,B,C*] gives top 2, and A* makes the answer true.
  size_t top = objs.size();
  while (top > 0 && objs[top - 1]->selected) top--;
  for (size_t i = 0; i < top; i++)
    if (objs[i]->selected) return true;
  return false;
}

bool LxScene::CanSendToBack() const {
  if (objs.size() < 2) return false;
  // The mirror of CanBringToFront: a selected object above the selected run at the bottom can
  // still sink.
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
  // At most two passes: an object smaller than 256 pixels at scale 1 is measured again at f =
  // 256/size, so an item of size 1 is measured at 256 and then divided back.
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
  // Drops the rect and state left at the measuring scale.
  o.Invalidate();
}

void LxScene::ReplaceWithLibraryItem(const LxObj& item) {
  PushUndo();
  Refreshed();
  for (size_t i = 0; i < objs.size(); i++) {
    if (!objs[i]->selected) continue;
    // One checkpoint for each replaced object, giving one undo step per object.
    PushUndo();
    LxObj* P = objs[i].get();
    std::unique_ptr<LxObj> N = ObjFactory::Copy(item);
    if (!N) continue;
    N->SetSel(1);
    int base = -1;
    LxGroup* clipGroup = nullptr;
    // When P keeps a clip base, the item replaces that child inside P instead of P itself; an item
    // that is a group is merged into one shape first and is skipped if the merge yields nothing.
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
    // The size ratio, for example an old size of 200 over an item of size 1 gives k = 200; a
    // zero-size item keeps k = 1.
    const float k = nsize > 0 ? psize / nsize : 1.0f;
    // The matrix is built from a shift of the item's centre to the origin, a scale by k, and a
    // shift to P's centre.
    N->Transform(Matrix4::Translation(-ncx, -ncy) * Matrix4::Scaling(k, k) * Matrix4::Translation(pcx, pcy));
    N->Invalidate();
    if (clipGroup) {
      N->blend = Blend::kOverlay;
      clipGroup->objs[static_cast<size_t>(base)] = std::move(N);
      clipGroup->Invalidate();
    } else {
      objs[i] = std::move(N);
    }
  }
  // The focused text may have been among the replaced objects.
  focus_ = nullptr;
  Refreshed();
}
