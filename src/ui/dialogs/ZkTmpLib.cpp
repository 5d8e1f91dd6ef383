/*
 * Places, lays out and paints the template library dialog, and routes its clicks. OnInitDialog
 * sizes the dialog over the main window and creates the drawn controls at a placeholder rect. It
 * then restores the stored category and texts, and LayoutControls places everything for the client
 * size. PaintBackground renders the ramps, the column and the title into bg_ once per size;
 * PaintClient copies bg_, and the controls read it through bsi to draw what lies under them. Typed
 * texts are saved on each change and reach the view when the kTextTimer fires, or just before a
 * thumbnail click applies a template.
 */
#include "ui/dialogs/ZkTmpLib.h"

#include <algorithm>
#include <cstring>
#include <numbers>
#include <tuple>

#include "fonts/FtLib.h"
#include "frame/CallTrace.h"
#include "frame/Settings.h"
#include "frame/StBase.h"
#include "library/TemplateText.h"
#include "platform/api/WindowSystem.h"
#include "raster/Gradient.h"
#include "scene/LxText.h"
#include "ui/commands/Commands.h"
#include "ui/controls/CtlDraw.h"
#include "ui/controls/standard/EditLine.h"

namespace ui {

namespace {

constexpr uint32_t kTop = RGB_MAKE(224, 232, 238);
constexpr uint32_t kQuarter = RGB_MAKE(236, 236, 241);
constexpr uint32_t kBottom = RGB_MAKE(189, 212, 224);
constexpr uint32_t kTint = RGB_MAKE(134, 180, 202);
constexpr uint32_t kRule = RGB_MAKE(67, 90, 101);
// The colours carry no alpha of their own; they are ORed with kOpaque, or with a partial alpha for
// the tint, where they are painted.
constexpr uint32_t kOpaque = 0xFF000000u;

// The dialog's table: no visible controls; a hidden Cancel gives Escape and the close
// box their meaning.
DlgTemplate Table() {
  DlgTemplate t;
  t.caption = "Zenka: Logo Templates";
  t.w = 600;
  t.h = 400;
  // Every item gets a 1x1 placeholder; LayoutControls gives the real places once the client size
  // is known.
  t.items = {{Ctl::kLabel, ZkTmpLib::IDC_TMP_NAME_LABEL, "Company name", 0, 0, 1, 1, dlg::kRight},
             {Ctl::kEdit, ZkTmpLib::IDC_TMP_NAME, "", 0, 0, 1, 1},
             {Ctl::kLabel, ZkTmpLib::IDC_TMP_TAGLINE_LABEL, "Tagline", 0, 0, 1, 1, dlg::kRight},
             {Ctl::kEdit, ZkTmpLib::IDC_TMP_TAGLINE, "", 0, 0, 1, 1},
             {Ctl::kButton, plat::kIdCancel, "Cancel", 0, 0, 1, 1, dlg::kHidden | dlg::kNoTab}};
  return t;
}

// Converts a design size to pixels at the interface scale and truncates the result; for example,
// 200 at scale 1.5 gives 300.
int Scaled(float v) { return static_cast<int>(v * StBase::ui_scale); }

}  // namespace

ZkTmpLib::ZkTmpLib(LxScene& doc) : Dialog(Table()) { view.doc = &doc; }

ZkTmpLib::~ZkTmpLib() { Destroy(); }

int ZkTmpLib::StoredCategory() {
  const int n = Settings::GetInt(kSection, "cat", 0);
  // A stored value outside 0 to kCategoryCount-1, such as -1, falls back to the first category.
  return n >= 0 && n < TemplateFile::kCategoryCount ? n : 0;
}

std::string ZkTmpLib::StoredText(const char* key) {
  return TemplateText::Clean(Settings::GetString(kSection, key, ""));
}

IPoint ZkTmpLib::DialogSize(int screen_w, int screen_h) {
  // Each side is 90% of the screen, capped at the scaled design size. A 1920x1080 screen at scale
  // 1 gives 1000x700; a 1024x768 screen gives 922x692.
  return IPoint{std::min(screen_w - screen_w / 10, Scaled(1000)), std::min(screen_h - screen_h / 10, Scaled(700))};
}

int ZkTmpLib::PanelWidth() const { return Scaled(200); }
int ZkTmpLib::BandHeight() const { return 20 + Scaled(30); }
int ZkTmpLib::CategoryTop() const { return 20 + 2 * Scaled(20); }
int ZkTmpLib::FieldsHeight() const { return DluY(12); }

void ZkTmpLib::Place() {
  // The dialog's own size, centred over the main window.
  plat::WindowSystem* ws = plat::WindowSystem::Get();
  const plat::ScreenInfo screen = ws ? ws->Screen() : plat::ScreenInfo{};
  IPoint size = DialogSize(screen.width, screen.height);
  // Without a main window, the dialog centres over its own current rect.
  IRect o = Rect();
  // Every window of the program lives inside the main window: a smaller main window
  // (not maximised) makes the dialog smaller too.
  if (plat::Window* m = ws ? ws->MainWindow() : nullptr) {
    o = m->DesktopRect();
    size = IPoint{std::min(size.x, o.Width()), std::min(size.y, o.Height())};
  }
  // Centring, clamped at 0 so that the top-left corner stays on the desktop. For a main window
  // from 100 to 1100 and a width of 1000, x = (1200 - 1000) / 2 = 100.
  const int x = std::max(0, (o.left + o.right - size.x) / 2), y = std::max(0, (o.top + o.bottom - size.y) / 2);
  Move(IRect{x, y, x + size.x, y + size.y});
}

void ZkTmpLib::OnMainResized(const IRect&, const IRect&) { Place(); }

bool ZkTmpLib::OnInitDialog() {
  Place();

  const IRect none{0, 0, 1, 1};
  if (!CHECKED_T("scr.Create(this,r2,IDC_TMP_SCROLL,1)", scr.Create(this, none, IDC_TMP_SCROLL, 1))) return false;
  if (!CHECKED_T("view.Create(this,r1,IDC_TMP_VIEW)", view.Create(this, none, IDC_TMP_VIEW))) return false;
  // The view scrolls through scr and draws under its thumbnails from bg_, so both are wired before
  // any layout or paint.
  view.scr = &scr;
  view.bsi = &bg_;
  // Any creation failure makes OnInitDialog return false.
  if (!load.Create(this, none, IDC_TMP_LOAD) || !blank.Create(this, none, IDC_TMP_NEW)) return false;
  load.SetText("Load Saved Project...");
  load.SetIcon("page.png");
  blank.SetText("New Blank Project...");
  blank.SetIcon("page_refresh.png");
  // ncats is capped at the size of cats, so the loops over ncats stay inside the array.
  ncats = std::min(TemplateFile::kCategoryCount, kMaxCategories);
  if (!logo.Create(this, none, IDC_TMP_LOGO)) return false;
  logo.SetIcon("logo.png");
  logo.bsi = &bg_;
  // The wordmark is wider than its place at the foot of the column: it is shown smaller.
  if (const int room = 130 - 10; logo.icon.w > room) {
    SImage small;
    if (small.Create(room, std::max(1, logo.icon.h * room / logo.icon.w), 0) && logo.icon.Resample(small))
      logo.icon = std::move(small);
  }
  // This first layout runs before the category buttons exist; the second one, after their loop,
  // places them.
  LayoutControls();
  PaintBackground();

  // Each opening resets "cols" to 4.
  Settings::WriteInt(kSection, "cols", 4);
  Settings::GetInt(kSection, "cols", 4);  // read back as the program always did; the grid is 10 cells wide
  cur = StoredCategory();
  const std::string name = StoredText("name"), tagline = StoredText("tagline");
  SetItemText(IDC_TMP_NAME, name);
  SetItemText(IDC_TMP_TAGLINE, tagline);
  // Both fields accept no more than TemplateText::kMaxChars characters.
  if (auto* e = ItemAs<EditLine>(IDC_TMP_NAME)) e->SetLimit(TemplateText::kMaxChars);
  if (auto* e = ItemAs<EditLine>(IDC_TMP_TAGLINE)) e->SetLimit(TemplateText::kMaxChars);
  view.SetTexts(name, tagline);
  view.LoadCategory(TemplateFile::kCategories[cur].key);
  for (int n = 0; n < ncats; n++) {
    if (!cats[n].Create(this, none, IDC_TMP_CAT1 + n)) return false;
    cats[n].SetText(TemplateFile::kCategories[n].name);
    cats[n].bsi = &bg_;
  }
  LayoutControls();
  // cur comes from StoredCategory, so the button of the restored category starts marked.
  cats[cur].SetMarked(1);
  return true;
}

void ZkTmpLib::LayoutControls() {
  const IPoint o = ClientOrigin();
  // W and H are the client width and height: the window size less the two side borders, the
  // caption offset and the bottom border.
  const int W = Width() - 2 * Border(), H = Height() - o.y - Border();
  const int C = PanelWidth(), B = BandHeight();
  // Adds the client origin so that client coordinates become dialog coordinates. Windows not yet
  // created are skipped, so the layout can run at any stage of initialisation.
  auto place = [&o](plat::Window& w, int l, int t, int r, int b) {
    if (w.Exists()) w.Move(IRect{l + o.x, t + o.y, r + o.x, b + o.y});
  };
  // The name and tagline fields in a row above the thumbnails.
  const int fh = FieldsHeight(), ft = 10, lw1 = Scaled(90), lw2 = Scaled(50), gap = Scaled(6);
  // The width left for the two edit boxes after the column, the right margin of 20, both labels
  // and four gaps, clamped at 0.
  const int fields = std::max(0, W - 20 - (C + 10) - lw1 - lw2 - 4 * gap);
  // The name box gets 11/20 of that width and the tagline box the rest; 400 pixels split into 220
  // and 180.
  const int e1 = fields * 11 / 20, e2 = fields - e1;
  int x = C + 10;
  auto item = [this](int id) -> plat::Window* { return Item(id); };
  for (auto [label, edit, lw, ew] : {std::tuple{IDC_TMP_NAME_LABEL, IDC_TMP_NAME, lw1, e1},
                                     std::tuple{IDC_TMP_TAGLINE_LABEL, IDC_TMP_TAGLINE, lw2, e2}}) {
    if (plat::Window* l = item(label)) place(*l, x, ft + 2, x + lw, ft + fh);
    x += lw + gap;
    if (plat::Window* e = item(edit)) place(*e, x, ft, x + ew, ft + fh);
    x += ew + 2 * gap;
  }
  const int vt = ft + fh + 8;
  // The view runs from the column to 20 pixels short of the right edge, and the scroll bar fills
  // those 20 pixels. Both stop at the top of the band.
  place(view, C, vt, W - 20, H - B);
  place(scr, W - 20, vt, W, H - B);
  // by centres the project buttons vertically in the band.
  const int bw = Scaled(170), bh = Scaled(30), by = H - B + (B - bh) / 2;
  place(load, C + 10, by, C + 10 + bw, by + bh);
  place(blank, C + 20 + bw, by, C + 20 + 2 * bw, by + bh);
  const int ch = 5 + Scaled(20);
  // Category buttons stack down from CategoryTop. At scale 1, ch is 25, so button n spans from 60
  // + 25n to 85 + 25n.
  for (int n = 0; n < ncats; n++) place(cats[n], 10, CategoryTop() + n * ch, C, CategoryTop() + (n + 1) * ch);
  // The logo sits in a 130x115 box at the foot of the column, just above the band.
  place(logo, C - 135, H - B - 115, C - 5, H - B);
  // The view lays out its thumbnails again for its new size.
  if (view.Exists()) view.Layout();
}

void ZkTmpLib::OnSize(int w, int h) {
  Dialog::OnSize(w, h);
  // A size change can arrive before OnInitDialog has created the view; nothing is laid out then.
  if (!view.Exists()) return;
  LayoutControls();
  PaintBackground();
  // The controls draw what lies under them from the background, which changed with
  // the size: a control that only moved would keep the old one.
  for (plat::Window* c : Children()) c->Invalidate();
}

void ZkTmpLib::PaintBackground() {
  // A background of the current size is kept; any other size repaints it.
  if (bg_.buf && bg_size_.x == Width() && bg_size_.y == Height()) return;
  bg_size_ = IPoint{Width(), Height()};
  if (!bg_.Create(Width(), Height(), 0)) return;
  const IPoint o = ClientOrigin();
  const int W = Width() - 2 * Border(), H = Height() - o.y - Border();
  const int C = PanelWidth();
  constexpr float kDown = std::numbers::pi_v<float> / 2;
  // The top quarter ramps from kTop to kQuarter and the rest from kQuarter to kBottom; for H =
  // 400, those are rows 0-100 and 100-400.
  RampRect(bg_, o.x, o.y, W, H / 4, kTop | kOpaque, kQuarter | kOpaque, kDown, 1);
  RampRect(bg_, o.x, o.y + H / 4, W, H - H / 4, kQuarter | kOpaque, kBottom | kOpaque, kDown, 1);
  // The category column: the tint grows towards its edge, which a dark line closes.
  RampRect(bg_, o.x, o.y, C, H, (kTint & 0xFFFFFFu) | 0x14000000u, (kTint & 0xFFFFFFu) | 0x78000000u, 0, 1);
  // The rule fills the column's last pixel, and a shade starts just right of it.
  bg_.FillRect(IRect{o.x + C - 1, o.y, o.x + C, o.y + H}, kRule);
  CtlDraw::ShadeVLine(bg_, o.x + C, o.y, o.y + H, 40);
  // The title uses the fallback font when kTitleFont is not installed.
  const std::string font = FtLib::FontExists(kTitleFont) ? kTitleFont : kTitleFallback;
  BaseButton::Caption(bg_, "Logo Templates", IRect{o.x + 10, o.y + 6, o.x + C - 10, o.y + CategoryTop() - 6}, LXT_RIGHT,
                      0.2f, kRule, font, 8);
}

void ZkTmpLib::PaintClient(SImage& img, const IRect& client) {
  if (!bg_.buf) return;
  // Rows and columns are bounded by both images, so while a resize has not yet repainted bg_, only
  // their overlap is copied.
  for (int y = std::max(client.top, 0); y < std::min({client.bottom, img.h, bg_.h}); y++) {
    const int x0 = std::max(client.left, 0), x1 = std::min({client.right, img.w, bg_.w});
    if (x1 > x0)
      std::memcpy(img.Pixel(x0, y), bg_.Pixel(x0, y), static_cast<size_t>(x1 - x0) * sizeof(uint32_t));
  }
}

void ZkTmpLib::OnCommand(int id, int code) {
  // Only the change notifications of the two text fields are handled here.
  if ((id != IDC_TMP_NAME && id != IDC_TMP_TAGLINE) || code != plat::notify::kChanged) return;
  // The cleaned text is stored at once, so it persists even if the dialog closes before the timer
  // fires.
  Settings::WriteString(kSection, id == IDC_TMP_NAME ? "name" : "tagline", TemplateText::Clean(GetItemText(id)));
  SetTimer(kTextTimer, kTextPause);
}

void ZkTmpLib::OnTimer(int id) {
  if (id == kTextTimer) PutTexts();
}

void ZkTmpLib::PutTexts() {
  // Killing the timer makes each pause deliver the texts once. When a click calls this directly,
  // any pending delivery is dropped.
  KillTimer(kTextTimer);
  view.SetTexts(TemplateText::Clean(GetItemText(IDC_TMP_NAME)), TemplateText::Clean(GetItemText(IDC_TMP_TAGLINE)));
}

void ZkTmpLib::ChooseCategory(int n) {
  // An index outside the created buttons is ignored.
  if (n < 0 || n >= ncats) return;
  for (int i = 0; i < ncats; i++) cats[i].SetMarked(i == n);
  cur = n;
  view.LoadCategory(TemplateFile::kCategories[n].key);
  Settings::WriteInt(kSection, "cat", n);
}

intptr_t ZkTmpLib::OnMessage(const plat::Message& m) {
  // For these messages, m.a carries the control id.
  const int id = static_cast<int>(m.a);
  plat::WindowSystem* ws = plat::WindowSystem::Get();
  if (m.what == plat::msg::kUPress) {
    if (id >= IDC_TMP_CAT1 && id < IDC_TMP_CAT1 + ncats) {
      ChooseCategory(id - IDC_TMP_CAT1);
    } else if (id == IDC_TMP_VIEW) {
      PutTexts();  // what was typed last, into the template clicked
      if (view.ApplyTemplate()) EndDialog(plat::kIdOk);
    } else if (id == IDC_TMP_LOAD || id == IDC_TMP_NEW) {
      // The command is posted to the main window's queue, and the dialog ends with kIdCancel
      // either way.
      if (plat::Window* main = ws ? ws->MainWindow() : nullptr)
        main->Post(plat::msg::kUCommand, CmdId(id == IDC_TMP_LOAD ? Cmd::kOpenProject : Cmd::kNew));
      EndDialog(plat::kIdCancel);
    } else if (id == IDC_TMP_LOGO) {
      if (ws) ws->OpenWebPage("home");
    }
    // Every kUPress is consumed here, whether or not its id matched.
    return 0;
  }
  // The scroll bar moved, so the view repaints at its new position.
  if (m.what == plat::msg::kUScroll && id == IDC_TMP_SCROLL) {
    view.Invalidate();
    return 0;
  }
  return Dialog::OnMessage(m);
}

bool ZkTmpLib::OnMouse(const plat::MouseEvent& e) {
  if (e.kind == plat::MouseKind::kWheel) {
    // A half-open test of the pointer's desktop position against the control's rect.
    auto over = [&e](const plat::Window& w) {
      const IRect r = w.DesktopRect();
      return e.desktop.x >= r.left && e.desktop.x < r.right && e.desktop.y >= r.top && e.desktop.y < r.bottom;
    };
    // Wheel turns away from the view and its scroll bar are not handled here.
    if (!over(view) && !over(scr)) return false;
    // Each 120 of wheel delta moves the bar 25 positions; -240 moves it back 50.
    scr.SetPos(scr.Pos() + e.wheel * 25 / 120);
    view.Invalidate();
    return true;
  }
  return Dialog::OnMouse(e);
}

}  // namespace ui
