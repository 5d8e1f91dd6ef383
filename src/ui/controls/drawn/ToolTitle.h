// ToolTitle: the title bar of a tool window: its icon and title (the window text).
// The owner moves the window on drags (U+3).
#pragma once

#include "ui/controls/drawn/BaseButton.h"

namespace ui {

class ToolTitle : public BaseButton {
 public:
  static constexpr uint32_t kFace = RGB_MAKE(236, 236, 241);

  ~ToolTitle() override { Destroy(); }

 protected:
  void Draw(SImage& dc, const IRect& r) override;
};

}  // namespace ui
