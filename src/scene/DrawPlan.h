// DrawPlan: how an export draws one image so that the memory held while drawing stays
// within a budget whatever the design.
//
// Every object is drawn into a working image of the part of the target it covers, with
// masks for its coverage and effects that reach up to three blur radii further. An
// object as large as a wide strip would hold several strips' worth of them at once, so
// such a strip is drawn in tiles: each into an image of its own, then copied into place.
// A tile shows exactly what the same area of the whole image shows; the plan only
// chooses their size, from the areas each object's images and masks would have.
#pragma once

#include <cstdint>
#include <vector>

#include "frame/Types.h"

class LxGroup;
class LxObj;

class DrawPlan {
 public:
  // The working memory an export may hold beside the image it draws into.
  static constexpr int64_t kBudget = int64_t(12) << 20;
  // Tiles are not made narrower or lower than this (their effects' margins would cost
  // more than they save).
  static constexpr int kSmallest = 64;

  // Bytes held at once while o (updated) is drawn for the device area `area`. Sets the
  // effects' areas of the shapes as drawing it would.
  static int64_t Footprint(LxObj& o, const IRect& area);
  // The same for the root's children drawn in turn for area: straight into the target
  // (direct), or through the root's own working image.
  static int64_t Footprint(LxGroup& root, const IRect& area, bool direct);

  // The tiles of the device area `area` (the target image's), in device coordinates:
  // the whole area alone when drawing it at once keeps within budget; otherwise the
  // fewest tiles, split across their longer side first, whose drawing and own image
  // keep within it; or, when effects reach so far that no tiles that size allows do,
  // those that needed least before smaller ones stopped needing less.
  static std::vector<IRect> Tiles(LxGroup& root, const IRect& area, bool direct, int64_t budget = kBudget);
};
