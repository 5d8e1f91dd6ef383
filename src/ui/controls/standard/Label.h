// Label: static text, wrapped between words to the label's width, from the top, at
// the left, centre or right. Takes no input.
#pragma once

#include "scene/LxText.h"
#include "ui/controls/standard/StdControl.h"

namespace ui {

class Label : public StdControl {
 public:
  void SetAlign(int a);  // LXT_LEFT (default), LXT_CENTER or LXT_RIGHT
  // Lines the text takes at the label's width.
  int LineCount() const;

 protected:
  void OnPaint(SImage& img, const IRect& dirty) override;

 private:
  int align_ = LXT_LEFT;
};

}  // namespace ui
