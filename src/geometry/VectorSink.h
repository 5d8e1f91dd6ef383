// VectorSink: the receiver of an object's vector form (LxObj::Export and the style
// records' Export). Beyond the paths of PathSink it takes solid and gradient fills,
// filled rectangles, clip groups and embedded pictures. The SVG writer implements it.
//
// A path is built with the PathSink calls and then used by the next fill or clip.
// Coordinates are pixels; colour components are fractions 0..1.
#pragma once

#include "frame/Types.h"
#include "geometry/PathSink.h"

class SImage;

class VectorSink : public PathSink {
 public:
  // --- gradients: start one, then add its stops in order, then fill with it ---
  virtual void lingrad(float x1, float y1, float x2, float y2) = 0;
  virtual void radgrad(float cx, float cy, float r) = 0;
  virtual void stop(float offset, float red, float green, float blue, float opacity) = 0;

  // --- elements ---
  // The path (or the rectangle when given) filled with the gradient being built.
  virtual void fillgrad(const IRect* rect) = 0;
  // The path (or the rectangle when given) filled with one colour.
  virtual void fillsolid(const IRect* rect, float red, float green, float blue, float opacity) = 0;
  virtual void fillrect(float x0, float y0, float x1, float y1, float red, float green, float blue,
                        float opacity) = 0;
  // Embeds the picture at (x, y); the picture may be changed (unpremultiplied). False
  // when it could not be embedded (a failed check).
  virtual bool image(SImage& picture, int x, int y) = 0;
  // Starts a group clipped to the path; eclip ends the innermost one.
  virtual void bclip() = 0;
  virtual void eclip() = 0;
  // The area the output shows, in the same pixels: pictures need not reach beyond it.
  virtual IRect Area() const = 0;
};
