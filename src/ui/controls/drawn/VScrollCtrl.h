// VScrollCtrl: a vertical scroll control of an up arrow (control 1002), a down arrow
// (1003), each a square as wide as the control, and the thumb's track (1001) between
// them. Its position is a fraction 0..1; the arrows move it by the owner's step, the
// thumb follows the drags. Every change posts U+6 (kUScroll) to the owner: the notify
// window when one is set, else the parent.
#pragma once

#include "platform/api/Window.h"
#include "ui/controls/drawn/ArrBtn.h"
#include "ui/controls/drawn/ScrollSlider.h"

namespace ui {

class VScrollCtrl : public plat::Window {
 public:
  static constexpr int kSliderId = 1001;
  static constexpr int kUpId = 1002;
  static constexpr int kDownId = 1003;

  float pos = 0;                   // 0..1
  float step = 0.1f;               // what an arrow press adds or subtracts
  plat::Window* notify = nullptr;  // the owner told of changes (not owned)
  ArrBtn up, down;
  ScrollSlider slider;

  ~VScrollCtrl() override { Destroy(); }
  bool Create(plat::Window* parent, const IRect& r, int id);
  // Moves the thumb without telling the owner.
  void SetPos(float p);
  float GetPos() const { return pos; }

 protected:
  bool OnCreate() override;
  void OnSize(int w, int h) override;
  intptr_t OnMessage(const plat::Message& m) override;

 private:
  void Layout();
  void Change(float p);
};

}  // namespace ui
