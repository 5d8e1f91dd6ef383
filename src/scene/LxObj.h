// LxObj: the base of every element of a design (groups, shapes, text lines, pictures
// and the document root). It holds what they share (kind, transform, name, selection,
// composition mode, opacity, reflection and gloss, bounds, clip outlines, validity)
// and the one virtual interface through which the document, the renderers, the file
// format and the user interface reach every object.
//
// Transforms are 4 x 4 matrices used with row vectors; A * B applies A first. Every
// object stores its transform absolute (a group's children are not relative to it).
//
// Results, here and in the whole scene room: a bool result is true on success (or
// answers a yes/no question its comment names); an int result that reports an outcome
// is a status code, 0 on success, otherwise the code of the step that failed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "raster/ComposeModes.h"
#include "frame/HslColor.h"
#include "frame/Matrix4.h"
#include "frame/Types.h"
#include "geometry/LxOutline.h"
#include "raster/SImage.h"
#include "styles/GlossStyle.h"
#include "styles/ReflectStyle.h"
#include "styles/StyleParam.h"

class ArchiveIn;
class BitmapMan;
class ArchiveOut;
class VectorSink;
class LxObj;
namespace Json {
class Value;
}

// Kind codes.
enum ObjKind : int32_t { kKindRoot = -2, kKindGroup = -1, kKindText = 0, kKindShape = 1, kKindBitmap = 2 };

// A record of an old project version handed to ImportLegacy (filled by the reader).
struct LegacyRecord;

// The list a shape adds its style to (CollectStyles).
using StyleList = std::vector<std::unique_ptr<LxObj>>;
// Addresses of colour values (CollectColors) and colour values (CollectUsedColors).
using ColorRefs = std::vector<HslColor*>;
using ColorList = std::vector<HslColor>;

class LxObj {
 public:
  int32_t type = kKindShape;
  Matrix4 transform;
  std::string objname;
  int32_t selected = 0;
  Blend blend = Blend::kOverlay;  // stored as its code
  float opacity = 1.0f;
  ReflectStyle reflect;
  GlossStyle glitter;
  SImage gimg;            // working image: groups compose into it, shapes cache into it
  int32_t clipmark = 0;   // set on the first child of a clipping composition while exporting
  int32_t valid = 0;
  int32_t empty = 0;      // a text with nothing to draw
  std::vector<std::unique_ptr<LxOutline>> clips;
  IRect rect;             // exact device bounds of the geometry after the last Update
  IRect vrect;            // device bounds of everything the object paints
  IRect cacherect;        // the device area the working image was last drawn for (leaves)
  // Set from the layers list: a hidden object is neither drawn, exported, bounded nor
  // hit; a locked one cannot be picked on the canvas. Both are stored.
  bool hidden = false;
  bool locked = false;

  // The base record is written as version 1 unless a flag is set, so that designs
  // without hidden or locked objects stay byte-identical to earlier files.
  static constexpr int32_t kBaseVersion = 1;
  static constexpr int32_t kFlagsVersion = 2;
  // Whether a click or a band on the canvas may select the object.
  bool Pickable() const { return !hidden && !locked; }

  LxObj() = default;
  LxObj(const LxObj&) = delete;
  LxObj& operator=(const LxObj&) = delete;

  // ---- the virtual interface, in slot order ----
  virtual ~LxObj();
  virtual void ApplyStyle(const LxObj& src);
  virtual LxObj* GetStyleShape() { return nullptr; }
  virtual void CopyTo(LxObj& dst) const;
  virtual bool IsEqual(const LxObj& other) const;
  virtual bool IsSameStyle(const LxObj&) const { return true; }
  virtual void CollectStyles(StyleList&) {}
  virtual void ImportLegacy(const LegacyRecord&) {}
  virtual void CollectColors(ColorRefs& list, bool selectedOnly);
  virtual void CollectUsedColors(ColorList&) {}
  virtual bool GetParam(const std::string& key, ParamValue& value);
  virtual void SetParam(const std::string& key, ParamValue value);
  virtual void Broadcast(int, int) {}
  virtual IRect GetSelRect();
  virtual void SetSel(int flag) { selected = flag; }
  virtual void SelectOnly(const LxObj* obj) { selected = (this == obj); }
  virtual LxObj* FindSelText(LxObj*) { return nullptr; }
  virtual int CountSel(int kind) const { return (selected && (kind == -1 || kind == type)) ? 1 : 0; }
  virtual int Update(const Matrix4& m0, const Matrix4& ms, const Matrix4& mo);
  virtual int Render(SImage& img, IPoint zpos);
  virtual void TransformSel(const Matrix4& ms, const Matrix4& mo);
  virtual void Transform(const Matrix4& m) { transform = transform * m; }
  virtual void Invalidate() { valid = 0; }
  virtual void InvalidateSel() {
    if (selected) valid = 0;
  }
  virtual bool IsValid() const { return valid != 0; }
  virtual bool FindClipBase(int&) const { return false; }
  // Base record; false for a newer version. Short data throw ArchiveError.
  virtual bool Load(ArchiveIn& ar);
  virtual void Store(ArchiveOut& ar);
  virtual bool LoadJson(const Json::Value&) { return false; }
  // After reading from a file: brings what was read into what the program can draw
  // (numbers into the ranges the interface offers, transforms within bounds, pictures
  // named that pictures holds). False when that cannot be done.
  [[nodiscard]] virtual bool Settle(const BitmapMan& pictures);
  virtual void Describe(std::string& text, bool full) const;
  virtual int Export(VectorSink* svg);
  // A new outline in device space, or none.
  virtual std::unique_ptr<LxOutline> GetOutline() { return nullptr; }
  virtual void AddClip(std::unique_ptr<LxOutline> clp);
  // 0 (the error code of the object operations).
  virtual int ResetClips() {
    clips.clear();
    return 0;
  }

