// The holder's settings and state: copies and comparisons, and the pictures it names.
#include "scene/LxSceneHolder.h"

#include <algorithm>
#include <cmath>

#include "raster/BitmapMan.h"
#include "scene/LxBitmap.h"
#include "scene/ObjFactory.h"

// Only the stored settings are copied. d's objects are left as they are, so CopyStateTo replaces
// them before calling this.
void LxSceneHolder::CopySettingsTo(LxSceneHolder& d) const {
  d.fixed = fixed;
  d.cwidth = cwidth;
  d.cheight = cheight;
  d.units = units;
  d.resolution = resolution;
  d.bkcolor = bkcolor;
  d.transparent = transparent;
}

// A fixed canvas is scaled, rounded up and split about the origin, with the odd pixel going to the
// right and bottom: cwidth 801 at scale 1 gives left -400 and right 401. Otherwise this is the
// content's bounds from GetRect(true), as the last update left them.
IRect LxSceneHolder::ExportRect(float scale) const {
  if (fixed) {
    const int w = static_cast<int>(std::ceil(cwidth * scale)), h = static_cast<int>(std::ceil(cheight * scale));
    return IRect{-(w / 2), -(h / 2), w - w / 2, h - h / 2};
  }
  return GetRect(true);
}

bool LxSceneHolder::SameSettings(const LxSceneHolder& o) const {
  return fixed == o.fixed && cwidth == o.cwidth && cheight == o.cheight && units == o.units &&
         resolution == o.resolution && bkcolor.hue == o.bkcolor.hue && bkcolor.sat == o.bkcolor.sat &&
         bkcolor.lum == o.bkcolor.lum && transparent == o.transparent;
}

// Objects are compared in pairs in stacking order, so the same objects in another order count as
// different. The type test comes first, so IsEqual only ever sees a partner of its own type.
bool LxSceneHolder::SameState(const LxSceneHolder& o) const {
  if (!SameSettings(o) || objs.size() != o.objs.size()) return false;
  for (size_t i = 0; i < objs.size(); i++)
    if (objs[i]->type != o.objs[i]->type || !objs[i]->IsEqual(*o.objs[i])) return false;
  return true;
}

// An object for which the factory returns no copy is skipped, so d can end up holding fewer
// objects than this.
void LxSceneHolder::CopyStateTo(LxSceneHolder& d) const {
  d.objs.clear();
  for (const auto& c : objs)
    if (auto n = ObjFactory::Copy(*c)) d.objs.push_back(std::move(n));
  CopySettingsTo(d);
}

bool LxSceneHolder::Settle(const BitmapMan& pictures) {
  constexpr int32_t kCanvasLimit = 100000;
  if (cwidth < 1 || cheight < 1 || cwidth > kCanvasLimit || cheight > kCanvasLimit) return false;
  units = std::clamp(units, 0, 2);
  resolution = std::clamp(resolution, 72, 1200);
  // Checked before clamping because std::clamp passes a NaN through unchanged.
  if (!std::isfinite(bkcolor.hue) || !std::isfinite(bkcolor.sat) || !std::isfinite(bkcolor.lum)) return false;
  bkcolor.hue = std::clamp(bkcolor.hue, 0.0f, 240.0f);
  bkcolor.sat = std::clamp(bkcolor.sat, 0.0f, 240.0f);
  bkcolor.lum = std::clamp(bkcolor.lum, 0.0f, 240.0f);
  // The first object that fails stops the walk; the settings and the objects before it stay
  // settled.
  for (auto& c : objs)
    if (!c->Settle(pictures)) return false;
  return true;
}

// Walks depth-first through groups and keeps the order in which pictures are first seen. Objects
// that are neither pictures nor groups add nothing. The holder is itself a group, so
// CollectPictures starts at the root.
static void CollectPicturesOf(const LxObj& o, std::vector<std::string>& ids) {
  if (auto* b = dynamic_cast<const LxBitmap*>(&o)) {
    // A picture object that names no picture has nothing to write or keep.
    if (!b->bmid.empty() && std::find(ids.begin(), ids.end(), b->bmid) == ids.end()) ids.push_back(b->bmid);
  } else if (auto* g = dynamic_cast<const LxGroup*>(&o)) {
    for (const auto& c : g->objs) CollectPicturesOf(*c, ids);
  }
}

void LxSceneHolder::CollectPictures(std::vector<std::string>& ids) const { CollectPicturesOf(*this, ids); }
