// ComboEdit: the text part of a library selector: the current entry's name on a light
// face (lighter while hovered) inside a frame. A press asks its owner's menu to list
// the entries (the current one marked with the icon "160.png"); choosing entry n
// makes it current, repaints and posts kUListChange (U+8) to the parent.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/controls/drawn/BaseButton.h"

namespace ui {

class ComboEdit : public BaseButton {
 public:
  static constexpr uint32_t kHoverFace = RGB_MAKE(246, 246, 251);
  static constexpr uint32_t kFace = RGB_MAKE(236, 236, 241);
  static constexpr uint32_t kFrame = RGB_MAKE(160, 168, 180);
  static constexpr const char* kCurrentIcon = "160.png";

  // Opens the list of entries under the control; it calls Choose with the entry
  // picked. Set by the window that owns the menus.
  std::function<void(ComboEdit& self)> open_menu;

  ~ComboEdit() override { Destroy(); }
  void SetEntries(std::vector<std::string> names, int current);
  const std::vector<std::string>& Entries() const { return entries_; }
  int Current() const { return current_; }
  // Entry n becomes the current one: repaint and U+8 to the parent. An index out of
  // range changes nothing.
  void Choose(int n);

 protected:
  void Draw(SImage& dc, const IRect& r) override;
  int OnPress(unsigned flags, int x, int y) override;
  int OnMove(unsigned flags, int x, int y) override;
  int OnLeave() override { return 1; }

 private:
  std::vector<std::string> entries_;
  int current_ = -1;
  int drawn_hover_ = 0;
};

}  // namespace ui
