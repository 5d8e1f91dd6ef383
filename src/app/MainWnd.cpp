/*
 * Runs the main window itself: making and wiring its children, laying them out, painting the top
 * band, building the bar menus and the zoom menu, routing the child notifications, the keyboard
 * shortcuts, closing and the timers. OnCreate makes every child at an empty rect, links the view
 * to its scroll bars and rulers and the editor to the current document, and ends with
 * SizeControls, which gives each child its place on every later size or move. The menus are built
 * anew at each opening, and a menu item is routed by the menu that sent it. Doc() needs
 * App().gscene set before any of these run.
 */
#include "app/MainWnd.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/Autosave.h"
#include "frame/CallTrace.h"
#include "frame/Settings.h"
#include "frame/StBase.h"
#include "frame/FileUtil.h"
#include "platform/api/DesktopFiles.h"
#include "platform/api/WindowSystem.h"
#include "raster/Gradient.h"
#include "scene/AppState.h"
#include "scene/LxScene.h"
#include "ui/SceneClipboard.h"

using namespace plat;

namespace {

// Indexed like bbar and nmenu: 0 File, 1 Edit, 2 Help.
const char* const kBarTexts[3] = {"File", "Edit", "Help"};
const char* const kBarIcons[3] = {"folder.png", "image_edit.png", "lightbulb.png"};

std::string Percent(int n) { return std::to_string(n) + "%"; }

// The settings of what the main window shows.
constexpr const char* kViewSection = "View";

}  // namespace

// Atomic because a signal handler stores into it; only OnTimer reads and clears it, on
// kSignalTimer.
std::atomic<int> MainWnd::end_requested{0};
bool MainWnd::ended_by_request = false;

MainWnd::MainWnd() = default;

// The drop handler goes first, so files dropped during teardown no longer reach this window; the
// menus and the style editor go before the tool windows they may refer to, and the main window
// itself last.
MainWnd::~MainWnd() {
  DesktopFiles::SetDropHandler(nullptr);
  styledlg.reset();
  mmenu.reset();
  mscale.reset();
  tlayers.Destroy();
  tedit.Destroy();
  tstyles.Destroy();
  tobjs.Destroy();
  Destroy();
}

// At UI scale 1: T = 40 and cell = 8 + 35 = 43, so the objects window is 5 * (43 + 8) = 255 wide
// at x 25; the styles window is 200 wide, 25 from the right; both reach h - 30 but are never
// shorter than 300.
MainWnd::ToolPlaces MainWnd::DefaultToolPlaces(int w, int h) {
  const float s = StBase::ui_scale;
  const int T = BandHeight();
  const int cell = static_cast<int>(8 * s) + static_cast<int>(35 * s);
  ToolPlaces p;
  p.objs = IRect{25, T + 25, 25 + 5 * (cell + 8), std::max(T + 25 + 300, h - 30)};
  const int sw = static_cast<int>(200 * s);
  p.styles = IRect{w - 25 - sw, T + 25, w - 25, std::max(T + 25 + 300, h - 30)};
  const int ew = 20 + 3 * static_cast<int>(110 * s);
  const int eh = 10 + 2 * static_cast<int>(30 * s) + static_cast<int>(25 * s);
  // In the band between the zoom controls and the logo's divider, centred where it
  // can be; below the band when the window is too narrow for that.
  const int lo = BarRight() + 10, hi = w - 131 - 10;
  // At scale 1 BarRight is 415, so lo = 425; with w = 1000, hi = 859 and the 350-wide edit window
  // fits, so left = clamp(325, 425, 509) = 425 and top = 20. With w = 750, hi = 609 is too close,
  // so left = 200 and top = 65, below the band.
  int left = w / 2 - ew / 2, top = static_cast<int>(40 * s) / 2;
  if (lo + ew <= hi) {
    left = std::clamp(left, lo, hi - ew);
  } else {
    left = std::max(0, std::min(left, w - ew));
    top = T + 25;
  }
  p.edit = IRect{left, top, left + ew, top + eh};
  // The layers at the bottom, beside the styles library.
  const int lw = static_cast<int>(230 * s);
  // The layers window is at most int(360 * s) tall and never under 120; with styles 905 tall it is
  // min(360, 785) = 360, bottom-aligned with the styles window.
  const int lh = std::min(static_cast<int>(360 * s), std::max(120, p.styles.bottom - p.styles.top - 120));
  p.layers = IRect{p.styles.left - 10 - lw, p.styles.bottom - lh, p.styles.left - 10, p.styles.bottom};
  return p;
}

