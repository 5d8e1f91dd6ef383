/*
 * Hosts six buttons that each open a popup menu acting on the document's selection, and paints a
 * hint while nothing is selected. ToolMenu builds a menu through the matching InitMenu method,
 * which takes a snapshot of the state its sliders work from. Slider messages arrive in
 * OnToolMessage and go to Scale, Rotate or Colors, which preview on the document and call
 * Previewed. Command items are posted to the owner as kUCommand. MenuClosed ends every menu: it
 * drops the snapshots, commits pending document edits, ends the live edit and records the press
 * that closed it.
 */
#include "ui/tools/ToolEdit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "frame/CallTrace.h"
#include "frame/StBase.h"
#include "platform/api/WindowSystem.h"
#include "raster/Gradient.h"
#include "scene/LxScene.h"
#include "scene/LxText.h"
#include "styles/StyleParam.h"
#include "ui/UiContext.h"
#include "ui/commands/Commands.h"
#include "ui/commands/DocEditor.h"
#include "ui/controls/CtlDraw.h"
#include "ui/controls/menu/SMenu.h"
#include "ui/tools/FontList.h"

namespace ui {

using namespace plat;

namespace {

// Indexed by button number, in the order kScale to kText.
const char* const kTexts[6] = {"Scale", "Rotate", "Colors", "Compose", "Styles", "Text"};
const char* const kIcons[6] = {"magnifier_zoom_in.png", "arrow_rotate_anticlockwise.png", "color_wheel.png",
                               "chart_organisation.png", "block.png", "document_horizontal_text.png"};

// Formats one int into a 64-byte buffer; snprintf cuts off anything longer.
std::string Fmt(const char* format, int v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, format, v);
  return buf;
}

// A missing key counts as off, just like a zero value.
bool Enabled(LxScene& doc, const char* key) {
  ParamValue v = 0;
  return doc.GetParam(key, v) && v != 0;
}

}  // namespace

ToolEdit::ToolEdit() = default;

// Any live edit still held is ended with the editor first, as MenuClosed does, before the font
// list, the menu and the window go.
ToolEdit::~ToolEdit() {
  if (editor_) editor_->EndLive(this, true);
  fonts.reset();
  menu.reset();
  Destroy();
}

bool ToolEdit::Create(Window* parent, const IRect& r, DocEditor* editor) {
  editor_ = editor;
  doc_ = editor ? editor->Doc() : nullptr;
  return CHECKED_T("BaseToolWnd::Create(p,\"Edit Selected Object(s)\",r,BSZ_NONE,\"application_form_edit.png\")",
                   BaseToolWnd::Create(parent, "Edit Selected Object(s)", r, BSZ_NONE, "application_form_edit.png"));
}

bool ToolEdit::OnCreate() {
  if (!BaseToolWnd::OnCreate()) return false;
  const float s = StBase::ui_scale;
  const int w = static_cast<int>(110 * s), h = static_cast<int>(30 * s);
  for (int n = 0; n < TOOLEDIT_BUTTONS; n++) {
    // Three buttons per row: at scale 1, button 4 sits in column 1, row 1, anchored at {110, 30,
    // 220, 60}.
    const int col = n % 3, row = n / 3;
    const IRect anchor{col * w, row * h, col * w + w, row * h + h};
    if (!CHECKED_T("btn[n1].Create(this,r1,IDC_EDITBTN0+n1)", btn[n].Create(this, IRect{0, 0, 0, 0}, IDC_EDITBTN0 + n)))
      return false;
    btn[n].SetText(kTexts[n]);
    CHECKED_T("btn[n1].LoadIcon(iname[n1])", btn[n].SetIcon(kIcons[n]));
    Place(&btn[n], anchor);
    // The buttons start hidden; ShowButtons(true) reveals them once something is selected.
    btn[n].Show(false);
  }
  return true;
}

void ToolEdit::PostMain(int what, intptr_t a) {
  if (Owner()) Owner()->Post(what, a);
}

