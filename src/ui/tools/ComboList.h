// ComboList: a library selector: the current entry's name (a ComboEdit, whose press
// lists every entry in a menu) between a left and a right arrow that step through the
// entries with wrap-around. Every change posts U+8 (kUListChange) to the parent.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/api/Window.h"
#include "ui/controls/drawn/ArrBtn.h"
#include "ui/controls/drawn/ComboEdit.h"

namespace ui {

class SMenu;

class ComboList : public plat::Window {
 public:
  enum : int { kEditId = 1, kPrevId = 2, kNextId = 3 };

  ComboEdit edit;
  ArrBtn prev, next;
  std::unique_ptr<SMenu> menu;

  ComboList();
  ~ComboList() override;
  bool Create(plat::Window* parent, const IRect& r, int id);
  void SetEntries(std::vector<std::string> names, int current);
  int Current() const { return edit.Current(); }
  int Count() const { return static_cast<int>(edit.Entries().size()); }
  // Steps by d entries with wrap-around and tells the parent.
  void Step(int d);
  // Makes entry n current and tells the parent.
  void Choose(int n);

 protected:
  bool OnCreate() override;
  void OnSize(int w, int h) override;
  intptr_t OnMessage(const plat::Message& m) override;

 private:
  void Layout();
  void OpenMenu();
};

}  // namespace ui
