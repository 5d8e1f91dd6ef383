// SVG path data ("M12,21.35L10.55,20.03C5.4,15.36 ...") read into contours of lines,
// quadratic and cubic segments: every command of the path syntax, absolute and
// relative, arcs turned into cubic curves. y grows downward as in SVG. The same
// contours can be built directly (the basic shapes of an SVG document), filled into an
// outline through an affine map, or stroked with SVG's caps and joins.
//
// Numbers are read without the locale (a decimal point always), and only finite ones.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class LxOutline;

class SvgPath {
 public:
  struct Item {
    int kind;        // 0 move, 1 line, 2 quadratic, 3 cubic (the outline's JSON items)
    double p[6];     // control points, then the end point
  };
  // x' = a x + c y + e, y' = b x + d y + f (SVG's matrix(a b c d e f)).
  struct Affine {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    // This map after m (a point goes through m first).
    Affine After(const Affine& m) const;
    void Apply(double x, double y, double& ox, double& oy) const {
      ox = a * x + c * y + e;
      oy = b * x + d * y + f;
    }
    double Det() const { return a * d - b * c; }
  };
  enum class Cap { kButt, kRound, kSquare };
  enum class Join { kMiter, kRound, kBevel };

  // Reading stops with an error past this many items.
  static constexpr size_t kMaxItems = 100000;

  // Reads d; false with error set on a malformed path. A path that is fine up to an
  // error keeps what came before it (SVG draws a path up to its first error): the
  // result is then false but Items() holds that part.
  bool Parse(const std::string& d, std::string& error);
  const std::vector<Item>& Items() const { return items_; }
  bool Empty() const { return items_.empty(); }
  // Bounds of every point, control points included.
  void Bounds(double& x0, double& y0, double& x1, double& y1) const;
  // False for a path without area. The outline, scaled so that the bounds' larger side is size, centred in a square
  // of that size from (0, 0), y turned upward: a shape's own coordinates run like a
  // glyph's, which the shape's normalisation turns back for the screen.
  bool ToOutline(double size, LxOutline& out) const;

  // ---- building ----
  void MoveTo(double x, double y);
  void LineTo(double x, double y);
  void QuadTo(double cx, double cy, double x, double y);
  void CubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
  // The endpoint form of an elliptical arc from the current point (angle in degrees).
  void ArcTo(double rx, double ry, double angle, bool large, bool sweep, double x, double y);
  // Closes the contour (a stroke joins its ends).
  void ClosePath();

  // The dashes of the contours as open contours of lines (curves flattened): dashes and
  // gaps alternate with the lengths of pattern (repeated twice when its count is odd),
  // starting offset into the pattern. Empty for a pattern without length.
  SvgPath Dashed(const std::vector<double>& pattern, double offset) const;
  // The points an outline of the contours takes.
  size_t PointCount() const;
  // The contours in parts of at most maxPoints points each, in order; a contour longer
  // than that on its own is left out.
  std::vector<SvgPath> Split(size_t maxPoints) const;
  // The contours through m, in pixels of m's result, into the (empty) outline. Contours
  // of a single point are left out. False when nothing is left, a coordinate is out of
  // the outline's range or there are more points than an outline holds.
  bool Fill(const Affine& m, LxOutline& out) const;
  // The stroke band of the contours, width wide, its corners and ends drawn as SVG
  // draws them, through the scale k (the band is built in k's pixels). False as Fill.
  bool Stroke(double k, double width, Cap cap, Join join, double miterLimit, LxOutline& out) const;

 private:
  void EndContour();

  std::vector<Item> items_;
  std::vector<char> closed_;    // per contour: ended by a close command
  double cx_ = 0, cy_ = 0;      // current point
  double sx_ = 0, sy_ = 0;      // start of the contour
  bool open_ = false;
};
