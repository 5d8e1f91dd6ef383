// Path operations on the document's top-level shapes and texts: booleans of the
// selection into one shape, and texts turned into shapes.
#include <algorithm>
#include <cmath>

#include "scene/LxScene.h"
#include "scene/LxShape.h"
#include "scene/LxText.h"

namespace {

// The operands are taken at this many device units a document unit, so that the
// result's points are finer than the 26.6 grid of the document itself.
constexpr float kPathScale = 16;

// The bottom object's unit box is this many pixels across in the result's own outline,
// which keeps its points far finer than a document pixel.
constexpr double kOwnScale = 4096;

bool IsShapeOrText(const LxObj& o) { return o.type == kKindShape || o.type == kKindText; }

// Every point of the outline mapped by m in double precision (the outline's transform
// takes its matrix in 16.16 fixed point), then the normal orientation restored.
void MapPoints(LxOutline& o, const Matrix4& m) {
  const double a = m.m[0][0], b = m.m[0][1], c = m.m[1][0], d = m.m[1][1], e = m.m[3][0] * 64.0,
               f = m.m[3][1] * 64.0;
  for (int i = 0; i < o.n_points; i++) {
    const double x = static_cast<double>(o.points[i].x), y = static_cast<double>(o.points[i].y);
    o.points[i].x = static_cast<FT_Pos>(std::llround(x * a + y * c + e));
    o.points[i].y = static_cast<FT_Pos>(std::llround(x * b + y * d + f));
  }
  o.FixOrientation();
}

}  // namespace

bool LxScene::CanCombinePaths() const {
  int n = 0;
  for (const auto& o : objs) {
    if (!o->selected) continue;
    if (!IsShapeOrText(*o)) return false;
    n++;
  }
  return n >= 2;
}

bool LxScene::CanTextToShape() const {
  return std::any_of(objs.begin(), objs.end(), [](const auto& o) { return o->selected && o->type == kKindText; });
}

std::unique_ptr<LxShape> LxScene::CombinedPaths(PathBoolean::Op op, PathBoolean::Result* why) const {
  if (why) *why = PathBoolean::Result::kEmpty;
  if (!CanCombinePaths()) return nullptr;
  PathBoolean boolean(op);
  const LxShape* bottom = nullptr;
  const Matrix4 scale = Matrix4::Scaling(kPathScale, kPathScale);
  for (const auto& o : objs) {
    if (!o->selected) continue;
    const auto& shape = static_cast<const LxShape&>(*o);
    if (!bottom) bottom = &shape;
    LxOutline drawn;
    shape.DrawnOutline(scale, drawn);
    boolean.Add(drawn);
  }
  LxOutline result;
  const PathBoolean::Result r = boolean.Compute(result);
  if (why) *why = r;
  if (r != PathBoolean::Result::kDone) return nullptr;
  // The result is expressed along the bottom object's own axes (its transform undone,
  // y turned up as in its unit box): the new unit box is the bottom one's moved and
  // scaled, so the style's directions (gradients, gloss) stay as they were.
  Matrix4 turn;
  turn.m[1][1] = -1;
  turn.m[2][2] = -1;
  const float own = static_cast<float>(kOwnScale);
  MapPoints(result, Matrix4::Scaling(1 / kPathScale, 1 / kPathScale) * bottom->transform.InverseAffine() * turn *
                        Matrix4::Scaling(own, own));
  std::unique_ptr<LxShape> shape =
      bottom->RestyledShape(std::move(result), Matrix4::Scaling(1 / own, 1 / own) * turn * bottom->transform);
  shape->embolden = 0;
  return shape;
}

void LxScene::ReplaceSelection(std::unique_ptr<LxObj> shape) {
  const auto first = std::find_if(objs.begin(), objs.end(), [](const auto& o) { return o->selected != 0; });
  const size_t at = static_cast<size_t>(first - objs.begin());
  std::erase_if(objs, [](const auto& o) { return o->selected != 0; });
  const LxObj* placed = shape.get();
  objs.insert(objs.begin() + static_cast<long>(std::min(at, objs.size())), std::move(shape));
  focus_ = nullptr;
  SelectObject(placed);
  Refreshed();
}

int LxScene::TextsToShapes() {
  int n = 0;
  for (auto& o : objs) {
    if (!o->selected || o->type != kKindText) continue;
    std::unique_ptr<LxShape> shape = static_cast<const LxText&>(*o).ToShape();
    if (!shape) continue;
    if (focus_ == o.get()) focus_ = nullptr;
    o = std::move(shape);
    n++;
  }
  Refreshed();
  return n;
}
