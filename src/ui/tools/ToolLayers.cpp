/*
 * Hosts the layers list beside its scroll bar and turns the list's row actions into document
 * changes through the DocEditor. The list's offset mirrors the scroll bar's position after a drag,
 * a wheel turn or Refresh. Selection goes through the editor's Select, while hiding, locking,
 * renaming and moving go through Edit. Each of these resolves the row's path in the document
 * inside the callback.
 */
#include "ui/tools/ToolLayers.h"

#include <algorithm>

#include "frame/CallTrace.h"
#include "scene/LxScene.h"
#include "ui/commands/DocEditor.h"
#include "ui/dialogs/GradName.h"

namespace ui {

using namespace plat;

// editor_ is set first; OnCreate reads it to give the list its document, and the row callbacks use
// it.
bool ToolLayers::Create(Window* parent, const IRect& r, DocEditor* editor) {
  editor_ = editor;
  return CHECKED_T("BaseToolWnd::Create(p,\"Layers\",r,BSZ_ALL,\"layers.png\")",
                   BaseToolWnd::Create(parent, kTitle, r, BSZ_ALL, "layers.png"));
}

bool ToolLayers::OnCreate() {
  if (!BaseToolWnd::OnCreate()) return false;
  const IRect none{0, 0, 0, 0};
  if (!CHECKED_T("list.Create(this,tr1,IDC_LAYER_LIST)", list.Create(this, none, IDC_LAYER_LIST)) ||
      !CHECKED_T("scroll.Create(this,tr2,IDC_SCROLL_BAR1,1)", scroll.Create(this, none, IDC_SCROLL_BAR1, 1)))
    return false;
  Place(&list, IRect{0, 0, -21, -1});
  Place(&scroll, IRect{-21, 0, -1, -1});
  scroll.notify = this;
  list.SetDocument(editor_ ? editor_->Doc() : nullptr);
  list.on_select = [this](const LayerList::Path& p, bool add) { SelectRow(p, add); };
  list.on_toggle_hidden = [this](const LayerList::Path& p) { ToggleHidden(p); };
  list.on_toggle_locked = [this](const LayerList::Path& p) { ToggleLocked(p); };
  list.on_rename = [this](const LayerList::Path& p) {
    LxObj* obj = editor_ && editor_->Doc() ? LayerList::Resolve(*editor_->Doc(), p) : nullptr;
    if (!obj) return;
    if (auto name = GradName::Ask(this, "Rename", "Name:", obj->objname, "Rename")) Rename(p, *name);
  };
  list.on_move = [this](const LayerList::Path& o, const LayerList::Path& into, size_t index) {
    MoveRow(o, into, index);
  };
  Refresh();
  return true;
}

// The range runs from the most negative offset up to 0: 30 rows of 20 pixels in a list 400 high
// give -200. The old offset is clamped into this range and read back, so the list and the bar
// agree.
void ToolLayers::Refresh() {
  if (!list.Exists()) return;
  const int total = static_cast<int>(list.Rows().size()) * LayerList::RowHeight();
  const int lowest = -std::max(0, total - list.Height());
  scroll.SetRange(lowest, 0, LayerList::RowHeight());
  scroll.SetPos(std::clamp(list.offset, lowest, 0));
  list.offset = scroll.Pos();
  list.Invalidate();
}

void ToolLayers::OnSize(int w, int h) {
  BaseToolWnd::OnSize(w, h);
  Refresh();
}

bool ToolLayers::OnMouse(const MouseEvent& e) {
  if (e.kind != MouseKind::kWheel) return false;
  // A wheel step of 120 moves 30 pixels.
  scroll.SetPos(scroll.Pos() + e.wheel / 4);
  list.offset = scroll.Pos();
  list.Invalidate();
  return true;
}

intptr_t ToolLayers::OnToolMessage(const Message& m) {
  if (m.what == msg::kUScroll) {
    list.offset = scroll.Pos();
    list.Invalidate();
  }
  return 0;
}

// With add, the clicked row's top-level object toggles in the selection: an object is chosen when
// exactly one of "it is selected" and "it is the clicked one" holds. With A and B selected, an
// added click on C gives A, B and C, and one on B gives A.
void ToolLayers::SelectRow(const LayerList::Path& path, bool add) {
  if (!editor_) return;
  editor_->Select([&](LxScene& d) {
    LxObj* top = d.TopLevelOf(LayerList::Resolve(d, path));
    if (!top) return;
    if (!add) {
      d.SelectObject(top);
      return;
    }
    std::vector<const LxObj*> chosen;
    for (const auto& o : d.objs)
      if ((o.get() == top) != (o->selected != 0)) chosen.push_back(o.get());
    d.SelectObjects(chosen);
  });
}

void ToolLayers::ToggleHidden(const LayerList::Path& path) {
  if (!editor_) return;
  editor_->Edit([&](LxScene& d) {
    if (LxObj* o = LayerList::Resolve(d, path)) d.SetHidden(o, !o->hidden);
  });
}

void ToolLayers::ToggleLocked(const LayerList::Path& path) {
  if (!editor_) return;
  editor_->Edit([&](LxScene& d) {
    if (LxObj* o = LayerList::Resolve(d, path)) d.SetLocked(o, !o->locked);
  });
}

void ToolLayers::Rename(const LayerList::Path& path, const std::string& name) {
  if (!editor_) return;
  editor_->Edit([&](LxScene& d) {
    if (LxObj* o = LayerList::Resolve(d, path)) o->objname = name;
  });
}

void ToolLayers::MoveRow(const LayerList::Path& obj, const LayerList::Path& into, size_t index) {
  if (!editor_) return;
  editor_->Edit([&](LxScene& d) {
    LxObj* o = LayerList::Resolve(d, obj);
    // An empty target path means the document itself; any other target that does not resolve to a
    // group leaves the object where it is.
    LxGroup* g = into.empty() ? &d : dynamic_cast<LxGroup*>(LayerList::Resolve(d, into));
    if (o && g) d.MoveObject(o, g, index);
  });
}

}  // namespace ui