// Repeats SizeControls' arithmetic: the zoom box ends at 4B and the zoom buttons add u - m; at
// scale 1 that is 400 + 20 - 5 = 415.
int MainWnd::BarRight() {
  const float s = StBase::ui_scale;
  const int B = static_cast<int>(100 * s);
  const int m = (static_cast<int>(40 * s) - static_cast<int>(30 * s)) / 2;
  const int u = static_cast<int>(40 * s) / 2;
  return static_cast<int>(B * 4.0) + u - m;
}

bool MainWnd::CreateToolWindows() {
  const float s = StBase::ui_scale;
  const ToolPlaces p = DefaultToolPlaces(Width(), Height());
  const int cell = static_cast<int>(8 * s) + static_cast<int>(35 * s);
  bool ok = tobjs.Create(this, p.objs);
  tobjs.SetLimits(4 * cell + 40, 300, 1000, 4000);
  const int sw = static_cast<int>(200 * s);
  ok = ok && tstyles.Create(this, p.styles, &editor);
  tstyles.SetLimits(sw, 300, 1000, 4000);
  ok = ok && tedit.Create(this, p.edit, &editor);
  tedit.ShowButtons(Doc().IsSel());
  ok = ok && tlayers.Create(this, p.layers, &editor);
  tlayers.SetLimits(static_cast<int>(160 * s), 150, 1000, 4000);
  tlayers.Show(Settings::GetInt(kViewSection, "layers", 0) != 0);
  // PlaceToolWindows compares against these rects to tell a window the user moved or sized from
  // one the program placed.
  tool_placed_[0] = tobjs.Rect();
  tool_placed_[1] = tstyles.Rect();
  tool_placed_[2] = tedit.Rect();
  tool_placed_[3] = tlayers.Rect();
  Activate();
  return ok;
}

void MainWnd::ShowLayers(bool on) {
  if (!tlayers.Exists()) return;
  Settings::WriteInt(kViewSection, "layers", on ? 1 : 0);
  tlayers.Show(on);
  if (on) tlayers.Refresh();
}

// Only a window found exactly where the program last put it follows the new size; any other is
// only kept inside the client area. tool_placed_ is updated only when a window ends exactly at its
// default place, so a user-placed window stays user-placed.
void MainWnd::PlaceToolWindows() {
  const ToolPlaces p = DefaultToolPlaces(Width(), Height());
  Window* tools[kToolWindows] = {&tobjs, &tstyles, &tedit, &tlayers};
  const IRect places[kToolWindows] = {p.objs, p.styles, p.edit, p.layers};
  for (int i = 0; i < kToolWindows; i++) {
    Window& t = *tools[i];
    if (!t.Exists()) continue;
    IRect to = t.Rect() == tool_placed_[i] ? places[i] : KeptInside(t.Rect(), ClientRect());
    if (to != t.Rect()) t.Move(to);
    if (t.Rect() == places[i]) tool_placed_[i] = t.Rect();
  }
}

// Each shown tool window pushes one edge inward: the objects window the left, the styles and
// layers windows the right, the edit window only the top.
IRect MainWnd::FreeArea() const {
  const IRect v = view.Rect();
  constexpr int kGap = 12;
  IRect f{v.left + kGap, v.top + kGap, v.right - kGap, v.bottom - kGap};
  if (tobjs.Exists() && tobjs.IsVisible()) f.left = std::max(f.left, tobjs.Rect().right + kGap);
  if (tstyles.Exists() && tstyles.IsVisible()) f.right = std::min(f.right, tstyles.Rect().left - kGap);
  if (tedit.Exists() && tedit.IsVisible()) f.top = std::max(f.top, tedit.Rect().bottom + kGap);
  if (tlayers.Exists() && tlayers.IsVisible()) f.right = std::min(f.right, tlayers.Rect().left - kGap);
  // Too little left between the tool windows: the design takes the whole view.
  if (f.Width() < 240 || f.Height() < 180) f = IRect{v.left + kGap, v.top + kGap, v.right - kGap, v.bottom - kGap};
  return f;
}

