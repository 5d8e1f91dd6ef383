// ToolObjects: the "Objects Library" tool window: a category selector, the grid of the
// category's shapes and its scroll bar. A click on a shape goes to the main window as
// U+9 (category, entry). The category is remembered ("Objs"/"cat"; 8 at first, and a
// stored value outside the categories opens the default).
#pragma once

#include "ui/controls/drawn/ViewScroll.h"
#include "ui/tools/BaseToolWnd.h"
#include "ui/tools/ComboList.h"
#include "ui/tools/ObjLibCtrl.h"

namespace ui {

class ToolObjects : public BaseToolWnd {
 public:
  enum : int { IDC_COMBO_LIST1 = 1010, IDC_OBJ_LIB_CTRL = 1011, IDC_SCROLL_BAR1 = 1012 };
  static constexpr int kDefaultCategory = 8;

  ComboList combo;
  ObjLibCtrl libctrl;
  ViewScroll scroll;

  ~ToolObjects() override { Destroy(); }
  bool Create(plat::Window* parent, const IRect& r);
  // The stored category, or the default when it is not one of the library's.
  static int StoredCategory();
  void ShowCategory(int cat);
  void Layout();

 protected:
  bool OnCreate() override;
  void OnSize(int w, int h) override;
  bool OnMouse(const plat::MouseEvent& e) override;
  intptr_t OnToolMessage(const plat::Message& m) override;
};

}  // namespace ui
