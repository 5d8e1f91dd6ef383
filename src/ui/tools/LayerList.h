// LayerList: the layers window's list of the design's objects as a tree, the topmost
// object first and each group's children indented below it. A row shows a visibility
// toggle (the eye), a lock toggle (top-level objects, the only ones the canvas picks),
// the kind's icon and the name. A click selects the row's top-level object (Ctrl adds
// or removes it), a drag moves the object above or below another row or, dropped on
// the lower half of a group's row, into that group on top; a double click renames.
//
// Rows are made from the document whenever they are needed (to draw, for each mouse
// event), so the list never holds an object the document has since replaced. Objects
// are passed on by their path in the tree (Path), which the receiver resolves again.
#pragma once

#include <functional>
#include <vector>

#include "ui/controls/drawn/BaseButton.h"

class LxGroup;
class LxObj;
class LxScene;

namespace ui {

class LayerList : public BaseButton {
 public:
  // Indices from the document's list down to the object, outermost first.
  using Path = std::vector<size_t>;
  struct Row {
    LxObj* obj = nullptr;
    LxGroup* parent = nullptr;
    Path path;
    int depth = 0;
  };
  // Where a dragged object would go: into the group at `into` before its child at
  // `index` (see LxScene::MoveObject); `marker` is the client y of the insertion line
  // (-1 with `onto` the row of a group it goes into).
  struct Drop {
    bool valid = false;
    Path into;
    size_t index = 0;
    int marker = -1;
    int onto = -1;
  };
  enum class Part { kNone, kEye, kLock, kName };

  static constexpr uint32_t kBack = RGB_MAKE(248, 249, 251);
  static constexpr uint32_t kSelected = RGB_MAKE(204, 224, 244);
  static constexpr uint32_t kMarker = RGB_MAKE(40, 110, 200);

  int offset = 0;  // the scroll position, <= 0
  // What the window does with a row's object (paths are resolved by the receiver).
  std::function<void(const Path&, bool add)> on_select;
  std::function<void(const Path&)> on_toggle_hidden, on_toggle_locked, on_rename;
  std::function<void(const Path& obj, const Path& into, size_t index)> on_move;

  ~LayerList() override { Destroy(); }
  void SetDocument(LxScene* doc) { doc_ = doc; }
  static int RowHeight();
  // The document's rows, top to bottom.
  std::vector<Row> Rows() const;
  // The row at a client y (scrolled), -1 none.
  int RowAt(int y) const;
  // The part of a row at a client x.
  Part PartAt(int x, const Row& row) const;
  // Where the object of row `from` would go when dropped at client y.
  Drop DropAt(int from, int y) const;
  // The object at a path of the document, null when there is none.
  static LxObj* Resolve(LxScene& doc, const Path& path);

 protected:
  void Draw(SImage& dc, const IRect& r) override;
  int OnPress(unsigned flags, int x, int y) override;
  int OnMove(unsigned flags, int x, int y) override;
  int OnRelease(unsigned flags, int x, int y) override;
  int OnDoubleClick(unsigned flags, int x, int y) override;
  int OnLeave() override;

 private:
  void DrawRow(SImage& dc, const Row& row, int y, bool selected) const;
  LxScene* doc_ = nullptr;
  int press_row_ = -1;      // the row pressed, while the button is held
  IPoint press_at_;
  bool dragging_ = false;
  Drop drop_;
  int hovered_ = -1;
};

}  // namespace ui
