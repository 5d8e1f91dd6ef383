// ZkTmpView: the template view of the template library dialog. It shows the templates
// of one category as thumbnails in a grid ten cells wide, each on a block of cells that
// suits its aspect ratio (TemplateFile::Arrange), scrolled by the dialog's vertical
// scroll bar; the thumbnail under the mouse is framed brighter, and a click on it
// makes the document a copy of that template (ApplyTemplate, called by the dialog on
// the press notification). The templates show the user's company name and tagline
// when they are given (TemplateText); each thumbnail is drawn once and kept until the
// category, the view's size or the texts change.
#pragma once

#include <string>
#include <vector>

#include "library/TemplateFile.h"
#include "raster/SImage.h"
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

  // Loads the category's file (checked as the program's call), puts the name and the
  // tagline in and lays it out.
  void LoadCategory(const std::string& key);
  // The user's company name and tagline in every template (empty: the templates' own
  // texts); the category shown is loaded again when they change.
  void SetTexts(const std::string& name, const std::string& tagline);
  const std::string& Name() const { return name_; }
  const std::string& Tagline() const { return tagline_; }
  // How many thumbnails have been drawn since the view was made (each paint draws only
  // those it has not kept).
  int ThumbsDrawn() const { return drawn_; }
  // Arranges the thumbnails, sets the scroll bar's range (to the top) and repaints.
  void Layout();
  // Makes the document a copy of the hovered template: 1, or 0 when none is hovered.
  int ApplyTemplate();

 protected:
  void Draw(SImage& dc, const IRect& r) override;
  int OnMove(unsigned flags, int x, int y) override;
  int OnLeave() override;

 private:
  std::string key_;  // the category shown
  std::string name_, tagline_;
  std::vector<SImage> thumbs_;  // each template's thumbnail, by index; empty until drawn
  int drawn_ = 0;
};

}  // namespace ui
