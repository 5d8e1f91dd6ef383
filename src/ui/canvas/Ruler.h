// Ruler: the horizontal (p1 = 0) or vertical (p1 = 1) ruler beside the canvas. Its
// ticks count document units from the document's origin at the view scale: minor ticks
// every g pixels, a long labelled tick every fifth. Labels on the vertical ruler grow
// upwards (they show minus the document y). A marker line follows the mouse over the
// canvas, and over the ruler itself.
//
// The vertical ruler begins level with the horizontal one, kOffset pixels above the
// view, so its ticks lie kOffset pixels lower in its own coordinates.
#pragma once

#include <string>

#include "ui/controls/drawn/BaseButton.h"

namespace ui {

class Ruler : public BaseButton {
 public:
  static constexpr int kOffset = 20;
  static constexpr uint32_t kTop = RGB_MAKE(246, 249, 250);
  static constexpr uint32_t kBottom = RGB_MAKE(214, 230, 237);
  static constexpr uint32_t kTick = RGB_MAKE(63, 108, 126);
  static constexpr uint32_t kMarker = RGB_MAKE(200, 0, 0);

  // What SetScale computed.
  float scale = 0, origin = 0;
  double g = 0;        // minor tick spacing in pixels
  long long k = 0;     // index of the first tick
  double off = 0;      // offset of the first tick in pixels
  double step = 0;     // major step in document units
  int marker = -1;     // marker position in view pixels, -1 none

  ~Ruler() override { Destroy(); }

  // The major step for a view scale (document units between labelled ticks).
  static double MajorStep(float scale);
  // A label: "%.2f" without trailing zeros and point ("0" when nothing is left).
  static std::string Label(double value);

  // Recomputes the ticks for the view scale and the origin (the view pixel of the
  // document origin along the ruler); false when both were unchanged.
  bool SetScale(float scale, float origin);
  // The marker at a view position along the ruler, or none.
  void Show(int position);
  void Hide();

 protected:
  void Draw(SImage& dc, const IRect& r) override;
  int OnMove(unsigned flags, int x, int y) override;
  int OnLeave() override;
};

}  // namespace ui
