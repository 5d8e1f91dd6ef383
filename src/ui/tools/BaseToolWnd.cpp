/*
 * Builds the frame of a floating tool window. Create makes the window, and OnCreate then adds the
 * title bar and three border controls, placing each by an anchor rectangle. Place records each
 * anchor in layout_, and OnSize replays the anchors through Relayout so that children keep to
 * their edges as the size changes. Drags on the title and the borders arrive as kUDrag messages;
 * OnMessage turns them into a move or a clamped Resize and hands every other message to the
 * derived window's OnToolMessage.
 */
#include "ui/tools/BaseToolWnd.h"

#include <algorithm>

#include "frame/CallTrace.h"
#include "frame/StBase.h"
#include "platform/api/WindowSystem.h"

namespace ui {

using namespace plat;

BaseToolWnd::~BaseToolWnd() { Destroy(); }

int BaseToolWnd::TitleHeight() { return static_cast<int>(25 * StBase::ui_scale); }

void BaseToolWnd::SetLimits(int minw, int minh, int maxw, int maxh) {
  min_w = minw;
  min_h = minh;
  max_w = maxw;
  max_h = maxh;
}

// For w = 300 and a.right = -1, x gives 300 - 1 + 1 = 300. When the anchor is not absolute, a
// negative right then loses 10, which gives 290.
IRect BaseToolWnd::Anchor(const IRect& a, bool absolute, int w, int h) {
  auto x = [&](int c) { return c < 0 ? w + c + 1 : c; };
  auto y = [&](int c) { return c < 0 ? h + c + 1 : c; };
  IRect r{x(a.left), y(a.top), x(a.right), y(a.bottom)};
  if (!absolute) {
    const int t = TitleHeight();
    r.top += a.top >= 0 ? t : -10;
    r.bottom += a.bottom >= 0 ? t : -10;
    r.left += a.left >= 0 ? 10 : -10;
    r.right += a.right >= 0 ? 10 : -10;
  }
  return r;
}

bool BaseToolWnd::Create(Window* parent, const std::string& title, const IRect& r, int flags, const std::string& icon) {
  bsz = flags;
  icon_ = icon;
  CreateParams p;
  p.kind = WindowKind::kTool;
  p.parent = parent;
  p.rect = r;
  p.text = title;
  return CHECKED_T("CWnd::CreateEx(0,wndcls,t,WS_POPUP|WS_VISIBLE|WS_CLIPCHILDREN,r,p,0)", Window::Create(p));
}

bool BaseToolWnd::OnCreate() {
  const int t = TitleHeight();
  const IRect none{0, 0, 0, 0};
  if (!CHECKED_T("ttl.Create(this,tr,IDC_TITLE_CTRL)", ttl.Create(this, none, IDC_TITLE_CTRL))) return false;
  ttl.SetText(Text());
  if (!icon_.empty()) CHECKED_T("ttl.LoadIcon(iname)", ttl.SetIcon(icon_));
  ttl.SetCursor(Cursor::kHand);
  if (!CHECKED_T("tb1.Create(this,tr,IDC_BORDER_CTRL1,bsz,1)", tb1.Create(this, none, IDC_BORDER_CTRL1, bsz, 1)) ||
      !CHECKED_T("tb2.Create(this,tr,IDC_BORDER_CTRL2,bsz,2)", tb2.Create(this, none, IDC_BORDER_CTRL2, bsz, 2)) ||
      !CHECKED_T("tb3.Create(this,tr,IDC_BORDER_CTRL3,bsz,3)", tb3.Create(this, none, IDC_BORDER_CTRL3, bsz, 3)))
    return false;
  tb1.SetCursor(Cursor::kArrow);
  tb2.SetCursor(bsz & BSZ_WIDTH ? Cursor::kSizeWE : Cursor::kArrow);
  tb3.SetCursor(bsz & BSZ_HEIGHT ? Cursor::kSizeNS : Cursor::kArrow);
  // With t = 25 and a 200 × 150 window, these anchors give the title {0,0,200,25}, the left border
  // {0,25,10,140}, the right border {190,25,200,140} and the bottom border {0,140,200,150}.
  Place(&ttl, IRect{0, 0, -1, t}, true);
  Place(&tb1, IRect{0, t, 10, -11}, true);
  Place(&tb2, IRect{-11, t, -1, -11}, true);
  Place(&tb3, IRect{0, -11, -1, -1}, true);
  return true;
}

IRect BaseToolWnd::Place(Window* child, const IRect& anchor, bool absolute) {
  const IRect r = Anchor(anchor, absolute, Width(), Height());
  CHECKED_T("r0.IsRectEmpty()==FALSE", !r.IsEmpty());
  // Only the first kMaxLayout anchors are recorded. A child placed after that is moved now, but
  // later relayouts leave it where it is. A failed emptiness check above does not stop the
  // placement.
  if (static_cast<int>(layout_.size()) < kMaxLayout) layout_.push_back(Entry{child, anchor, absolute});
  if (child && child->Exists()) child->Move(r);
  return r;
}

void BaseToolWnd::Relayout() {
  for (const Entry& e : layout_)
    if (e.child && e.child->Exists()) e.child->Move(Anchor(e.anchor, e.absolute, Width(), Height()));
}

void BaseToolWnd::OnSize(int, int) { Relayout(); }

void BaseToolWnd::Resize(int w, int h) {
  // The upper bound is raised to the minimum when the maximum is below it, because std::clamp
  // needs lo <= hi. For example, min_w 200 and max_w 100 give a width of exactly 200.
  w = std::clamp(w, min_w, std::max(min_w, max_w));
  h = std::clamp(h, min_h, std::max(min_h, max_h));
  const IRect r = Rect();
  if (w == r.Width() && h == r.Height()) return;
  Move(IRect{r.left, r.top, r.left + w, r.top + h});
}

intptr_t BaseToolWnd::OnMessage(const Message& m) {
  // m.b carries the drag's offset, which DeltaX and DeltaY unpack. A zero m.b is passed on like
  // any other message.
  if (m.what == msg::kUDrag && m.b != 0) {
    const int dx = DeltaX(m.b), dy = DeltaY(m.b);
    const IRect r = Rect();
    if (m.a == IDC_TITLE_CTRL) {
      MoveTo(IPoint{r.left + dx, r.top + dy});
    } else if (m.a == IDC_BORDER_CTRL2 && (bsz & BSZ_WIDTH)) {
      Resize(r.Width() + dx, r.Height());
    } else if (m.a == IDC_BORDER_CTRL3 && (bsz & BSZ_HEIGHT)) {
      Resize(r.Width(), r.Height() + dy);
    } else {
      return OnToolMessage(m);
    }
    // After each step of a move or a resize, the main window is repainted at once, if the window
    // system and its main window exist.
    if (Window* main = WindowSystem::Get() ? WindowSystem::Get()->MainWindow() : nullptr) main->UpdateNow();
    return 0;
  }
  return OnToolMessage(m);
}

}  // namespace ui
