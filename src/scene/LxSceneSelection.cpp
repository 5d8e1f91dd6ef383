// The document's selection: by clicks (cycling through stacked objects), by bands and
// all at once; hit tests; the focused text among the selected ones.
#include "scene/LxScene.h"

#include <algorithm>

#include "frame/CallTrace.h"
#include "scene/LxText.h"

// Everything is cleared first, so only obj ends up selected; a null obj leaves nothing selected.
void LxScene::SelectObject(const LxObj* obj) {
  SelectAll(0);
  SelectOnly(obj);
  selected = obj ? 1 : 0;
}

// Only top-level objects found in list are marked, though selected is set whenever list is
// non-empty.
void LxScene::SelectObjects(const std::vector<const LxObj*>& list) {
  SelectAll(0);
  for (const auto& o : objs)
    if (std::find(list.begin(), list.end(), o.get()) != list.end()) o->SetSel(1);
  selected = list.empty() ? 0 : 1;
  if (selected) FocusNext(true);
}

// With flag 0, everything is cleared and the focus dropped. With flag 1, every pickable top-level
// object is marked; a current focus is kept, and otherwise the next text is taken.
void LxScene::SelectAll(int flag) {
  SetSel(0);
  selected = 0;
  // Hidden and locked objects stay out of "everything".
  if (flag)
    for (auto& o : objs)
      if (o->Pickable()) {
        o->SetSel(1);
        selected = 1;
      }
  if (!flag)
    focus_ = nullptr;
  else if (!focus_)
    FocusNext(true);
  if (on_selection) on_selection();
}

bool LxScene::ClickSelect(IPoint p, bool add, int& clickc) {
  Refreshed();
  if (!add) {
    SetSel(0);
    selected = 0;
    focus_ = nullptr;
  }
  // clickc counts from the top of the stack between clicks. With 3 objects and clickc 0, the
  // topmost (n 2) is tried first; picking it sets clickc to 1, so the next click at the same point
  // starts one below and cycles through stacked objects.
  const int no = static_cast<int>(objs.size());
  // A count left over from a larger stack restarts at the top.
  if (clickc >= no) clickc = 0;
  bool found = false;
  for (int k = 0; k < no; k++) {
    const int c = (clickc + k) % no;
    const int n = no - 1 - c;
    if (!CHECKED_T("(n<no)&&(n>=0)", n < no && n >= 0)) continue;
    LxObj* o = objs[n].get();
    const IRect r = o->GetRect(true).Moved(zpos.x, zpos.y);
    if (!o->selected && o->Pickable() && p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom) {
      o->SetSel(1);
      selected = 1;
      clickc = c + 1;
      found = true;
      break;
    }
  }
  // A click on nothing, with nothing selected, restarts the cycle.
  if (!found && !selected) clickc = 0;
  if (!GetFocusText()) FocusNext(true);
  if (on_selection) on_selection();
  return selected != 0;
}

// The rectangles are half-open, so boxes that only touch do not meet: a.right 10 against b.left 10
// fails 10 < 10.
static bool Meets(const IRect& a, const IRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Adds to the current selection rather than replacing it.
bool LxScene::SelectInRect(const IRect& rect) {
  Refreshed();
  focus_ = nullptr;
  for (auto& o : objs)
    if (o->Pickable() && Meets(o->GetRect(true).Moved(zpos.x, zpos.y), rect)) {
      o->SetSel(1);
      selected = 1;
    }
  FocusNext(true);
  if (on_selection) on_selection();
  return selected != 0;
}

static bool Contains(const IRect& r, IPoint p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

// Appends in stacking order, bottom first, without clearing list.
void LxScene::HitTest(IPoint p, std::vector<LxObj*>& list) {
  for (auto& o : objs)
    if (o->Pickable() && Contains(o->GetRect(true).Moved(zpos.x, zpos.y), p)) list.push_back(o.get());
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
  // focus_ is kept only while FindSelText still gives it back, so callers go through here rather
  // than reading focus_ directly.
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

// The nearest selected text strictly below (down) or above the focused one's centre wins,
// including texts inside groups. If none is left, the wrapping pass starts from the far end: with
// centres 10, 40 and 70 and focus at 40, down goes to 70, then from 70 to 10.
void LxScene::FocusNext(bool down) {
  std::vector<LxText*> texts;
  for (auto& c : objs) SelectedTexts(*c, texts);
  LxText* cur = GetFocusText();
  // The wrapping pass starts beyond every text, so it may find the current focus
  // again: a focused text that is the only selected one keeps its focus.
  auto pick = [&](float ref, const LxText* skip) -> LxText* {
    LxText* best = nullptr;
    float bestd = 0;
    for (LxText* t : texts) {
      if (t == skip) continue;
      const float d = down ? CentreY(*t) - ref : ref - CentreY(*t);
      if (d > 0 && (!best || d < bestd)) {
        best = t;
        bestd = d;
      }
    }
    return best;
  };
  LxText* found = pick(cur ? CentreY(*cur) : -214748364.0f, cur);
  if (!found) found = pick(down ? -214748364.0f : 214748364.0f, nullptr);
  focus_ = found;
  if (found) found->CaretToEnd();
}
