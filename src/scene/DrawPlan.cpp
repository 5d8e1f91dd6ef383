#include "scene/DrawPlan.h"

#include <algorithm>

#include "scene/LxGroup.h"
#include "scene/LxObj.h"
#include "scene/LxShape.h"

int64_t DrawPlan::Footprint(LxObj& o, const IRect& area) {
  const IRect own = IRect::Intersect(area, o.vrect);
  // The reflection's visible part, and as many of the object's rows that it mirrors.
  const IRect mirrored = o.reflect.enable ? IRect::Intersect(area, o.reflect.rect) : IRect{};
  if (own.IsEmpty() && mirrored.IsEmpty()) return 0;
  const IRect A = IRect::Union(own, mirrored.Moved(0, -mirrored.Height()));
  // The working image, the reflection's image.
  int64_t bytes = 4 * (own.Pixels() + 2 * mirrored.Pixels());
  if (auto* g = dynamic_cast<LxGroup*>(&o)) {
    // Children draw one after the other into the working image, each releasing its own
    // images before the next.
    int64_t most = 0;
    for (const auto& c : g->objs) most = std::max(most, Footprint(*c, A));
    return bytes + most;
  }
  // A shape's coverage and effect masks; a picture's sampling.
  if (auto* shape = dynamic_cast<LxShape*>(&o)) return bytes + shape->MaskBytes(A);
  return bytes + A.Pixels();
}

int64_t DrawPlan::Footprint(LxGroup& root, const IRect& area, bool direct) {
  if (!direct) return Footprint(static_cast<LxObj&>(root), area);
  int64_t most = 0;
  for (const auto& c : root.objs) most = std::max(most, Footprint(*c, area));
  return most;
}

std::vector<IRect> DrawPlan::Tiles(LxGroup& root, const IRect& area, bool direct, int64_t budget) {
  if (area.IsEmpty() || Footprint(root, area, direct) <= budget) return {area};
  const int w = area.Width(), h = area.Height();
  int cols = 1, rows = 1;
  // The tiles that need least so far, and how many splits since they last needed a
  // twentieth less.
  std::vector<IRect> best{area};
  int64_t least = 4 * area.Pixels() + Footprint(root, area, direct);  // as one tile
  int idle = 0;
  std::vector<IRect> tiles;
  while (idle < 3) {
    // The longer side of the present tiles is split further, by a quarter more tiles.
    const bool across = double(w) / cols >= double(h) / rows;
    if (across && w / (cols + 1) >= kSmallest) cols = std::max(cols + 1, cols * 5 / 4);
    else if (h / (rows + 1) >= kSmallest) rows = std::max(rows + 1, rows * 5 / 4);
    else if (w / (cols + 1) >= kSmallest) cols = std::max(cols + 1, cols * 5 / 4);
    else break;  // the smallest tiles
    cols = std::min(cols, std::max(1, w / kSmallest));
    rows = std::min(rows, std::max(1, h / kSmallest));
    tiles.clear();
    int64_t most = 0;
    for (int r = 0; r < rows; r++)
      for (int c = 0; c < cols; c++) {
        const IRect t{area.left + int(int64_t(w) * c / cols), area.top + int(int64_t(h) * r / rows),
                      area.left + int(int64_t(w) * (c + 1) / cols), area.top + int(int64_t(h) * (r + 1) / rows)};
        tiles.push_back(t);
        most = std::max(most, 4 * t.Pixels() + Footprint(root, t, direct));
      }
    if (most <= budget) return tiles;
    // Effects that reach far beyond a tile cost about as much however small it is:
    // once smaller tiles stop needing less, they would only draw the same masks many
    // more times.
    idle = most < least - least / 20 ? 0 : idle + 1;
    if (most < least) {
      least = most;
      best = tiles;
    }
  }
  return best;
}
