// PathSink: the receiver of an outline's path (LxOutline::Export). The SVG writer
// implements it. Coordinates are pixels; every contour starts with moveto and is
// closed by its last segment returning to the start point.
#pragma once

class PathSink {
 public:
  virtual ~PathSink() = default;

  // Starts a path; true on success.
  virtual bool bpath() = 0;
  virtual void moveto(float x, float y) = 0;
  virtual void lineto(float x, float y) = 0;
  // Quadratic segment: control point, then end point.
  virtual void conicto(float qx, float qy, float x, float y) = 0;
  // Cubic segment: two control points, then end point.
  virtual void cubicto(float c1x, float c1y, float c2x, float c2y, float x, float y) = 0;
  // Ends the path; it stays in the sink for the element written next. True on success.
  virtual bool epath() = 0;
};
