/*
 * Implements the font installation dialog. OnInitDialog fills the style and charset selectors,
 * creates the preview over a hidden placeholder and calls BuildList. BuildList tries each system
 * face for the chosen charset under a FontProgress note, keeps those that load, and then calls
 * Preview. Preview loads the selected face, style and code page into the library's temporary slot
 * and repaints the preview. Install copies that slot into the library and appends a numbered
 * settings entry. Changing the charset rebuilds the list, while style, selection and test-text
 * changes only refresh the preview.
 */
#include "ui/dialogs/InstallFonts.h"

#include <algorithm>
#include <cstdio>

#include "fonts/FtLib.h"
#include "fonts/SystemFonts.h"
#include "frame/CallTrace.h"
#include "frame/Settings.h"
#include "platform/api/WindowSystem.h"
#include "ui/controls/standard/CtlPaint.h"
#include "ui/controls/standard/ListBox.h"
#include "ui/controls/standard/Selector.h"
#include "ui/dialogs/FontProgress.h"

namespace ui {

// By default the list comes from SystemFonts::List, capped at kMaxNames. Assigning another
// function replaces the source.
std::function<std::vector<std::string>(int)> InstallFonts::list_fonts = [](int cs1) {
  return SystemFonts::List(cs1, kMaxNames);
};

DlgTemplate InstallFonts::Layout() {
  DlgTemplate t;
  t.caption = "Install Additional Fonts";
  t.w = 300;
  t.h = 186;
  t.items = {
      {Ctl::kLabel, IDC_LISTLABEL, "Select from system fonts:", 7, 7, 130, 10},
      {Ctl::kList, IDC_LIST, "", 7, 19, 130, 140},
      {Ctl::kLabel, -1, "Font Style:", 147, 9, 50, 10},
      {Ctl::kSelector, IDC_STYLE, "", 200, 7, 93, 12},
      {Ctl::kLabel, -1, "Charset:", 147, 25, 50, 10},
      {Ctl::kSelector, IDC_CHARSET, "", 200, 23, 93, 12},
      {Ctl::kLabel, IDC_PREVLABEL, "Font Preview", 147, 44, 146, 10},
      {Ctl::kButton, IDC_PLACE, "", 147, 56, 146, 84, dlg::kHidden | dlg::kNoTab},
      {Ctl::kLabel, -1, "Test String:", 147, 148, 50, 10},
      {Ctl::kEdit, IDC_TEST, "", 200, 146, 93, 12},
      {Ctl::kButton, IDC_INSTALL, "Install Selected Font...", 7, 166, 110, 14},
      {Ctl::kButton, plat::kIdCancel, "Close", 243, 166, 50, 14},
  };
  return t;
}

InstallFonts::InstallFonts() : Dialog(Layout()) {}

InstallFonts::~InstallFonts() { preview.Destroy(); }

void InstallFonts::Run(plat::Window* owner) {
  InstallFonts d;
  d.DoModal(owner);
}

int InstallFonts::Style() const {
  const auto* s = ItemAs<Selector>(IDC_STYLE);
  const int i = s ? s->CurSel() : 0;
  // Out-of-range indexes, such as -1, fall back to Regular.
  return i >= 0 && i < 4 ? i : 0;
}

const InstallFonts::Charset& InstallFonts::ChosenCharset() const {
  const auto* s = ItemAs<Selector>(IDC_CHARSET);
  const int i = s ? s->CurSel() : 0;
  // 13 is the size of kCharsets, and any index outside it falls back to ANSI.
  return kCharsets[i >= 0 && i < 13 ? i : 0];
}

bool InstallFonts::OnInitDialog() {
  auto* style = ItemAs<Selector>(IDC_STYLE);
  auto* charset = ItemAs<Selector>(IDC_CHARSET);
  StdControl* place = Item(IDC_PLACE);
  if (!style || !charset || !place) return false;
  style->SetItems({kStyles[0], kStyles[1], kStyles[2], kStyles[3]});
  style->SetCurSel(0);
  std::vector<std::string> sets;
  for (const Charset& c : kCharsets) sets.push_back(c.name);
  charset->SetItems(sets);
  charset->SetCurSel(0);
  SetItemText(IDC_TEST, "Custom Test String");
  if (!CHECKED_T("preview.Create(this,r0,IDC_FINST_PREVIEW)",
                 preview.Create(this, place->Rect(), IDC_FINST_PREVIEW)))
    return false;
  // The list is built last, after the preview exists, because BuildList ends in Preview, which
  // sets the preview's text.
  BuildList();
  return true;
}

void InstallFonts::BuildList() {
  auto* list = ItemAs<ListBox>(IDC_LIST);
  if (!list) return;
  // The current choice is remembered so that the same face stays selected after a rebuild, if it
  // is still listed.
  const std::string previous = list->GetValueText();
  const Charset& cs = ChosenCharset();
  std::vector<std::string> names;
  {
    // The progress note is destroyed at the end of this block, before the list control is filled.
    FontProgress progress;
    progress.Open(this);
    for (const std::string& face : list_fonts(cs.cs1)) {
      // Duplicate names from the system are skipped, and at most kMaxNames faces are kept.
      if (static_cast<int>(names.size()) >= kMaxNames) break;
      if (std::find(names.begin(), names.end(), face) != names.end()) continue;
      progress.ShowFace(face);
      SystemFontRequest req;
      req.face = face;
      req.charset = cs.cs1;
      // A face is kept only when LoadFont returns 0 for it with this charset number.
      if (FtLib::LoadFont(true, 0, &req, nullptr) == 0) names.push_back(face);
    }
  }
  list->SetItems(names);
  char buf[64];
  std::snprintf(buf, sizeof buf, "Select from system fonts (%d):", static_cast<int>(names.size()));
  SetItemText(IDC_LISTLABEL, buf);
  const int again = list->FindExact(previous);
  // When the previous face is gone, the first entry is selected, or none if the list is empty.
  list->SetCurSel(again >= 0 ? again : names.empty() ? -1 : 0);
  Preview();
}

void InstallFonts::Preview() {
  const auto* list = ItemAs<ListBox>(IDC_LIST);
  const std::string face = list ? list->GetValueText() : std::string();
  const Charset& cs = ChosenCharset();
  const int style = Style();
  // With no face selected nothing is loaded, but the label and the test text are still refreshed.
  if (!face.empty()) {
    SystemFontRequest req;
    req.face = face;
    // Styles 2 and 3 use weight 700 and the others 400. Styles 1 and 3 are italic, which follows
    // the order of kStyles.
    req.weight = style >= 2 ? 700 : 400;
    req.italic = style == 1 || style == 3;
    req.charset = cs.cs1;
    // The result is not checked here. Install later reads the slot's face to tell whether the load
    // worked.
    FtLib::LoadFont(true, cs.cs2, &req, nullptr);
  }
  SetItemText(IDC_PREVLABEL, face.empty() ? std::string("Font Preview") : "Font Preview (" + face + "," + cs.name + ")");
  preview.SetText(GetItemText(IDC_TEST));
  preview.Invalidate();
}

void InstallFonts::Tell(const std::string& text) {
  if (plat::WindowSystem* ws = plat::WindowSystem::Get()) ws->MessageBox(this, text, "", plat::Buttons::kOk);
}

void InstallFonts::Install() {
  const auto* list = ItemAs<ListBox>(IDC_LIST);
  const std::string face = list ? list->GetValueText() : std::string();
  if (face.empty()) return;
  // Install works from what Preview left in the temporary slot. An empty face there means the last
  // load failed. Otherwise the slot's name is the name that is checked and installed.
  const FontRecord& tmp = FtLib::fonts[FtLib::TMP_FONT];
  const std::string name = tmp.name;
  if (!tmp.face) {
    Tell(kNotSupported + (name.empty() ? face : name));
    return;
  }
  // A name the library already has a source for is reported, not installed again.
  if (!FtLib::FindSource(name).empty()) {
    Tell(kInstalled + name);
    return;
  }
  // When CanInstall is false, the method returns without a message.
  if (!FtLib::CanInstall()) return;
  if (!CHECKED_T("FtLib::InstallTmpFont()", FtLib::InstallTmpFont())) return;
  const Charset& cs = ChosenCharset();
  {
    Settings::Batch batch;
    // The count in wFonts/num is both the next index and the new total. With num 2, the entry goes
    // to section wFont2 and num becomes 3.
    const int num = Settings::GetInt("wFonts", "num", 0);
    Settings::WriteInt("wFonts", "num", num + 1);
    const std::string sec = "wFont" + std::to_string(num);
    Settings::WriteString(sec, "font", face);
    Settings::WriteInt(sec, "style", Style());
    Settings::WriteInt(sec, "cs1", cs.cs1);
    Settings::WriteInt(sec, "cs2", cs.cs2);
  }
  Tell("The font " + face + " has been installed successfully");
  Preview();
}

void InstallFonts::OnCommand(int id, int code) {
  switch (id) {
    case IDC_CHARSET:
      // Only a charset change rebuilds the list, which opens the progress note again and retries
      // every face.
      if (code == plat::notify::kSelChange) BuildList();
      break;
    case IDC_STYLE:
    case IDC_LIST:
      if (code == plat::notify::kSelChange) Preview();
      break;
    case IDC_TEST:
      if (code == plat::notify::kChanged) Preview();
      break;
    case IDC_INSTALL:
      if (code == plat::notify::kClicked) Install();
      break;
    default:
      break;
  }
}

void InstallFonts::PaintClient(SImage& img, const IRect&) {
  // The preview sits in a sunken well.
  if (preview.Exists()) CtlPaint::Sunken(img, preview.Rect().Inflated(2));
}

}  // namespace ui
