// ToolEdit: the edit tool window "Edit Selected Object(s)": six buttons (Scale,
// Rotate, Colors, Compose, Styles, Text), each opening a menu of sliders and commands
// on the selection, and a hint in their place while nothing is selected.
//
// Scale and rotation preview through the document's live offset, colour shifts and
// fonts change the document at once; each menu is one live edit of the document
// editor, one undo step when it closes (none when nothing changed). Any other edit
// first closes the open menu (CloseMenu), so the colours the Colors menu holds always
// belong to the document. The menus' commands (order, group, styles, ...) are the
// program's commands: the main window runs them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frame/HslColor.h"
#include "raster/SImage.h"
#include "ui/commands/Commands.h"
#include "ui/controls/drawn/DlgButton.h"
#include "ui/tools/BaseToolWnd.h"

class LxScene;

namespace ui {

class SMenu;
class FontList;
class DocEditor;

class ToolEdit : public BaseToolWnd {
 public:
  static constexpr int IDC_EDITBTN0 = 1240;
  static constexpr int TOOLEDIT_BUTTONS = 6;
  enum : int { kScale = 0, kRotate = 1, kColors = 2, kCompose = 3, kStyles = 4, kText = 5 };
  // The menus' own items (the others are commands).
  enum : int { kKeepItem = 1, kCloseItem = 1000 };

  DlgButton btn[TOOLEDIT_BUTTONS];
  std::unique_ptr<SMenu> menu;
  int nmenu = -1;
  bool keep = true;          // Scale: keep proportions
  float sx = 1, sy = 1;
  float cx = 0, cy = 0;      // the selection's centre in view pixels
  float rotate = 0, fliph = 0, flipv = 0;
  float dh = 0, ds = 0, dl = 0;
  std::vector<HslColor*> clrs;   // the selection's colours while the Colors menu is open
  std::vector<HslColor> clrs0;   // their values when it opened
  SImage si;
  std::unique_ptr<FontList> fonts;

  ToolEdit();
  ~ToolEdit() override;

  // The window over parent at r (desktop pixels); the editor of the document.
  bool Create(plat::Window* parent, const IRect& r, DocEditor* editor);
  void ShowButtons(bool selected);
  bool ToolMenu(int n);
  // Closes the open menu (its pending scale or rotation becomes one undo step).
  void CloseMenu();

  // The scale factor of a slider position: 0, 50, 100, 150, 200 give 1, 0.5, 1, 2, 10.
  static float ScaleFactor(int x);
  bool Scale(int id, int x);
  bool Rotate(int id, int x);
  bool Colors(int id, int x);
  bool ClickMenu(int id);

 protected:
  bool OnCreate() override;
  void OnPaint(SImage& img, const IRect& dirty) override;
  intptr_t OnToolMessage(const plat::Message& m) override;

 private:
  bool InitMenuScale(SMenu& m);
  bool InitMenuRotate(SMenu& m);
  bool InitMenuColors(SMenu& m);
  bool InitMenuCompose(SMenu& m);
  bool InitMenuStyles(SMenu& m);
  bool InitMenuText(SMenu& m);
  bool ClickMenuScale(int id);
  void TakeCentre();
  void PreviewRotation();
  void MenuClosed();
  bool DrawBackground(int dx, int dy);
  void PostMain(int what, intptr_t a = 0);
  // A live change was made: the document draws again.
  void Previewed();
  CommandState State();
  LxScene* doc_ = nullptr;
  DocEditor* editor_ = nullptr;
  // The menu that the latest press closed: a press on its own button closes it
  // without opening it again.
  int closed_menu_ = -1;
  uint64_t closed_press_ = 0;
};

}  // namespace ui
