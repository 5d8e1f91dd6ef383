#include "scene/DrawPlan.h"

#include <algorithm>

#include "scene/LxGroup.h"
#include "scene/LxObj.h"
#include "scene/LxShape.h"

namespace {

// How far beyond the area drawn an effect's masks reach: three blur radii of at most
// 100 pixels.
constexpr int kEffectReach = 300;

int64_t Pixels(const IRect& r) { return r.IsEmpty() ? 0 : int64_t(r.Width()) * r.Height(); }

bool HasSoftEffects(const LxObj& o) {
  const auto* s = dynamic_cast<const LxShape*>(&o);
  return s && (s->blur > 0 || s->emboss.enable || s->outshad.enable || s->inshad.enable || s->inglow.enable ||
               s->outglow.enable);
}

}  // namespace

int64_t DrawPlan::Footprint(const LxObj& o, const IRect& area) {
  const IRect own = IRect::Intersect(area, o.vrect);
  // The reflection's visible part, and as many of the object's rows that it mirrors.
  const IRect mirrored = o.reflect.enable ? IRect::Intersect(area, o.reflect.rect) : IRect{};
  if (own.IsEmpty() && mirrored.IsEmpty()) return 0;
  const IRect A = IRect::Union(own, mirrored.Moved(0, -mirrored.Height()));
  // The working image, the reflection's image.
  int64_t bytes = 4 * (Pixels(own) + 2 * Pixels(mirrored));
  if (const auto* g = dynamic_cast<const LxGroup*>(&o)) {
    // Children draw one after the other into the working image, each releasing its own
    // images before the next.
    int64_t most = 0;
    for (const auto& c : g->objs) most = std::max(most, Footprint(*c, A));
    return bytes + most;
  }
  if (HasSoftEffects(o)) {
    // The coverage, one effect's mask at a time, a gloss or stroke mask.
    return bytes + 2 * Pixels(A.Inflated(kEffectReach)) + Pixels(A);
  }
  return bytes + 2 * Pixels(A);
}

int64_t DrawPlan::Footprint(const LxGroup& root, const IRect& area, bool direct) {
  if (!direct) return Footprint(static_cast<const LxObj&>(root), area);
  int64_t most = 0;
  for (const auto& c : root.objs) most = std::max(most, Footprint(*c, area));
  return most;
}

std::vector<IRect> DrawPlan::Tiles(const LxGroup& root, const IRect& area, bool direct, int64_t budget) {
  if (area.IsEmpty() || Footprint(root, area, direct) <= budget) return {area};
  const int w = area.Width(), h = area.Height();
  int cols = 1, rows = 1;
  std::vector<IRect> tiles;
  for (;;) {
    // The longer side of the present tiles is split further, by a quarter more tiles.
    const bool across = double(w) / cols >= double(h) / rows;
    if (across && w / (cols + 1) >= kSmallest) cols = std::max(cols + 1, cols * 5 / 4);
    else if (h / (rows + 1) >= kSmallest) rows = std::max(rows + 1, rows * 5 / 4);
    else if (w / (cols + 1) >= kSmallest) cols = std::max(cols + 1, cols * 5 / 4);
    else break;  // the smallest tiles: drawn whatever they cost
    cols = std::min(cols, std::max(1, w / kSmallest));
    rows = std::min(rows, std::max(1, h / kSmallest));
    tiles.clear();
    bool fits = true;
    for (int r = 0; r < rows; r++)
      for (int c = 0; c < cols; c++) {
        const IRect t{area.left + int(int64_t(w) * c / cols), area.top + int(int64_t(h) * r / rows),
                      area.left + int(int64_t(w) * (c + 1) / cols), area.top + int(int64_t(h) * (r + 1) / rows)};
        tiles.push_back(t);
        if (fits && 4 * Pixels(t) + Footprint(root, t, direct) > budget) fits = false;
      }
    if (fits) return tiles;
  }
  return tiles.empty() ? std::vector<IRect>{area} : tiles;
}
