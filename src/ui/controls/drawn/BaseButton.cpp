/*
 * Base of the owner-drawn buttons. Create makes a child window with the flags of the virtual
 * ControlStyle. OnMouse turns mouse events into notices posted to the parent, plus calls to the On
 * hooks. Each hook's result goes to Repaint, and each hook here returns 0. A press captures the
 * mouse and records drag deltas. With autorepeat it starts a timer whose ticks post further
 * presses. OnPaint has the subclass's Draw paint an off-screen image of the client size, which is
 * then copied out, and the helpers below serve those Draw methods.
 */
#include "ui/controls/drawn/BaseButton.h"

#include <algorithm>
#include <cmath>

#include "frame/CallTrace.h"
#include "platform/api/Services.h"
#include "platform/api/WindowSystem.h"
#include "raster/ColorConv.h"
#include "raster/Gradient.h"
#include "scene/LxText.h"
#include "ui/UiContext.h"
#include "ui/controls/CtlDraw.h"

namespace ui {

using namespace plat;

BaseButton::~BaseButton() { Destroy(); }

unsigned BaseButton::ControlStyle() const { return style::kVisible | style::kDoubleClicks; }

bool BaseButton::Create(Window* parent, const IRect& r, int id, int a, int b) {
  // p1 and p2 are in place before the window exists, so the first paint already sees them; ArrBtn
  // reads p1 as its direction.
  p1 = a;
  p2 = b;
  CreateParams cp;
  cp.kind = WindowKind::kChild;
  cp.parent = parent;
  cp.rect = r;
  cp.id = id;
  // The flags come from the virtual ControlStyle at Create time, so a subclass's override applies
  // (BarButton adds kNoActivate).
  cp.flags = ControlStyle();
  cp.cursor = ControlCursor();
  return Window::Create(cp);
}

bool BaseButton::SetIcon(const std::string& name) {
  SImage img;
  // A name with no image returns false and leaves the icon and its visibility as they were.
  if (!UiContext::GetImage(name, img)) return false;
  icon = std::move(img);
  iconshow = 1;
  // The icon may be set before Create; then there is no window to invalidate.
  if (Exists()) Invalidate();
  return true;
}

void BaseButton::ShowIcon(int flag) {
  iconshow = flag ? 1 : 0;
  if (Exists()) CHECKED_T("RedrawWindow()", (RedrawNow(), true));
}

void BaseButton::SetEnabled(int flag) {
  flag = flag ? 1 : 0;
  // Setting the same state again does nothing, not even a redraw.
  if (flag == enabled) return;
  enabled = flag;
  // A disabled button stops its repeat timer and lets go of the mouse, so a held press stops
  // posting. OnMouse then ignores every event.
  if (!enabled) {
    StopRepeat();
    if (captured) {
      ReleaseCapture();
      captured = 0;
    }
  }
  if (Exists()) RedrawNow();
}

void BaseButton::SetForcedLook(int look) {
  if (forcelook == look) return;
  forcelook = look;
  if (Exists()) RedrawNow();
}

bool BaseButton::DrawBackground(SImage& si) {
  if (!CHECKED_T("bsi!=NULL", bsi != nullptr)) return false;
  const IRect br = Rect();
  // Copying at minus the button's top-left brings the part of the background under the button to
  // si's (0, 0).
  return CHECKED_T("bsi->Copy(si,-br.TopLeft())", bsi->Copy(si, IPoint{-br.left, -br.top}) != 0);
}

// --- hooks: the base does nothing ---

int BaseButton::OnMove(unsigned, int, int) { return 0; }
int BaseButton::OnPress(unsigned, int, int) { return 0; }
int BaseButton::OnDoubleClick(unsigned, int, int) { return 0; }
int BaseButton::OnRelease(unsigned, int, int) { return 0; }
int BaseButton::OnRightPress(unsigned, int, int) { return 0; }
int BaseButton::OnDrag(int, int) { return 0; }

// --- mouse ---

void BaseButton::DragBook(bool press, IPoint c, int x, int y) {
  if (press) {
    // A press posts kUDrag with 0 to mark the start; later calls post the packed delta since the
    // last desktop position.
    PostParent(msg::kUDrag, 0);
  } else {
    const int dx = c.x - lastcur.x, dy = c.y - lastcur.y;
    // OnDrag runs only when the pointer really moved.
    if (dx || dy) Repaint(OnDrag(dx, dy));
    PostParent(msg::kUDrag, PackDelta(dx, dy));
  }
  lastcur = c;
  const int w = Width(), h = Height();
  // fx and fy are the pointer's fraction across the button, clamped to 0..1: w 101 and x 50 gives
  // 0.5, x -5 gives 0, and a 1-pixel width gives 0.
  fx = w > 1 ? static_cast<float>(std::clamp(x, 0, w - 1)) / static_cast<float>(w - 1) : 0.0f;
  fy = h > 1 ? static_cast<float>(std::clamp(y, 0, h - 1)) / static_cast<float>(h - 1) : 0.0f;
}

void BaseButton::StopRepeat() {
  // rtimer 0 means no timer runs.
  if (rtimer) KillTimer(rtimer);
  rtimer = 0;
  ticks = 0;
}

bool BaseButton::OnMouse(const MouseEvent& e) {
  // Events are reported handled, so the parent sees nothing from a disabled button.
  if (!enabled) return true;
  const int x = e.pos.x, y = e.pos.y;
  switch (e.kind) {
    case MouseKind::kLeftDown:
      pressed = 1;
      // Capture and the drag start happen once per hold, which resets lastcur.
      if (!captured) {
        SetCapture();
        captured = 1;
        DragBook(true, e.desktop, x, y);
      }
      // The repeat timer starts only when none runs; every press still posts kUPress at once.
      if (autorepeat && !rtimer) {
        SetTimer(kRepeatTimer, kRepeatMs);
        rtimer = kRepeatTimer;
        ticks = 0;
      }
      PostParent(msg::kUPress, PressParam(x, y));
      Repaint(OnPress(e.mods, x, y));
      return true;
    case MouseKind::kMove:
      // kUHover is posted on every move, inside or outside a hover.
      PostParent(msg::kUHover);
      if (captured) DragBook(false, e.desktop, x, y);
      // Leave tracking is asked for once per entry, so OnMouseLeave follows.
      if (!hover) {
        hover = 1;
        TrackLeave();
      }
      Repaint(OnMove(e.mods, x, y));
      return true;
    case MouseKind::kLeftUp:
      pressed = 0;
      if (rtimer) StopRepeat();
      if (captured) {
        ReleaseCapture();
        captured = 0;
        // kUCaptureEnd is posted only when this button held the capture.
        PostParent(msg::kUCaptureEnd);
      }
      Repaint(OnRelease(e.mods, x, y));
      return true;
    case MouseKind::kLeftDouble:
      PostParent(msg::kUDoubleClick);
      Repaint(OnDoubleClick(e.mods, x, y));
      return true;
    case MouseKind::kRightDown:
      PostParent(msg::kURightPress);
      Repaint(OnRightPress(e.mods, x, y));
      return true;
    // Other kinds are left to the caller.
    default:
      return false;
  }
}

void BaseButton::OnMouseLeave() {
  // Leaving ends hover, the pressed look and any repeat, but a held capture stays.
  hover = 0;
  pressed = 0;
  StopRepeat();
  Repaint(OnLeave());
}

// Capture taken away elsewhere is only noted; pressed and the timer are left as they are.
void BaseButton::OnCaptureLost() { captured = 0; }

void BaseButton::OnTimer(int id) {
  if (rtimer && id == rtimer) {
    ticks++;
    // Ticks 1 to 10 are the delay, 11 to 99 post one press each (89 at most), and at 100 the
    // repeat stops until the next press.
    if (ticks > 10 && ticks < 100) PostParent(msg::kUPress);
    if (ticks >= 100) StopRepeat();
    return;
  }
  // Other timer ids go to the subclass's OnTick.
  OnTick(id);
}

intptr_t BaseButton::OnMessage(const Message& m) {
  if (m.what == msg::kUValueChange) {
    // A value change is passed on to the parent with its b, and the button redraws; every message
    // returns 0.
    PostParent(msg::kUValueChange, m.b);
    RedrawNow();
  }
  return 0;
}

// --- painting ---

void BaseButton::OnPaint(SImage& img, const IRect&) {
  // The whole client area is painted, whatever the dirty rectangle.
  const IRect r = ClientRect();
  if (r.IsEmpty()) return;
  const int dx = r.Width(), dy = r.Height();
  SImage si;
  // The off-screen image starts in the system button-face colour, which is what Draw paints over.
  if (!CHECKED_T("si.Create(dx,dy)", si.Create(dx, dy, GetSysColor(SysColor::kButtonFace)) != 0))
    return;
  Draw(si, r);
  CHECKED_T("si.ToDevice(dc.GetSafeHdc(),0,0)", si.ToDevice(img, 0, 0));
}

// --- drawing helpers ---

void BaseButton::Triangle(SImage& si, int cx, int cy, int n, int dir, uint32_t colour) {
  // Row i of the triangle (from the apex) spans 2i + 1 pixels.
  const int top = -(n / 2);
  // n rows from an apex at top = -(n / 2), so the triangle centres on cy. For n 4 pointing up, the
  // rows are at cy-2, cy-1, cy, cy+1 with 1, 3, 5, 7 pixels. Direction 2 mirrors this by negating
  // o, 3 and 4 do the same in columns, and other values draw nothing.
  for (int i = 0; i < n; i++) {
    const int o = top + i;
    switch (dir) {
      case 1: CtlDraw::HLine(si, cy + o, cx - i, cx + i + 1, colour); break;
      case 2: CtlDraw::HLine(si, cy - o, cx - i, cx + i + 1, colour); break;
      case 3: CtlDraw::VLine(si, cx + o, cy - i, cy + i + 1, colour); break;
      case 4: CtlDraw::VLine(si, cx - o, cy - i, cy + i + 1, colour); break;
      default: break;
    }
  }
}

void BaseButton::Frame(SImage& si, const IRect& r, uint32_t colour) {
  if (r.IsEmpty()) return;
  // The corners are set twice, but HLine and VLine set rather than add, so the frame is one even
  // colour.
  CtlDraw::HLine(si, r.top, r.left, r.right, colour);
  CtlDraw::HLine(si, r.bottom - 1, r.left, r.right, colour);
  CtlDraw::VLine(si, r.left, r.top, r.bottom, colour);
  CtlDraw::VLine(si, r.right - 1, r.top, r.bottom, colour);
}

void BaseButton::Ramp(SImage& si, const IRect& r, uint32_t c0, uint32_t c1, float degrees) {
  // Both ends are forced opaque, and degrees become radians: 90 gives about 1.5708.
  RampRect(si, r.left, r.top, r.Width(), r.Height(), c0 | 0xFF000000u, c1 | 0xFF000000u,
           static_cast<float>(degrees * M_PI / 180.0), 1);
}

void BaseButton::Sheen(SImage& si, const IRect& r, int alpha) {
  // Example: alpha 90 lays white at about 35% over the area.
  si.BlendRect(r, ARGB_MAKE(alpha, 255, 255, 255), MaskMode::kOver);
}

void BaseButton::Caption(SImage& si, const std::string& text, const IRect& r, int align,
                         float shadow, uint32_t colour, const std::string& font, float size) {
  // Empty text or an empty rectangle draws nothing.
  if (text.empty() || r.IsEmpty()) return;
  UiText t(text, size, 0);
  if (!font.empty()) t.font = font;
  // colour is read with red in bits 16–23, green in 8–15 and blue in 0–7, then converted to HSL
  // for SetColor.
  t.SetColor(RgbToHsl(static_cast<float>((colour >> 16) & 255),
                      static_cast<float>((colour >> 8) & 255), static_cast<float>(colour & 255)),
             1);
  // A shadow is set only for a positive amount: BarButton passes 0.5 when lit and 0.1 otherwise.
  if (shadow > 0) t.SetShadow(shadow);
  t.Draw(si, r, align);
}

void BaseButton::DrawIcon(SImage& si, int x, int y) const {
  // A hidden icon, or one with no pixels, draws nothing.
  if (iconshow && icon.buf) si.Overlay(icon, IPoint{x, y}, Blend::kOverlay);
}

}  // namespace ui
