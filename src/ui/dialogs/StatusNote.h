// StatusNote: a small modeless window without buttons that says what the program is
// busy with ("Printing...", the fonts loading at start-up, the font being tried): one
// centred line over its owner, or the item of a layout of its own. It is drawn at
// once, and so is each change, since the work that follows keeps every message
// waiting.
#pragma once

#include <string>

#include "ui/dialogs/Dialog.h"

namespace ui {

class StatusNote : public Dialog {
 public:
  static constexpr int kTextId = 1000;
  // One centred line (item kTextId).
  StatusNote(const std::string& caption, const std::string& text);
  static DlgTemplate Layout(const std::string& caption, const std::string& text);
  // Laid out by t; item text_id says what is going on.
  StatusNote(DlgTemplate t, int text_id);
  // Shows the window over owner at once.
  bool Open(plat::Window* owner);
  // Says text instead, at once.
  void Say(const std::string& text);

 private:
  int text_id_;
};

}  // namespace ui
