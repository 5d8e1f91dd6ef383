// The layers list's edits of the document: finding an object's place in the tree,
// hiding, locking and moving objects between groups.
#include "scene/LxScene.h"

#include <algorithm>

namespace {

// The group in the tree below g that holds obj, with obj's index; null when none does.
LxGroup* FindParent(LxGroup& g, const LxObj* obj, size_t& index) {
  for (size_t i = 0; i < g.objs.size(); i++) {
    LxObj* c = g.objs[i].get();
    if (c == obj) {
      index = i;
      return &g;
    }
    if (auto* sub = dynamic_cast<LxGroup*>(c))
      if (LxGroup* p = FindParent(*sub, obj, index)) return p;
  }
  return nullptr;
}

bool Contains(const LxObj& outer, const LxObj* inner) {
  if (&outer == inner) return true;
  if (auto* g = dynamic_cast<const LxGroup*>(&outer))
    for (const auto& c : g->objs)
      if (Contains(*c, inner)) return true;
  return false;
}

}  // namespace

LxGroup* LxScene::ParentOf(const LxObj* obj, size_t* index) {
  size_t i = 0;
  LxGroup* p = obj ? FindParent(*this, obj, i) : nullptr;
  if (p && index) *index = i;
  return p;
}

LxObj* LxScene::TopLevelOf(const LxObj* obj) {
  for (auto& o : objs)
    if (Contains(*o, obj)) return o.get();
  return nullptr;
}

bool LxScene::MoveObject(LxObj* obj, LxGroup* into, size_t index) {
  size_t from = 0;
  LxGroup* parent = ParentOf(obj, &from);
  if (!parent || !into || Contains(*obj, into)) return false;
  if (into != this && !ParentOf(into)) return false;
  if (parent == into && index > from) index--;
  std::unique_ptr<LxObj> moved = std::move(parent->objs[from]);
  parent->objs.erase(parent->objs.begin() + static_cast<std::ptrdiff_t>(from));
  index = std::min(index, into->objs.size());
  into->objs.insert(into->objs.begin() + static_cast<std::ptrdiff_t>(index), std::move(moved));
  // A group the move left without children has nothing left to show.
  if (parent != this && parent->objs.empty()) {
    size_t at = 0;
    if (LxGroup* grand = ParentOf(parent, &at)) grand->objs.erase(grand->objs.begin() + static_cast<std::ptrdiff_t>(at));
  }
  SelectObject(TopLevelOf(obj));
  Invalidate();
  return true;
}

void LxScene::SetHidden(LxObj* obj, bool on) {
  if (!obj) return;
  obj->hidden = on;
  obj->Invalidate();
  // What cannot be seen is not edited by mistake.
  if (on && TopLevelOf(obj) == obj && obj->selected) {
    obj->SetSel(0);
    selected = CountSelected() > 0 ? 1 : 0;
    if (GetFocusText() == nullptr && selected) FocusNext(true);
  }
  Invalidate();
}

void LxScene::SetLocked(LxObj* obj, bool on) {
  if (!obj) return;
  obj->locked = on;
}
