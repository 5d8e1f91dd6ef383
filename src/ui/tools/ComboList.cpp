/*
 * Keeps the names in the ComboEdit and lays a square arrow button at each end. Arrow presses and
 * menu choices all go through Step and Choose, which post the change to the parent.
 */
#include "ui/tools/ComboList.h"

#include "frame/CallTrace.h"
#include "ui/controls/menu/SMenu.h"

namespace ui {

using namespace plat;

ComboList::ComboList() = default;

ComboList::~ComboList() {
  // The menu is released before the window it was created over is destroyed.
  menu.reset();
  Destroy();
}

bool ComboList::Create(Window* parent, const IRect& r, int id) { return CreateChild(parent, r, id); }

bool ComboList::OnCreate() {
  const IRect none{0, 0, 0, 0};
  if (!prev.Create(this, none, kPrevId, 3) || !next.Create(this, none, kNextId, 4) || !edit.Create(this, none, kEditId))
    return false;
  prev.autorepeat = 0;
  next.autorepeat = 0;
  edit.open_menu = [this](ComboEdit&) { OpenMenu(); };
  Layout();
  return true;
}

void ComboList::Layout() {
  const int w = Width(), h = Height();
  prev.Move(IRect{0, 0, h, h});
  // The arrows are h × h squares. max(h, w - h) keeps the edit from turning inside out when w <
  // 2h: w = 30 and h = 20 give an empty edit at x 20.
  next.Move(IRect{std::max(h, w - h), 0, w, h});
  edit.Move(IRect{h, 0, std::max(h, w - h), h});
}

void ComboList::OnSize(int, int) {
  if (edit.Exists()) Layout();
}

void ComboList::SetEntries(std::vector<std::string> names, int current) { edit.SetEntries(std::move(names), current); }

void ComboList::Choose(int n) {
  if (n < 0 || n >= Count()) return;
  // The list is passed back as it is, with n as its current entry.
  edit.SetEntries(edit.Entries(), n);
  edit.RedrawNow();
  PostParent(msg::kUListChange);
}

void ComboList::Step(int d) {
  const int n = Count();
  if (n <= 0) return;
  // Adding n before the second modulo wraps negative values: current 0, d -1 and n 5 give (-1 + 5)
  // % 5 = 4, the last entry.
  Choose(((Current() + d) % n + n) % n);
}

void ComboList::OpenMenu() {
  // An open menu is closed before a new one replaces it. At most SMenu::kMaxItems entries are
  // listed, and the current one is marked with kCurrentIcon.
  if (menu && menu->IsOpen()) menu->Close();
  menu = std::make_unique<SMenu>();
  for (int i = 0; i < Count() && i < SMenu::kMaxItems; i++)
    menu->AddText(i, edit.Entries()[static_cast<size_t>(i)], i == Current() ? ComboEdit::kCurrentIcon : "");
  CHECKED_T("menu->Create(this,&edit)", menu->Create(this, &edit));
}

intptr_t ComboList::OnMessage(const Message& m) {
  if (m.what == msg::kUPress && m.a == kPrevId) Step(-1);
  else if (m.what == msg::kUPress && m.a == kNextId) Step(1);
  else if (m.what == msg::kUMenuItem && menu && m.b == reinterpret_cast<intptr_t>(menu.get())) Choose(static_cast<int>(m.a));
  return 0;
}

}  // namespace ui
