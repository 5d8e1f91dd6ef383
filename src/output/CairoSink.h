// CairoSink: an object's vector form drawn straight onto a cairo context (the PDF
// page): paths, solid and gradient fills, clip groups and the effects' pictures, each
// with the same meaning as in the SVG writer (non-zero fills and clips, gradients in
// user space that pad beyond their ends, a picture at its own pixel size).
//
// Coordinates that are not finite spoil only the path they belong to: its fill or
// clip draws nothing (a clip group of such a path hides what it holds).
#pragma once

#include <vector>

#include "geometry/VectorSink.h"

class SImage;
typedef struct _cairo cairo_t;  // as cairo.h declares it

class CairoSink : public VectorSink {
 public:
  // Draws on cr, whose current transformation maps the sink's pixels onto the page;
  // area is the part of those pixels the page shows.
  CairoSink(cairo_t* cr, const IRect& area) : cr_(cr), area_(area) {}

  // Paths begun one after another add up until the next fill or clip takes them.
  bool bpath() override { return true; }
  void moveto(float x, float y) override;
  void lineto(float x, float y) override;
  void conicto(float qx, float qy, float x, float y) override;
  void cubicto(float c1x, float c1y, float c2x, float c2y, float x, float y) override;
  bool epath() override;

  void lingrad(float x1, float y1, float x2, float y2) override;
  void radgrad(float cx, float cy, float r) override;
  void stop(float offset, float red, float green, float blue, float opacity) override;

  void fillgrad(const IRect* rect) override;
  void fillsolid(const IRect* rect, float red, float green, float blue, float opacity) override;
  void fillrect(float x0, float y0, float x1, float y1, float red, float green, float blue, float opacity) override;
  // The picture is read as it is (premultiplied) and left unchanged; only its part
  // within the area reaches the page.
  bool image(SImage& picture, int x, int y) override;
  void bclip() override;
  void eclip() override;
  IRect Area() const override { return area_; }

 private:
  struct Stop {
    double offset, r, g, b, a;
  };
  // Sets the rectangle as the path when given; false when the path cannot be drawn.
  bool TakeShape(const IRect* rect);
  void Fill(bool drawable);

  cairo_t* cr_;
  IRect area_;
  bool open_ = false;       // a contour is being built
  bool spoiled_ = false;    // the path being built had a coordinate that is not finite
  double cx_ = 0, cy_ = 0;  // the current point
  int clips_ = 0;           // clip groups begun and not ended
  bool radial_ = false;
  double g_[4] = {0, 0, 0, 0};  // x1 y1 x2 y2, or cx cy r
  std::vector<Stop> stops_;
};
