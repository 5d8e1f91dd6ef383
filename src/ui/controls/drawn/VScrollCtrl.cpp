/*
 * Lays out and drives a vertical scroll bar whose position is a 0..1 fraction. Arrow presses and
 * thumb drags arrive as messages from the child controls and go through Change. Change clamps the
 * value, moves the thumb and posts U+6 to the owner only when the value really changed, while
 * SetPos moves the thumb silently.
 */
#include "ui/controls/drawn/VScrollCtrl.h"

#include <algorithm>

#include "platform/api/WindowSystem.h"

namespace ui {

using namespace plat;

bool VScrollCtrl::Create(Window* parent, const IRect& r, int id) {
  return CreateChild(parent, r, id);
}

bool VScrollCtrl::OnCreate() {
  const int w = Width(), h = Height();
  slider.page = 0;
  // The track starts at the stored fraction, so a position set before creation shows.
  slider.pos = pos;
  return up.Create(this, {0, 0, w, w}, kUpId, 1) && down.Create(this, {0, h - w, w, h}, kDownId, 2) &&
         slider.Create(this, {0, w, w, h - w}, kSliderId, 1);
}

void VScrollCtrl::Layout() {
  const int w = Width(), h = Height();
  up.Move({0, 0, w, w});
  down.Move({0, h - w, w, h});
  slider.Move({0, w, w, std::max(w, h - w)});
}

void VScrollCtrl::OnSize(int, int) {
  if (up.Exists()) Layout();
}

void VScrollCtrl::SetPos(float p) {
  pos = std::clamp(p, 0.0f, 1.0f);
  slider.SetPos(pos);
}

void VScrollCtrl::Change(float p) {
  p = std::clamp(p, 0.0f, 1.0f);
  if (p == pos) return;
  SetPos(p);
  Window* to = notify ? notify : Parent();
  if (to && WindowSystem::Get()) WindowSystem::Get()->Post(to, Message{msg::kUScroll, Id(), 0});
}

intptr_t VScrollCtrl::OnMessage(const Message& m) {
  if (m.what == msg::kUPress && m.a == kUpId) Change(pos - step);
  if (m.what == msg::kUPress && m.a == kDownId) Change(pos + step);
  if (m.what == msg::kUDrag && m.a == kSliderId) Change(slider.fy);
  return 0;
}

}  // namespace ui
