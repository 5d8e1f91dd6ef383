// ToolLayers: the "Layers" tool window: the design's objects as a tree (LayerList)
// with its scroll bar. Every change it makes (visibility, lock, name, place in the
// tree) is one edit of the document; a click changes the selection only.
#pragma once

#include "ui/controls/drawn/ViewScroll.h"
#include "ui/tools/BaseToolWnd.h"
#include "ui/tools/LayerList.h"

namespace ui {

class DocEditor;

class ToolLayers : public BaseToolWnd {
 public:
  enum : int { IDC_LAYER_LIST = 1020, IDC_SCROLL_BAR1 = 1021 };
  static constexpr const char* kTitle = "Layers";

  LayerList list;
  ViewScroll scroll;

  ~ToolLayers() override { Destroy(); }
  // The window over parent at r; the editor of the document it lists.
  bool Create(plat::Window* parent, const IRect& r, DocEditor* editor);
  // The document changed: the rows and the scroll range follow.
  void Refresh();

  // The actions of the list, by the objects' paths (public for the tests).
  void SelectRow(const LayerList::Path& path, bool add);
  void ToggleHidden(const LayerList::Path& path);
  void ToggleLocked(const LayerList::Path& path);
  void Rename(const LayerList::Path& path, const std::string& name);
  void MoveRow(const LayerList::Path& obj, const LayerList::Path& into, size_t index);

 protected:
  bool OnCreate() override;
  void OnSize(int w, int h) override;
  bool OnMouse(const plat::MouseEvent& e) override;
  intptr_t OnToolMessage(const plat::Message& m) override;

 private:
  DocEditor* editor_ = nullptr;
};

}  // namespace ui
