// GradView: the gradient editor's preview: the gradient from the left edge to the
// right edge over a checker board inside a one-pixel margin.
#pragma once

#include "ui/controls/drawn/BaseButton.h"

class Gradient;

namespace ui {

class GradView : public BaseButton {
 public:
  Gradient* grad = nullptr;  // the gradient shown (not owned)

  ~GradView() override { Destroy(); }

 protected:
  void Draw(SImage& dc, const IRect& r) override;
};

}  // namespace ui
