// The SVG writer: the vector sink that objects export into (paths with solid or
// gradient fills, clip groups, embedded PNG pictures); distinct clip paths and
// gradients are collected and written as definitions before the body.
#pragma once

#include <string>
#include <vector>

#include "frame/Types.h"
#include "geometry/VectorSink.h"

class SImage;

class SvgEx : public VectorSink {
 public:
  SvgEx(int width, int height) : width_(width), height_(height) {}
  // The size the file declares when it differs from its coordinates' (width x height,
  // the viewBox): a design drawn smaller and shown at its own size.
  void SetDisplaySize(int width, int height) {
    display_w_ = width;
    display_h_ = height;
  }

  // --- path building ---
  bool bpath() override { return true; }
  void moveto(float x, float y) override;
  void lineto(float x, float y) override;
  void conicto(float qx, float qy, float x, float y) override;
  void cubicto(float c1x, float c1y, float c2x, float c2y, float x, float y) override;
  bool epath() override;

  // --- gradients (colour components are fractions 0..1) ---
  void lingrad(float x1, float y1, float x2, float y2) override;
  void radgrad(float cx, float cy, float r) override;
  void stop(float offset, float red, float green, float blue, float opacity) override;

  // --- elements ---
  // The path (or the rectangle when given) filled with the gradient being built.
  void fillgrad(const IRect* rect) override;
  void fillsolid(const IRect* rect, float red, float green, float blue, float opacity) override;
  void fillrect(float x0, float y0, float x1, float y1, float red, float green, float blue, float opacity) override;
  // Embeds the picture as PNG; the picture is left unpremultiplied. False when it
  // could not be encoded (a failed check).
  bool image(SImage& picture, int x, int y) override;
  void bclip() override;
  void eclip() override;
  IRect Area() const override { return IRect{0, 0, width_, height_}; }

  // The whole document text, with line feeds.
  std::string Text() const;
  // Writes the document with CR LF line ends, replacing the file atomically. False
  // (after the file message) when the file cannot be written.
  bool write(const std::string& path) const;

  // The number format of every coordinate: "%.2f" without trailing zeros and point.
  static std::string Num(float v);
  // "r,g,b" of fractions 0..1.
  static std::string Rgb(float red, float green, float blue);

  const std::string& Body() const { return body_; }
  size_t ClipCount() const { return clips_.size(); }
  size_t GradientCount() const { return grads_.size(); }

 private:
  void AppendNumbers(const float* v, int n);
  int AddUnique(std::vector<std::string>& list, const std::string& item);
  static std::string OpacityAttr(float opacity);

  int width_, height_;
  int display_w_ = 0, display_h_ = 0;  // 0: the coordinates' size
  std::string path_;
  float cx_ = 0, cy_ = 0;
  std::string ghead_, gtail_;
  std::string body_;
  std::vector<std::string> clips_;
  std::vector<std::string> grads_;
};
