// ViewScroll: a scroll bar of the canvas, horizontal (kind 0) or vertical (kind 1):
// an arrow button at each end and a thumb between them. Its position runs from min to
// max; the thumb shows the fraction f = 1 - (position - min) / (max - min), so the
// minimum lies at the right or bottom end. The first arrow (left, up) adds the step,
// the second subtracts it; dragging the thumb to f sets min * f + max * (1 - f). Every
// change the user makes posts U+6 to the notify window (the parent when none).
#pragma once

#include "platform/api/Window.h"
#include "ui/controls/drawn/ArrBtn.h"
#include "ui/controls/drawn/ScrollSlider.h"

namespace ui {

class ViewScroll : public plat::Window {
 public:
  static constexpr int kSliderId = 1001;
  static constexpr int kFirstArrowId = 1002;
  static constexpr int kSecondArrowId = 1003;

  int kind = 0;
  plat::Window* notify = nullptr;
  ArrBtn first, second;
  ScrollSlider thumb;

  ~ViewScroll() override { Destroy(); }
  bool Create(plat::Window* parent, const IRect& r, int id, int kind);

  // max >= min (the failed check "_r2>=_r1" otherwise); the range is widened to hold
  // the position. An unchanged range does nothing. min == max disables the bar.
  bool SetRange(int min, int max, int step);
  // Clamps into the range and moves the thumb; no notification.
  void SetPos(int p);
  int Pos() const { return pos_; }
  int Min() const { return min_; }
  int Max() const { return max_; }
  // The thumb's fraction for the position.
  float Fraction() const;

 protected:
  bool OnCreate() override;
  void OnSize(int w, int h) override;
  intptr_t OnMessage(const plat::Message& m) override;

 private:
  void Layout();
  void Change(int p);
  void ShowState();
  int min_ = -1, max_ = 1, pos_ = 0, step_ = 100;
};

}  // namespace ui