void ToolEdit::Previewed() {
  if (editor_) editor_->Changed(kChangeContent);
}

void ToolEdit::ShowButtons(bool selected) {
  for (DlgButton& b : btn) b.Show(selected);
  // Hiding the buttons also closes the open menu, since its items act on a selection that is gone.
  if (!selected) CloseMenu();
  Invalidate();
}

// ---------------------------------------------------------------- painting

bool ToolEdit::DrawBackground(int dx, int dy) {
  // Paints a ramp from white to light blue, the cursor icon, a red title and two grey hints. They
  // are laid out from y0 = int(10s) + int(25s), which is 35 at scale 1, in steps of int(18s).
  if (!CHECKED_T("si.Create(dx,dy,RGB_MAKE(255,255,255))", si.Create(dx, dy, RGB_MAKE(255, 255, 255) | 0xFF000000u)))
    return false;
  RampRect(si, 0, 0, dx, dy, RGB_MAKE(255, 255, 255) | 0xFF000000u, RGB_MAKE(230, 238, 243) | 0xFF000000u,
           static_cast<float>(M_PI / 2), 1);
  const float s = StBase::ui_scale;
  const int y0 = static_cast<int>(10 * s) + static_cast<int>(25 * s);
  SImage cursor;
  if (UiContext::GetImage("cursor24.png", cursor)) si.Overlay(cursor, IPoint{20, y0 - 8}, Blend::kOverlay);
  const int step = static_cast<int>(18 * s);
  CtlDraw::ShadeHLine(si, y0 + step / 2 + 2, 40, dx - 20, -30);
  BaseButton::Caption(si, "No Items Selected", IRect{40, y0 - step / 2, dx - 10, y0 + step / 2}, LXT_LEFT, 0,
                      RGB_MAKE(200, 0, 0));
  BaseButton::Caption(si, "Click on the canvas to select element(s)", IRect{20, y0 + step - step / 2 + 4, dx - 10, y0 + step + step / 2 + 4},
                      LXT_LEFT, 0, RGB_MAKE(110, 110, 110), "", -5);
  BaseButton::Caption(si, "Hold CTRL-key to select multiple items",
                      IRect{20, y0 + 2 * step - step / 2 + 4, dx - 10, y0 + 2 * step + step / 2 + 4}, LXT_LEFT, 0,
                      RGB_MAKE(110, 110, 110), "", -5);
  return true;
}

void ToolEdit::OnPaint(SImage& img, const IRect&) {
  // The background is rebuilt only when the window size changes, and it is copied only if it has a
  // buffer.
  if (si.w != img.w || si.h != img.h) DrawBackground(img.w, img.h);
  if (si.buf) si.Copy(img, IPoint{0, 0});
}

// ---------------------------------------------------------------- menus

void ToolEdit::CloseMenu() {
  // MenuClosed runs even when no menu is open, so closing always clears the snapshots and ends the
  // live edit.
  if (menu && menu->IsOpen()) menu->Close();
  MenuClosed();
}

void ToolEdit::MenuClosed() {
  // clrs points into the document's colours, so it is cleared together with clrs0 when the menu
  // goes.
  fonts.reset();
  clrs.clear();
  clrs0.clear();
  // Only the first call after a menu closes records it, because nmenu is -1 afterwards; ToolMenu
  // compares this press serial with the current one.
  if (nmenu >= 0) {
    closed_menu_ = nmenu;
    closed_press_ = WindowSystem::Get() ? WindowSystem::Get()->PressSerial() : 0;
  }
  nmenu = -1;
  // The document is committed before EndLive, so its edit is complete when the live session ends.
  if (doc_ && doc_->editing) doc_->Commit();
  if (editor_) editor_->EndLive(this, true);
}

