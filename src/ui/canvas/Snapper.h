// Snapper: where a moving selection snaps while it is dragged or nudged, in document
// pixels. Its box's left, centre and right snap to the same of the canvas and of the
// other objects, likewise top, middle and bottom, within a tolerance; across and down
// it also snaps to gaps equal to one between two of the others, and to the middle
// between two neighbours. Each snap that holds leaves a guide to draw.
//
// Snapping is on unless the setting "snap" says otherwise; Alt held while dragging
// turns it off for that drag.
#pragma once

#include <optional>
#include <vector>

#include "frame/Types.h"

namespace ui {

class Snapper {
 public:
  // A line to draw while a snap holds: along x = at from y0 to y1 (vertical), or along
  // y = at from x0 to x1; a gap marker is a short line across an equal gap.
  struct Guide {
    bool vertical;
    float at, from, to;
    bool gap;  // marks an equal gap rather than an alignment
  };

  static bool Enabled();
  static void SetEnabled(bool on);

  // The selection's box when the move starts, the boxes of the other objects, and the
  // canvas (none for an unfixed one).
  void Begin(const IRect& moving, std::vector<IRect> others, std::optional<IRect> canvas);
  void End();
  bool Active() const { return active_; }

  // The offset dx, dy (from where the move started) snapped within tolerance; the
  // guides of the snaps that hold are kept for drawing.
  void Snap(float& dx, float& dy, float tolerance);
  // A nudge from offset (fx, fy) to (tx, ty): stops at the first place on the way
  // where an edge or centre lines up (tx, ty changed), so that a nudge never jumps
  // past a line and the next one moves on from it.
  void SnapStep(float fx, float fy, float& tx, float& ty);
  const std::vector<Guide>& Guides() const { return guides_; }
  // No guide shows (a move that does not snap).
  void HideGuides() { guides_.clear(); }

 private:
  // A place for the moving box along one axis: its low edge (which 0), centre (1) or
  // high edge (2) goes to value. An alignment names the box it lines up with; an equal
  // gap names the two boxes of the gap it copies and the box it keeps that gap to.
  struct Target {
    float value;
    int which;
    bool gap;
    IRect ref, gap_a, gap_b;
  };
  // The targets across (horizontal) or down, made once when the move starts.
  std::vector<Target> MakeTargets(bool horizontal) const;
  const std::vector<Target>& Targets(bool horizontal) const { return horizontal ? across_ : down_; }
  std::optional<Target> Best(bool horizontal, float d, float tolerance) const;
  // The guides of a target that holds, with the moving box where it ends.
  void AddGuides(bool horizontal, const Target& t, const IRect& moved);

  bool active_ = false;
  IRect moving_;
  std::vector<IRect> others_;
  std::optional<IRect> canvas_;
  std::vector<Guide> guides_;
  std::vector<Target> across_, down_;
};

}  // namespace ui