// Does nothing before OnCreate finished or without a document; b is the design's box at zoom 1,
// measured from the point drawn at the view's centre.
void MainWnd::FitDesign() {
  if (!App().gscene || !created_) return;
  const IRect b = Doc().ExportRect(1.0f);
  const IRect v = view.Rect(), f = FreeArea();
  // The design is drawn around the view's centre: each side gets what lies between
  // the centre and the free area's edge on that side.
  const IPoint c{(v.left + v.right) / 2, (v.top + v.bottom) / 2};
  double z = kMaxFit / 100.0;
  // A tenth of the room is left around the design.
  auto fit = [&z](int room, int extent) {
    // A side the design does not reach (extent 0 or less) sets no limit; a side with no room
    // drives the zoom to 0, which the floor of 10 below then catches.
    if (extent > 0) z = std::min(z, room > 0 ? 0.9 * room / extent : 0.0);
  };
  fit(c.x - f.left, -b.left);
  fit(f.right - c.x, b.right);
  fit(c.y - f.top, -b.top);
  fit(f.bottom - c.y, b.bottom);
  // In whole steps of five percent (of 25 above 100), never below ten.
  const int p = static_cast<int>(z * 100 + 1e-6);
  const int n = std::max(10, p > 100 ? p / 25 * 25 : p / 5 * 5);
  SetScale(n);
  view.Recenter();
  // Set after SetScale, so SizeControls refits on later resizes until ScaleClick or ResetZoom
  // clears it.
  auto_fit_ = true;
}

// No null test here: every caller relies on App().gscene being set, as LogoApp's constructor does.
LxScene& MainWnd::Doc() { return *App().gscene; }

int MainWnd::BandHeight() { return static_cast<int>(40 * StBase::ui_scale); }

bool MainWnd::Create() {
  CreateParams p;
  p.kind = WindowKind::kMain;
  p.rect = IRect{0, 0, kMinW, kMinH};
  p.text = kAppName;
  if (!CHECKED_T(
          "CreateEx(0,wndcls,STRL_VN,WS_CLIPCHILDREN|WS_POPUP|WS_CAPTION|WS_SYSMENU|WS_THICKFRAME|"
          "WS_MINIMIZEBOX|WS_MAXIMIZEBOX,0,0,750,500,NULL,NULL)",
          Window::Create(p)))
    return false;
  // The window cannot then be sized below its created size, 750 x 500.
  SetMinSize(kMinW, kMinH);
  return true;
}