// Toggles menu n. Pressing the open menu's button closes it; pressing another closes the current
// menu and opens n. Returns false for an out-of-range n or when the menu cannot be built.
bool ToolEdit::ToolMenu(int n) {
  if (!CHECKED_T("ni<TOOLEDIT_BUTTONS", n >= 0 && n < TOOLEDIT_BUTTONS)) return false;
  // Read before CloseMenu, which sets nmenu to -1.
  const int was = nmenu;
  if (menu && menu->IsOpen()) CloseMenu();
  if (was == n) return true;  // a second click closes
  // The press on the button may have closed the menu already (it activated this
  // window): the same press does not open it again.
  WindowSystem* ws = WindowSystem::Get();
  // A zero serial never matches, so without press serials this check is skipped.
  if (ws && closed_menu_ == n && closed_press_ == ws->PressSerial() && ws->PressSerial() != 0) return true;
  closed_menu_ = -1;
  // Scale, Rotate, Colors and Text change the document live: one undo step at the end.
  if (editor_ && (n == kScale || n == kRotate || n == kColors || n == kText))
    editor_->BeginLive(this, [this] { CloseMenu(); });
  // A fresh menu is made each time; the assignment destroys the previous one.
  menu = std::make_unique<SMenu>();
  bool ok = false;
  switch (n) {
    case kScale: ok = CHECKED_T("InitMenuScale(menu)", InitMenuScale(*menu)); break;
    case kRotate: ok = CHECKED_T("InitMenuRotate(menu)", InitMenuRotate(*menu)); break;
    case kColors: ok = CHECKED_T("InitMenuColors(menu)", InitMenuColors(*menu)); break;
    case kCompose: ok = CHECKED_T("InitMenuCompose(menu)", InitMenuCompose(*menu)); break;
    case kStyles: ok = CHECKED_T("InitMenuStyles(menu)", InitMenuStyles(*menu)); break;
    default: ok = CHECKED_T("InitMenuText(menu)", InitMenuText(*menu)); break;
  }
  if (!ok) return false;
  nmenu = n;
  // nmenu is set before Create and put back to -1 if the menu window cannot be created.
  if (!CHECKED_T("menu->Create(this,&btn[ni])", menu->Create(this, &btn[n]))) {
    nmenu = -1;
    return false;
  }
  if (n == kText) {
    // The font list fills the area that InitMenuText reserved with AddList.
    const IRect r = menu->ListRect();
    fonts = std::make_unique<FontList>();
    fonts->Create(menu.get(), r, 1300, doc_);
  }
  return true;
}

void ToolEdit::TakeCentre() {
  // Update runs first so the selection rectangle is current; a rectangle {10, 20, 110, 60} gives
  // the centre (60, 40).
  doc_->Update();
  const IRect r = doc_->GetSelRect();
  cx = (r.left + r.right) / 2.0f;
  cy = (r.top + r.bottom) / 2.0f;
}

bool ToolEdit::InitMenuScale(SMenu& m) {
  // Each opening restarts with proportions kept and both factors at 1, matching the 100% slider
  // labels.
  keep = true;
  sx = sy = 1;
  TakeCentre();
  // Slider ids 2 and 3 are the only ones Scale accepts.
  const bool ok = m.AddText(kKeepItem, "Keep Proportions", "lock.png", MenuButton::kCheck) && m.AddSeparator() &&
                  m.AddSlider(2, "Width 100%") && m.AddSlider(3, "Height 100%") && m.AddSeparator() &&
                  m.AddText(kCloseItem, "Close", "door_out.png");
  return ok;
}

bool ToolEdit::InitMenuRotate(SMenu& m) {
  // The angles restart at 0, and the centre is taken now so that every later preview turns about
  // the same point.
  rotate = fliph = flipv = 0;
  TakeCentre();
  return m.AddSlider(1, "Rotate 0") && m.AddSeparator() && m.AddSlider(2, "Flip (Horizontal) 0") &&
         m.AddSlider(3, "Flip (Vertical) 0") && m.AddSeparator() && m.AddText(kCloseItem, "Close", "door_out.png");
}

