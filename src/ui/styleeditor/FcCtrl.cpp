/*
 * Implements the style editor's field kinds. Each Create makes its windows on a row of the form,
 * taking ids from the form's counter; the form hands every child notification to OnCommand until
 * one field claims it. User changes go through Notify, which posts kUFieldChange carrying the
 * address of the field's key and the value. SetValue raises busy_ around Set, so values set by
 * code post nothing. A value that is not an integer is the address of storage the field owns
 * (chosen_, text_, the colour button's grad or color, gloss.shape). GetValue refreshes chosen_ and
 * text_ in place, so an address taken earlier shows the newer content.
 */
#include "ui/styleeditor/FcCtrl.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "frame/CallTrace.h"
#include "platform/api/WindowSystem.h"
#include "ui/controls/standard/CtlPaint.h"
#include "ui/dialogs/Dialog.h"

namespace ui {

using namespace plat;

std::string FcCtrl::Name() const {
  const size_t dot = key.find_last_of('.');
  // "styles.outshad.distance" gives "distance"; a key without a dot is returned whole.
  return dot == std::string::npos ? key : key.substr(dot + 1);
}

void FcCtrl::Notify(ParamValue v) {
  // busy_ is set while SetValue runs, and while the slider's value is mirrored into its box.
  if (busy_) return;
  if (!CHECKED_T("form!=NULL", form != nullptr)) return;
  // The message carries the address of key rather than a copy, so the form reads it from this
  // field.
  form->Post(msg::kUFieldChange, reinterpret_cast<intptr_t>(&key), static_cast<intptr_t>(v));
}

bool FcCtrl::AddLabel(const std::string& text, IRect& r, int& next_id) {
  label_ = std::make_unique<Label>();
  // The label is as wide as its text plus 5 dialog units, capped at r.right. r.left then moves to
  // the label's right edge for the control that follows.
  const int w = CtlPaint::TextWidth(text) + Dialog::DluX(5);
  const IRect lr{r.left, r.top, std::min(r.right, r.left + w), r.bottom};
  if (!CHECKED_T("AddLabel(label,font,r1,cid)", label_->Make(form, lr, next_id++, text))) return false;
  r.left = lr.right;
  return true;
}

// ---------------------------------------------------------------- slider

bool FcSlider::Create(Window* f, const IRect& r, int& next_id) {
  form = f;
  // The slider stops 40 dialog units short of the row's right edge. The box takes from 35 units to
  // 9 units short of it, and the arrows take those last 9.
  const IRect sr{r.left, r.top, r.right - Dialog::DluX(40), r.bottom};
  // The box, with its arrows stacked at its right edge.
  const int top = r.top + (r.Height() - Dialog::DluY(12)) / 2, bottom = top + Dialog::DluY(12);
  const int arrows = r.right - Dialog::DluX(9), middle = (top + bottom) / 2;
  const IRect er{r.right - Dialog::DluX(35), top, arrows, bottom};
  if (!CHECKED_T("slider.Create(label,v1,v2,font,1,0,GetRect(1,szx),form,cid)",
                 slider.Create(format_, v1_, v2_, "", sr, f, next_id++)))
    return false;
  // The slider reports to the form, which passes its notifications back to OnCommand.
  slider.notify = f;
  // A minus sign is accepted only when the range reaches below 0.
  edit.SetOptions(EditLine::kNumber | (v1_ < 0 ? EditLine::kSigned : 0u));
  // The arrow glyph is a sixth of the box height, at least 3 pixels; a 24-pixel box gives 4.
  up.arrow = down.arrow = std::max(3, (bottom - top) / 6);
  // Up and Down in the box step the value (Shift: by ten), as the slider's keys do.
  edit.on_key = [this](const KeyEvent& k) {
    if (k.code != key::kUp && k.code != key::kDown) return false;
    Step((k.code == key::kUp ? 1 : -1) * (k.Shift() ? 10 : 1));
    return true;
  };
  // Ids go to the slider, box, up and down in that order. The && chain stops at the first failure.
  return CHECKED_T("edit.CreateEx(WS_EX_CLIENTEDGE,_T(\"EDIT\"),\"\",WS_CHILD|WS_VISIBLE|WS_TABSTOP|ES_AUTOHSCROLL,GetRect(0,szx),form,cid)",
                   edit.Make(f, er, next_id++, "", style::kVisible | style::kTabStop)) &&
         up.Create(f, IRect{arrows, top, r.right, middle}, next_id++, 1) &&
         down.Create(f, IRect{arrows, middle, r.right, bottom}, next_id++, 2);
}

void FcSlider::Step(int by) {
  // The current value is read through GetValue and clamped to the range: in 0 to 100, 95 stepped
  // by Shift+Up gives 100.
  const int v = std::clamp(static_cast<int>(GetValue()) + by, v1_, v2_);
  edit.SetValueText(std::to_string(v));
}

void FcSlider::Set(ParamValue v) {
  // The value is clamped before narrowing to int, so 250 in 0 to 100 shows 100 in both the slider
  // and the box.
  const int c = static_cast<int>(std::clamp<ParamValue>(v, v1_, v2_));
  slider.SetValue(c);
  edit.SetValueText(std::to_string(c));
}

ParamValue FcSlider::GetValue() const {
  const std::string t = edit.GetValueText();
  char* end = nullptr;
  const long v = std::strtol(t.c_str(), &end, 10);
  // The box counts only when its whole text is a number in range; "", "12a" or 150 in 0 to 100
  // fall back to the slider.
  if (!t.empty() && *end == 0 && v >= v1_ && v <= v2_) return v;
  return slider.GetValue();
}

bool FcSlider::OnCommand(int id, int what, intptr_t b) {
  if (id == up.Id() || id == down.Id()) {
    // A quick second click comes as a double click: it steps too.
    if (what == msg::kUPress || what == msg::kUDoubleClick) Step(id == up.Id() ? 1 : -1);
    return true;
  }
  if (id == slider.Id()) {
    if (what == msg::kUPress) {
      const int v = slider.GetValue();
      // busy_ keeps the box's change notification from being taken as typing; the slider's value
      // is then reported once.
      busy_ = true;
      edit.SetValueText(std::to_string(v));
      busy_ = false;
      Notify(v);
    }
    return true;
  }
  if (id == edit.Id()) {
    // The !busy_ test drops the notification caused by mirroring the slider.
    if (what == msg::kCommand && b == notify::kChanged && !busy_) {
      const std::string t = edit.GetValueText();
      char* end = nullptr;
      const long v = std::strtol(t.c_str(), &end, 10);
      // A number outside the range sends nothing and leaves the slider.
      if (!t.empty() && *end == 0 && v >= v1_ && v <= v2_) {
        slider.SetValue(static_cast<int>(v));
        Notify(v);
      }
    }
    return true;
  }
  return false;
}

void FcSlider::Enable(bool on) {
  slider.Enable(on);
  edit.Enable(on);
  // The drawn arrows use SetEnabled rather than window enabling.
  up.SetEnabled(on);
  down.SetEnabled(on);
}

// ---------------------------------------------------------------- combo

bool FcComboBox::Create(Window* f, const IRect& row, int& next_id) {
  form = f;
  IRect r = row;
  // Unlike the edit line and the colour field, the list gets a label only when its text is not
  // empty.
  if (!label_text_.empty() && !AddLabel(label_text_, r, next_id)) return false;
  if (!CHECKED_T("combo.Create(WS_CHILD|WS_VISIBLE|WS_TABSTOP|CBS_DROPDOWNLIST|WS_VSCROLL,GetRect(0,szx),form,cid)",
                 combo.Make(f, IRect{r.left, r.top + (r.Height() - Dialog::DluY(12)) / 2, r.right,
                                     r.top + (r.Height() - Dialog::DluY(12)) / 2 + Dialog::DluY(12)},
                            next_id++, "", style::kVisible | style::kTabStop)))
    return false;
  combo.SetItems(items_);
  return true;
}

void FcComboBox::Set(ParamValue v) {
  if (by_name_) {
    // By name, v is the address of a string. A null v, or a name not in the list, selects the
    // first item.
    const std::string* name = v ? &style_param::At<std::string>(v) : nullptr;
    const int i = name ? combo.FindExact(*name) : -1;
    combo.SetCurSel(i >= 0 ? i : 0);
    return;
  }
  const int i = static_cast<int>(v);
  // By index, an out-of-range value is reported and then clamped: 7 with 5 items selects 4, and an
  // empty list selects 0.
  CHECKED_T("combo.SetCurSel(v)>=0", i >= 0 && i < combo.Count());
  combo.SetCurSel(std::clamp(i, 0, std::max(0, combo.Count() - 1)));
}

ParamValue FcComboBox::GetValue() const {
  // No selection (-1) reads as item 0.
  const int i = std::max(0, combo.CurSel());
  if (!by_name_) return i;
  // The item's text is copied into chosen_, so the returned address stays valid after the call; it
  // holds an empty text when the list is empty.
  chosen_ = i < combo.Count() ? combo.Item(i) : std::string();
  return style_param::Address(chosen_);
}

bool FcComboBox::OnCommand(int id, int what, intptr_t b) {
  if (id != combo.Id()) return false;
  if (what == msg::kCommand && b == notify::kSelChange) Notify(GetValue());
  return true;
}

void FcComboBox::Enable(bool on) {
  combo.Enable(on);
  if (label_) label_->Enable(on);
}

// ---------------------------------------------------------------- check box

bool FcCheckBox::Create(Window* f, const IRect& r, int& next_id) {
  form = f;
  return CHECKED_T("btn.Create(label,WS_CHILD|WS_VISIBLE|WS_TABSTOP|BS_AUTOCHECKBOX,GetRect(0,szx),form,cid)",
                   box.Make(f, r, next_id++, label_text_, style::kVisible | style::kTabStop));
}

bool FcCheckBox::OnCommand(int id, int what, intptr_t b) {
  if (id != box.Id()) return false;
  // A click reports the new state as 1 or 0.
  if (what == msg::kCommand && b == notify::kClicked) Notify(GetValue());
  return true;
}

// ---------------------------------------------------------------- edit line

bool FcEditLine::Create(Window* f, const IRect& row, int& next_id) {
  form = f;
  IRect r = row;
  if (!AddLabel(label_text_, r, next_id)) return false;
  return CHECKED_T("edit.Create(WS_CHILD|WS_VISIBLE|WS_TABSTOP|WS_BORDER|ES_AUTOHSCROLL,GetRect(0,szx),form,cid)",
                   edit.Make(f, IRect{r.left, r.top + (r.Height() - Dialog::DluY(12)) / 2, r.right,
                                      r.top + (r.Height() - Dialog::DluY(12)) / 2 + Dialog::DluY(12)},
                             next_id++, "", style::kVisible | style::kTabStop));
}

void FcEditLine::Set(ParamValue v) {
  // A null v leaves the text as it is.
  if (v) edit.SetValueText(style_param::At<std::string>(v));
}

ParamValue FcEditLine::GetValue() const {
  // Each call overwrites text_ and returns its unchanging address.
  text_ = edit.GetValueText();
  return style_param::Address(text_);
}

bool FcEditLine::OnCommand(int id, int what, intptr_t b) {
  if (id != edit.Id()) return false;
  // Every edit reports the whole text.
  if (what == msg::kCommand && b == notify::kChanged) Notify(GetValue());
  return true;
}

void FcEditLine::Enable(bool on) {
  edit.Enable(on);
  if (label_) label_->Enable(on);
}

// ---------------------------------------------------------------- colour

bool FcColorSel::Create(Window* f, const IRect& row, int& next_id) {
  form = f;
  IRect r = row;
  if (!AddLabel(label_text_, r, next_id)) return false;
  // The colour button is inset 2 pixels from the row's top and bottom.
  if (!CHECKED_T("cbtn.Create(form,GetRect(0,szx),cid)", cbtn.Create(f, IRect{r.left, r.top + 2, r.right, r.bottom - 2}, next_id++)))
    return false;
  // The mode set here decides which member Set and GetValue use.
  cbtn.SetGradientMode(gradient_ ? 1 : 0);
  return true;
}

void FcColorSel::Set(ParamValue v) {
  if (!v) return;
  if (gradient_) cbtn.SetGradient(style_param::At<Gradient>(v));
  else cbtn.SetColor(style_param::At<HslColor>(v));
}

ParamValue FcColorSel::GetValue() const {
  auto& b = const_cast<ColorBtn2&>(cbtn);
  // Returns the address of the button's own grad or color member, so later edits of the button
  // show through it.
  return gradient_ ? style_param::Address(b.grad) : style_param::Address(b.color);
}

bool FcColorSel::OnCommand(int id, int what, intptr_t) {
  if (id != cbtn.Id()) return false;
  // A press opens the editor through the open_editor hook, but only when the hook is set and the
  // button is enabled.
  if (what == msg::kUPress && cbtn.IsEnabled() && ColorBtn2::open_editor) ColorBtn2::open_editor(cbtn);
  if (what == msg::kUValueChange) Notify(GetValue());
  return true;
}

void FcColorSel::Enable(bool on) {
  cbtn.Enable(on);
  // Both the window and the button's drawn state are switched.
  cbtn.SetEnabled(on ? 1 : 0);
  if (label_) label_->Enable(on);
}

// ---------------------------------------------------------------- gloss

bool FcGloss::Create(Window* f, const IRect& r, int& next_id) {
  form = f;
  // The button draws from gloss, which Set updates.
  gbtn.gloss = &gloss;
  return CHECKED_T("gbtn.Create(form,GetRect(0,szx),cid)", gbtn.Create(f, r, next_id++));
}

void FcGloss::Set(ParamValue v) {
  if (!v) return;
  // Only the shape is taken from v; the angle, gradient and opacity keep their values.
  gloss.shape = style_param::At<GlossStyle::Shape>(v);
  // The shape changed without the button knowing, so it is repainted.
  gbtn.Invalidate();
}

bool FcGloss::OnCommand(int id, int what, intptr_t) {
  if (id != gbtn.Id()) return false;
  if (what == msg::kUValueChange) Notify(GetValue());
  return true;
}

}  // namespace ui
