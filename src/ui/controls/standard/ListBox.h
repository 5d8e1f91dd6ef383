// ListBox: a sunken list of text items with one selected, scrolled by the wheel, the
// keys and a scroll bar at the right when the items do not fit. A change of the
// selection by the user tells the parent kSelChange.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/controls/standard/StdControl.h"

namespace ui {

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
  std::string GetValueText() const override { return sel_ >= 0 ? Item(sel_) : std::string(); }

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
