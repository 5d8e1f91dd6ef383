// BaseToolWnd: the frame of the floating tool windows: a title bar that moves the
// window, left, right and bottom borders that resize it in the directions it allows,
// size limits, and children placed by anchor rectangles that follow the size.
//
// Anchor rectangles: a coordinate c below zero counts from the right or bottom edge
// (size + c + 1). Unless absolute, the rectangle is moved into the content area: a
// top or bottom that is not negative gets the title height int(25 * s) added, a
// negative one 10 taken off; a left or right that is not negative gets 10 added, a
// negative one 10 taken off.
#pragma once

#include <string>
#include <vector>

#include "platform/api/Window.h"
#include "raster/SImage.h"
#include "ui/controls/drawn/ToolBorder.h"
#include "ui/controls/drawn/ToolTitle.h"

namespace ui {

class BaseToolWnd : public plat::Window {
 public:
  enum : int { IDC_TITLE_CTRL = 1005, IDC_BORDER_CTRL1 = 1006, IDC_BORDER_CTRL2 = 1007, IDC_BORDER_CTRL3 = 1008 };
  // Resize flags.
  enum : int { BSZ_NONE = 0, BSZ_WIDTH = 1, BSZ_HEIGHT = 2, BSZ_ALL = 3 };
  static constexpr int kMaxLayout = 20;

  ToolTitle ttl;
  ToolBorder tb1, tb2, tb3;
  int bsz = BSZ_NONE;
  int min_w = 0, min_h = 0, max_w = 4000, max_h = 3000;

  ~BaseToolWnd() override;

  // A tool window over parent (its owner) at r in desktop pixels.
  bool Create(plat::Window* parent, const std::string& title, const IRect& r, int bsz, const std::string& icon);
  void SetLimits(int minw, int minh, int maxw, int maxh);
  // The title bar's height int(25 * s).
  static int TitleHeight();
  // The rectangle of an anchor for a client size.
  static IRect Anchor(const IRect& a, bool absolute, int w, int h);
  // Places a child by its anchor (kept for later sizes) and returns its rectangle; an
  // empty one is the failed check "r0.IsRectEmpty()==FALSE".
  IRect Place(plat::Window* child, const IRect& anchor, bool absolute = false);
  // Resizes within the limits and moves the children to their anchors.
  void Resize(int w, int h);

 protected:
  bool OnCreate() override;
  intptr_t OnMessage(const plat::Message& m) override;
  void OnSize(int w, int h) override;
  // The derived window's notifications (after the frame's own).
  virtual intptr_t OnToolMessage(const plat::Message& m) {
    (void)m;
    return 0;
  }

 private:
  struct Entry {
    plat::Window* child;
    IRect anchor;
    bool absolute;
  };
  void Relayout();
  std::vector<Entry> layout_;
  std::string icon_;
};

}  // namespace ui
