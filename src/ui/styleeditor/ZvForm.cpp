/*
 * A scrolling child window holding a column of field controls, each bound to a document key.
 * OnCreate takes its margin and row unit from dialog units, calls Build to stack the rows through
 * NewRow and AddCtrl, then sizes a scroll bar to the overflow. Controls report edits with
 * kUFieldChange. OnMessage writes the value to the document, notifies the main window, and passes
 * the field's short name to React. Refresh reloads the values from the document and replays React
 * without by_user.
 */
#include "ui/styleeditor/ZvForm.h"

#include <algorithm>

#include "frame/CallTrace.h"
#include "platform/api/WindowSystem.h"
#include "scene/LxScene.h"
#include "styles/StyleParam.h"
#include "ui/commands/DocEditor.h"
#include "ui/controls/standard/CtlPaint.h"
#include "ui/dialogs/Dialog.h"

namespace ui {

using namespace plat;

int ZvForm::next_id_ = 2000;

ZvForm::~ZvForm() {
  ctrl.clear();
  Destroy();
}

bool ZvForm::Create(Window* parent, const IRect& r) { return CreateChild(parent, r, 1318, 0); }

bool ZvForm::OnCreate() {
  // The margin is the average of 5 horizontal and 5 vertical dialog units.
  m_ = (Dialog::DluX(5) + Dialog::DluY(5)) / 2;
  unit_ = Dialog::DluY(12);
  y_ = 0;
  row_h_ = 0;
  Build();
  // hmax is the content height: the bottom of the last row plus one margin.
  hmax = y_ + row_h_ + m_;
  hcur = Height();
  const int sw = 14;
  if (!scroll.Create(this, IRect{Width() - sw, 0, Width(), Height()}, kScrollId)) return false;
  scroll.notify = this;
  // One step scrolls 5 pixels, as a fraction of the scroll range: with hmax 400 and hcur 300 it is
  // 0.05.
  scroll.step = hmax > hcur ? 5.0f / static_cast<float>(hmax - hcur) : 1.0f;
  scroll.Show(hmax > hcur);
  return true;
}

void ZvForm::NewRow(int k) {
  // The first call, with row_h_ 0, puts the first row one margin below the top. Each later row
  // starts one margin below the previous row.
  y_ += row_h_ + m_;
  row_h_ = k * unit_;
}

bool ZvForm::AddCtrl(std::unique_ptr<FcCtrl> c, int w, const std::string& key) {
  if (!CHECKED_T("c!=NULL", c != nullptr)) return false;
  if (static_cast<int>(ctrl.size()) >= kMaxCtrls) return false;
  // A width below 1 fills the row, leaving 16 pixels at the right for the 14-pixel scroll bar. Any
  // width leaves at least 10 pixels.
  const int right = w < 1 ? Width() - 16 - m_ : m_ + Dialog::DluX(w);
  const IRect r1{m_, y_, std::max(m_ + 10, right), y_ + row_h_};
  c->key = key;
  if (!CHECKED_T("c->Create(this,font1,r1,szx,cid)", c->Create(this, r1, next_id_))) return false;
  ParamValue v = 0;
  if (Doc()) Doc()->GetParam(key, v);
  c->SetValue(v);
  ctrl.push_back(std::move(c));
  return true;
}

FcCtrl* ZvForm::FindCtrl(const std::string& name) const {
  for (const auto& c : ctrl)
    if (style_param::Is(c->Name(), name.c_str())) return c.get();
  return nullptr;
}

ParamValue ZvForm::GetField(const std::string& name) const {
  FcCtrl* c = FindCtrl(name);
  return CHECKED_T("c!=NULL", c != nullptr) ? c->GetValue() : 0;
}

void ZvForm::SetField(const std::string& name, ParamValue v) {
  FcCtrl* c = FindCtrl(name);
  if (!CHECKED_T("c!=NULL", c != nullptr)) return;
  c->SetValue(v);
  if (Doc()) Doc()->SetParam(c->key, v);
}

void ZvForm::EnableList(const std::string& names, bool on) {
  int n = 0;
  size_t start = 0;
  while (start <= names.size()) {
    const size_t comma = names.find(',', start);
    // "a,b" yields "a" and then "b". Every name must belong to a control, or the check reports it.
    const std::string name = names.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    if (!CHECKED_T("n<100", ++n < 100)) return;
    if (FcCtrl* c = FindCtrl(name); CHECKED_T("c!=NULL", c != nullptr)) c->Enable(on);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
}

void ZvForm::Refresh() {
  for (const auto& c : ctrl) {
    // Keys without a dot, such as "presets", belong to the page alone and keep their current
    // value.
    if (c->key.find('.') == std::string::npos) continue;
    ParamValue v = 0;
    if (Doc()) Doc()->GetParam(c->key, v);
    c->SetValue(v);
    React(c->Name(), v, false);
  }
}

void ZvForm::ScrollTo(int p) {
  p = std::clamp(p, 0, std::max(0, hmax - hcur));
  if (p == pos) return;
  // d is old minus new, so scrolling from 0 to 20 moves every child except the scroll bar up by
  // 20.
  const int d = pos - p;
  pos = p;
  for (Window* w : Children())
    if (w != &scroll) w->MoveTo(IPoint{w->Rect().left, w->Rect().top + d});
  scroll.SetPos(hmax > hcur ? static_cast<float>(pos) / static_cast<float>(hmax - hcur) : 0.0f);
  Invalidate();
}

void ZvForm::OnPaint(SImage& img, const IRect&) { img.Fill(CtlPaint::Sys(SysColor::kButtonFace)); }

bool ZvForm::OnMouse(const MouseEvent& e) {
  if (e.kind != MouseKind::kWheel) return false;
  // Each 120-unit wheel notch scrolls 15 pixels. Rolling away from the user, which gives a
  // positive wheel value, scrolls towards the top.
  ScrollTo(pos - e.wheel / 120 * 3 * 5);
  return true;
}

intptr_t ZvForm::OnMessage(const Message& m) {
  if (m.what == msg::kUFieldChange) {
    // m.a carries the address of the key string and m.b carries the value.
    const std::string& key = *reinterpret_cast<const std::string*>(m.a);
    const ParamValue v = static_cast<ParamValue>(m.b);
    const size_t dot = key.find_last_of('.');
    if (dot != std::string::npos && Doc()) {
      Doc()->SetParam(key, v);
      Doc()->Invalidate();
      Window* main = WindowSystem::Get() ? WindowSystem::Get()->MainWindow() : nullptr;
      if (CHECKED_T("mw!=NULL", main != nullptr)) main->Post(msg::kUDocChange, kChangeContent);
    }
    // React gets the part after the last dot even when there is no document.
    React(dot == std::string::npos ? key : key.substr(dot + 1), v, true);
    return 0;
  }
  if (m.what == msg::kUScroll && m.a == kScrollId) {
    if (!CHECKED_T("hcur>0&&hmax>0", hcur > 0 && hmax > 0)) return 0;
    // The bar's fraction is turned back into pixels, rounded to the nearest.
    ScrollTo(static_cast<int>(scroll.GetPos() * std::max(0, hmax - hcur) + 0.5f));
    return 0;
  }
  const int id = static_cast<int>(m.a);
  // Any other message is offered to each control in turn until one takes it; the form returns 0
  // either way.
  for (const auto& c : ctrl)
    if (c->OnCommand(id, m.what, m.b)) return 0;
  return 0;
}

}  // namespace ui
