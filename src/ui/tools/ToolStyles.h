// ToolStyles: the "Styles Library" tool window: a style selector and the grid of the
// chosen style's colour variants. A click applies the variant to the selected shapes
// and texts (one undo step), or, with none selected, offers it for a new shape or a
// new text. Left/Up and Right/Down step through the styles, the wheel too; Delete
// removes the chosen style (not the first) after asking.
#pragma once

#include <memory>

#include "ui/tools/BaseToolWnd.h"
#include "ui/tools/ComboList.h"
#include "ui/tools/StyleLibCtrl.h"

class LxShape;
class LxScene;

namespace ui {

class DocEditor;

class SMenu;

class ToolStyles : public BaseToolWnd {
 public:
  enum : int { IDC_COMBO_LIST1 = 1010, IDC_STYLE_LIB_CTRL = 1341 };
  enum : int { kNewShape = 1, kNewText = 2, kCancel = 3 };
  static constexpr const char* kRemoveQuestion = "Are you sure you wish to remove this style?";

  ComboList combo;
  StyleLibCtrl stylelib;
  std::unique_ptr<LxShape> held;  // the variant a click took
  std::unique_ptr<SMenu> menu;
  int wheel = 0;

  ToolStyles();
  ~ToolStyles() override;
  // The window over parent at r; the editor of the document its styles go to.
  bool Create(plat::Window* parent, const IRect& r, DocEditor* editor);
  // Fills the selector again and chooses the first style.
  void Reload();
  // A click on the variant in column u, row v.
  bool TakeVariant(int u, int v, IPoint at);
  bool ApplyHeld(int id);

 protected:
  bool OnCreate() override;
  bool OnMouse(const plat::MouseEvent& e) override;
  bool OnKey(const plat::KeyEvent& e) override;
  intptr_t OnToolMessage(const plat::Message& m) override;

 private:
  LxScene* doc_ = nullptr;
  DocEditor* editor_ = nullptr;
};

}  // namespace ui
