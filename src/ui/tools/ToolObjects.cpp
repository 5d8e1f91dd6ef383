/*
 * Builds the objects library window from a category selector, the library grid and a scroll bar,
 * all created in OnCreate. Choosing a category redraws the grid through ShowCategory and Layout
 * and stores the choice in the settings. Scroll bar moves and wheel turns both copy the scroll
 * position into the grid's offset. Clicks in the grid go to the owner window unchanged.
 */
#include "ui/tools/ToolObjects.h"

#include <algorithm>

#include "frame/CallTrace.h"
#include "frame/Settings.h"
#include "frame/StBase.h"
#include "library/Libraries.h"

namespace ui {

using namespace plat;

bool ToolObjects::Create(Window* parent, const IRect& r) {
  return CHECKED_T("BaseToolWnd::Create(p,\"Objects Library\",r,BSZ_ALL,\"application_view_gallery.png\")",
                   BaseToolWnd::Create(parent, "Objects Library", r, BSZ_ALL, "application_view_gallery.png"));
}

int ToolObjects::StoredCategory() {
  const int n = Libraries::slib.CountCats();
  int cat = Settings::GetInt("Objs", "cat", kDefaultCategory);
  // A stored category that the library does not have opens the first.
  if (cat < 0 || cat >= n) cat = 0;
  return cat;
}

bool ToolObjects::OnCreate() {
  if (!BaseToolWnd::OnCreate()) return false;
  const int a = 5 + static_cast<int>(20 * StBase::ui_scale);
  const IRect none{0, 0, 0, 0};
  // The controls start with an empty rectangle; the Place calls that follow give them their
  // positions.
  if (!CHECKED_T("combo.Create(this,tr1,IDC_COMBO_LIST1,1)", combo.Create(this, none, IDC_COMBO_LIST1)) ||
      !CHECKED_T("libctrl.Create(this,tr2,IDC_OBJ_LIB_CTRL)", libctrl.Create(this, none, IDC_OBJ_LIB_CTRL)) ||
      !CHECKED_T("scroll.Create(this,tr3,IDC_SCROLL_BAR1,1)", scroll.Create(this, none, IDC_SCROLL_BAR1, 1)))
    return false;
  Place(&combo, IRect{0, 0, -1, a});
  Place(&libctrl, IRect{0, a, -21, -1});
  Place(&scroll, IRect{-21, a, -1, -1});
  scroll.notify = this;
  std::vector<std::string> names;
  for (int i = 0; i < Libraries::slib.CountCats(); i++) names.push_back(Libraries::slib.CatName(i));
  // StoredCategory has already replaced an out-of-range value, so the selector and the grid start
  // on a category that exists.
  const int cat = StoredCategory();
  combo.SetEntries(names, cat);
  ShowCategory(cat);
  return true;
}

void ToolObjects::ShowCategory(int cat) {
  libctrl.SetCategory(cat);
  Layout();
}

void ToolObjects::Layout() {
  if (!libctrl.Exists()) return;
  const int c = ObjLibCtrl::Cell();
  const int total = libctrl.Rows() * c;
  scroll.SetPos(0);
  // The range runs from minus the hidden height up to 0. For example, 10 rows of 80-pixel cells in
  // a 500-pixel grid give -300..0; a grid taller than its rows gets 0..0.
  scroll.SetRange(-std::max(0, total - libctrl.Height()), 0, c);
  // Every relayout returns the bar and the grid offset to the top.
  scroll.SetPos(0);
  libctrl.offset = 0;
  libctrl.Invalidate();
}

void ToolObjects::OnSize(int w, int h) {
  BaseToolWnd::OnSize(w, h);
  Layout();
}

bool ToolObjects::OnMouse(const MouseEvent& e) {
  if (e.kind != MouseKind::kWheel) return false;
  // A notch of 120 scrolls by 30 pixels.
  scroll.SetPos(scroll.Pos() + e.wheel / 4);
  // The offset reads the position back from the bar instead of adding the step itself.
  libctrl.offset = scroll.Pos();
  libctrl.Invalidate();
  return true;
}

intptr_t ToolObjects::OnToolMessage(const Message& m) {
  switch (m.what) {
    case msg::kUListChange: {
      const int cat = combo.Current();
      ShowCategory(cat);
      // The category is shown first, then written, so it is reopened next time.
      Settings::WriteInt("Objs", "cat", cat);
      return 0;
    }
    case msg::kUScroll:
      libctrl.offset = scroll.Pos();
      libctrl.Invalidate();
      return 0;
    case msg::kULibClick:
      // The click's a and b are passed on as they came; without an owner the click is dropped.
      if (Owner()) Owner()->Post(msg::kULibClick, m.a, m.b);
      return 0;
    default:
      return 0;
  }
}

}  // namespace ui
