/*
 * Runs a popup colour editor bound to a caller-owned HslColor. Create stores the colour, a copy
 * for Cancel and the owner, and opens the window; OnCreate lays out and creates the controls.
 * Slider drags and palette presses arrive in OnMessage, and the timer polls the two text fields.
 * Each path calls Change, which writes the colour and calls ShowColor. ShowColor refreshes every
 * control except the one that made the change, and notifies the owner.
 */
#include "ui/colors/ColorPick.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "frame/CallTrace.h"
#include "frame/StBase.h"
#include "platform/api/WindowSystem.h"
#include "raster/ColorConv.h"
#include "scene/AppState.h"
#include "scene/LxScene.h"
#include "ui/controls/CtlDraw.h"

namespace ui {

using namespace plat;

namespace {

// Scales a layout distance by the UI scale, rounded.
int R(double v) { return static_cast<int>(std::lround(v * StBase::ui_scale)); }

HslColor FromRgb(uint32_t v) {
  return RgbToHsl(static_cast<float>((v >> 16) & 255), static_cast<float>((v >> 8) & 255), static_cast<float>(v & 255));
}

}  // namespace

ColorPick::~ColorPick() { Destroy(); }

// Takes the first three runs of digits, whatever separates them; each is capped at 255 and missing
// channels are 0. For example, "RGB(300, 12" gives 255, 12, 0.
HslColor ColorPick::ParseRgb(const std::string& text, uint32_t& value) {
  int ch[3] = {0, 0, 0};
  int n = 0;
  for (size_t i = 0; i < text.size() && n < 3;) {
    if (text[i] < '0' || text[i] > '9') {
      i++;
      continue;
    }
    long v = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      // The running value is capped so that a long run of digits cannot overflow.
      v = std::min(v * 10 + (text[i] - '0'), 100000L);
      i++;
    }
    ch[n++] = static_cast<int>(std::min(v, 255L));
  }
  value = static_cast<uint32_t>(ch[0]) << 16 | static_cast<uint32_t>(ch[1]) << 8 | static_cast<uint32_t>(ch[2]);
  return FromRgb(value);
}

HslColor ColorPick::ParseHex(const std::string& text, uint32_t& value) {
  std::string digits;
  for (char c : text)
    if (std::string("0123456789AaBbCcDdEeFf").find(c) != std::string::npos) digits += c;
  // Three digits are padded with zeros, not doubled: "abc" becomes "a0b0c0".
  if (digits.size() == 3) digits = std::string{digits[0], '0', digits[1], '0', digits[2], '0'};
  // Only the last eight digits can matter to a 32-bit value.
  if (digits.size() > 8) digits = digits.substr(digits.size() - 8);
  uint64_t v = digits.empty() ? 0 : std::stoull(digits, nullptr, 16);
  // One or two digits give a grey: "80" becomes 0x808080.
  if (digits.size() < 3) v = std::min<uint64_t>(v, 255) * 0x010101u;
  // Only the low 24 bits are kept, so "FF123456" gives 0x123456.
  value = static_cast<uint32_t>(v & 0xFFFFFFu);
  return FromRgb(value);
}

std::string ColorPick::RgbText(const HslColor& c) {
  const uint32_t v = HslToRgb(c);
  char buf[48];
  std::snprintf(buf, sizeof buf, "RGB(%u,%u,%u)", (v >> 16) & 255, (v >> 8) & 255, v & 255);
  return buf;
}

std::string ColorPick::HexText(const HslColor& c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%06X", HslToRgb(c));
  return buf;
}

// The lightness slider starts at mid lightness and wraps: lum 120 maps to 1, lum 180 to 0.25, and
// lum 0 or 240 to 0.5. LitFromPos undoes this, so 0.25 gives 180.
float ColorPick::LitPos(float lum) {
  float p = lum / 240.0f - 0.5f;
  if (p <= 0) p += 1;
  return p;
}

float ColorPick::LitFromPos(float pos) {
  float p = pos + 0.5f;
  if (p > 1) p -= 1;
  return p * 240.0f;
}

