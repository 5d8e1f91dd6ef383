// LinkLabel: a line of text that opens something when clicked, drawn as a web link
// (blue and underlined, the hand cursor over it). A click, or Space while it has the
// focus, tells the parent kClicked.
#pragma once

#include "ui/controls/standard/StdControl.h"

namespace ui {

class LinkLabel : public StdControl {
 public:
  static constexpr uint32_t kLinkColor = 0x0000CCu;  // 0x00RRGGBB

 protected:
  bool OnCreate() override;
  void OnPaint(SImage& img, const IRect& dirty) override;
  bool OnMouse(const plat::MouseEvent& e) override;
  bool OnKey(const plat::KeyEvent& e) override;
};

}  // namespace ui
