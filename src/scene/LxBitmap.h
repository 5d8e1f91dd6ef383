// LxBitmap: a raster picture placed in the design. The picture lives once in the
// bitmap store; the object refers to it by identifier and adds a colour shift, the
// transform, opacity, composition mode, gloss and reflection.
#pragma once

#include <string>
#include <vector>

#include "scene/LxObj.h"

class LxBitmap : public LxObj {
 public:
  static constexpr int32_t kVersion = 1;

  std::string bmid;
  HslColor cshift{119.5f, 120.0f, 120.0f};  // neutral
  Matrix4 dmatrix;   // level image pixels to device pixels
  Matrix4 ematrix;   // picture units to device pixels, without a pending selection move
  SImage* si = nullptr;  // the level image for the current scale, owned by the store

  LxBitmap();

  void CopyTo(LxObj& dst) const override;
  bool IsEqual(const LxObj& other) const override;
  void CollectColors(ColorRefs& list, bool selectedOnly) override;
  bool GetParam(const std::string& key, ParamValue& value) override;
  void SetParam(const std::string& key, ParamValue value) override;
  int Update(const Matrix4& m0, const Matrix4& ms, const Matrix4& mo) override;
  int Render(SImage& img, IPoint zpos) override;
  void Transform(const Matrix4& m) override {
    LxObj::Transform(m);
    Invalidate();
  }
  bool Load(ArchiveIn& ar) override;
  // A picture object must name a picture of pictures.
  bool Settle(const BitmapMan& pictures) override;
  void Store(ArchiveOut& ar) override;
  int Export(VectorSink* svg) override;

 private:
  // The picture warped into an image of device area r, colour-shifted.
  bool Draw(SImage& out, const IRect& r) const;
};
