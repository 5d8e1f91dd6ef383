// FcCtrl: a field of a style editor page, bound to a dotted key of the document's
// parameters ("styles.outshad.distance"). Each kind makes its windows on its form's
// row, shows a value (SetValue, which tells nobody) and reports the user's changes to
// its form as U+18 (the key's address, the value). Values are integers, or for
// colours, gradients, texts and the gloss shape the address of the field's own copy.
//
// Kinds: FcSlider (a labelled slider with an edit box for the number and its up and
// down arrows), FcComboBox (a
// label and a list, by index or by name), FcCheckBox, FcEditLine (a label and a text
// field), FcColorSel (a label and a colour button, in colour or gradient mode), FcGloss
// (the gloss shape control).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frame/HslColor.h"
#include "platform/api/Window.h"
#include "raster/Gradient.h"
#include "styles/GlossStyle.h"
#include "styles/StyleParam.h"
#include "ui/controls/drawn/ArrBtn.h"
#include "ui/controls/drawn/ColorBtn2.h"
#include "ui/controls/drawn/Slider2.h"
#include "ui/controls/standard/CheckBox.h"
#include "ui/controls/standard/EditLine.h"
#include "ui/controls/standard/Label.h"
#include "ui/controls/standard/Selector.h"
#include "ui/styleeditor/GlossBtn.h"

namespace ui {

class FcCtrl {
 public:
  std::string key;
  plat::Window* form = nullptr;

  virtual ~FcCtrl() = default;
  // Makes the windows on row r of the form (client pixels); ids from the form's counter.
  virtual bool Create(plat::Window* form, const IRect& r, int& next_id) = 0;
  // A notification of one of its windows: true when it was the field's.
  virtual bool OnCommand(int id, int what, intptr_t b) = 0;
  void SetValue(ParamValue v) {
    busy_ = true;
    Set(v);
    busy_ = false;
  }
  virtual ParamValue GetValue() const = 0;
  virtual void Enable(bool on) = 0;
  // The last part of the key ("distance" of "styles.outshad.distance").
  std::string Name() const;

 protected:
  virtual void Set(ParamValue v) = 0;
  // Tells the form (U+18) unless the value is being set.
  void Notify(ParamValue v);
  // A label from r's left edge to its text width + a margin; r starts after it.
  bool AddLabel(const std::string& text, IRect& r, int& next_id);
  std::unique_ptr<Label> label_;
  bool busy_ = false;
};

class FcSlider : public FcCtrl {
 public:
  FcSlider(std::string format, int v1, int v2) : format_(std::move(format)), v1_(v1), v2_(v2) {}
  bool Create(plat::Window* form, const IRect& r, int& next_id) override;
  bool OnCommand(int id, int what, intptr_t b) override;
  // The number in the box, or the slider's value when the box holds none in range.
  ParamValue GetValue() const override;
  void Enable(bool on) override;
  Slider2 slider;
  EditLine edit;
  ArrBtn up, down;  // step the number in the box by one, repeating while held

 protected:
  void Set(ParamValue v) override;

 private:
  // The number in the box moved by `by` within the range, told as a typed value.
  void Step(int by);
  std::string format_;
  int v1_, v2_;
};

class FcComboBox : public FcCtrl {
 public:
  FcComboBox(std::string label, std::vector<std::string> items, bool by_name = false)
      : label_text_(std::move(label)), items_(std::move(items)), by_name_(by_name) {}
  bool Create(plat::Window* form, const IRect& r, int& next_id) override;
  bool OnCommand(int id, int what, intptr_t b) override;
  ParamValue GetValue() const override;
  void Enable(bool on) override;
  Selector combo;

 protected:
  void Set(ParamValue v) override;

 private:
  std::string label_text_;
  std::vector<std::string> items_;
  bool by_name_;
  mutable std::string chosen_;
};

class FcCheckBox : public FcCtrl {
 public:
  explicit FcCheckBox(std::string label) : label_text_(std::move(label)) {}
  bool Create(plat::Window* form, const IRect& r, int& next_id) override;
  bool OnCommand(int id, int what, intptr_t b) override;
  ParamValue GetValue() const override { return box.IsChecked() ? 1 : 0; }
  void Enable(bool on) override { box.Enable(on); }
  CheckBox box;

 protected:
  void Set(ParamValue v) override { box.SetCheck(v != 0); }

 private:
  std::string label_text_;
};

class FcEditLine : public FcCtrl {
 public:
  explicit FcEditLine(std::string label) : label_text_(std::move(label)) {}
  bool Create(plat::Window* form, const IRect& r, int& next_id) override;
  bool OnCommand(int id, int what, intptr_t b) override;
  ParamValue GetValue() const override;
  void Enable(bool on) override;
  EditLine edit;

 protected:
  void Set(ParamValue v) override;

 private:
  std::string label_text_;
  mutable std::string text_;
};

class FcColorSel : public FcCtrl {
 public:
  FcColorSel(std::string label, bool gradient) : label_text_(std::move(label)), gradient_(gradient) {}
  bool Create(plat::Window* form, const IRect& r, int& next_id) override;
  bool OnCommand(int id, int what, intptr_t b) override;
  ParamValue GetValue() const override;
  void Enable(bool on) override;
  ColorBtn2 cbtn;

 protected:
  void Set(ParamValue v) override;

 private:
  std::string label_text_;
  bool gradient_;
};

class FcGloss : public FcCtrl {
 public:
  bool Create(plat::Window* form, const IRect& r, int& next_id) override;
  bool OnCommand(int id, int what, intptr_t b) override;
  ParamValue GetValue() const override { return style_param::Address(const_cast<GlossStyle&>(gloss).shape); }
  void Enable(bool on) override { gbtn.Enable(on); }
  GlossBtn gbtn;
  GlossStyle gloss;  // the preview's gloss: the shape edited, angle, gradient, opacity

 protected:
  void Set(ParamValue v) override;
};

}  // namespace ui
