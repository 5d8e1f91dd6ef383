// ListBox: a sunken list of text items with one selected, scrolled by the wheel, the
// keys and a scroll bar at the right when the items do not fit. A change of the
// selection by the user tells the parent kSelChange. Each item may have a picture of
// its own before its text (ItemMark).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/controls/standard/StdControl.h"

namespace ui {

// A picture drawn before an item's text, the same width for every item that has one
// (the gradient presets' swatches).
struct ItemMark {
  int width = 0;  // pixels; 0 draws none
  // Draws item's picture into r; false when the item has none.
  std::function<bool(SImage& img, int item, const IRect& r)> draw;
  // Where a mark goes at the left of the text rectangle r (empty when none is drawn).
  IRect Place(const IRect& r) const;
  // Draws item's mark at the left of the text rectangle r; returns where the text
  // starts then (r's left when the item has none).
  int Draw(SImage& img, int item, const IRect& r) const;
};

class ListBox : public StdControl {
 public:
  void AddItem(const std::string& s);
  void SetItems(std::vector<std::string> items);
  void Clear();
  int Count() const { return static_cast<int>(items_.size()); }
  const std::string& Item(int i) const { return items_.at(static_cast<size_t>(i)); }
  int FindExact(const std::string& s) const;
  // -1: none. Setting does not notify.
  int CurSel() const { return sel_; }
  void SetCurSel(int i);
  int TopIndex() const { return top_; }
  void SetTopIndex(int i);
  int ItemHeight() const;
  // Rows that fit; the item under a client point (-1 outside the items).
  int Rows() const;
  int ItemAt(IPoint p) const;
  // Where item i's mark is drawn while it shows (client pixels).
  IRect MarkRect(int i) const;
  std::string GetValueText() const override { return sel_ >= 0 ? Item(sel_) : std::string(); }
  ItemMark mark;

  // For the selector's drop-down: called when an item is released on or Enter is
  // pressed (chosen) and when Escape is pressed (cancelled).
  std::function<void(int)> on_choose;
  std::function<void()> on_cancel;

 protected:
  void OnPaint(SImage& img, const IRect& dirty) override;
  bool OnMouse(const plat::MouseEvent& e) override;
  bool OnKey(const plat::KeyEvent& e) override;

 private:
  bool HasBar() const;
  IRect BarRect() const;
  // The rectangle of item i's text (with its mark) for the item drawn at row top y.
  IRect TextRect(int y) const;
  IRect ThumbRect() const;
  void UserSelect(int i);
  void Reveal(int i);

  std::vector<std::string> items_;
  int sel_ = -1;
  int top_ = 0;
  int drag_ = 0;  // 0 none, 1 selecting, 2 dragging the thumb
  int grab_y_ = 0, grab_top_ = 0;
};

}  // namespace ui
