// LxShape: a filled outline with a full layer style. Library shapes, shapes from JSON
// designs and (through LxText) text lines are shapes.
//
// The source outline is the geometry in its own coordinates. Update normalises it
// into a box of larger side 1 centred on the origin (N), places it with the object
// transform and the view (N * T * view), prepares every effect, and Render draws them
// into a cached image of the visible area, which is composed onto the target with
// the shape's composition mode.
#pragma once

#include <memory>
#include <vector>

#include "geometry/FilledOutline.h"
#include "raster/LxAlpha.h"
#include "scene/LxObj.h"
#include "styles/DropShadowStyle.h"
#include "styles/EmbossStyle.h"
#include "styles/FillStyle.h"
#include "styles/InnerGlowStyle.h"
#include "styles/InnerShadowStyle.h"
#include "styles/OuterGlowStyle.h"
#include "styles/StrokeStyle.h"

class LxShape : public LxObj {
 public:
  static constexpr int32_t kVersion = 1;

  LxOutline src;  // source outline
  FillStyle grad;
  EmbossStyle emboss;
  DropShadowStyle outshad;
  InnerShadowStyle inshad;
  StrokeStyle stroke;
  OuterGlowStyle outglow;
  InnerGlowStyle inglow;
  float blur = 0;      // blur radius of the coverage mask, document units
  float embolden = 0;  // -1 .. 1: grows or shrinks the outline
  IRect rclip;         // device area of the coverage mask
  IRect pbox;          // device bounds of the outline widened by three times the blur
  float halfw = 1.0f;  // half extents of the geometry in its unit box
  float halfh = 1.0f;
  LxAlpha ai;          // coverage of ol over rclip
  LxOutline ol;        // working outline in device space

  LxShape();

  // ---- the shape's style records and the effects' order ----
  // The records in archive order, with their group names in the style keys
  // ("styles.<group>.<field>") and in the readable design form: f(name, member).
  // Applying, copying, comparing, storing and the keys walk this list.
  template <class F>
  static void ForEachShapeStyle(F&& f) {
    f("gradient", &LxShape::grad);
    f("emboss", &LxShape::emboss);
    f("outshad", &LxShape::outshad);
    f("inshad", &LxShape::inshad);
    f("stroke", &LxShape::stroke);
    f("outglow", &LxShape::outglow);
    f("inglow", &LxShape::inglow);
  }
  // The order in which the colour operations see the records' colours (f(member)): the
  // gradient stops of the fill and the stroke, then the colours of the fill, the stroke,
  // the outer shadow, the inner shadow, the inner glow and the outer glow.
  template <class F>
  static void ForEachColorStyle(F&& f) {
    f(&LxShape::grad);
    f(&LxShape::stroke);
    f(&LxShape::outshad);
    f(&LxShape::inshad);
    f(&LxShape::inglow);
    f(&LxShape::outglow);
  }
  // Drawing has orders of its own, each written once: Render paints the effects into
  // the cache in the order their composition modes need (see there), Export layers
  // them bottom to top (see there).

  void ApplyStyle(const LxObj& src) override;
  LxObj* GetStyleShape() override { return this; }
  void CopyTo(LxObj& dst) const override;
  bool IsEqual(const LxObj& other) const override;
  bool IsSameStyle(const LxObj& other) const override;
  void CollectStyles(StyleList& list) override;
  void CollectColors(ColorRefs& list, bool selectedOnly) override;
  void CollectUsedColors(ColorList& list) override;
  bool GetParam(const std::string& key, ParamValue& value) override;
  void SetParam(const std::string& key, ParamValue value) override;
  int Update(const Matrix4& m0, const Matrix4& ms, const Matrix4& mo) override;
  int Render(SImage& img, IPoint zpos) override;
  void Transform(const Matrix4& m) override {
    LxObj::Transform(m);
    Invalidate();
  }
  bool Load(ArchiveIn& ar) override;
  void Store(ArchiveOut& ar) override;
  // A shape of an old project: geometry and placement (kind 1 only), fill, stroke and
  // drop shadow.
  void ImportLegacy(const LegacyRecord& r) override;
  // The JSON object form: "d" outline items, "clr" fill colour, "m" affine transform.
  bool LoadJson(const Json::Value& value) override;
  bool Settle(const BitmapMan& pictures) override;
  void Describe(std::string& text, bool full) const override;
  int Export(VectorSink* svg) override;
  std::unique_ptr<LxOutline> GetOutline() override;
  void FreeCaches() override {
    LxObj::FreeCaches();
    ai.Free();
  }

