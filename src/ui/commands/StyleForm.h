// The pages of the style editor, by number. A command or a window that opens the
// editor names its page with these; the editor lists them in kFormOrder.
#pragma once

namespace ui {

enum StyleForm : int {
  kFormGeneral = 1,
  kFormFill = 2,
  kFormDropShadow = 3,
  kFormOuterGlow = 4,
  kFormInnerShadow = 5,
  kFormInnerGlow = 6,
  kFormEmboss = 7,
  kFormStroke = 8,
  kFormGloss = 9,
  kFormReflection = 10,
  kFormText = 11,
};

inline constexpr int kFormOrder[11] = {kFormGeneral,     kFormText,       kFormFill,   kFormDropShadow,
                                       kFormOuterGlow,   kFormInnerShadow, kFormInnerGlow, kFormEmboss,
                                       kFormStroke,      kFormGloss,      kFormReflection};

}  // namespace ui
