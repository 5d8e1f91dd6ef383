// A small leaf object for the scene tests: the unit square (-0.5 .. 0.5) placed by its
// transform, painted in one premultiplied colour and outlined by its device rectangle.
// It stands in for a shape (kind 1) through the object factory while a test fixture
// registers it, and answers "styles.general.opacity" while selected.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "fonts/FtLib.h"
#include "geometry/LxOutline.h"
#include "geometry/VectorSink.h"
#include "scene/LxGroup.h"
#include "scene/LxShape.h"
#include "scene/ObjFactory.h"
#include "styles/StyleParam.h"

// An outline of one rectangle contour in device pixels.
inline std::unique_ptr<LxOutline> RectOutline(const IRect& r) {
  auto o = std::make_unique<LxOutline>();
  EXPECT_EQ(FT_Outline_New(FtHandle::library, 4, 1, o.get()), 0);
  const FT_Vector p[4] = {{r.left * 64, r.top * 64},
                          {r.left * 64, r.bottom * 64},
                          {r.right * 64, r.bottom * 64},
                          {r.right * 64, r.top * 64}};
  for (int i = 0; i < 4; i++) {
    o->points[i] = p[i];
    o->tags[i] = FT_CURVE_TAG_ON;
  }
  o->contours[0] = 3;
  return o;
}

// The transform that maps the unit square onto r (document units).
inline Matrix4 Place(const IRect& r) {
  return Matrix4::Scaling(static_cast<float>(r.Width()), static_cast<float>(r.Height())) *
         Matrix4::Translation((r.left + r.right) / 2.0f, (r.top + r.bottom) / 2.0f);
}

// A square shape covering r (document units), filled red in the given lightness.
inline std::unique_ptr<LxShape> Square(const IRect& r, float lum = 120) {
  auto s = std::make_unique<LxShape>();
  auto ol = RectOutline(IRect{-50, -50, 50, 50});
  s->SetOutline(*ol);
  s->transform = Place(r);
  s->grad.color = HslColor{0, 240, lum};
  return s;
}

class TestLeaf : public LxObj {
 public:
  uint32_t color = 0xFFFF0000;  // premultiplied 0xAARRGGBB
  int contours = 1;             // what ContourCount answers

  TestLeaf() { type = kKindShape; }
  TestLeaf(const IRect& r, uint32_t c, int mode = 0) : TestLeaf() {
    transform = Place(r);
    color = c;
    blend = static_cast<Blend>(mode);
  }

  void CopyTo(LxObj& dst) const override {
    LxObj::CopyTo(dst);
    if (auto* t = dynamic_cast<TestLeaf*>(&dst)) {
      t->color = color;
      t->contours = contours;
      t->opacity = opacity;
    }
  }
  bool IsEqual(const LxObj& other) const override {
    auto* t = dynamic_cast<const TestLeaf*>(&other);
    return LxObj::IsEqual(other) && t && t->color == color && t->opacity == opacity;
  }
  bool GetParam(const std::string& key, ParamValue& v) override {
    if (!selected || key != "styles.general.opacity") return false;
    v = style_param::ToKey(opacity, 0.01);
    return true;
  }
  void SetParam(const std::string& key, ParamValue v) override {
    if (!selected || key != "styles.general.opacity") return;
    opacity = style_param::FromKey(v, 0.01);
    Invalidate();
  }
  int Update(const Matrix4& m0, const Matrix4&, const Matrix4& mo) override {
    const Matrix4 m = transform * (selected ? mo : m0);
    float x0 = -0.5f, y0 = -0.5f, x1 = 0.5f, y1 = 0.5f;
    m.Apply(x0, y0);
    m.Apply(x1, y1);
    rect = IRect{static_cast<int>(std::lround(std::min(x0, x1))), static_cast<int>(std::lround(std::min(y0, y1))),
                 static_cast<int>(std::lround(std::max(x0, x1))), static_cast<int>(std::lround(std::max(y0, y1)))};
    vrect = rect;
    valid = 1;
    return 0;
  }
  int Render(SImage& img, IPoint zpos) override {
    const IRect a = IRect::Intersect(IRect{-zpos.x, -zpos.y, img.w - zpos.x, img.h - zpos.y}, vrect);
    if (a.IsEmpty()) {
      if (blend == Blend::kClipping) img.Fill(0);
      return 0;
    }
    gimg.Create(a.Width(), a.Height(), color);
    img.Overlay(gimg, IPoint{a.left + zpos.x, a.top + zpos.y}, blend);
    return 0;
  }
  std::unique_ptr<LxOutline> GetOutline() override { return rect.IsEmpty() ? nullptr : RectOutline(rect); }
  int Export(VectorSink* svg) override {
    std::unique_ptr<LxOutline> ol = GetOutline();
    if (!ol) return 0;
    ol->Export(svg);
    svg->fillsolid(nullptr, ((color >> 16) & 255) / 255.0f, ((color >> 8) & 255) / 255.0f, (color & 255) / 255.0f,
                   opacity);
    if (clipmark) {
      ol->Export(svg);
      svg->bclip();
      clipmark = 0;
    }
    return 0;
  }
  int ContourCount() const override { return contours; }
  // One part per contour, each a copy holding one contour, named by its index.
  void Disjoin(std::vector<std::unique_ptr<LxObj>>& list, size_t position) const override {
    for (int i = 0; i < contours; i++) {
      auto part = std::make_unique<TestLeaf>();
      CopyTo(*part);
      part->contours = 1;
      part->objname = objname + "#" + std::to_string(i);
      list.insert(list.begin() + static_cast<std::ptrdiff_t>(position) + i, std::move(part));
    }
  }
  bool MergeOutline(const LxObj& other) override {
    auto* t = dynamic_cast<const TestLeaf*>(&other);
    if (!t) return false;
    contours += t->contours;
    return true;
  }
};

// Registers TestLeaf as the factory's shape for the length of each test.
class SceneTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(FtLib::EnsureLibrary()); }
  void SetUp() override {
    prev_ = ObjFactory::SetMaker(kKindShape, [] { return std::unique_ptr<LxObj>(new TestLeaf); });
  }
  void TearDown() override { ObjFactory::SetMaker(kKindShape, prev_); }

  // A leaf appended to g.
  static TestLeaf* Add(LxGroup& g, const IRect& r, uint32_t c = 0xFFFF0000, int mode = 0) {
    g.objs.push_back(std::make_unique<TestLeaf>(r, c, mode));
    return static_cast<TestLeaf*>(g.objs.back().get());
  }
  static LxGroup* AddGroup(LxGroup& g) {
    g.objs.push_back(std::make_unique<LxGroup>());
    return static_cast<LxGroup*>(g.objs.back().get());
  }
  static void UpdateAt(LxObj& o, float zoom = 1) {
    const Matrix4 m = Matrix4::Scaling(zoom, zoom);
    ASSERT_EQ(o.Update(m, m, m), 0);
  }

 private:
  ObjFactory::Maker prev_ = nullptr;
};