bool MainWnd::OnCreate() {
  const IRect none{0, 0, 0, 0};
  // The && chain stops at the first failed child, and created_ stays false then, so SizeControls
  // and FitDesign never touch a half-made window.
  bool ok = CHECKED_T("hscr.Create(this,r0,IDC_VIEW_HSCR)", hscr.Create(this, none, IDC_VIEW_HSCR, 0)) &&
            CHECKED_T("vscr.Create(this,r0,IDC_VIEW_VSCR)", vscr.Create(this, none, IDC_VIEW_VSCR, 1)) &&
            CHECKED_T("hrul.Create(this,r0,IDC_VIEW_HRUL)", hrul.Create(this, none, IDC_VIEW_HRUL, 0)) &&
            CHECKED_T("vrul.Create(this,r0,IDC_VIEW_VRUL)", vrul.Create(this, none, IDC_VIEW_VRUL, 1)) &&
            CHECKED_T("view.Create(this,CRect(0,0,0,0),IDC_MVIEW)", view.CreateChild(this, none, IDC_MVIEW));
  view.hscr = &hscr;
  view.vscr = &vscr;
  view.hrul = &hrul;
  view.vrul = &vrul;
  hscr.notify = &view;
  vscr.notify = &view;
  // One zoom step per wheel notch, in for positive notches; KeepPointAt with the zoom from before
  // keeps the point under the cursor in place.
  view.zoom_request = [this](int notches, IPoint at) {
    const float before = view.Zoom();
    for (int i = 0; i < std::abs(notches); i++) ScaleAdd(notches > 0 ? 0 : 1);
    view.KeepPointAt(at, before);
  };
  editor.Attach(App().gscene, this);
  view.SetScene(App().gscene, &editor);
  DesktopFiles::SetDropHandler([this](IPoint at, const std::vector<std::string>& paths) { DropFiles(at, paths); });
  for (int n = 0; n < 3 && ok; n++) {
    ok = CHECKED_T("bbar[n].Create(this,r0,IDC_BARBTN0+n)", bbar[n].Create(this, none, IDC_BARBTN0 + n));
    if (!ok) break;
    bbar[n].SetText(kBarTexts[n]);
    ok = CHECKED_T("bbar[n].LoadIcon(inames[n])", bbar[n].SetIcon(kBarIcons[n]));
  }
  ok = ok && CHECKED_T("vscale.Create(this,r0,IDC_SCALEBTN0)", vscale.Create(this, none, IDC_SCALEBTN0, 0));
  if (ok) {
    vscale.SetText(Percent(nscale));
    ok = CHECKED_T("vscale.LoadIcon(\"magnifier_2.png\")", vscale.SetIcon("magnifier_2.png"));
  }
  ok = ok && CHECKED_T("scale1.Create(this,r0,IDC_SCALEBTN1)", scale1.Create(this, none, IDC_SCALEBTN1, 1));
  ok = ok && CHECKED_T("scale2.Create(this,r0,IDC_SCALEBTN2)", scale2.Create(this, none, IDC_SCALEBTN2, 2));
  ok = ok && CHECKED_T("sgrip.Create(this,r0,IDC_SIZE_GRIP)", sgrip.Create(this, none, IDC_SIZE_GRIP));
  ok = ok && CHECKED_T("logo.Create(this,r0,IDC_TMP_LOGO2)", logo.Create(this, none, IDC_TMP_LOGO2));
  ok = ok && CHECKED_T("logo.LoadIcon(\"zenka.png\")", logo.SetIcon("zenka.png"));
  // The logo, like the bar buttons in SizeControls, draws over the band image as its background.
  logo.bsi = &bgi;
  if (!ok) return false;
  created_ = true;
  UpdateTitle();
  SizeControls();
  return true;
}

// ---------------------------------------------------------------- layout

void MainWnd::SizeControls() {
  if (!created_) return;
  const float s = StBase::ui_scale;
  const int W = Width(), H = Height();
  const int T = BandHeight(), B = static_cast<int>(100 * s);
  const int m = (static_cast<int>(40 * s) - static_cast<int>(30 * s)) / 2;
  const int u = static_cast<int>(40 * s) / 2;
  auto at = [](Window& w, int x, int y, int cx, int cy) { w.Move(IRect{x, y, x + cx, y + cy}); };
  // The band image is remade only when the width or the band height changed.
  if (bgi.w != W || bgi.h != T) MakeBand(W);
  // The view sits inside a 20-pixel frame: rulers on the left and top, scroll bars on the right
  // and bottom.
  at(view, 20, T + 20, W - 40, H - T - 40);
  at(hscr, 0, H - 20, W - 20, 20);
  at(vscr, W - 20, T, 20, H - 20 - T);
  at(hrul, 20, T, W - 40, 20);
  at(vrul, 0, T, 20, H - 20 - T);
  at(sgrip, W - 20, H - 20, 20, 20);
  for (int n = 0; n < 3; n++) {
    // At scale 1 the buttons are 100 wide at x = 2, 105 and 208, inset by m = 5 top and bottom.
    at(bbar[n], 2 + n * (B + 3), m, B, T - 2 * m);
    bbar[n].bsi = &bgi;
  }
  // The zoom box spans 3.3B to 4B (330 to 400 at scale 1); scale1 takes the upper half and scale2
  // the lower half of the narrow column after it.
  const int x33 = static_cast<int>(B * 3.3), x40 = static_cast<int>(B * 4.0);
  at(vscale, x33, m, x40 - x33, T - 2 * m);
  at(scale1, x40, m, u - m, u - m);
  at(scale2, x40, u, u - m, T - m - u);
  at(logo, W - 110, (static_cast<int>(40 * s) - 34) / 2, 90, 34);
  // The tool windows are placed before FitDesign because FreeArea reads their rects.
  PlaceToolWindows();
  if (auto_fit_) FitDesign();
  Invalidate();
}