  // The source outline becomes a copy of outline.
  void SetOutline(const LxOutline& outline);
  // The normalisation of the source outline (identity for a degenerate one).
  Matrix4 Normalization(float* halfW = nullptr, float* halfH = nullptr, bool* degenerate = nullptr) const;
  // Splits a shape of several contours into one shape per contour, each staying where
  // its contour was; contours that normalise to nothing are skipped.
  std::vector<std::unique_ptr<LxShape>> SplitContours() const;
  int ContourCount() const override { return src.n_contours; }
  // The contours' shapes inserted into list from position on.
  void Disjoin(std::vector<std::unique_ptr<LxObj>>& list, size_t position) const override;
  // Merges other's outline into this one in document space; the shape stays where
  // both were. False when other is not a shape or the outlines cannot be merged.
  bool MergeOutline(const LxObj& other) override;

  // The outline as drawn with the view matrix m: placed by the object's transform and
  // emboldened, in m's device units (26.6); empty when the shape has no outline.
  virtual void DrawnOutline(const Matrix4& m, LxOutline& out) const;
  // A new plain shape holding outline, which place maps into the document, with this
  // shape's name (a text's is its text when it has none), style and composition mode.
  // The style's sizes measured in the unit box (stroke width, glow spread, embolden,
  // gradient origin) are rescaled to the new unit box, so that it draws alike.
  std::unique_ptr<LxShape> RestyledShape(LxOutline&& outline, const Matrix4& place) const;

  // The bytes of the masks that drawing the device area A holds at once (the coverage
  // and the largest effect's mask with its blur's sums); sets the effects' areas as
  // drawing A would. The shape must be updated.
  int64_t MaskBytes(const IRect& A);

 protected:
  // Copies the shape part (for subclasses' CopyTo).
  void CopyShapeTo(LxShape& dst) const;
  // Places an outline of the shape's own units in device space by M and emboldens it
  // with the object matrix G's scale.
  void PlaceOutline(LxOutline& o, const Matrix4& M, const Matrix4& G) const;
  // The second stage of Update: ol (in its own units) is placed in device space by M,
  // emboldened with the object matrix G's scale, bounded, and every effect prepared
  // (S is the style matrix).
  int UpdateDevice(const Matrix4& M, const Matrix4& G, const Matrix4& S);

 private:
  // Paints the device area A into the cache image: the fill and everything the emboss
  // shades over it, then (with outer) the outer glow and the drop shadow behind.
  int PaintCache(const IRect& A, bool outer);
  // The coverage's area (rclip) and every effect's for drawing A.
  void ClipEffects(const IRect& A, bool outer);
  // Export with the emboss on: the outer effects, then one picture of the rest.
  int ExportEmbossed(VectorSink* svg);

  // The border of src's filled area when its contours overlap.
  FilledOutline filled_;
};

// A shape for overlays of the user interface, built directly from device points.
class UiShape : public LxShape {
 public:
  explicit UiShape(const HslColor& colour);
  void MoveTo(float x, float y);
  void LineTo(float x, float y);
  void ConicTo(float cx, float cy, float x, float y);
  void Close();
  // A closed four-point bar of the given width between two points.
  void AddBar(float x0, float y0, float x1, float y1, float width);
  // Update with identity matrices, then Render.
  int Draw(SImage& img, IPoint zpos);

 private:
  std::vector<std::pair<FT_Vector, char>> pending_;
};