  // ---- shape operations reached through the base (groups call them on shape children) ----
  // The number of contours of the shape's outline; objects without an outline of their
  // own have none.
  virtual int ContourCount() const { return 0; }
  // Splits a shape of several contours into one new shape per contour, inserted into
  // list from position on. Objects that are not shapes add nothing.
  virtual void Disjoin(std::vector<std::unique_ptr<LxObj>>&, size_t) const {}
  // Merges other's outline into this shape's in document space; false (nothing changed)
  // when this object or other is not a shape.
  virtual bool MergeOutline(const LxObj&) { return false; }
  // A text whose text is empty; every other object answers false.
  virtual bool HasEmptyText() const { return false; }
  // Releases the images kept between paints (render caches, masks); the next Render
  // draws again. Exports call it after each strip so that memory stays bounded.
  virtual void FreeCaches() {
    gimg.Free();
    reflect.image.Free();
    cacherect = IRect{};
    valid = 0;
  }

  // ---- the base's style records ----
  // The reflection and the gloss in archive order, with their group names in the style
  // keys ("styles.<group>.<field>") and in the readable design form: f(name, member).
  // Applying, copying, comparing, storing and the keys walk this list.
  template <class F>
  static void ForEachBaseStyle(F&& f) {
    f("reflect", &LxObj::reflect);
    f("glitter", &LxObj::glitter);
  }
  // Whether group names one of them.
  static bool IsBaseStyle(const std::string& group);

  // ---- non-virtual helpers ----
  // The visual rectangle, united with the reflection's when asked and present.
  IRect GetRect(bool withReflection) const;
  // Accumulate this object's bounds into r by its composition mode: 0 and 4 unite, 2
  // intersects, 1 and 3 leave r alone. AddBounds uses GetRect(true), AddRectBounds rect.
  void AddBounds(IRect& r) const;
  void AddRectBounds(IRect& r) const;
  // Starts (bClip) and ends (eClip) one vector clip per clip outline.
  void bClip(VectorSink* svg);
  void eClip(VectorSink* svg);
  // "Shape my logo", "Text Hello", "Group unnamed"; at most 20 characters.
  std::string DisplayName() const;
  // The name, or for an unnamed object what stands for it ("unnamed", a text's text).
  std::string ShownName() const { return objname.empty() ? UnnamedText() : objname; }
  // The kind's display word.
  static const char* KindWord(int kind);

  // Splits a dotted key into at most ten parts.
  static std::vector<std::string> SplitKey(const std::string& key);

  // The union of two rectangles; an empty one does not count.
  static IRect Union(const IRect& a, const IRect& b);

 protected:
  // The cached drawing of a leaf. BeginCache finds the device area A that img shows of
  // the object (widened by the rows its reflection mirrors); false when there is nothing
  // to draw (a clipping mask showing nothing then clears img). The cache is stale when A
  // moved; StaleCache() says whether it must be redrawn. EndCache composes the
  // reflection, then the cache, onto img with the composition mode.
  bool BeginCache(SImage& img, IPoint zpos, bool drawable, IRect& A);
  bool StaleCache() const { return !valid || !gimg.buf; }
  void EndCache(SImage& img, IPoint zpos, const IRect& A);

  // The name for DisplayName when the object has none ("unnamed"; texts give their text).
  virtual std::string UnnamedText() const { return "unnamed"; }
};
