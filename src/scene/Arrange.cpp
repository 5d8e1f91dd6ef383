/*
 * Measures and moves the top-level objects of a document. Boxes lays the document out at scale 1
 * to read each object's rect. Align and Distribute compute whole-pixel or half-pixel offsets from
 * those boxes and apply them through MoveBy. A second Invalidate then makes the canvas lay
 * everything out again.
 */
#include "scene/Arrange.h"

#include <algorithm>

#include "frame/Matrix4.h"
#include "scene/LxScene.h"

std::vector<Arrange::Box> Arrange::Boxes(LxScene& doc, bool selected) {
  doc.Invalidate();
  const Matrix4 one{};
  // Identity matrices lay the objects out in document pixels, so each rect is a box at scale 1 and
  // not at the canvas's zoom.
  doc.LxGroup::Update(one, one, one);
  std::vector<Box> out;
  for (auto& o : doc.objs)
    if ((o->selected != 0) == selected && !o->rect.IsEmpty()) out.push_back(Box{o.get(), o->rect});
  // The canvas draws at its own zoom again.
  doc.Invalidate();
  return out;
}

IRect Arrange::CanvasRect(const LxScene& doc) {
  const int w = std::max(1, static_cast<int>(doc.cwidth)), h = std::max(1, static_cast<int>(doc.cheight));
  // The page is centred on the origin. For example, a width of 5 gives left -2 and right 3, and a
  // width of 0 is raised to 1.
  return IRect{-(w / 2), -(h / 2), w - w / 2, h - h / 2};
}

void Arrange::MoveBy(LxObj& o, float dx, float dy) {
  if (dx == 0 && dy == 0) return;
  o.Transform(Matrix4::Translation(dx, dy));
  o.Invalidate();
}

bool Arrange::Align(LxScene& doc, Edge e) {
  const std::vector<Box> boxes = Boxes(doc, true);
  if (boxes.empty()) return false;
  // With one box the target is the canvas. With several it starts from the first box and grows to
  // the union of all of them.
  IRect to = boxes.size() == 1 ? CanvasRect(doc) : boxes[0].r;
  for (const Box& b : boxes)
    if (boxes.size() > 1) to = LxObj::Union(to, b.r);
  bool moved = false;
  for (const Box& b : boxes) {
    float dx = 0, dy = 0;
    switch (e) {
      case Edge::kLeft: dx = static_cast<float>(to.left - b.r.left); break;
      case Edge::kRight: dx = static_cast<float>(to.right - b.r.right); break;
      // Centres can differ by half a pixel. For example, a target of 0..10 and a box of 0..5 give
      // dx = 2.5.
      case Edge::kHCenter: dx = (to.left + to.right - b.r.left - b.r.right) / 2.0f; break;
      case Edge::kTop: dy = static_cast<float>(to.top - b.r.top); break;
      case Edge::kBottom: dy = static_cast<float>(to.bottom - b.r.bottom); break;
      case Edge::kVCenter: dy = (to.top + to.bottom - b.r.top - b.r.bottom) / 2.0f; break;
    }
    if (dx == 0 && dy == 0) continue;
    MoveBy(*b.obj, dx, dy);
    moved = true;
  }
  if (moved) doc.Invalidate();
  return moved;
}

bool Arrange::Distribute(LxScene& doc, bool horizontal) {
  std::vector<Box> boxes = Boxes(doc, true);
  if (boxes.size() < 3) return false;
  auto lo = [horizontal](const IRect& r) { return horizontal ? r.left : r.top; };
  auto size = [horizontal](const IRect& r) { return horizontal ? r.Width() : r.Height(); };
  std::stable_sort(boxes.begin(), boxes.end(), [&](const Box& a, const Box& b) {
    // Doubled centres (2*lo + size) keep the comparison in integers. The stable sort keeps
    // document order for equal centres.
    const int ca = 2 * lo(a.r) + size(a.r), cb = 2 * lo(b.r) + size(b.r);
    return ca < cb;
  });
  // The first and the last (by centre) keep their places; the others share the room.
  const int start = lo(boxes.front().r), end = lo(boxes.back().r) + size(boxes.back().r);
  long long sizes = 0;
  for (const Box& b : boxes) sizes += size(b.r);
  // For example, boxes at 0 (size 10), 15 (size 10) and 40 (size 20) give start 0, end 60, sizes
  // 40 and gap 10. The middle box goes to 20, a move of 5.
  const double gap = (static_cast<double>(end - start) - static_cast<double>(sizes)) / static_cast<double>(boxes.size() - 1);
  double at = start;
  bool moved = false;
  for (size_t i = 0; i < boxes.size(); i++) {
    const Box& b = boxes[i];
    // The first and last boxes only advance `at`. A gap below zero makes the boxes overlap evenly.
    const float d = (i == 0 || i + 1 == boxes.size()) ? 0.0f : static_cast<float>(at - lo(b.r));
    if (d != 0) {
      MoveBy(*b.obj, horizontal ? d : 0, horizontal ? 0 : d);
      moved = true;
    }
    at += size(b.r) + gap;
  }
  if (moved) doc.Invalidate();
  return moved;
}
