// LxGroup: an object that owns an ordered list of children, bottom first. It is the
// element of nesting in a design and the base of the document root and the libraries.
//
// The composition modes act here: each child's blend decides how it combines with
// the siblings below it, in raster rendering (through SImage::Overlay onto the group
// image) and in vector export (through the clip outlines of UpdateClips):
//   0 "Overlay (Default)"  over; drawn; bounds united
//   1 "Knockout Mask"      siblings below kept where the child is transparent; not
//                          drawn, earlier siblings it meets are clipped to its outside
//   2 "Clipping Mask"      siblings below kept where the child is opaque; not drawn,
//                          earlier siblings are clipped to it; bounds intersected
//   3 "Intersection"       drawn only where the siblings below have alpha; clipped to
//                          the union of the earlier mode-0 siblings
//   4 "Addition"           added with saturation; drawn like mode 0; bounds united
//
// Children keep absolute transforms: the group's transform is kept beside theirs and
// operations that transform the group transform its children too.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "scene/LxObj.h"

class LxGroup : public LxObj {
 public:
  static constexpr int32_t kGroupVersion = 1;
  // Groups nested deeper than this in a file are refused, so that a small hostile
  // file cannot exhaust the stack.
  static constexpr int kMaxNesting = 256;

  std::vector<std::unique_ptr<LxObj>> objs;  // bottom first
  // Set for one-shot renders (exports): each child's caches are released as soon as it
  // is composed, so that memory stays bounded whatever the output size.
  bool release_caches = false;
  // Draws child c into img at pos (its device top-left at -pos); with release_caches
  // set, c keeps no image afterwards.
  void RenderChild(LxObj& c, SImage& img, IPoint pos);

  LxGroup() { type = kKindGroup; }
  ~LxGroup() override;

  // ---- children ----
  // A new object of the kind from the factory; the checked condition "o!=NULL"
  // reports a kind the factory does not know (null is returned then).
  static std::unique_ptr<LxObj> MakeObject(int kind);
  // The same, appended on top of the children; null for an unknown kind.
  LxObj* NewObject(int kind);
  // Deletes every child.
  void Clear() { objs.clear(); }

  // ---- overrides of the object interface ----
  void ApplyStyle(const LxObj& src) override;
  LxObj* GetStyleShape() override;
  // Copies the base and replaces dst's children (dst must be a group) by copies of
  // this group's children.
  void CopyTo(LxObj& dst) const override;
  bool IsEqual(const LxObj& other) const override;
  void CollectStyles(StyleList& list) override;
  void CollectColors(ColorRefs& list, bool selectedOnly) override;
  void CollectUsedColors(ColorList& list) override;
  bool GetParam(const std::string& key, ParamValue& value) override;
  void SetParam(const std::string& key, ParamValue value) override;
  void Broadcast(int a, int b) override;
  IRect GetSelRect() override;
  void SetSel(int flag) override;
  void SelectOnly(const LxObj* obj) override;
  LxObj* FindSelText(LxObj* obj) override;
  int CountSel(int kind) const override;
  int Update(const Matrix4& m0, const Matrix4& ms, const Matrix4& mo) override;
  int Render(SImage& img, IPoint zpos) override;
  void TransformSel(const Matrix4& ms, const Matrix4& mo) override;
  void Transform(const Matrix4& m) override;
  void Invalidate() override;
  void InvalidateSel() override;
  bool IsValid() const override;
  bool FindClipBase(int& index) const override;
  // Group record: base record, version, child count, then kind code and record of
  // every child. Load fails on a newer version, an unknown kind or a failing child;
  // short data throw ArchiveError. Store first deletes the children marked empty.
  bool Load(ArchiveIn& ar) override;
  bool Settle(const BitmapMan& pictures) override;
  void Store(ArchiveOut& ar) override;
  void Describe(std::string& text, bool full) const override;
  int Export(VectorSink* svg) override;
  void FreeCaches() override {
    LxObj::FreeCaches();
    for (auto& c : objs) c->FreeCaches();
  }
  // A child's reflection as a picture, and the gloss of a child group or bitmap clipped
  // to its outline, in vector form.
  int ExportReflect(VectorSink* svg, LxObj& child);
  int ExportGlitter(VectorSink* svg, LxObj& child);
  std::unique_ptr<LxOutline> GetOutline() override;
  int ResetClips() override;

  // ---- vector export ----
  // Computes the clip outlines of every child (and of the children of child groups)
  // from the composition modes; run after Update and before Export.
  void UpdateClips();
  // Whether Export writes the group as one clipping composition: at least two
  // shown children, the first a shape or text in mode 0, every other in mode 3.
  bool IsClipComposition() const;
  // The children that are not hidden, bottom first.
  std::vector<LxObj*> Shown() const;

  // ---- group operations ----
  // A new shape: a copy of the first shape child with the outlines of the further
  // shape children merged into it; null when there is no shape child.
  std::unique_ptr<LxObj> MergeToShape() const;
  // Simplifies every child group in place; then a group of exactly one child gives a
  // new object of that child's kind holding a copy of it (the group is deleted),
  // any other group gives itself.
  static std::unique_ptr<LxObj> Simplify(std::unique_ptr<LxGroup> group);
  // Puts the group at identity, measures it, then scales and moves it (children
  // included) so that its bounds are centred on the origin with larger side 1; the
  // reflection and gloss go back to their defaults.
  void Normalize();

  // ---- edits of the list (the document root and the shape library) ----
  // Moves the selected children (at least two) into a new selected group placed where
  // the last of them stood; bounds are in device pixels at the given zoom.
  void Group(float zoom);
  // 1: a selected child is a group; else 2: a selected shape has several contours;
  // else 0.
  int UngroupState() const;
  // State 2: splits every selected shape of several contours into one shape per
  // contour. Otherwise replaces every selected group by its children, in place.
  void Ungroup();
  // Index edits; each answers whether it changed the list (an index outside the list,
  // or at the edge the move would leave, changes nothing).
  bool SwapNext(int index);
  bool SwapPrev(int index);
  bool MoveToEnd(int index);
  bool MoveToStart(int index);
  bool DeleteAt(int index);
  // Copies every selected child directly above itself, moved by (10, 10) document
  // units; the copies stay selected and the originals are deselected.
  void Duplicate();

 private:
  LxObj* FirstSelectedChild() const;
  // Deletes the text children whose text is empty (after loading).
  void DropEmptyTexts();
};
