// PathBoolean: the union, difference, intersection and exclusion of filled outlines,
// as outlines whose curves stay curves.
//
// Every operand is the region its outline fills: by the even-odd rule when the outline
// carries FreeType's even-odd flag, else by the non-zero winding rule, so contours that
// overlap within one operand (letters drawn from several strokes) count once. The
// contours of all operands are cut at every crossing and every point where one touches
// another; each piece is kept when the result's region lies on exactly one of its
// sides, turned so that the region is on its left, and the kept pieces are joined
// into closed contours. The result is free of overlaps and fills alike by either rule.
//
// Coordinates are those of the outlines (26.6 units, y down); the operation works in
// their pixels with double precision and rounds the result to 26.6 units.
#pragma once

#include <memory>
#include <vector>

#include "geometry/LxOutline.h"

class PathBoolean {
 public:
  enum class Op {
    kUnion,      // what any operand covers
    kSubtract,   // what the operands below the last cover, less what the last covers
    kIntersect,  // what every operand covers
    kExclude,    // what an odd number of operands cover
  };
  enum class Result {
    kDone,
    kEmpty,     // nothing is covered
    kTooLarge,  // the result would pass LxOutline::kMaxCount points or contours
    kFailed,    // the geometry library gave up on these outlines
  };

  explicit PathBoolean(Op op);
  ~PathBoolean();
  PathBoolean(const PathBoolean&) = delete;
  PathBoolean& operator=(const PathBoolean&) = delete;

  // Adds an operand, bottom first. The outline is copied.
  void Add(const LxOutline& outline);
  // The operation on the operands added; out is empty unless the result is kDone.
  Result Compute(LxOutline& out) const;

 private:
  Result Combine(LxOutline& out) const;
  struct Operand;
  Op op_;
  std::vector<std::unique_ptr<Operand>> operands_;

  // Whether the result covers point p.
  bool Covers(double x, double y) const;
};
