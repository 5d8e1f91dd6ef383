/*
 * Works out snapped offsets for a box being moved. Begin stores the start box, the other boxes and
 * the canvas, and builds both target lists once; Snap (drags) and SnapStep (nudges) then compare
 * offsets from that start box against the lists, and End clears everything. Each Snap or SnapStep
 * call clears the guides and refills them from the targets that hold, so Guides reflects only the
 * latest call.
 */
#include "ui/canvas/Snapper.h"

#include <algorithm>
#include <cmath>

#include "frame/Settings.h"

namespace ui {

namespace {

constexpr const char* kSection = "View";

// Along the axis (horizontal: x) and across it.
int Lo(const IRect& r, bool h) { return h ? r.left : r.top; }
int Hi(const IRect& r, bool h) { return h ? r.right : r.bottom; }
int CrossLo(const IRect& r, bool h) { return h ? r.top : r.left; }
int CrossHi(const IRect& r, bool h) { return h ? r.bottom : r.right; }
// which 0 is the low edge, 2 the high edge, and any other value the centre.
float Part(const IRect& r, bool h, int which) {
  return which == 0 ? static_cast<float>(Lo(r, h)) : which == 2 ? static_cast<float>(Hi(r, h)) : (Lo(r, h) + Hi(r, h)) / 2.0f;
}
// Offsets are rounded to the nearest pixel, so the guides follow the box as it will be drawn.
IRect MovedBy(const IRect& r, float dx, float dy) {
  return r.Moved(static_cast<int>(std::lround(dx)), static_cast<int>(std::lround(dy)));
}
// Whether two boxes share some of the cross axis (they stand in one row across).
bool SameRow(const IRect& a, const IRect& b, bool h) {
  // The overlap test is strict, so boxes that only touch are not in one row.
  return CrossLo(a, h) < CrossHi(b, h) && CrossLo(b, h) < CrossHi(a, h);
}

}  // namespace

// A missing setting counts as enabled.
bool Snapper::Enabled() { return Settings::GetInt(kSection, "snap", 1) != 0; }

void Snapper::SetEnabled(bool on) { Settings::WriteInt(kSection, "snap", on ? 1 : 0); }

void Snapper::Begin(const IRect& moving, std::vector<IRect> others, std::optional<IRect> canvas) {
  active_ = true;
  moving_ = moving;
  others_ = std::move(others);
  canvas_ = canvas;
  guides_.clear();
  // Targets are built from the start box, so dx and dy are always measured from it.
  across_ = MakeTargets(true);
  down_ = MakeTargets(false);
}

void Snapper::End() {
  active_ = false;
  others_.clear();
  guides_.clear();
  across_.clear();
  down_.clear();
}

// Each reference box adds nine targets, one for each pairing of its low edge, centre or high edge
// with the moving box's. For example, the moving box's left edge can go to another box's centre.
std::vector<Snapper::Target> Snapper::MakeTargets(bool h) const {
  std::vector<Target> out;
  auto align = [&](const IRect& ref) {
    for (int part = 0; part < 3; part++)
      for (int which = 0; which < 3; which++) out.push_back(Target{Part(ref, h, part), which, false, ref, {}, {}});
  };
  if (canvas_) align(*canvas_);
  for (const IRect& r : others_) align(r);
  // Equal gaps: between the others that stand in one row with the moving box.
  std::vector<IRect> row;
  for (const IRect& r : others_)
    if (SameRow(r, moving_, h)) row.push_back(r);
  // Sorting by low edge makes consecutive entries neighbours along the axis.
  std::sort(row.begin(), row.end(), [h](const IRect& a, const IRect& b) { return Lo(a, h) < Lo(b, h); });
  for (size_t i = 0; i + 1 < row.size(); i++) {
    const IRect& a = row[i];
    const IRect& b = row[i + 1];
    const int gap = Lo(b, h) - Hi(a, h);
    // Overlapping or touching neighbours have no gap to copy.
    if (gap <= 0) continue;
    // The same gap after or before any box of the row.
    for (const IRect& s : row) {
      // With a = [0,10] and b = [30,40] (gap 20), the moving box's low edge can go to 30 or 60,
      // and its high edge to -20 or 10.
      out.push_back(Target{static_cast<float>(Hi(s, h) + gap), 0, true, s, a, b});
      out.push_back(Target{static_cast<float>(Lo(s, h) - gap), 2, true, s, a, b});
    }
    // Halfway between the two: equal gaps on both sides.
    out.push_back(Target{(Hi(a, h) + Lo(b, h)) / 2.0f, 1, true, a, a, b});
  }
  return out;
}

// The distance test uses <=, so the tolerance is inclusive and a later target wins a tie.
std::optional<Snapper::Target> Snapper::Best(bool h, float d, float tolerance) const {
  std::optional<Target> best;
  float best_dist = tolerance;
  for (const Target& t : Targets(h)) {
    const float dist = std::fabs(Part(moving_, h, t.which) + d - t.value);
    if (dist <= best_dist) {
      best_dist = dist;
      best = t;
    }
  }
  return best;
}

// Alignments give a line perpendicular to the axis (vertical for horizontal snaps) spanning both
// boxes; gap markers run along the axis.
void Snapper::AddGuides(bool h, const Target& t, const IRect& moved) {
  if (!t.gap) {
    // A line through the edges or centres that line up, over both boxes.
    const float lo = static_cast<float>(std::min(CrossLo(t.ref, h), CrossLo(moved, h)));
    const float hi = static_cast<float>(std::max(CrossHi(t.ref, h), CrossHi(moved, h)));
    guides_.push_back(Guide{h, t.value, lo, hi, false});
    return;
  }
  // Markers across the gap copied and across the new one.
  auto marker = [&](const IRect& a, const IRect& b) {
    const int x0 = std::min(Hi(a, h), Hi(b, h)), x1 = std::max(Lo(a, h), Lo(b, h));
    const int c0 = std::max(CrossLo(a, h), CrossLo(b, h)), c1 = std::min(CrossHi(a, h), CrossHi(b, h));
    // A marker sits at the middle of the two boxes' shared cross span, or at b's middle when they
    // share none.
    const float across = c0 < c1 ? (c0 + c1) / 2.0f : (CrossLo(b, h) + CrossHi(b, h)) / 2.0f;
    guides_.push_back(Guide{!h, across, static_cast<float>(x0), static_cast<float>(x1), true});
  };
  marker(t.gap_a, t.gap_b);
  // A centred box shows both of its new gaps; a low edge placed after ref shows ref to moved, and
  // a high edge placed before ref shows moved to ref.
  if (t.which == 1) {
    marker(t.gap_a, moved);
    marker(moved, t.gap_b);
  } else if (t.which == 0) {
    marker(t.ref, moved);
  } else {
    marker(moved, t.ref);
  }
}

// x and y snap independently; a snapped offset puts the chosen part exactly on the target value.
void Snapper::Snap(float& dx, float& dy, float tolerance) {
  guides_.clear();
  if (!active_) return;
  const std::optional<Target> tx = Best(true, dx, tolerance);
  if (tx) dx = tx->value - Part(moving_, true, tx->which);
  const std::optional<Target> ty = Best(false, dy, tolerance);
  if (ty) dy = ty->value - Part(moving_, false, ty->which);
  const IRect moved = MovedBy(moving_, dx, dy);
  if (tx) AddGuides(true, *tx, moved);
  if (ty) AddGuides(false, *ty, moved);
}

// Only an axis whose offset changes is stopped. A target must lie strictly past the start and no
// further than the end. For example, a nudge from 0 to 10 with a line at 4 ends at 4, and the next
// nudge from 4 moves on.
void Snapper::SnapStep(float fx, float fy, float& tx, float& ty) {
  guides_.clear();
  if (!active_) return;
  const bool moves_x = tx != fx, moves_y = ty != fy;
  std::optional<Target> hold_x, hold_y;
  // The nearest place the step reaches or passes, measured from where it starts.
  auto stop = [&](bool h, float from, float& to, std::optional<Target>& hold) {
    // Starting just above the step length lets any target on the way qualify.
    float best = std::fabs(to - from) + 0.5f;
    for (const Target& t : Targets(h)) {
      const float d = t.value - Part(moving_, h, t.which);  // the offset that lines it up
      const bool on_way = (to > from) ? (d > from && d <= to) : (d < from && d >= to);
      if (on_way && std::fabs(d - from) < best) {
        best = std::fabs(d - from);
        to = d;
        hold = t;
      }
    }
  };
  if (moves_x) stop(true, fx, tx, hold_x);
  if (moves_y) stop(false, fy, ty, hold_y);
  const IRect moved = MovedBy(moving_, tx, ty);
  if (hold_x) AddGuides(true, *hold_x, moved);
  if (hold_y) AddGuides(false, *hold_y, moved);
}

}  // namespace ui
