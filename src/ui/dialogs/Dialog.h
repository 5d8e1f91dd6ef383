// Dialog: a dialog window built from a table of controls.
//
// A table entry names the control kind, its number, its text, its rectangle in dialog
// units and option flags; the table's order is the tab order. Dialog units follow
// the classic 8-point dialog font, whose average character is 6 x 13 pixels at 96
// DPI: one unit is a quarter of that width horizontally (1.5 pixels) and an eighth of
// that height vertically (1.625 pixels), times the UI scale. Each edge of a control
// is converted on its own (round half away from zero of x * 1.5 * s and
// y * 1.625 * s), so controls that touch in units touch in pixels.
//
// The dialog lives inside the main window and draws its own frame and caption bar;
// dragging the caption moves it. Dialogs with a Cancel button (number 2) have a close
// box that acts like it. Enter presses the push button that has the focus, else the OK
// button (number 1; without one, the default push button); Escape acts as Cancel
// (number 2); Tab and Shift+Tab move the focus in table order.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/api/Window.h"
#include "ui/controls/standard/StdControl.h"

namespace ui {

enum class Ctl {
  kButton,      // PushButton
  kDefButton,   // PushButton, the default one (Enter)
  kCheckBox,
  kRadio,       // RadioButton
  kEdit,        // EditLine
  kLabel,
  kGroup,       // GroupFrame
  kList,        // ListBox
  kSelector,
  kTrackBar,
  kProgress,    // ProgressBar
  kLink,        // LinkLabel
};

namespace dlg {
enum : unsigned {
  kNoTab = 1,        // not a tab stop (buttons, boxes, fields, lists and sliders are)
  kGroupStart = 2,   // a radio button that starts a new group
  kMultiLine = 4,    // edit
  kReadOnly = 8,     // edit
  kNumber = 16,      // edit: digits only
  kFreeText = 32,    // selector with an edit line
  kDisabled = 64,
  kHidden = 128,
  kCenter = 256,     // label text centred
  kRight = 512,      // label text at the right
};
}  // namespace dlg

struct DlgItem {
  Ctl kind;
  int id;
  std::string text;
  int x, y, w, h;  // dialog units, from the client area's top-left corner
  unsigned flags = 0;
};

struct DlgTemplate {
  std::string caption;
  int w = 0, h = 0;  // client size in dialog units
  std::vector<DlgItem> items;
};

class Dialog : public plat::Window {
 public:
  explicit Dialog(DlgTemplate t);
  ~Dialog() override;

  // --- dialog units ---
  static int DluX(int x);
  static int DluY(int y);
  // A rectangle of dialog units in client pixels (the client's top-left is 0, 0).
  static IRect DluRect(int x, int y, int w, int h);
  // The frame around the client area: border width and caption bar height.
  static int Border();
  static int CaptionHeight();
  // Where the client area begins in the window, and the window size for a client size.
  static IPoint ClientOrigin();
  static IPoint WindowSize(int client_w, int client_h);
  // A control's rectangle in the dialog window (as Rect() of the control reports it).
  IRect ItemRect(const DlgItem& it) const;

  // --- life ---
  // Runs the dialog modally, centred over owner (the main window when null); returns
  // the code it ended with (kIdOk, kIdCancel, ...), -1 when it could not be shown.
  int DoModal(plat::Window* owner = nullptr);
  // Shows the dialog without a modal loop, centred over owner.
  bool CreateModeless(plat::Window* owner = nullptr);

  // --- controls by number ---
  // The controls keep their values after the dialog has ended (an edit line its text,
  // a check box its state) until the dialog is created again.
  StdControl* Item(int id) const;
  template <class T>
  T* ItemAs(int id) const {
    return dynamic_cast<T*>(Item(id));
  }
  std::string GetItemText(int id) const;
  void SetItemText(int id, const std::string& t);
  // The text as an integer; ok false (and 0) when it is not one.
  int GetItemInt(int id, bool* ok = nullptr) const;
  void SetItemInt(int id, int v);
  void CheckItem(int id, bool on);
  bool IsChecked(int id) const;
  void EnableItem(int id, bool on);
  void ShowItem(int id, bool on);
  const DlgTemplate& Template() const { return tpl_; }
  const std::string& Caption() const { return tpl_.caption; }
  IRect CaptionRect() const;
  IRect CloseBoxRect() const;

 protected:
  // After the controls exist; false refuses the dialog.
  virtual bool OnInitDialog() { return true; }
  virtual void OnOK() { EndDialog(plat::kIdOk); }
  virtual void OnCancel() { EndDialog(plat::kIdCancel); }
  // Notifications of the other controls.
  virtual void OnCommand(int id, int code) {
    (void)id;
    (void)code;
  }
  // Paints inside the client area after the face is filled (icons and the like).
  virtual void PaintClient(SImage& img, const IRect& client) {
    (void)img;
    (void)client;
  }

  bool OnCreate() override;
  void OnPaint(SImage& img, const IRect& dirty) override;
  bool OnMouse(const plat::MouseEvent& e) override;
  intptr_t OnMessage(const plat::Message& m) override;
  void OnActivate(bool active, plat::Window* other) override;
  void OnClose() override;

 private:
  bool Make(plat::Window* owner, bool visible);
  void FocusFirst();
  void Press(int id);

  DlgTemplate tpl_;
  std::vector<std::unique_ptr<StdControl>> controls_;
  bool dragging_ = false;
  IPoint grab_;
};

}  // namespace ui
