// Shapes that several scene tests draw.
#pragma once

#include <memory>

#include "geometry/CuShape.h"
#include "scene/LxShape.h"
#include "support/TestSupport.h"

// A square outline placed as a box of side `side` pixels centred at (cx, cy).
inline std::unique_ptr<LxShape> SquareShape(float side, float cx, float cy) {
  auto s = std::make_unique<LxShape>();
  CuShape sq;
  SquareOutline(sq);
  s->SetOutline(sq);
  s->transform = Matrix4::Scaling(side, side) * Matrix4::Translation(cx, cy);
  return s;
}
