// TrackBar: a horizontal slider: a sunken channel and a raised thumb. The user moves
// it with the mouse (a press on the channel jumps there and drags) or the keys
// (arrows by one, Page Up and Page Down by a page, Home and End to the ends); each
// move the user makes tells its parent kChanged. SetPos does not notify.
#pragma once

#include "ui/controls/standard/StdControl.h"

namespace ui {

class TrackBar : public StdControl {
 public:
  void SetRange(int lo, int hi);
  void SetPos(int pos);
  void SetPage(int page) { page_ = page > 0 ? page : 1; }
  int Pos() const { return pos_; }
  int Min() const { return lo_; }
  int Max() const { return hi_; }
  // The thumb's rectangle in client pixels.
  IRect ThumbRect() const;
  // The position a client x stands for.
  int PosAt(int x) const;

 protected:
  void OnPaint(SImage& img, const IRect& dirty) override;
  bool OnMouse(const plat::MouseEvent& e) override;
  bool OnKey(const plat::KeyEvent& e) override;

 private:
  void UserMove(int pos);
  int ThumbW() const;
  int lo_ = 0, hi_ = 100, pos_ = 0, page_ = 10;
  int grab_ = 0;  // where in the thumb it was grabbed
};

}  // namespace ui