bool MainWnd::MakeBand(int w) {
  const int T = BandHeight();
  // A zero-sized band is left unmade and still counts as success; OnPaint then skips the copy
  // because bgi.buf is unset.
  if (w <= 0 || T <= 0) return true;
  if (!CHECKED_T("bgi.Create(cr.Width(),T,RGB_MAKE(239,241,241))", bgi.Create(w, T, RGB_MAKE(239, 241, 241)) != 0))
    return false;
  bgi.Fill(RGB_MAKE(239, 241, 241) | 0xFF000000u);
  // A soft light blue that deepens towards the bottom edge.
  RampRect(bgi, 0, 0, w, T, RGB_MAKE(246, 249, 250) | 0xFF000000u, RGB_MAKE(214, 230, 237) | 0xFF000000u,
           static_cast<float>(M_PI / 2), 1);
  // The bottom row gets a darker rule line.
  for (int x = 0; x < w; x++) *bgi.Pixel(x, T - 1) = RGB_MAKE(184, 206, 216) | 0xFF000000u;
  const uint32_t line[3] = {RGB_MAKE(255, 255, 255), RGB_MAKE(134, 180, 202), RGB_MAKE(255, 255, 255)};
  for (int k = 0; k < 3; k++) {
    // A three-pixel divider, white, blue, white, at w - 131: the same column DefaultToolPlaces
    // keeps the edit window left of.
    const int x = w - 131 + k;
    if (x < 0 || x >= w) continue;
    for (int y = 0; y < T; y++) *bgi.Pixel(x, y) = line[k] | 0xFF000000u;
  }
  return true;
}

void MainWnd::OnSize(int, int) { SizeControls(); }

void MainWnd::OnPaint(SImage& img, const IRect&) {
  // Below the band: the frame of the canvas (its rulers and scroll bars go there).
  img.Fill(RGB_MAKE(236, 236, 241) | 0xFF000000u);
  if (bgi.buf) bgi.Copy(img, IPoint{0, 0});
}

// ---------------------------------------------------------------- menus

bool MainWnd::MainMenu(int n, int mode) {
  if (n < 0 || n > 2) return false;
  // Hovering opens a menu only while another one is open, so sliding across the buttons switches
  // menus but never opens the first.
  if (mode == 1 && nmenu < 0) return true;  // entering a button opens nothing by itself
  if (n == nmenu && mmenu && mmenu->IsOpen()) return true;
  auto menu = std::make_unique<ui::SMenu>();
  if (!BuildMenu(n, *menu)) return false;
  // The new menu is made before the old one closes, and the old one is closed only once the new
  // one exists.
  std::unique_ptr<ui::SMenu> old_menu = std::move(mmenu);
  mmenu = std::move(menu);
  nmenu = n;
  if (!CHECKED_T("mmenu->Create(this,&bbar[nmenu])", mmenu->Create(this, &bbar[n]))) {
    nmenu = -1;
    return false;
  }
  if (old_menu) old_menu->Close();
  return true;
}

