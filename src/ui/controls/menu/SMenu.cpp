/*
 * Builds a popup menu in two phases. The Add calls only record entries, each one placed at the
 * running height ny_ and widening mszx_ to fit. Create or CreateAt then opens a popup window sized
 * from these entries, draws its gradient background once and makes one MenuButton per entry, each
 * drawing over that background. Item presses and slider moves come back as messages and are
 * forwarded to the owner. Close tears the window down and resets the entries, so the same object
 * can be filled and opened again.
 */
#include "ui/controls/menu/SMenu.h"

#include <algorithm>
#include <cmath>

#include "frame/CallTrace.h"
#include "frame/StBase.h"
#include "platform/api/WindowSystem.h"
#include "raster/Gradient.h"
#include "ui/controls/CtlDraw.h"
#include "ui/controls/drawn/BaseButton.h"
#include "ui/controls/standard/CtlPaint.h"

namespace ui {

using namespace plat;

SMenu::~SMenu() {
  // The item controls go before the menu window they are children of.
  items_.clear();
  Destroy();
}

int SMenu::ItemHeight() { return static_cast<int>(20 * StBase::ui_scale); }

bool SMenu::Add(const Entry& e) {
  if (static_cast<int>(entries_.size()) >= kMaxItems) return true;  // ignored
  // Id -1 is exempt from the duplicate check, so any number of captions and separators may share
  // it.
  if (e.id != -1 && !CHECKED_T("GetItem(id)==NULL", !HasId(e.id))) return false;
  entries_.push_back(e);
  // Entries stack top-down, so the next one starts at this one's end: from the initial 5, a text
  // item of height 20 ends at 25.
  ny_ = e.y + e.h;
  return true;
}

bool SMenu::AddText(int id, const std::string& text, const std::string& icon, int flags) {
  const int h = ItemHeight();
  Entry e{MenuButton::Kind::kText, id, text, icon, flags, ny_, h, nullptr};
  int tw = CtlPaint::TextWidth(MenuButton::Label(text));
  const std::string keys = MenuButton::Shortcut(text);
  if (!keys.empty()) tw += CtlPaint::TextWidth(keys) + 20;
  // This adds room for the icon, the gap and the right margin: a 60-pixel label without a shortcut
  // makes the menu at least 115 wide.
  mszx_ = std::max(mszx_, std::max(kMinWidth, tw + 45 + 10));
  if (has_slider_) mszx_ = std::max(mszx_, kSliderWidth);
  return Add(e);
}

bool SMenu::AddSlider(int id, const std::string& caption, Window* owner) {
  // The caption takes id -1 and kCaption so it cannot be chosen; SetText later finds it as the
  // entry right before the slider.
  if (!AddText(-1, caption, "", MenuButton::kCaption)) return false;
  has_slider_ = true;
  mszx_ = std::max(mszx_, kSliderWidth);
  return Add(Entry{MenuButton::Kind::kSlider, id, "", "", 0, ny_, ItemHeight(), owner});
}

bool SMenu::AddSeparator() {
  mszx_ = std::max(mszx_, kMinWidth);
  return Add(Entry{MenuButton::Kind::kSeparator, -1, "", "", 0, ny_, 10, nullptr});
}

bool SMenu::HasId(int id) const {
  if (id == -1) return false;
  for (const Entry& e : entries_)
    if (e.id == id) return true;
  return false;
}

bool SMenu::AddList(int width, int height) {
  mszx_ = std::max(mszx_, width + 20);
  return Add(Entry{MenuButton::Kind::kList, 2, "", "", 0, ny_, height + 10, nullptr});
}

IRect SMenu::ListRect() const {
  for (const Entry& e : entries_)
    if (e.kind == MenuButton::Kind::kList) return IRect{10, e.y + 5, mszx_ - 10, e.y + e.h - 5};
  return IRect{};
}

MenuButton* SMenu::GetItem(int id) {
  if (id == -1) return nullptr;
  // items_ is empty while the menu is closed, so nothing is found then.
  for (size_t n = 0; n < entries_.size() && n < items_.size(); n++)
    if (entries_[n].id == id) return items_[n].get();
  return nullptr;
}

bool SMenu::SetSPos(int id, int position) {
  for (size_t n = 0; n < entries_.size(); n++)
    if (entries_[n].id == id && entries_[n].kind == MenuButton::Kind::kSlider) {
      // Returns true for a known slider even while the menu is closed, when there is no control to
      // move.
      if (n < items_.size() && items_[n]) items_[n]->SetPosition(position);
      return true;
    }
  return false;
}

bool SMenu::SetText(int id, const std::string& text) {
  for (size_t n = 1; n < entries_.size(); n++)
    if (entries_[n].id == id && entries_[n].kind == MenuButton::Kind::kSlider) {
      entries_[n - 1].text = text;
      if (n - 1 < items_.size() && items_[n - 1]) {
        items_[n - 1]->SetText(text);
        items_[n - 1]->Invalidate();
      }
      return true;
    }
  return false;
}

void SMenu::ShowIcon(bool show) {
  for (size_t n = 0; n < entries_.size(); n++)
    if (entries_[n].id == 1 && n < items_.size() && items_[n]) items_[n]->ShowIcon(show ? 1 : 0);
}

bool SMenu::Create(Window* parent, BaseButton* anchor, bool attached) {
  if (!anchor || !anchor->Exists()) return false;
  anchor_ = anchor;
  attached_ = attached;
  const IRect a = anchor->DesktopRect();
  mszx_ = std::max(mszx_, kMinWidth);
  const int content = std::max(ny_, 50);
  IRect r{a.left, a.bottom, a.left + mszx_, a.bottom + content + 5};
  anchor->SetForcedLook(1);
  const bool ok = Open(parent, r);
  if (ok) {
    // Open may have shifted the menu to fit, and this keeps the anchor's offset inside the menu
    // for the white joining line.
    anchor_x_ = a.left - Rect().left;
    anchor_w_ = a.Width();
  }
  return ok;
}

bool SMenu::CreateAt(Window* parent, IPoint p) {
  anchor_ = nullptr;
  attached_ = false;
  mszx_ = std::max(mszx_, kMinWidth);
  const int content = std::max(ny_, 100);
  return Open(parent, IRect{p.x, p.y, p.x + mszx_, p.y + content + 5});
}

bool SMenu::Open(Window* parent, IRect r) {
  if (open_ || Exists()) return false;
  owner_ = parent;
  // Kept inside the main window's client area.
  if (WindowSystem* ws = WindowSystem::Get(); ws && ws->MainWindow()) {
    const int cw = ws->MainWindow()->Width(), ch = ws->MainWindow()->Height();
    // The menu is shifted, not shrunk: a right edge at 850 in an 800-wide main window moves the
    // menu 50 to the left.
    if (r.right > cw) r = r.Moved(cw - r.right, 0);
    if (r.bottom > ch) r = r.Moved(0, ch - r.bottom);
  }
  if (!MakeBackground(r.Width(), r.Height())) return false;
  CreateParams p;
  p.kind = WindowKind::kPopup;
  p.parent = parent;
  p.rect = r;
  p.flags = style::kVisible | style::kEscapeCloses;
  open_ = true;
  if (!Window::Create(p)) {
    open_ = false;
    return false;
  }
  items_.clear();
  for (size_t n = 0; n < entries_.size(); n++) {
    const Entry& e = entries_[n];
    auto b = std::make_unique<MenuButton>();
    b->kind = e.kind;
    b->item = e.id;
    b->flags = e.flags;
    b->menu_width = mszx_;
    b->bsi = &bg_;
    if (!CHECKED_T("items[n]->Create(this,&si,mszx,IDC_MENUITM0+n)",
                   b->Create(this, IRect{0, e.y, mszx_, e.y + e.h}, kFirstItemId + static_cast<int>(n))))
      return false;
    b->SetText(e.text);
    if (!e.icon.empty()) b->SetIcon(e.icon);
    if (e.kind == MenuButton::Kind::kSlider) b->position = MenuButton::kSliderMax / 2;
    items_.push_back(std::move(b));
  }
  return true;
}

bool SMenu::MakeBackground(int w, int h) {
  if (!CHECKED_T("si.Create(dx,dy,RGB_MAKE(255,255,255))", bg_.Create(w, h, RGB_MAKE(255, 255, 255)) != 0))
    return false;
  // Draws an opaque vertical gradient from kTop to kBottom, then a one-pixel kFrame border on all
  // four edges.
  RampRect(bg_, 0, 0, w, h, kTop | 0xFF000000u, kBottom | 0xFF000000u, static_cast<float>(M_PI / 2), 1);
  for (int x = 0; x < w; x++) {
    *bg_.Pixel(x, 0) = kFrame | 0xFF000000u;
    *bg_.Pixel(x, h - 1) = kFrame | 0xFF000000u;
  }
  for (int y = 0; y < h; y++) {
    *bg_.Pixel(0, y) = kFrame | 0xFF000000u;
    *bg_.Pixel(w - 1, y) = kFrame | 0xFF000000u;
  }
  return true;
}

void SMenu::OnPaint(SImage& img, const IRect&) {
  // With the anchor at menu x 0 and 60 wide, the joining line spans 1..59, so the frame's corner
  // pixels stay.
  if (bg_.buf) bg_.Copy(img, IPoint{0, 0});
  // The menu and its anchor look joined: the frame is open under the button.
  if (attached_ && anchor_w_ > 2) CtlDraw::HLine(img, 0, std::max(1, anchor_x_ + 1), std::min(img.w - 1, anchor_x_ + anchor_w_ - 1), RGB_MAKE(255, 255, 255) | 0xFF000000u);
}

intptr_t SMenu::OnMessage(const Message& m) {
  if (m.what == msg::kUPress) {
    // Item controls are numbered from kFirstItemId, so the number minus that base is the index
    // into items_.
    const int ni = static_cast<int>(m.a) - kFirstItemId;
    if (!CHECKED_T("(ni>=0)&&(ni<nitm)", ni >= 0 && ni < static_cast<int>(items_.size()))) return 0;
    MenuButton* b = items_[ni].get();
    if (!b->Choosable()) return 0;
    const int id = b->item;
    Window* owner = owner_;
    // This is posted before Close, which destroys the controls and clears the entries.
    if (owner) owner->Post(msg::kUMenuItem, id, reinterpret_cast<intptr_t>(this));
    if (b->Closes()) Close();
    return 1;
  }
  if (m.what == msg::kUMenuSlider) {
    // A slider reports only its item id and position; the matching entry says whom to forward them
    // to.
    for (const Entry& e : entries_)
      if (e.id == m.a && e.kind == MenuButton::Kind::kSlider) {
        Window* to = e.notify ? e.notify : owner_;
        if (to) to->Post(msg::kUMenuSlider, m.a, m.b);
      }
    return 1;
  }
  return 0;
}

void SMenu::Close() {
  if (!open_) return;
  open_ = false;
  if (owner_ && owner_->Exists()) owner_->Post(msg::kUMenuClosed, 0, reinterpret_cast<intptr_t>(this));
  if (anchor_ && anchor_->Exists()) {
    anchor_->SetForcedLook(-1);
    anchor_->RedrawNow();
  }
  anchor_ = nullptr;
  Destroy();
  items_.clear();
  entries_.clear();
  // Returns the menu to the empty state of a new menu, ready for new entries.
  mszx_ = 0;
  ny_ = 5;
  has_slider_ = false;
}

}  // namespace ui
