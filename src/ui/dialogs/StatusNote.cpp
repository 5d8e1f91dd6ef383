/*
 * Shows a modeless note with one text item and paints each change immediately. Open creates the
 * window, updates it and pumps its messages; Say replaces the text, redraws and pumps again. Open
 * has to come first, because Say does nothing while the window does not exist.
 */
#include "ui/dialogs/StatusNote.h"

#include <utility>

#include "platform/api/WindowSystem.h"

namespace ui {

DlgTemplate StatusNote::Layout(const std::string& caption, const std::string& text) {
  DlgTemplate t;
  t.caption = caption;
  t.w = 186;
  t.h = 26;
  // The single centred label spans the 186-unit width less a 7-unit margin on each side.
  t.items = {{Ctl::kLabel, kTextId, text, 7, 9, 172, 10, dlg::kCenter}};
  return t;
}

StatusNote::StatusNote(const std::string& caption, const std::string& text)
    : StatusNote(Layout(caption, text), kTextId) {}

StatusNote::StatusNote(DlgTemplate t, int text_id) : Dialog(std::move(t)), text_id_(text_id) {}

bool StatusNote::Open(plat::Window* owner) {
  if (!CreateModeless(owner)) return false;
  UpdateNow();
  // The pump lets the new window paint before the caller goes on with its work.
  if (plat::WindowSystem* ws = plat::WindowSystem::Get()) ws->PumpWindow(this);
  return true;
}

void StatusNote::Say(const std::string& text) {
  if (!Exists()) return;
  SetItemText(text_id_, text);
  RedrawNow();
  if (plat::WindowSystem* ws = plat::WindowSystem::Get()) ws->PumpWindow(this);
}

}  // namespace ui
