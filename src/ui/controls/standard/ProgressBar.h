// ProgressBar: a sunken bar filled from the left with blocks in the highlight colour
// in proportion to its position within its range.
#pragma once

#include "ui/controls/standard/StdControl.h"

namespace ui {

class ProgressBar : public StdControl {
 public:
  // The range (lo < hi; a reversed range is put in order); the position is kept in it.
  void SetRange(int lo, int hi);
  void SetPos(int pos);
  int Pos() const { return pos_; }
  int Min() const { return lo_; }
  int Max() const { return hi_; }
  // The width of the filled part in pixels, inside the edge.
  int FilledWidth() const;

 protected:
  void OnPaint(SImage& img, const IRect& dirty) override;

 private:
  int lo_ = 0, hi_ = 100, pos_ = 0;
};

}  // namespace ui
