// GradSlider: a stop bar of the gradient editor on one stop list of a gradient:
// kind 0 the colour stops (markers standing on the bottom edge), kind 1 the opacity
// stops (markers hanging from the top). A press near a marker selects its stop, a
// press elsewhere adds a stop there (opacity 1, black) and selects it, and dragging
// moves the selected stop along the bar, never past either end. The selection is the
// stop's sel mark; the selected marker's frame blinks every 250 ms.
#pragma once

#include <vector>

#include "raster/Gradient.h"
#include "ui/controls/drawn/BaseButton.h"

namespace ui {

class GradSlider : public BaseButton {
 public:
  static constexpr int kBlinkTimer = 0x7E03;
  static constexpr int kBlinkMs = 250;
  static constexpr int kReach = 5;  // a press this near a marker takes its stop

  std::vector<GradStop>* stops = nullptr;  // the list edited (not owned)
  int kind = 0;                            // 0 colour stops, 1 opacity stops
  int blink = 0;                           // the blinking phase

  ~GradSlider() override { Destroy(); }
  bool Create(plat::Window* parent, const IRect& r, std::vector<GradStop>* list, int kind, int id);
  // The marker's centre column for a position.
  int MarkerX(float position) const;
  // The position for a client column, clamped to 0..1.
  float PositionAt(int x) const;
  // The selected stop (-1: none).
  int Selected() const;
  void Select(int i);

 protected:
  void Draw(SImage& dc, const IRect& r) override;
  int OnPress(unsigned flags, int x, int y) override;
  int OnMove(unsigned flags, int x, int y) override;
  int OnRelease(unsigned flags, int x, int y) override;
  void OnTick(int id) override;
  bool OnCreate() override;

 private:
  int NearStop(int x) const;
  bool dragging_ = false;
};

}  // namespace ui
