// MsgBox: the program's message box: an icon we draw (none, information, warning,
// error, question), the text wrapped to a comfortable width, and a row of buttons
// (OK; OK and Cancel; Yes and No; Yes, No and Cancel), the first one the default.
// The answer is the number of the button chosen (plat::answer codes).
#pragma once

#include <string>

#include "platform/api/Services.h"
#include "ui/dialogs/Dialog.h"

namespace ui {

enum class MsgIcon { kNone, kInformation, kWarning, kError, kQuestion };

class MsgBox : public Dialog {
 public:
  static constexpr int kTextId = 0xFFFF;
  // An empty caption shows the program's name.
  MsgBox(const std::string& text, const std::string& caption, plat::Buttons buttons, MsgIcon icon);

  MsgIcon Icon() const { return icon_; }
  // The icon's rectangle in the window (empty without an icon).
  IRect IconRect() const;

  // Shows a message box modally over owner (the main window when null) and returns
  // the answer. When it cannot be shown, the answer that changes nothing: OK for OK
  // alone, No for Yes and No, else Cancel.
  static int Show(plat::Window* owner, const std::string& text, const std::string& caption,
                  plat::Buttons buttons, MsgIcon icon);
  // The icon a message box takes when its caller names none: a question for the
  // sets that ask (OK and Cancel, Yes and No), information for OK alone.
  static MsgIcon DefaultIcon(plat::Buttons buttons);
  // Makes the window system show its message boxes as ours.
  static void InstallHook();

 protected:
  void OnCommand(int id, int code) override;
  void PaintClient(SImage& img, const IRect& client) override;

 private:
  MsgIcon icon_;
};

}  // namespace ui
