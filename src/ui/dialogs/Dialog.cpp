/*
 * Turns a DlgTemplate into a framed dialog window. Make sizes it from dialog units and centres it;
 * OnCreate then builds one StdControl per table entry in order, fixes radio tab stops and calls
 * OnInitDialog. The dialog paints its own caption and close box and moves by dragging the caption.
 * Commands from controls arrive in OnMessage, where OK and Cancel clicks are routed to a push
 * button through Press and everything else goes to OnCommand.
 */
#include "ui/dialogs/Dialog.h"

#include <algorithm>
#include <cmath>

#include "frame/StBase.h"
#include "platform/api/WindowSystem.h"
#include "scene/LxText.h"
#include "ui/controls/standard/CheckBox.h"
#include "ui/controls/standard/CtlPaint.h"
#include "ui/controls/standard/EditLine.h"
#include "ui/controls/standard/GroupFrame.h"
#include "ui/controls/standard/Label.h"
#include "ui/controls/standard/LinkLabel.h"
#include "ui/controls/standard/ListBox.h"
#include "ui/controls/standard/ProgressBar.h"
#include "ui/controls/standard/PushButton.h"
#include "ui/controls/standard/RadioButton.h"
#include "ui/controls/standard/Selector.h"
#include "ui/controls/standard/TrackBar.h"

