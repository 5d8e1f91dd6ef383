// LxOutline: the one path type of the program.
//
// An LxOutline is FreeType's outline record (it derives from FT_Outline and adds no
// data, so it can be handed to FreeType unchanged) with the program's operations
// around it. Coordinates are 26.6 fixed point (64 units a pixel) in image space: x
// grows to the right, y grows downward. Every contour is closed.
//
// An outline is empty (all fields 0 / null, IsEmpty() true) or owns its arrays, which
// are allocated and released through FreeType with FtHandle::library. Copies are made
// explicitly with Copy; moving hands the arrays over.
//
// Normal orientation: after Transform (and inside Invert) an outline that FreeType
// finds in PostScript orientation is reversed, so that filled contours run counter-
// clockwise on the screen (y down) and holes the other way. Embolden and
// StrokeOutside rely on it.
//
// Results, here and in the whole geometry room: a bool result is true on success; an
// int result is a status code, 0 on success, otherwise FreeType's error or -1.
#pragma once

#include <cstdint>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "frame/Matrix4.h"
#include "frame/Types.h"

class ArchiveIn;
class ArchiveOut;
class LxAlpha;
class PathSink;
namespace Json {
class Value;
}

class LxOutline : public FT_Outline {
 public:
  // 16-bit counts.
  static constexpr int kMaxCount = 32767;
  // Stroker results are accepted only up to this many points and contours.
  static constexpr int kStrokeLimit = 32000;
  // Version of the archive block.
  static constexpr uint32_t kVersion = 1;

  LxOutline() : FT_Outline{} {}
  ~LxOutline() { Free(); }
  LxOutline(LxOutline&& o) noexcept;
  LxOutline& operator=(LxOutline&& o) noexcept;
  LxOutline(const LxOutline&) = delete;
  LxOutline& operator=(const LxOutline&) = delete;

  // ---- life cycle and queries ----

  // Releases the arrays (when there are any) and empties the outline.
  void Free();
  // Makes dst an independent copy (points, tags, contour ends and flags). 0 or the
  // FreeType error.
  int Copy(LxOutline& dst) const;
  // Same counts, points, tags and contour ends (flags are not compared); two empty
  // outlines are equal.
  bool IsEqual(const LxOutline& other) const;
  bool IsEmpty() const { return points == nullptr; }
  // The control box is wider and taller than 0.
  bool HasArea() const;
  // FreeType's control box (all points, control points included), 26.6 units.
  FT_BBox GetCBox() const;
  // The pixel rectangle of the control box, each edge rounded to the nearest pixel
  // (halves away from zero) and widened by margin + 1 on every side.
  IRect GetRect(int margin) const;
  // The transform that maps the control box onto a box of longest side 1 centred on
  // the origin with y pointing up (translation, uniform scale, half turn about x).
  // halfW / halfH receive the half extents of that box. When the box has no width or
  // no height the identity is returned and *degenerate (when given) is set.
  Matrix4 NormFrame(float* halfW = nullptr, float* halfH = nullptr, bool* degenerate = nullptr) const;

  // ---- building and combining ----

  // Appends other's contours after this outline's own. other is consumed (its contour
  // ends are shifted in place). -1 without any change when the merged counts would
  // pass 32767. The merged outline fills with the non-zero winding rule.
  int Merge(LxOutline& other);
  // Complement within the pixel rectangle: the rectangle minus the shape (non-zero
  // rule).
  int Invert(const IRect& rect);
  // dst becomes a one-contour outline holding contour index. -1 for an index that is
  // not a contour of this outline.
  int ExtractContour(int index, LxOutline& dst) const;
  // Builds the (empty) outline from the JSON item array [[0,x,y],[1,x,y],
  // [2,cx,cy,x,y],[3,c1x,c1y,c2x,c2y,x,y], ...] in pixels. True on success; false when the
  // array holds no move, does not start with one, or has an item that is not one of
  // the four forms (nothing is allocated then).
  [[nodiscard]] bool FromJson(const Json::Value& value);
  // Reads the archive block into the (empty) outline. True on success; false (outline
  // left empty) for a version above 1 or a block that does not describe a well-formed
  // outline: counts below 1 contour, contour ends that do not rise, pass n_points or
  // leave points after the last contour, or curve tags that do not decode. Counts
  // larger than the data left throw ArchiveError before anything is allocated.
  [[nodiscard]] bool Load(ArchiveIn& ar);
  void Store(ArchiveOut& ar);

  // ---- geometry ----

  // Reverses the outline when FreeType finds it in PostScript orientation (a contour
  // that would then start on a cubic control point starts at its next on-curve point).
  void FixOrientation();
  // Applies the transform (row-vector convention, translation in pixels) and restores
  // the normal orientation.
  void Transform(const Matrix4& m);
  // Slant: x += trunc(y * k).
  void Shear(float k);
  // Moves every point by d (26.6 units) along the bisector of its two edges: with the
  // normal orientation and d > 0 filled areas grow and holes shrink.
  void Embolden(float d);
  // Envelope deformation of kind 1 to 6 (two circle warps, four arc warps); any other
  // kind changes nothing. extraB, then extraA (when given) are carried along.
  void Warp(int kind, float amount, float origin, float size, FT_Vector* extraA = nullptr,
            FT_Vector* extraB = nullptr);
  // Whether some contour has two points apart (one with edges to stroke).
  bool HasEdges() const;
  // Replaces this outline by the stroke band of src, 2 * radius wide (radius in 26.6
  // units), round caps and joins. -1 (outline left empty) when FreeType cannot parse
  // src or the band would pass 32000 points or contours; 0 and empty when src is empty,
  // its points all coincide or the band has no width.
  int Stroke(const LxOutline& src, float radius);
  // The same with only the outside border: src grown outward by radius.
  int StrokeOutside(const LxOutline& src, float radius);

  // ---- output ----

  // Rasterises the outline with anti-aliasing into mask, mask pixel (0, 0) lying at
  // outline pixel pos. Covered pixels receive their coverage; untouched pixels keep
  // their value. 0 or the FreeType error. The outline is left bit-identical.
  int Render(LxAlpha& mask, IPoint pos);
  // Emits the path (pixels) to the sink: bpath, the contours, epath. 0 or the
  // FreeType error.
  int Export(PathSink* svg) const;

 private:
  int StrokeWith(const LxOutline& src, float radius, bool outside);
  // Every cubic control point is one of a pair between on-curve points and no contour
  // starts on one.
  bool TagsWellFormed() const;
};