// Each call rebinds the colour and owner and retakes the Cancel copy, even when the picker is
// already open.
bool ColorPick::Create(HslColor* colour, Window* owner) {
  colour_ = colour;
  start_ = *colour;
  owner_ = owner;
  if (open_) return true;
  const IRect o = owner->DesktopRect();
  CreateParams p;
  p.kind = WindowKind::kPopup;
  p.parent = owner->TopLevel();
  // Opens under the owner, overlapping its bottom edge by one pixel.
  p.rect = IRect{o.left, o.bottom - 1, o.left + R(219), o.bottom - 1 + R(291)};
  // Kept inside the main window.
  if (WindowSystem* ws = WindowSystem::Get(); ws && ws->MainWindow()) {
    const int cw = ws->MainWindow()->Width(), ch = ws->MainWindow()->Height();
    // Only the right and bottom edges are pulled back inside the main window.
    if (p.rect.right > cw) p.rect = p.rect.Moved(cw - p.rect.right, 0);
    if (p.rect.bottom > ch) p.rect = p.rect.Moved(0, ch - p.rect.bottom);
  }
  open_ = true;
  // open_ is reset when creation fails, so a later Create can try again.
  if (!CHECKED_T("CWnd::CreateEx(0,wndcls,\"\",WS_POPUP|WS_VISIBLE|WS_CLIPCHILDREN,r1,p,0)", Window::Create(p))) {
    open_ = false;
    return false;
  }
  return true;
}

bool ColorPick::OnCreate() {
  const IRect g2{R(10), R(10), R(32), R(142)};
  const IRect g1{g2.right + R(5), g2.top, g2.right + R(5) + R(172), g2.bottom};
  const IRect hr{R(15), g1.bottom + R(20), g1.right - R(5), g1.bottom + R(34)};
  const IRect sr{R(15), hr.bottom + R(5), hr.right, hr.bottom + R(19)};
  const IRect lr{R(15), sr.bottom + R(5), sr.right, sr.bottom + R(19)};
  const IRect e1{R(10), lr.bottom + R(15), R(130), lr.bottom + R(35)};
  const IRect e2{R(135), lr.bottom + R(15), R(209), lr.bottom + R(35)};
  const IRect b1{e2.left, e2.bottom + R(7), e2.right + 1, e2.bottom + R(32)};
  const IRect b2{b1.left - R(5) - b1.Width(), b1.top, b1.left - R(5), b1.bottom};
  std::vector<HslColor> used;
  if (LxScene* doc = App().gscene) doc->CollectUsedColors(used);
  // The used-colour cells are set before grid2 is created.
  grid2.SetCells(ColorUseGrid::BuildCells(used));
  // The && chain stops at the first control that fails to create.
  bool ok = CHECKED_T("grid2.Create(this,gr2,IDC_CLR_GRID2)", grid2.Create(this, g2, IDC_CLR_GRID2)) &&
            CHECKED_T("grid1.Create(this,gr1,IDC_CLR_GRID1)", grid1.Create(this, g1, IDC_CLR_GRID1)) &&
            CHECKED_T("stat.Create(this,sr,IDC_CLR_STAT)", stat.Create(this, IRect{R(30), R(147), R(189), R(159)}, IDC_CLR_STAT)) &&
            CHECKED_T("hue.Create(this,hr,IDC_CLR_HUE,1)", hue.Create(this, hr, IDC_CLR_HUE, 1)) &&
            CHECKED_T("sat.Create(this,sr,IDC_CLR_SAT,2)", sat.Create(this, sr, IDC_CLR_SAT, 2)) &&
            CHECKED_T("lit.Create(this,lr,IDC_CLR_LIT,3)", lit.Create(this, lr, IDC_CLR_LIT, 3)) &&
            CHECKED_T("ed1.Create(WS_CHILD|WS_VISIBLE|WS_BORDER|WS_TABSTOP,er1,this,IDC_CLR_EDIT1)",
                      edit1.Make(this, e1, IDC_CLR_EDIT1, "", style::kVisible | style::kTabStop)) &&
            CHECKED_T("ed2.Create(WS_CHILD|WS_VISIBLE|WS_BORDER|WS_TABSTOP,er2,this,IDC_CLR_EDIT2)",
                      edit2.Make(this, e2, IDC_CLR_EDIT2, "", style::kVisible | style::kTabStop)) &&
            CHECKED_T("bt2.Create(\"Ok\",WS_CHILD|WS_VISIBLE|WS_TABSTOP,br2,this,IDC_CLR_BTN2)",
                      bt2.Make(this, b2, IDC_CLR_BTN2, "Ok", style::kVisible | style::kTabStop)) &&
            CHECKED_T("bt1.Create(\"Cancel\",WS_CHILD|WS_VISIBLE|WS_TABSTOP,br1,this,IDC_CLR_BTN1)",
                      bt1.Make(this, b1, IDC_CLR_BTN1, "Cancel", style::kVisible | style::kTabStop));
  if (!ok) return false;
  SetStyle(style::kDialogKeys, true);
  // kFirst fills every control without notifying the owner.
  ShowColor(Source::kFirst);
  SetTimer(kTimer, kTimerMs);
  bt2.SetFocus();
  return true;
}

void ColorPick::OnPaint(SImage& img, const IRect&) {
  img.Fill(RGB_MAKE(240, 240, 240) | 0xFF000000u);
  CtlDraw::Bevel2(img, IRect{0, 0, img.w, img.h}, 15, 2, 3, 100);
  CtlDraw::Bevel(img, IRect{R(10), R(152), R(209), R(221)}, 15, 2, 200);
}

