#include "ui/styleeditor/StyleDlg.h"

#include "frame/CallTrace.h"
#include "frame/Settings.h"
#include "platform/api/WindowSystem.h"
#include "scene/LxScene.h"
#include "ui/commands/DocEditor.h"
#include "ui/controls/standard/Selector.h"

namespace ui {

using namespace plat;

int StyleDlg::requested = 1;

StyleDlg::StyleDlg(DocEditor* editor, int page)
    : Dialog(Layout()), editor_(editor), doc_(editor ? editor->Doc() : nullptr) {
  if (page != 0) requested = page;
}

StyleDlg::~StyleDlg() {
  // An editor that goes without Finish leaves no live edit behind that names it.
  if (editor_) editor_->EndLive(this, true);
  forms.clear();
  Destroy();
}

DlgTemplate StyleDlg::Layout() {
  DlgTemplate t;
  t.caption = "Shape & Text Styles";
  t.w = 146;
  t.h = 185;
  t.items = {
      {Ctl::kLabel, 1316, "Styles:", 7, 9, 28, 8},
      {Ctl::kSelector, IDC_PAGES, "", 38, 7, 100, 12},
      {Ctl::kLabel, IDC_AREA, "", 7, 23, 131, 128, dlg::kHidden},
      {Ctl::kButton, IDC_CLOSE, "Close", 34, 160, 50, 14},
      {Ctl::kButton, IDC_CANCEL, "Cancel", 88, 160, 50, 14},
  };
  return t;
}

bool StyleDlg::Open(Window* owner) { return CHECKED_T("Create(StyleDlg::IDD,pParent)", CreateModeless(owner)); }

bool StyleDlg::OnInitDialog() {
  auto* list = ItemAs<Selector>(IDC_PAGES);
  const IRect area = Item(IDC_AREA)->Rect();
  std::vector<std::string> names;
  int chosen = -1;
  for (int id : kFormOrder) {
    if (!doc_ || doc_->EnableState(id) < 0) continue;
    auto form = std::make_unique<StylePage>(doc_, id);
    if (!CHECKED_T("form->Create(this)", form->Create(this, area))) return false;
    if (id == requested) chosen = static_cast<int>(names.size());
    names.push_back(StylePage::PageName(id));
    forms.push_back(std::move(form));
  }
  list->SetItems(names);
  if (chosen < 0) {
    chosen = 0;
    requested = 1;
  }
  if (!forms.empty()) {
    list->SetCurSel(chosen);
    ShowPage(forms[static_cast<size_t>(chosen)]->PageId());
  }
  // Where the user left it, unless that is off the screen.
  const ScreenInfo s = WindowSystem::Get() ? WindowSystem::Get()->Screen() : ScreenInfo{};
  const int cx = Settings::GetInt("StyleDlg", "Cx", 0), cy = Settings::GetInt("StyleDlg", "Cy", 0);
  int x = cx - Width() / 2, y = cy - Height() / 2;
  if (x < 30 || y < 30 || x > s.width - 100 || y > s.height - 100) {
    x = s.width * 3 / 4 - Width() / 2;
    y = s.height / 3 - Height() / 2;
  }
  if (Window* main = WindowSystem::Get() ? WindowSystem::Get()->MainWindow() : nullptr) {
    x = std::clamp(x, 0, std::max(0, main->Width() - Width()));
    y = std::clamp(y, 0, std::max(0, main->Height() - Height()));
  }
  MoveTo(IPoint{x, y});
  // Everything done in the editor is one undo step; Cancel goes back to here.
  if (editor_) editor_->BeginLive(this, [this] { Finish(true); });
  shown_flag_ = true;
  return true;
}

bool StyleDlg::ShowPage(int id) {
  StylePage* form = nullptr;
  for (const auto& f : forms)
    if (f->PageId() == id) form = f.get();
  if (!CHECKED_T("form!=NULL", form != nullptr)) return false;
  if (form == shown) return true;
  form->Move(Item(IDC_AREA)->Rect());
  form->Show(true);
  form->Refresh();
  if (shown) shown->Show(false);
  shown = form;
  requested = id;
  // The list shows the page, also when it was chosen from elsewhere.
  for (size_t i = 0; i < forms.size(); i++)
    if (forms[i].get() == form) ItemAs<Selector>(IDC_PAGES)->SetCurSel(static_cast<int>(i));
  return true;
}

void StyleDlg::OnCommand(int id, int code) {
  if (id == IDC_PAGES && code == notify::kSelChange) {
    const int i = ItemAs<Selector>(IDC_PAGES)->CurSel();
    if (i >= 0 && i < static_cast<int>(forms.size())) ShowPage(forms[static_cast<size_t>(i)]->PageId());
  } else if (id == IDC_CLOSE && code == notify::kClicked) {
    Finish(true);
  } else if (id == IDC_CANCEL && code == notify::kClicked) {
    Finish(false);
  }
}

intptr_t StyleDlg::OnMessage(const Message& m) {
  if (m.what == msg::kCommand && m.a == kIdCancel && m.b == notify::kClicked) {
    Finish(false);
    return 0;
  }
  return Dialog::OnMessage(m);
}

void StyleDlg::OnActivate(bool active, Window* other) {
  Dialog::OnActivate(active, other);
  // Another window of the program (the main window included) or another application
  // became active: the editor closes and keeps the changes. Windows it owns (a colour
  // picker, the gradient editor) keep it open.
  if (!active && shown_flag_ && (!other || !other->IsOwnedBy(this))) Finish(true);
}

void StyleDlg::Finish(bool keep) {
  if (!shown_flag_) return;
  shown_flag_ = false;
  // The changes become one undo step, or the document returns to its state at opening.
  if (editor_) editor_->EndLive(this, keep);
  const IRect r = Rect();
  Settings::Batch batch;
  Settings::WriteInt("StyleDlg", "Cx", (r.left + r.right) / 2);
  Settings::WriteInt("StyleDlg", "Cy", (r.top + r.bottom) / 2);
  CHECKED_T("DestroyWindow()", (Destroy(), true));
}

}  // namespace ui