bool ToolEdit::InitMenuColors(SMenu& m) {
  dh = ds = dl = 0;
  clrs.clear();
  // clrs holds pointers to the selection's colours and clrs0 copies their values. Each slider move
  // therefore recomputes from the originals instead of piling up shifts.
  doc_->CollectColors(clrs, true);
  clrs0.clear();
  for (HslColor* c : clrs) clrs0.push_back(*c);
  return m.AddSlider(1, "Hue: 0") && m.AddSlider(2, "Saturation: 0") && m.AddSlider(3, "Lightness: 0") &&
         m.AddSeparator() && Commands::AddTo(m, Cmd::kStyleFill, State(), "Advanced...", "lightning.png") &&
         m.AddText(kCloseItem, "Close", "door_out.png");
}

bool ToolEdit::InitMenuCompose(SMenu& m) {
  const CommandState st = State();
  auto add = [&](Cmd c, const char* label = nullptr) { return Commands::AddTo(m, c, st, label); };
  // An UngroupState() of 2 relabels the ungroup item; otherwise the command keeps its own label.
  const char* ungroup = doc_->UngroupState() == 2 ? "Disjoin Shape" : nullptr;
  return add(Cmd::kBringForward) && add(Cmd::kSendBackward) && add(Cmd::kBringToFront) && add(Cmd::kSendToBack) &&
         m.AddSeparator() && add(Cmd::kGroup) && add(Cmd::kUngroup, ungroup) && m.AddSeparator() &&
         add(Cmd::kPathUnion) && add(Cmd::kPathSubtract) && add(Cmd::kPathIntersect) && add(Cmd::kPathExclude) &&
         add(Cmd::kTextToShape) && m.AddSeparator() && add(Cmd::kDelete) && add(Cmd::kDuplicate) &&
         m.AddSeparator() && add(Cmd::kAlignLeft) && add(Cmd::kAlignHCenter) && add(Cmd::kAlignRight) &&
         add(Cmd::kAlignTop) && add(Cmd::kAlignVCenter) && add(Cmd::kAlignBottom) && add(Cmd::kDistributeH) &&
         add(Cmd::kDistributeV) && m.AddSeparator() && m.AddText(kCloseItem, "Close", "door_out.png");
}

bool ToolEdit::InitMenuStyles(SMenu& m) {
  LxScene& d = *doc_;
  const CommandState st = State();
  // The Fill page is ticked whenever a shape or text is selected; the other pages are ticked by
  // their enable key.
  const bool shape_or_text = d.CountSel(kKindShape) + d.CountSel(kKindText) > 0;
  // A page's item is ticked when its effect is on.
  auto page = [&](Cmd c, const char* key) {
    const char* icon = (key ? Enabled(d, key) : shape_or_text) ? "tick_circle.png" : "";
    return Commands::AddTo(m, c, st, nullptr, icon);
  };
  return Commands::AddTo(m, Cmd::kStyleEditor, st, "General...") && m.AddSeparator() &&
         page(Cmd::kStyleFill, nullptr) && page(Cmd::kStyleDropShadow, "styles.outshad.enable") &&
         page(Cmd::kStyleOuterGlow, "styles.outglow.enable") && page(Cmd::kStyleInnerShadow, "styles.inshad.enable") &&
         page(Cmd::kStyleInnerGlow, "styles.inglow.enable") && page(Cmd::kStyleStroke, "styles.stroke.enable") &&
         page(Cmd::kStyleGloss, "styles.glitter.enable") && page(Cmd::kStyleReflection, "styles.reflect.enable") &&
         m.AddSeparator() && m.AddText(kCloseItem, "Close", "door_out.png");
}

bool ToolEdit::InitMenuText(SMenu& m) {
  // The first item edits the selected text when there is any, and otherwise adds a new text line.
  const bool text = doc_->CountSel(kKindText) > 0;
  const float s = StBase::ui_scale;
  const CommandState st = State();
  // The font list: every font of the library, drawn in its own face.
  return (text ? Commands::AddTo(m, Cmd::kEditText, st, "Styles...", "") : Commands::AddTo(m, Cmd::kNewTextLine, st)) &&
         m.AddSeparator() && m.AddList(static_cast<int>(275 * s), static_cast<int>(200 * s)) && m.AddSeparator() &&
         Commands::AddTo(m, Cmd::kAddFonts, st) && m.AddSeparator() && m.AddText(kCloseItem, "Close", "door_out.png");
}

