/*
 * Slider2 keeps its value as a position in steps over minimum..maximum. Create fixes the range and
 * the step from the width, and SetPosition and SetValue keep position and value_ together and
 * repaint. OnPaint draws the whole control into an off-screen picture: focus rectangle, bracket
 * track, triangular thumb and the caption that Caption builds from format. Drags, arrow keys and
 * typed digits all end in SetPosition or SetValue, and only drags post notifications.
 */
#include "ui/controls/drawn/Slider2.h"

#include <algorithm>

#include "frame/CallTrace.h"
#include "platform/api/Services.h"
#include "platform/api/WindowSystem.h"
#include "raster/ColorConv.h"
#include "scene/LxText.h"
#include "ui/controls/CtlDraw.h"

namespace ui {

using namespace plat;

int Slider2::StepFor(int w, int lo, int hi) {
  const int range = hi - lo;
  // Width 110 leaves 100 track pixels. A range of 100 gives step 1; a range of 300 puts 3 values
  // on a pixel, so the step is 5.
  if (w - 10 >= range) return 1;
  // A track with no pixels takes the largest step.
  if (w - 10 <= 0) return 10;
  const float x = static_cast<float>(range) / static_cast<float>(w - 10);
  return x > 5 ? 10 : x > 2 ? 5 : 2;
}

bool Slider2::Create(const std::string& fmt, int lo, int hi, const std::string& face,
                     const IRect& r, Window* parent, int id) {
  format = fmt;
  font = face;
  minimum = lo;
  // If hi is below lo, the range collapses to the single value lo.
  maximum = std::max(lo, hi);
  step = StepFor(r.Width(), minimum, maximum);
  position = 0;
  value_ = minimum;
  CreateParams p;
  p.kind = WindowKind::kChild;
  p.parent = parent;
  p.rect = r;
  p.id = id;
  p.text = fmt;
  p.flags = style::kVisible | style::kTabStop;
  return Window::Create(p);
}

void Slider2::SetPosition(int p) {
  // With range 0..100 and step 5, positions run 0..20; 23 clamps to 20, giving value 100.
  position = std::clamp(p, 0, MaxPosition());
  value_ = position * step + minimum;
  if (Exists()) Invalidate();
}

void Slider2::SetValue(int v) {
  v = std::clamp(v, minimum, maximum);
  // The position rounds down. With v 37, minimum 0 and step 5, the position is 7 (value 35), and
  // value_ is then set to 37.
  SetPosition((v - minimum) / step);
  value_ = v;
}

std::string Slider2::Caption() const {
  // The format's "%d" is the value and "%%" a percent sign; anything else is shown as it is.
  std::string s;
  for (size_t i = 0; i < format.size(); i++) {
    // A '%' that is not followed by 'd' or '%', including one at the end, is copied as is, so
    // "50%" stays "50%".
    if (format[i] == '%' && i + 1 < format.size() && (format[i + 1] == 'd' || format[i + 1] == '%')) {
      s += format[i + 1] == 'd' ? std::to_string(GetValue()) : "%";
      i++;
    } else {
      s += format[i];
    }
  }
  return s;
}

void Slider2::OnPaint(SImage& img, const IRect&) {
  const int w = Width(), h = Height();
  // A window with zero size has nothing to paint.
  if (w <= 0 || h <= 0) return;
  const int dx = w, dy = h;
  SImage si;
  // If the off-screen picture cannot be made, nothing is drawn.
  if (!CHECKED_T("si.Create(dx,dy)", si.Create(dx, dy, GetSysColor(SysColor::kButtonFace)) != 0))
    return;
  const bool on = IsEnabledDeep();
  const uint32_t ink = GetSysColor(on ? SysColor::kButtonText : SysColor::kGrayText);
  // The dashed outline shows keyboard focus.
  if (HasFocus()) si.DashRect(0, 0, w, h, 0);

  // The track: a bracket open to the top; dotted when disabled.
  auto hline = [&](int y, int x0, int x1) {
    // When disabled, only the even coordinates are drawn, which gives the dotted look; vline does
    // the same along y.
    for (int x = x0; x <= x1; x++)
      if (on || (x & 1) == 0) CtlDraw::HLine(si, y, x, x + 1, ink);
  };
  auto vline = [&](int x, int y0, int y1) {
    for (int y = y0; y <= y1; y++)
      if (on || (y & 1) == 0) CtlDraw::VLine(si, x, y, y + 1, ink);
  };
  // Left post at x 5 from h-10 to h-7, the base along y h-7 from 5 to w-6, and the right post from
  // h-11.
  vline(5, h - 10, h - 7);
  hline(h - 7, 5, w - 6);
  vline(w - 6, h - 11, h - 7);

  // The thumb: apex (g + 5, h - 6), base (g, h - 1) .. (g + 10, h - 1).
  const int range = std::max(1, maximum - minimum);
  // Maps the position onto w - 11 pixels, so the 11-wide thumb (g..g+10) ends at the last column
  // at the top position. For example, w 110, step 5, range 100 and position 20 give g 99. The
  // int64 keeps the product from overflowing.
  const int g = static_cast<int>(int64_t(w - 11) * step * position / range);
  // Row k fills the thumb in the highlight colour and then inks its two edge pixels. The rows
  // widen from 1 pixel at the apex to 11 at k = 5.
  for (int k = 0; k <= 5; k++) {
    const int y = h - 6 + k;
    CtlDraw::HLine(si, y, g + 5 - k, g + 6 + k, GetSysColor(SysColor::kButtonHighlight));
    CtlDraw::HLine(si, y, g + 5 - k, g + 6 - k, ink);
    CtlDraw::HLine(si, y, g + 5 + k, g + 6 + k, ink);
  }
  // The thumb's base line is dotted too when the control is disabled.
  hline(h - 1, g, g + 10);

  UiText t(Caption(), fontsize, 0);
  if (!font.empty()) t.font = font;
  // The ink's RGB bytes are converted to HSL so that the caption matches the lines.
  t.SetColor(RgbToHsl(float((ink >> 16) & 255), float((ink >> 8) & 255), float(ink & 255)), 1);
  // The caption sits above the track, within h - 8, and is indented to clear the posts.
  t.Draw(si, IRect{7, 0, w - 8, h - 8}, LXT_LEFT);

  // The finished picture is copied to img in one step.
  CHECKED_T("si.ToDevice(dc.GetSafeHdc(),0,0)", si.ToDevice(img, 0, 0));
}

bool Slider2::OnMouse(const MouseEvent& e) {
  switch (e.kind) {
    case MouseKind::kLeftDown:
    case MouseKind::kLeftDouble:
      // A press captures the mouse, so moves outside the control keep dragging, and takes focus so
      // that the keys work.
      SetCapture();
      SetFocus();
      dragging_ = true;
      return true;
    case MouseKind::kMove: {
      // Moves without a press here, or after the button or the capture is gone, are ignored but
      // still reported as handled.
      if (!dragging_ || !(e.mods & mod::kLeftButton) || !HasCapture()) return true;
      const int w = Width();
      // x is the cursor clamped to the track and measured from its start, 0..w-10.
      const int x = std::min(std::max(e.pos.x, 5), w - 5) - 5;
      const int64_t den = int64_t(w - 10) * step;
      // Pixel to position: w 110, step 5, range 100 and x 50 give 50*100/500 = 10, so the value is
      // 50.
      SetPosition(den > 0 ? static_cast<int>(int64_t(x) * (maximum - minimum) / den) : 0);
      Window* to = notify ? notify : Parent();
      if (to) {
        // Both the command click and U+1 go out on every captured move, whether or not the
        // position changed.
        WindowSystem::Get()->Post(to, Message{msg::kCommand, Id(), plat::notify::kClicked});
        WindowSystem::Get()->Post(to, Message{msg::kUPress, Id(), 0});
      }
      return true;
    }
    case MouseKind::kLeftUp:
      dragging_ = false;
      ReleaseCapture();
      return true;
    default:
      return false;
  }
}

bool Slider2::OnKey(const KeyEvent& e) {
  if (!e.down) return false;
  if (e.code == key::kLeft) {
    // The arrows move one step; SetPosition clamps at both ends.
    SetPosition(position - 1);
    return true;
  }
  if (e.code == key::kRight) {
    SetPosition(position + 1);
    return true;
  }
  return false;
}

void Slider2::OnChar(uint32_t cp) {
  if (cp < '0' || cp > '9') return;
  const int digit = static_cast<int>(cp - '0');
  const int64_t now = WindowSystem::Get()->Now();
  // A digit continues the number only if it is typed within kTypingMs of the previous one.
  const bool quick = typing_ && now - last_digit_ <= kTypingMs;
  last_digit_ = now;
  typing_ = true;
  // With range 0..100, typing 4 and then 2 quickly gives 42. A further 7 would make 427, which is
  // over maximum, so the number restarts at 7.
  if (quick && typed_ * 10 + digit <= maximum) {
    typed_ = typed_ * 10 + digit;
    // A number below minimum is kept in typed_ but not applied, so further digits can bring it
    // into range.
    if (typed_ >= minimum) SetValue(static_cast<int>(typed_));
    return;
  }
  typed_ = digit;
  // A single digit below minimum starts a number but does not change the value.
  if (digit >= minimum) SetValue(digit);
}

// Repaints so that the focus outline appears or disappears.
void Slider2::OnFocus(bool, Window*) { Invalidate(); }

// Repaints because the enabled state changes the ink colour and the dotting.
void Slider2::OnEnable(bool) { Invalidate(); }

}  // namespace ui