bool MainWnd::BuildMenu(int n, ui::SMenu& m) {
  using ui::Cmd;
  const ui::CommandState st = CmdState();
  bool ok = true;
  auto add = [&](Cmd c, const char* label = nullptr) { ok = ok && ui::Commands::AddTo(m, c, st, label); };
  auto sep = [&] { ok = ok && m.AddSeparator(); };
  if (n == kFileMenu) {
    add(Cmd::kSaveImage);
    add(Cmd::kSaveWeb);
    add(Cmd::kSaveLogoPackage);
    add(Cmd::kSavePrint);
    sep();
    add(Cmd::kTemplateLibrary);
    sep();
    add(Cmd::kNew);
    add(Cmd::kOpenProject);
    add(Cmd::kSaveProject);
    add(Cmd::kSaveProjectAs);
    sep();
    add(Cmd::kImport, "Import...");
    sep();
    add(Cmd::kPrint);
    add(Cmd::kPrintSetup);
    sep();
    // The recent projects above Exit, where the entries above keep their places.
    recent_ = RecentProjects();
    ok = ok && m.AddText(kRecentCaption, "Recent Projects", "", 1);
    for (size_t i = 0; i < recent_.size(); i++)
      ok = ok && m.AddText(kRecentItem0 + static_cast<int>(i),
                           std::to_string(i + 1) + "  " + FileUtil::FileName(recent_[i]));
    sep();
    add(Cmd::kExit);
  } else if (n == kEditMenu) {
    add(Cmd::kNewText);
    add(Cmd::kNewShape);
    add(Cmd::kImport);
    sep();
    add(Cmd::kUndo);
    add(Cmd::kRedo);
    sep();
    add(Cmd::kCopy);
    add(Cmd::kPaste);
    sep();
    add(Cmd::kImageOptions);
    // Snap and Layers are added by hand so that their check icon follows the current state.
    ok = ok && m.AddText(ui::CmdId(Cmd::kSnap), ui::Commands::Find(Cmd::kSnap)->label,
                         ui::Snapper::Enabled() ? "160.png" : "");
    ok = ok && m.AddText(ui::CmdId(Cmd::kLayers), ui::Commands::MenuText(*ui::Commands::Find(Cmd::kLayers)),
                         tlayers.Exists() && tlayers.IsVisible() ? "160.png" : "");
  } else {
    add(Cmd::kHelp);
    sep();
    add(Cmd::kAddFonts);
    sep();
    add(Cmd::kAbout);
  }
  return ok;
}

ui::CommandState MainWnd::CmdState() { return ui::CommandState{&Doc(), this}; }

// ---------------------------------------------------------------- zoom

int MainWnd::ScaleStep(int z, int k) {
  z = std::clamp(z, 1, 10000);
  int p = 1;
  while (z / p >= 10) p *= 10;
  const int d = z / p;
  int r;
  if (k == 0) r = (d + 1) * p;
  else r = d - 1 == 0 ? 9 * p / 10 : (d - 1) * p;
  return std::clamp(r, 1, 10000);
}

bool MainWnd::ScaleMenu() {
  if (mscale) mscale->Close();
  mscale = std::make_unique<ui::SMenu>();
  // Item numbers 0..9 index kScales; OnMessage maps a picked item back through the same table.
  for (int n = 0; n < 10; n++) {
    const std::string str = Percent(kScales[n]);
    if (!CHECKED_T("mscale->AddText(n,str,(scales[n]==nscale)?isel:NULL)",
                   mscale->AddText(n, str, kScales[n] == nscale ? "160.png" : "")))
      return false;
  }
  return CHECKED_T("mscale->Create(this,&vscale)", mscale->Create(this, &vscale));
}

bool MainWnd::ScaleAdd(int k) { return CHECKED_T("ScaleClick(nc)", ScaleClick(ScaleStep(nscale, k))); }

bool MainWnd::ScaleClick(int n) {
  // A zoom the user chose stops the fit from following the window's size.
  auto_fit_ = false;
  SetScale(n);
  return true;
}

void MainWnd::SetScale(int n) {
  // An unchanged zoom returns at once, with no redraw.
  if (n == nscale) return;
  vscale.SetText(Percent(n));
  vscale.RedrawNow();
  view.SetZoom(static_cast<float>(n) / 100.0f);
  nscale = n;
  hscr.Invalidate();
  vscr.Invalidate();
}

