// Selector: a field with a drop button that opens the list of its items in a popup
// window under it (above it when there is no room below). Without free text the field
// shows the chosen item; with free text it is an edit line (control number 1001
// inside the selector) whose typing tells the parent kChanged.
//
// Choosing an item (a click in the list, Enter there, or Up and Down on the closed
// selector) tells the parent kSelChange. Escape or a press elsewhere closes the list
// without a choice.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/controls/standard/EditLine.h"
#include "ui/controls/standard/ListBox.h"
#include "ui/controls/standard/StdControl.h"

namespace ui {

class Selector : public StdControl {
 public:
  static constexpr int kEditId = 1001;
  static constexpr int kVisibleItems = 8;

  // Keys the selector has no use for go here (true: used).
  std::function<bool(const plat::KeyEvent& e)> on_key;
  // The items' pictures, in the list and before the chosen item (without free text).
  ItemMark mark;

  Selector();
  ~Selector() override;
  // Free text before creation.
  void SetFreeText(bool on) { free_text_ = on; }
  bool HasFreeText() const { return free_text_; }

  void AddItem(const std::string& s);
  void SetItems(std::vector<std::string> items);
  int Count() const { return static_cast<int>(items_.size()); }
  const std::string& Item(int i) const { return items_.at(static_cast<size_t>(i)); }
  int FindExact(const std::string& s) const;
  // -1: none (or typed text that is no item). Setting does not notify; with free text
  // the edit line takes the item's text.
  int CurSel() const { return sel_; }
  void SetCurSel(int i);

  // The chosen item's text, or the typed text.
  std::string GetValueText() const override;
  void SetValueText(const std::string& t) override;

  void OpenList();
  void CloseList();
  bool IsOpen() const;
  // The open list (null when closed) and the edit line of free text (null without).
  ListBox* List() const;
  EditLine* Edit() { return free_text_ ? &edit_ : nullptr; }
  IRect ButtonRect() const;

 protected:
  bool OnCreate() override;
  void OnPaint(SImage& img, const IRect& dirty) override;
  bool OnMouse(const plat::MouseEvent& e) override;
  bool OnKey(const plat::KeyEvent& e) override;
  intptr_t OnMessage(const plat::Message& m) override;
  void OnSize(int w, int h) override;

 private:
  class Drop;
  friend class Drop;
  void Choose(int i);
  void UserSelect(int i);

  bool free_text_ = false;
  std::vector<std::string> items_;
  int sel_ = -1;
  EditLine edit_;
  std::unique_ptr<Drop> drop_;
  bool suppress_open_ = false;
};

}  // namespace ui