namespace ui {

using plat::SysColor;

Dialog::Dialog(DlgTemplate t) : tpl_(std::move(t)) {}

// Destroy runs first, then the controls are freed; each StdControl's destructor also calls Destroy
// on itself.
Dialog::~Dialog() {
  Destroy();
  controls_.clear();
}

// lround rounds halves away from zero; at scale 1, DluX(7) = lround(10.5) = 11 and DluY(7) =
// lround(11.375) = 11.
int Dialog::DluX(int x) { return static_cast<int>(std::lround(x * 1.5 * StBase::ui_scale)); }
int Dialog::DluY(int y) { return static_cast<int>(std::lround(y * 1.625 * StBase::ui_scale)); }

IRect Dialog::DluRect(int x, int y, int w, int h) {
  // Right and bottom come from x + w and y + h, not from a converted width, so neighbours share
  // edges: x 7, w 246 at scale 1 gives left 11 and right lround(379.5) = 380.
  return IRect{DluX(x), DluY(y), DluX(x + w), DluY(y + h)};
}

int Dialog::Border() { return 2 + CtlPaint::Px(1); }
int Dialog::CaptionHeight() { return CtlPaint::Px(20); }
IPoint Dialog::ClientOrigin() { return IPoint{Border(), Border() + CaptionHeight()}; }

IPoint Dialog::WindowSize(int client_w, int client_h) {
  return IPoint{client_w + 2 * Border(), client_h + 2 * Border() + CaptionHeight()};
}

IRect Dialog::ItemRect(const DlgItem& it) const {
  const IPoint o = ClientOrigin();
  return DluRect(it.x, it.y, it.w, it.h).Moved(o.x, o.y);
}

IRect Dialog::CaptionRect() const {
  const int b = Border();
  return IRect{b, b, Width() - b, b + CaptionHeight()};
}

IRect Dialog::CloseBoxRect() const {
  // Without a Cancel item there is no close box; the empty rectangle makes painting skip it and
  // contains no press point.
  if (!Item(plat::kIdCancel)) return IRect{};
  const IRect c = CaptionRect();
  // A square 4 scaled pixels shorter than the caption, centred vertically and inset 2 scaled
  // pixels from the right.
  const int s = c.Height() - CtlPaint::Px(4);
  const int top = c.top + (c.Height() - s) / 2;
  return IRect{c.right - CtlPaint::Px(2) - s, top, c.right - CtlPaint::Px(2), top + s};
}

bool Dialog::Make(plat::Window* owner, bool visible) {
  plat::WindowSystem* ws = plat::WindowSystem::Get();
  // Refuses without a window system or when the dialog already exists, so it is never created
  // twice.
  if (!ws || Exists()) return false;
  if (!owner) owner = ws->MainWindow();
  const IPoint sz = WindowSize(DluX(tpl_.w), DluY(tpl_.h));
  // Centred over the owner, kept inside the main window where it fits.
  IRect o = owner ? owner->DesktopRect() : IRect{0, 0, sz.x, sz.y};
  int x = (o.left + o.right - sz.x) / 2, y = (o.top + o.bottom - sz.y) / 2;
  if (plat::Window* m = ws->MainWindow()) {
    // min before max: a dialog larger than the main window is pinned at 0 instead of going
    // negative.
    x = std::max(0, std::min(x, m->Width() - sz.x));
    y = std::max(0, std::min(y, m->Height() - sz.y));
  }
  plat::CreateParams p;
  p.kind = plat::WindowKind::kDialog;
  p.parent = owner;
  p.rect = IRect{x, y, x + sz.x, y + sz.y};
  p.text = tpl_.caption;
  p.flags = plat::style::kDialogKeys | (visible ? plat::style::kVisible : 0u);
  return Create(p);
}

bool Dialog::OnCreate() {
  controls_.clear();
  int group = 0;
  // The first radio always opens group 0 even without kGroupStart; only later kGroupStart flags
  // advance the group number.
  bool first_radio = true;
  for (const DlgItem& it : tpl_.items) {
    std::unique_ptr<StdControl> c;
    // Labels, group frames and progress bars never become tab stops; every other kind does unless
    // kNoTab.
    bool tab = true;
    switch (it.kind) {
      case Ctl::kButton:
      case Ctl::kDefButton: {
        auto b = std::make_unique<PushButton>();
        b->SetDefault(it.kind == Ctl::kDefButton);
        c = std::move(b);
        break;
      }
      case Ctl::kCheckBox: c = std::make_unique<CheckBox>(); break;
      case Ctl::kRadio: {
        auto r = std::make_unique<RadioButton>();
        if ((it.flags & dlg::kGroupStart) && !first_radio) group++;
        first_radio = false;
        r->SetGroup(group);
        c = std::move(r);
        break;
      }
      case Ctl::kEdit: {
        auto e = std::make_unique<EditLine>();
        unsigned o = 0;
        if (it.flags & dlg::kMultiLine) o |= EditLine::kMultiLine;
        if (it.flags & dlg::kReadOnly) o |= EditLine::kReadOnly;
        if (it.flags & dlg::kNumber) o |= EditLine::kNumber;
        e->SetOptions(o);
        c = std::move(e);
        break;
      }
      case Ctl::kLabel: {
        auto l = std::make_unique<Label>();
        l->SetAlign((it.flags & dlg::kCenter) ? LXT_CENTER : (it.flags & dlg::kRight) ? LXT_RIGHT : LXT_LEFT);
        c = std::move(l);
        tab = false;
        break;
      }
      case Ctl::kGroup: c = std::make_unique<GroupFrame>(); tab = false; break;
      case Ctl::kList: c = std::make_unique<ListBox>(); break;
      case Ctl::kSelector: {
        auto s = std::make_unique<Selector>();
        s->SetFreeText((it.flags & dlg::kFreeText) != 0);
        c = std::move(s);
        break;
      }
      case Ctl::kTrackBar: c = std::make_unique<TrackBar>(); break;
      case Ctl::kProgress: c = std::make_unique<ProgressBar>(); tab = false; break;
      case Ctl::kLink: c = std::make_unique<LinkLabel>(); break;
    }
    unsigned flags = 0;
    if (!(it.flags & dlg::kHidden)) flags |= plat::style::kVisible;
    if (it.flags & dlg::kDisabled) flags |= plat::style::kDisabled;
    if (tab && !(it.flags & dlg::kNoTab)) flags |= plat::style::kTabStop;
    // Controls are made in table order, which is the tab order; the first failure makes OnCreate
    // return false.
    if (!c->Make(this, ItemRect(it), it.id, it.text, flags)) return false;
    controls_.push_back(std::move(c));
  }
  // Radio buttons: Tab stops at one button per group, the first until one is checked.
  std::vector<int> seen;
  for (auto& c : controls_)
    if (auto* r = dynamic_cast<RadioButton*>(c.get())) {
      const bool first = std::find(seen.begin(), seen.end(), r->Group()) == seen.end();
      if (first) seen.push_back(r->Group());
      // The first button of each group in table order keeps kTabStop unless disabled; every other
      // radio loses it, even if its entry had it.
      r->SetStyle(plat::style::kTabStop, first && !(r->Style() & plat::style::kDisabled));
    }
  // Runs after every control exists, so it can fill them by number.
  if (!OnInitDialog()) return false;
  // Wherever the dialog placed itself, it stays inside the main window.
  if (plat::WindowSystem* ws = plat::WindowSystem::Get(); ws && ws->MainWindow() && Kind() == plat::WindowKind::kDialog) {
    const IRect kept = KeptInside(Rect(), ws->MainWindow()->ClientRect());
    if (kept != Rect()) Move(kept);
  }
  return true;
}

int Dialog::DoModal(plat::Window* owner) {
  // Made hidden and shown only once OnCreate and OnInitDialog have succeeded.
  if (!Make(owner, false)) return -1;
  Show(true);
  FocusFirst();
  return RunModal();
}

bool Dialog::CreateModeless(plat::Window* owner) {
  if (!Make(owner, true)) return false;
  FocusFirst();
  return true;
}

void Dialog::FocusFirst() {
  plat::WindowSystem* ws = plat::WindowSystem::Get();
  // A focus already on a control inside the dialog is left alone, so focus set in OnInitDialog
  // survives.
  if (ws && ws->Focus() && ws->Focus() != this && ws->Focus()->IsInside(this)) return;
  // The first tab stop in table order (a selector with free text stops in its edit line).
  for (auto& c : controls_) {
    plat::Window* w = c.get();
    if (auto* s = dynamic_cast<Selector*>(w); s && s->Edit()) w = s->Edit();
    // Hidden or disabled controls are skipped; with no usable tab stop nothing takes the focus.
    if ((w->Style() & plat::style::kTabStop) && w->IsShown() && w->IsEnabledDeep()) {
      w->SetFocus();
      return;
    }
  }
}

StdControl* Dialog::Item(int id) const {
  // Linear search in table order: with duplicate numbers the first entry wins, and an unknown
  // number gives null, which every accessor below tolerates.
  for (const auto& c : controls_)
    if (c->Id() == id) return c.get();
  return nullptr;
}

std::string Dialog::GetItemText(int id) const {
  StdControl* c = Item(id);
  return c ? c->GetValueText() : std::string();
}

void Dialog::SetItemText(int id, const std::string& t) {
  if (StdControl* c = Item(id)) c->SetValueText(t);
}

int Dialog::GetItemInt(int id, bool* ok) const {
  const std::string s = GetItemText(id);
  size_t i = 0;
  const bool neg = !s.empty() && s[0] == '-';
  if (neg) i = 1;
  int64_t v = 0;
  // Empty text or a lone minus sign is not a number; no plus sign or spaces are accepted.
  bool good = i < s.size();
  for (; i < s.size() && good; i++) {
    if (s[i] < '0' || s[i] > '9') good = false;
    else v = std::min<int64_t>(v * 10 + (s[i] - '0'), int64_t(1) << 31);
  }
  // Accepts -2147483648 (v = 2^31 with the sign) but rejects 2147483648.
  if (good && v > (neg ? (int64_t(1) << 31) : (int64_t(1) << 31) - 1)) good = false;
  if (ok) *ok = good;
  return good ? static_cast<int>(neg ? -v : v) : 0;
}

void Dialog::SetItemInt(int id, int v) { SetItemText(id, std::to_string(v)); }

void Dialog::CheckItem(int id, bool on) {
  StdControl* c = Item(id);
  // Radios are only chosen here; with on false a radio goes to the CheckBox branch, which acts
  // only if the cast succeeds.
  if (auto* r = dynamic_cast<RadioButton*>(c); r && on) {
    r->Choose();
  } else if (auto* b = dynamic_cast<CheckBox*>(c)) {
    b->SetCheck(on);
  }
}

bool Dialog::IsChecked(int id) const {
  // Unknown numbers and controls that are not check boxes read as unchecked.
  auto* b = dynamic_cast<CheckBox*>(Item(id));
  return b && b->IsChecked();
}

void Dialog::EnableItem(int id, bool on) {
  if (StdControl* c = Item(id)) c->Enable(on);
}

void Dialog::ShowItem(int id, bool on) {
  if (StdControl* c = Item(id)) c->Show(on);
}

void Dialog::OnPaint(SImage& img, const IRect&) {
  img.Fill(CtlPaint::Sys(SysColor::kButtonFace));
  CtlPaint::Raised(img, ClientRect());
  const bool active = IsActive();
  const IRect cap = CaptionRect();
  img.FillRect(cap, CtlPaint::Sys(active ? SysColor::kActiveCaption : SysColor::kInactiveCaption));
  // Caption colours follow the active state; OnActivate repaints so they change with it.
  const uint32_t tc = plat::GetSysColor(active ? SysColor::kCaptionText : SysColor::kInactiveCaptionText);
  const IRect box = CloseBoxRect();
  // The title stops 2 pixels before the close box, or runs to the caption's end without one.
  CtlPaint::Text(img, IRect{cap.left + CtlPaint::Px(5), cap.top, (box.IsEmpty() ? cap.right : box.left) - 2, cap.bottom},
                 tpl_.caption, LXT_LEFT, tc);
  if (!box.IsEmpty()) {
    img.FillRect(box, CtlPaint::Sys(SysColor::kButtonFace));
    CtlPaint::Raised(img, box);
    // The cross, two pixels thick.
    const uint32_t c = CtlPaint::Sys(SysColor::kButtonText);
    // The margin is a quarter of the box plus one; both diagonals run from i = m to width - m - 1,
    // thickened by the k offset.
    const int m = box.Width() / 4 + 1;
    for (int i = m; i < box.Width() - m; i++)
      for (int k = 0; k < 2; k++) {
        if (uint32_t* p = img.Pixel(box.left + i + k - 1, box.top + i)) *p = c;
        if (uint32_t* p = img.Pixel(box.right - 1 - i - k + 1, box.top + i)) *p = c;
      }
  }
  const IPoint o = ClientOrigin();
  // PaintClient gets the area inside the border and below the caption.
  PaintClient(img, IRect{o.x, o.y, Width() - Border(), Height() - Border()});
}

bool Dialog::OnMouse(const plat::MouseEvent& e) {
  auto in = [&e](const IRect& r) {
    return e.pos.x >= r.left && e.pos.x < r.right && e.pos.y >= r.top && e.pos.y < r.bottom;
  };
  switch (e.kind) {
    case plat::MouseKind::kLeftDown:
    case plat::MouseKind::kLeftDouble:
      // The close box is tested first because it lies inside the caption rectangle.
      if (in(CloseBoxRect())) {
        Close();
        return true;
      }
      if (in(CaptionRect())) {
        dragging_ = true;
        grab_ = e.pos;
        SetCapture();
      }
      // Presses elsewhere on the dialog itself are consumed without effect.
      return true;
    case plat::MouseKind::kMove:
      if (dragging_ && HasCapture()) {
        // Keep a piece of the caption inside the main window.
        IPoint to{e.desktop.x - grab_.x, e.desktop.y - grab_.y};
        if (plat::Window* m = plat::WindowSystem::Get()->MainWindow()) {
          // At least 40 scaled pixels of width stay inside horizontally, and the top stays between
          // 0 and the main window's height minus the caption.
          to.x = std::clamp(to.x, CtlPaint::Px(40) - Width(), m->Width() - CtlPaint::Px(40));
          to.y = std::clamp(to.y, 0, std::max(0, m->Height() - CaptionHeight()));
        }
        MoveTo(to);
      }
      return true;
    case plat::MouseKind::kLeftUp:
      dragging_ = false;
      if (HasCapture()) ReleaseCapture();
      return true;
    default:
      return false;
  }
}

void Dialog::Press(int id) {
  // OK and Cancel go to the virtual OnOK and OnCancel; any other button reaches OnCommand as
  // kClicked.
  if (id == plat::kIdOk)
    OnOK();
  else if (id == plat::kIdCancel)
    OnCancel();
  else
    OnCommand(id, plat::notify::kClicked);
}

intptr_t Dialog::OnMessage(const plat::Message& m) {
  // Only command messages are handled; all others return 0.
  if (m.what != plat::msg::kCommand) return 0;
  const int id = static_cast<int>(m.a);
  const int code = static_cast<int>(m.b);
  // kClicked for kIdOk or kIdCancel is resolved here and never reaches OnCommand; every other
  // number and code passes through at the end.
  if (code == plat::notify::kClicked && (id == plat::kIdOk || id == plat::kIdCancel)) {
    // Enter with the focus on another push button presses that one.
    if (id == plat::kIdOk && !PushButton::Clicking()) {
      plat::WindowSystem* ws = plat::WindowSystem::Get();
      auto* f = ws ? dynamic_cast<PushButton*>(ws->Focus()) : nullptr;
      // Only an enabled push button that is a direct child of this dialog counts, and not OK
      // itself, which falls through to its normal handling.
      if (f && f->Parent() == this && f->Id() != plat::kIdOk && f->IsEnabledDeep()) {
        Press(f->Id());
        return 0;
      }
    }
    StdControl* c = Item(id);
    if (c) {
      // A disabled OK or Cancel button swallows the command without acting.
      if (c->IsEnabledDeep()) Press(id);
      return 0;
    }
    // Escape in a window with nothing to cancel (an OK button alone) closes it as OK.
    if (id == plat::kIdCancel) {
      if (StdControl* ok = Item(plat::kIdOk); ok && ok->IsEnabledDeep()) Press(plat::kIdOk);
      return 0;
    }
    // Without an OK button the first enabled default button in table order is pressed; with none,
    // the command does nothing.
    if (id == plat::kIdOk) {
      // Enter without an OK button: the default button.
      for (auto& x : controls_)
        if (auto* b = dynamic_cast<PushButton*>(x.get()); b && b->IsDefault() && b->IsEnabledDeep()) {
          Press(b->Id());
          return 0;
        }
    }
    return 0;
  }
  OnCommand(id, code);
  return 0;
}

void Dialog::OnActivate(bool, plat::Window*) { Invalidate(); }

void Dialog::OnClose() {
  // The close box's Close() ends here as a Cancel press, so an OnCancel override sees it too.
  if (Item(plat::kIdCancel)) {
    Press(plat::kIdCancel);
    return;
  }
  // Without a Cancel button the dialog does not close from its frame.
}

}  // namespace ui