// Unlike SetScale, always applies 100 and recentres, even when the zoom is 100 already.
void MainWnd::ResetZoom() {
  auto_fit_ = false;
  nscale = 100;
  vscale.SetText(Percent(100));
  vscale.Invalidate();
  view.SetZoom(1.0f);
  view.Recenter();
}

// ---------------------------------------------------------------- title, state

std::string MainWnd::TitleText() const {
  return std::string(kAppName) + ": " + (project_name.empty() ? "New Project" : project_name);
}

void MainWnd::UpdateTitle() { SetText(TitleText()); }

void MainWnd::EnableAll(bool on) {
  Enable(on);
  view.SetEnabledView(on);
  for (Window* w : {static_cast<Window*>(&tobjs), static_cast<Window*>(&tstyles), static_cast<Window*>(&tedit),
                    static_cast<Window*>(&tlayers)})
    if (w->Exists()) w->Enable(on);
}

void MainWnd::DocumentChanged(unsigned change) {
  if (change & ui::kChangeReplaced) {
    // An open style editor is finished before the replaced document is shown, then the new design
    // is fitted.
    if (styledlg && styledlg->IsShownFlag()) styledlg->Finish(true);
    Doc().Invalidate();
    // A design that opens is shown whole, clear of the tool windows.
    FitDesign();
  }
  if (tedit.Exists()) tedit.ShowButtons(Doc().IsSel());
  // A hidden layers list catches up when it is shown (ShowLayers).
  if (tlayers.Exists() && tlayers.IsVisible()) tlayers.Refresh();
  view.Stale();
  if (change & ui::kChangeTitle) UpdateTitle();
}

// ---------------------------------------------------------------- notifications

intptr_t MainWnd::OnMessage(const Message& m) {
  // For most messages a is the sender's control or item number; for kUDocChange it holds the
  // change bits instead.
  const int id = static_cast<int>(m.a);
  switch (m.what) {
    case msg::kUPress:
      if (id >= IDC_BARBTN0 && id < IDC_BARBTN0 + 3) return CHECKED_T("MainMenu(wParam,0)", MainMenu(id - IDC_BARBTN0, 0));
      if (id == IDC_SCALEBTN0) return CHECKED_T("ScaleMenu()", ScaleMenu());
      if (id == IDC_SCALEBTN1 || id == IDC_SCALEBTN2)
        return CHECKED_T("RunCommand(zoom)", RunCommand(id == IDC_SCALEBTN1 ? ui::Cmd::kZoomIn : ui::Cmd::kZoomOut));
      if (id == IDC_TMP_LOGO2) {
        if (WindowSystem* ws = WindowSystem::Get()) ws->OpenWebPage("home");
      }
      return 0;
    case msg::kUHover:
      if (id >= IDC_BARBTN0 && id < IDC_BARBTN0 + 3) return CHECKED_T("MainMenu(wParam,1)", MainMenu(id - IDC_BARBTN0, 1));
      return 0;
    case msg::kUDrag:
      // Only while b is non-zero; the cursor's position becomes the bottom-right corner with the
      // top-left fixed at 0,0, never below the minimum size.
      if (id == IDC_SIZE_GRIP && m.b != 0) {
        // The bottom-right corner follows the cursor.
        const IPoint c = WindowSystem::Get()->CursorPos();
        if (c.x > 0 && c.y > 0) {
          Move(IRect{0, 0, std::max(c.x, kMinW), std::max(c.y, kMinH)});
          UpdateNow();
        }
      }
      return 0;
    case msg::kUMenuItem: {
      // b carries the sending menu; items from a menu that is no longer mscale or mmenu are
      // ignored.
      const auto* from = reinterpret_cast<const ui::SMenu*>(m.b);
      if (from == mscale.get()) {
        if (id < 0 || id > 9) return 0;
        return CHECKED_T("ScaleClick(nc)", ScaleClick(kScales[id]));
      }
      if (from != mmenu.get()) return 0;
      if (id == kRecentCaption) return 0;
      if (id >= kRecentItem0 && id < kRecentItem0 + static_cast<int>(kRecentShown))
        return OpenRecent(static_cast<size_t>(id - kRecentItem0));
      return CHECKED_T("RunCommand(wParam)", RunCommand(ui::Commands::FromItem(id)));
    }
    case msg::kUMenuClosed:
      // Cleared when the menu closes, so hovering over a button opens nothing afterwards.
      if (mmenu && !mmenu->IsOpen()) nmenu = -1;
      return 0;
    case msg::kUDocChange:
      DocumentChanged(static_cast<unsigned>(m.a));
      return 0;
    case msg::kUCanvasPress:
      editor.FinishLive();
      return 0;
    case msg::kULibClick:
      return CHECKED_T("LibControl(LOWORD(wParam),HIWORD(wParam),(int)lParam)",
                       LibControl(static_cast<int>(m.a), static_cast<int>(m.b)));
    case msg::kUCommand:
      return CHECKED_T("RunCommand(wParam)", RunCommand(ui::Commands::FromItem(id)));
    case msg::kUStyleEditor:
      return OpenStyleEditor(static_cast<int>(m.a));
    default:
      return 0;
  }
}

