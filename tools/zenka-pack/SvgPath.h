// SVG path data ("M12,21.35L10.55,20.03C5.4,15.36 ...") read into contours of lines,
// quadratic and cubic segments: every command of the path syntax, absolute and
// relative, arcs turned into cubic curves. y grows downward as in SVG.
#pragma once

#include <string>
#include <vector>

class LxOutline;

class SvgPath {
 public:
  struct Item {
    int kind;        // 0 move, 1 line, 2 quadratic, 3 cubic (the outline's JSON items)
    double p[6];     // control points, then the end point
  };

  // Reads d; false with error set on a malformed path.
  bool Parse(const std::string& d, std::string& error);
  const std::vector<Item>& Items() const { return items_; }
  // Bounds of every point, control points included.
  void Bounds(double& x0, double& y0, double& x1, double& y1) const;
  // False for a path without area. The outline, scaled so that the bounds' larger side is size, centred in a square
  // of that size from (0, 0), y turned upward: a shape's own coordinates run like a
  // glyph's, which the shape's normalisation turns back for the screen.
  bool ToOutline(double size, LxOutline& out) const;

 private:
  void Move(double x, double y);
  void Line(double x, double y);
  void Quad(double cx, double cy, double x, double y);
  void Cubic(double c1x, double c1y, double c2x, double c2y, double x, double y);
  void Arc(double rx, double ry, double angle, bool large, bool sweep, double x, double y);
  void Close();

  std::vector<Item> items_;
  double cx_ = 0, cy_ = 0;      // current point
  double sx_ = 0, sy_ = 0;      // start of the contour
  bool open_ = false;
};