CommandState ToolEdit::State() { return CommandState{doc_, this}; }

// ---------------------------------------------------------------- sliders

float ToolEdit::ScaleFactor(int x) {
  // Both branches give 1 at x = 100. Above 100: (64^0.5 + 6) / 7 = 2 at 150 and (64 + 6) / 7 = 10
  // at 200. Below 100: 97 / (9604^0.5 + 96) = 97 / 194 = 0.5 at 50, and 97 / 9700 = 0.01 at 0.
  if (x >= 100) return static_cast<float>((std::pow(64.0, (x - 100) / 100.0) + 6) / 7);
  return static_cast<float>(97 / (std::pow(9604.0, (100 - x) / 100.0) + 96));
}

bool ToolEdit::Scale(int id, int x) {
  if (!menu || (id != 2 && id != 3)) return false;
  const float f = ScaleFactor(x);
  // The factor is rounded to a whole percent, and sx and sy come from that percent so the preview
  // matches the label: x = 150 gives 200%, a factor of 2.
  const int p = static_cast<int>(f * 100 + 0.5f);
  // With keep set, both sliders follow the moved one and both factors change.
  if (keep) {
    CHECKED_T("menu->SetSPos(2,x)", menu->SetSPos(2, x));
    CHECKED_T("menu->SetSPos(3,x)", menu->SetSPos(3, x));
  }
  if (id == 2 || keep) {
    CHECKED_T("menu->SetText(2,c3)", menu->SetText(2, Fmt("Width %d%%", p)));
    sx = p / 100.0f;
  }
  if (id == 3 || keep) {
    CHECKED_T("menu->SetText(3,c3)", menu->SetText(3, Fmt("Height %d%%", p)));
    sy = p / 100.0f;
  }
  // The preview scales about the centre that TakeCentre stored when the menu opened.
  if (doc_->IsSel()) doc_->PreviewScale(sx, sy, cx, cy, false);
  Previewed();
  return true;
}

void ToolEdit::PreviewRotation() {
  // p' = p . T(-c) R Fh Fv T(c): R turns positive angles counter-clockwise on screen;
  // the flips are turns about the axes, so they scale by their cosines.
  if (doc_->IsSel()) doc_->PreviewTransform(0, 0, cx, cy, -rotate, std::cos(flipv), std::cos(fliph));
}

bool ToolEdit::Rotate(int id, int x) {
  if (!menu || id < 1 || id > 3) return false;
  // Slider positions 0 to 200 map to -180 to 180 degrees, truncated toward zero: 150 gives 90 and
  // 99 gives -1.
  const int d = (x - 100) * 180 / 100;
  const float rad = static_cast<float>(d * M_PI / 180);
  if (id == 1) {
    CHECKED_T("menu->SetText(1,c3)", menu->SetText(1, Fmt("Rotate %d", d)));
    rotate = rad;
  } else if (id == 2) {
    CHECKED_T("menu->SetText(2,c3)", menu->SetText(2, Fmt("Flip (Horizontal) %d", d)));
    // A flip enters the preview as its cosine: 180 degrees mirrors fully (-1), while 90 flattens
    // to 0.
    fliph = rad;
  } else {
    CHECKED_T("menu->SetText(3,c3)", menu->SetText(3, Fmt("Flip (Vertical) %d", d)));
    flipv = rad;
  }
  PreviewRotation();
  Previewed();
  return true;
}

