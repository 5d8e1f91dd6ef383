// GroupFrame: an etched box around controls that belong together, its text set into
// the top edge. It lies under the controls it frames and takes no input.
#pragma once

#include "ui/controls/standard/StdControl.h"

namespace ui {

class GroupFrame : public StdControl {
 protected:
  void OnPaint(SImage& img, const IRect& dirty) override;
};

}  // namespace ui
