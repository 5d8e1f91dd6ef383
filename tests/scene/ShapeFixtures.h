// Shapes that several scene tests draw.
#pragma once

#include <memory>

#include "geometry/CuShape.h"
#include "raster/SImage.h"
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

// Two such squares of side 10 side by side (one outline of two contours), placed as a
// box 100 pixels across centred at (100, 100).
inline std::unique_ptr<LxShape> TwoSquaresShape() {
  auto s = std::make_unique<LxShape>();
  CuShape o;
  for (float x0 : {0.0f, 20.0f}) {
    o.MoveTo(x0, 0);
    o.LineTo(x0 + 10, 0);
    o.LineTo(x0 + 10, 10);
    o.LineTo(x0, 10);
    o.Close();
  }
  s->SetOutline(o);
  s->transform = Matrix4::Scaling(100, 100) * Matrix4::Translation(100, 100);
  return s;
}

// The shape brought up to date at identity and drawn into a w x h picture.
inline SImage DrawShape(LxShape& s, int w, int h, IPoint zpos = {0, 0}) {
  SImage img;
  img.Create(w, h);
  const Matrix4 id;
  EXPECT_EQ(s.Update(id, id, id), 0);
  EXPECT_EQ(s.Render(img, zpos), 0);
  return img;
}