bool MainWnd::OpenStyleEditor(int page) {
  // A request that arrives while a dialog runs modally (posted before it opened) would
  // put the editor over that dialog and take its keys: it is dropped.
  if (WindowSystem* ws = WindowSystem::Get(); ws && ws->ModalDepth() > 0) return true;
  if (styledlg && styledlg->IsShownFlag()) styledlg->Finish(true);
  editor.FinishLive();
  styledlg = std::make_unique<ui::StyleDlg>(&editor, page);
  return styledlg->Open(this);
}

// ---------------------------------------------------------------- keys

bool MainWnd::OnKeyPreview(const KeyEvent& e) {
  // True means the key was handled here and goes no further.
  if (!e.down) return false;
  WindowSystem* ws = WindowSystem::Get();
  const ui::Command* c = ui::Commands::ForKey(e.code, e.mods);
  // Help answers everywhere, over a modal dialog too.
  if (c && c->cmd == ui::Cmd::kHelp) return RunCommand(c->cmd), true;
  // While a dialog runs modally its own keys come first, and a focused text field
  // takes its editing keys: a shortcut there would change the document under it.
  if (ws && (ws->ModalDepth() > 0 || ws->TextInputFocused())) return false;
  if (!IsEnabled()) return false;
  if (c) {
    CHECKED_T("RunCommand(shortcut)", RunCommand(c->cmd));
    return true;
  }
  // Reserved for the edit window's menus.
  return e.Alt() && !e.Ctrl() && (e.code == 'R' || e.code == 'T' || e.code == 'U');
}

// ---------------------------------------------------------------- closing

void MainWnd::OnClose() {
  // 2 is a cancel; the autosave is removed only on a close the user confirmed.
  if (AskSave() == 2) return;
  if (autosave) autosave->Remove();
  EndProgram();
}

void MainWnd::EndProgram() {
  // A set on_exit replaces the default entirely; the default takes the window system before
  // Destroy and then quits its loop.
  if (on_exit) {
    on_exit();
    return;
  }
  WindowSystem* ws = WindowSystem::Get();
  Destroy();
  if (ws) ws->Quit(0);
}

void MainWnd::OnTimer(int id) {
  if (id == kAutosaveTimer) {
    // Written only while the document has unsaved changes.
    if (autosave && Doc().IsModified()) autosave->Write(Doc(), project_path);
    return;
  }
  if (id == kSignalTimer && end_requested.load()) {
    // Cleared first so that one request ends the program once; ended_by_request tells LogoApp the
    // autosave was kept on purpose.
    end_requested.store(0);
    ended_by_request = true;
    // Ended from outside: nothing can be asked, so modified work stays recoverable.
    if (autosave) {
      if (Doc().IsModified()) autosave->Write(Doc(), project_path);
      else autosave->Remove();
    }
    EndProgram();
  }
}
