// ToolBorder: a border of a tool window that the owner resizes on drags (U+3). p2
// says which border: 1 the left, 2 the right, 3 the bottom one.
#pragma once

#include "ui/controls/drawn/BaseButton.h"

namespace ui {

class ToolBorder : public BaseButton {
 public:
  static constexpr uint32_t kSide = RGB_MAKE(205, 219, 229);
  static constexpr uint32_t kLight = RGB_MAKE(236, 236, 241);

  ~ToolBorder() override { Destroy(); }

 protected:
  void Draw(SImage& dc, const IRect& r) override;
  plat::Cursor ControlCursor() const override {
    return p2 == 3 ? plat::Cursor::kSizeNS : plat::Cursor::kSizeWE;
  }
};

}  // namespace ui