// The source control is not rewritten, so a field being typed in or a slider being dragged keeps
// its own state.
void ColorPick::ShowColor(Source source, uint32_t value) {
  const HslColor c = *colour_;
  if (source != Source::kFirst && owner_) owner_->Post(msg::kUValueChange);
  char buf[48];
  if (source != Source::kRgb) {
    if (source == Source::kHex) {
      // Hex input fills the RGB field from the parsed value rather than from the HSL colour, so
      // the numbers do not drift through conversion.
      std::snprintf(buf, sizeof buf, "RGB(%u,%u,%u)", (value >> 16) & 255, (value >> 8) & 255, value & 255);
      text1_ = buf;
    } else {
      text1_ = RgbText(c);
    }
    edit1.SetValueText(text1_);
  }
  if (source != Source::kHex) {
    if (source == Source::kRgb) {
      std::snprintf(buf, sizeof buf, "#%06X", value & 0xFFFFFFu);
      text2_ = buf;
    } else {
      text2_ = HexText(c);
    }
    edit2.SetValueText(text2_);
  }
  // Hue is scaled by 2.39 and the other two by 2.4, taking the 0–239/240 ranges to about 0–100.
  std::snprintf(buf, sizeof buf, "Hue:%ld Saturation:%ld Lightness:%ld", std::lround(c.hue / 2.39),
                std::lround(c.sat / 2.4), std::lround(c.lum / 2.4));
  stat.SetText(buf);
  stat.Invalidate();
  if (source != Source::kHue) {
    // The saturation and lightness sliders also take the current hue.
    hue.pos = c.hue / 239.0f;
    hue.Invalidate();
  }
  if (source != Source::kSat) {
    sat.hue = c.hue;
    sat.pos = c.sat / 240.0f;
    sat.Invalidate();
  }
  if (source != Source::kLit) {
    lit.hue = c.hue;
    lit.pos = LitPos(c.lum);
    lit.Invalidate();
  }
}

void ColorPick::Change(const HslColor& c, Source source, uint32_t value) {
  *colour_ = c;
  ShowColor(source, value);
}

intptr_t ColorPick::OnMessage(const Message& m) {
  if (!colour_) return 0;
  HslColor c = *colour_;
  if (m.what == msg::kUPress && (m.a == IDC_CLR_GRID1 || m.a == IDC_CLR_GRID2) && m.b) {
    // The grid's message carries the address of the pressed cell's HslColor.
    Change(*reinterpret_cast<const HslColor*>(m.b), Source::kNone);
  } else if (m.what == msg::kUDrag && m.a == IDC_CLR_HUE) {
    hue.pos = hue.fx;
    c.hue = hue.fx * 239.0f;
    Change(c, Source::kHue);
  } else if (m.what == msg::kUDrag && m.a == IDC_CLR_SAT) {
    sat.pos = sat.fx;
    c.sat = sat.fx * 240.0f;
    Change(c, Source::kSat);
  } else if (m.what == msg::kUDrag && m.a == IDC_CLR_LIT) {
    lit.pos = lit.fx;
    c.lum = LitFromPos(lit.fx);
    Change(c, Source::kLit);
  } else if (m.what == msg::kCommand && m.b == notify::kClicked && m.a == IDC_CLR_BTN2) {
    // Ok keeps the colour as it stands.
    ClosePicker();
  } else if (m.what == msg::kCommand && m.b == notify::kClicked && m.a == IDC_CLR_BTN1) {
    *colour_ = start_;
    if (owner_) owner_->Post(msg::kUValueChange);
    ClosePicker();
  }
  return 0;
}

// Fields are compared with the last text seen. Because ShowColor writes that text as well, its own
// updates do not trigger a parse. When both fields change in one tick, the hex field is applied
// last.
void ColorPick::OnTimer(int id) {
  if (id != kTimer || !colour_) return;
  uint32_t v = 0;
  if (edit1.GetValueText() != text1_) {
    text1_ = edit1.GetValueText();
    const HslColor c = ParseRgb(text1_, v);
    Change(c, Source::kRgb, v);
  }
  if (edit2.GetValueText() != text2_) {
    text2_ = edit2.GetValueText();
    const HslColor c = ParseHex(text2_, v);
    Change(c, Source::kHex, v);
  }
}

void ColorPick::OnClose() { ClosePicker(); }

void ColorPick::ClosePicker() {
  // The open_ check keeps a second close, such as OnClose after Ok, from destroying the window
  // twice.
  if (!open_) return;
  open_ = false;
  CHECKED_T("DestroyWindow()", (Destroy(), true));
}

}  // namespace ui