bool ToolEdit::Colors(int id, int x) {
  if (!menu || id < 1 || id > 3) return false;
  // At the slider ends, hue moves by ±119.5 (100 × 1.195) and saturation and lightness by ±240
  // (100 × 2.4).
  const int d = x - 100;
  if (id == 1) {
    menu->SetText(1, Fmt("Hue: %d", d));
    dh = d * 1.195f;
  } else if (id == 2) {
    menu->SetText(2, Fmt("Saturation: %d", d));
    ds = d * 2.4f;
  } else {
    menu->SetText(3, Fmt("Lightness: %d", d));
    dl = d * 2.4f;
  }
  // If the two lists differ in size, nothing is written and false is returned.
  if (!CHECKED_T("clrs0.size()==nc", clrs0.size() == clrs.size())) return false;
  for (size_t i = 0; i < clrs.size(); i++) {
    HslColor c = clrs0[i];
    c.hue += dh;
    // Hue wraps once by 239, so 200 + 119.5 = 319.5 becomes 80.5; saturation and lightness are
    // clamped to 0 to 240.
    if (c.hue > 239) c.hue -= 239;
    if (c.hue < 0) c.hue += 239;
    c.sat = std::clamp(c.sat + ds, 0.0f, 240.0f);
    c.lum = std::clamp(c.lum + dl, 0.0f, 240.0f);
    *clrs[i] = c;
  }
  // The colours are written in place, so the selection is invalidated before the change is
  // reported.
  doc_->InvalidateSel();
  Previewed();
  return true;
}

// ---------------------------------------------------------------- commands

bool ToolEdit::ClickMenu(int id) {
  // The Keep item is handled here only in the Scale menu. Every other id is looked up as a
  // command; ids without one post nothing but still return true.
  if (nmenu == kScale && id == kKeepItem) return CHECKED_T("ClickMenuScale((int)wParam)", ClickMenuScale(id));
  const Cmd c = Commands::FromItem(id);
  if (c != Cmd::kNone) PostMain(msg::kUCommand, CmdId(c));
  return true;
}

bool ToolEdit::ClickMenuScale(int id) {
  // Turning keep on resets both sliders to 100 and reapplies the scale at 1; turning it off keeps
  // the current factors.
  if (id != kKeepItem || !menu) return true;
  keep = !keep;
  menu->ShowIcon(keep);
  if (keep) {
    CHECKED_T("menu->SetSPos(2,100)", menu->SetSPos(2, 100));
    CHECKED_T("menu->SetSPos(3,100)", menu->SetSPos(3, 100));
    CHECKED_T("Scale(2,100)", Scale(2, 100));
  }
  return true;
}

// ---------------------------------------------------------------- notifications

intptr_t ToolEdit::OnToolMessage(const Message& m) {
  switch (m.what) {
    case msg::kUPress:
      if (m.a >= IDC_EDITBTN0 && m.a < IDC_EDITBTN0 + TOOLEDIT_BUTTONS)
        return CHECKED_T("ToolMenu(int(wParam)-IDC_EDITBTN0)", ToolMenu(static_cast<int>(m.a) - IDC_EDITBTN0));
      return 0;
    case msg::kUMenuItem:
      // b carries the sending menu, so items from any menu but the current one are ignored.
      if (!menu || m.b != reinterpret_cast<intptr_t>(menu.get())) return 0;
      return ClickMenu(static_cast<int>(m.a));
    case msg::kUMenuSlider:
      if (!menu || !menu->IsOpen()) return 0;
      // Slider moves go to the handler for the open menu's kind; the other menus ignore them.
      if (nmenu == kScale) return CHECKED_T("Scale((int)wParam,(int)lParam)", Scale(static_cast<int>(m.a), static_cast<int>(m.b)));
      if (nmenu == kRotate) return CHECKED_T("Rotate((int)wParam,(int)lParam)", Rotate(static_cast<int>(m.a), static_cast<int>(m.b)));
      if (nmenu == kColors) return CHECKED_T("Colors((int)wParam,(int)lParam)", Colors(static_cast<int>(m.a), static_cast<int>(m.b)));
      return 0;
    case msg::kUMenuClosed:
      if (menu && m.b == reinterpret_cast<intptr_t>(menu.get())) MenuClosed();
      return 0;
    case msg::kUValueChange:  // the font list set a font
      Previewed();
      return 0;
    default:
      return 0;
  }
}

}  // namespace ui
