// ZkTmpView: the template view of the template library dialog. It shows the templates
// of one category as thumbnails in a grid ten cells wide, each on a block of cells that
// suits its aspect ratio (TemplateFile::Arrange), scrolled by the dialog's vertical
// scroll bar; the thumbnail under the mouse is framed brighter, and a click on it
// makes the document a copy of that template (ApplyTemplate, called by the dialog on
// the press notification).
#pragma once

#include <string>

#include "library/TemplateFile.h"
#include "ui/controls/drawn/BaseButton.h"

class LxScene;

namespace ui {

class ViewScroll;

class ZkTmpView : public BaseButton {
 public:
  TemplateFile tmp;           // the templates of the category shown
  ViewScroll* scr = nullptr;  // the dialog's vertical scroll bar
  LxScene* doc = nullptr;     // the document a template replaces
  float cell = 0;             // pixels per grid cell, set by the layout
  int bottom = 0;             // the grid's height in cells, set by the layout
  int hovered = -1;           // the template under the mouse, -1 for none

  ~ZkTmpView() override { Destroy(); }

  // Loads the category's file (checked as the program's call) and lays it out.
  void LoadCategory(const std::string& key);
  // Arranges the thumbnails, sets the scroll bar's range (to the top) and repaints.
  void Layout();
  // Makes the document a copy of the hovered template: 1, or 0 when none is hovered.
  int ApplyTemplate();

 protected:
  void Draw(SImage& dc, const IRect& r) override;
  int OnMove(unsigned flags, int x, int y) override;
  int OnLeave() override;
};

}  // namespace ui
