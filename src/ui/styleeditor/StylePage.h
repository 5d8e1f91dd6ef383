// StylePage: one page of the style editor, by its form id: its rows of fields and the
// rules of its fields that depend on others.
#pragma once

#include <optional>
#include <string>

#include "styles/StyleField.h"
#include "ui/commands/StyleForm.h"
#include "ui/styleeditor/ZvForm.h"

namespace ui {

class StylePage : public ZvForm {
 public:
  // The form ids (StyleForm.h), by their short names here.
  enum : int {
    fGeneral = kFormGeneral, fGrad = kFormFill, fOutShad = kFormDropShadow, fOutGlow = kFormOuterGlow,
    fInShad = kFormInnerShadow, fInGlow = kFormInnerGlow, fEmboss = kFormEmboss, fStroke = kFormStroke,
    fGlitter = kFormGloss, fReflect = kFormReflection, fText = kFormText,
  };
  static const char* PageName(int id);

  StylePage(LxScene* doc, int id) : ZvForm(doc), id_(id) {}
  int PageId() const { return id_; }

  // The style record's field that a key ("styles.outshad.size") names, or none.
  static std::optional<StyleField> KeyField(const std::string& key);
  // The range of a key's value that its slider offers: the field's (StyleField::KeyRange),
  // else the object's own. False for a key without one.
  static bool KeyRange(const std::string& key, int& lo, int& hi);

 protected:
  void Build() override;
  void React(const std::string& name, ParamValue v, bool by_user) override;

 private:
  void Row(std::unique_ptr<FcCtrl> c, int w, const std::string& key, int units = 1);
  // A slider row offering the range of its key (KeyRange).
  void Slider(const char* label, const std::string& key);
  int id_;
};

}  // namespace ui
