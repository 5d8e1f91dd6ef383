// FontList: the font list of the edit window's Text menu: every font of the font
// library, one row each, drawn in its own face, scrolled by a vertical scroll control
// one row a step. The row under the mouse is highlighted; the font of the selection is
// marked with a tick, its name moved right and drawn green. A click sets the
// selection's font and tells the owner (U+19).
#pragma once

#include <string>

#include "platform/api/Window.h"
#include "ui/controls/drawn/VScrollCtrl.h"

class LxScene;

namespace ui {

class FontList : public plat::Window {
 public:
  static constexpr int kScrollId = 1;
  static constexpr uint32_t kCurrent = RGB_MAKE(0, 100, 0);

  VScrollCtrl scroll;
  int hover = -1;
  int first = 0;  // the first row shown

  bool Create(plat::Window* parent, const IRect& r, int id, LxScene* doc);
  ~FontList() override { Destroy(); }
  static int RowHeight();
  int Rows() const;
  int RowAt(int y) const;
  // The selection's font, "" when none.
  std::string CurrentFont() const;

 protected:
  bool OnCreate() override;
  void OnPaint(SImage& img, const IRect& dirty) override;
  bool OnMouse(const plat::MouseEvent& e) override;
  void OnMouseLeave() override;
  intptr_t OnMessage(const plat::Message& m) override;

 private:
  int Visible() const;
  void ScrollTo(int row);
  LxScene* doc_ = nullptr;
  bool tracking_ = false;
};

}  // namespace ui
