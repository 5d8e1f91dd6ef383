// Path operations of the document: the selection combined into one shape (its place
// in the list, name, style, selection, undo and where it draws) and texts turned into
// shapes that draw the same pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "geometry/CuShape.h"
#include "scene/LxScene.h"
#include "scene/LxShape.h"
#include "scene/LxText.h"
#include "scene/ObjFactory.h"
#include "scene/ShapeFixtures.h"
#include "support/TestSupport.h"

namespace {

using Op = PathBoolean::Op;

// A circle of eight conic arcs, radius r pixels, centred at (cx, cy).
std::unique_ptr<LxShape> Circle(float r, float cx, float cy, const char* name) {
  constexpr float kPi = std::numbers::pi_v<float>;
  const float R = 1000, k = R / std::cos(kPi / 8);
  CuShape c;
  c.MoveTo(R, 0);
  for (int i = 1; i <= 8; i++) {
    const float a = -i * kPi / 4, m = a + kPi / 8;
    c.ConicTo(k * std::cos(m), k * std::sin(m), R * std::cos(a), R * std::sin(a));
  }
  c.Close();
  auto s = std::make_unique<LxShape>();
  s->SetOutline(c);
  s->transform = Matrix4::Scaling(2 * r, 2 * r) * Matrix4::Translation(cx, cy);
  s->objname = name;
  return s;
}

std::unique_ptr<LxText> Text(const char* text, float size, float cx, float cy) {
  auto t = std::make_unique<LxText>();
  t->text = text;
  t->font = "Roboto Bold";
  t->transform = Matrix4::Scaling(size, size) * Matrix4::Translation(cx, cy);
  return t;
}

int MaxDifference(const SImage& a, const SImage& b) {
  int worst = 0;
  for (int i = 0; i < a.w * a.h; i++)
    for (int sh = 0; sh < 32; sh += 8)
      worst = std::max(worst, std::abs(int((a.buf[i] >> sh) & 255) - int((b.buf[i] >> sh) & 255)));
  return worst;
}

class PathEdits : public ::testing::Test {
 protected:
  void SetUp() override {
    fonts_ = std::make_unique<FontLibrary>();
    ASSERT_TRUE(fonts_->Loaded());
    doc.fixed = 1;
    doc.cwidth = 400;
    doc.cheight = 300;
  }
  template <class T>
  T* Add(std::unique_ptr<T> o) {
    T* p = o.get();
    doc.objs.push_back(std::move(o));
    return p;
  }
  // The canvas as exported.
  SImage Draw() {
    const IRect r = doc.ExportBounds(1);
    SImage img;
    EXPECT_TRUE(img.Create(r.Width(), r.Height(), 0));
    doc.Invalidate();
    EXPECT_EQ(doc.ExportRender(img, IPoint{-r.left, -r.top}, 1), 0);
    return img;
  }
  std::string Names() const {
    std::string s;
    for (const auto& o : doc.objs) s += (s.empty() ? "" : ",") + o->objname + (o->selected ? "*" : "");
    return s;
  }

  std::unique_ptr<FontLibrary> fonts_;
  LxScene doc;
};

// The result replaces the selection at the bottom one's place, keeps its name and
// style (the stroke as wide on the canvas, the gradient running the same way), is the
// selection, and one undo step brings the operands back.
TEST_F(PathEdits, TheResultTakesTheBottomOnesPlaceNameAndStyle) {
  Add(SquareShape(40, -150, 0))->objname = "under";
  LxShape* bottom = Add(Circle(50, -20, 0, "bottom"));
  bottom->grad.fill = 1;
  bottom->stroke.enable = 1;
  bottom->stroke.size = 6;
  LxShape* top = Add(Circle(40, 40, 10, "top"));
  top->grad.color = HslColor{160, 200, 100};
  Add(SquareShape(40, 150, 0))->objname = "over";
  doc.SelectObjects({bottom, top});
  const std::unique_ptr<LxObj> bottom0 = ObjFactory::Copy(*bottom), top0 = ObjFactory::Copy(*top);
  doc.Update();
  const IRect both{bottom->rect.left, std::min(bottom->rect.top, top->rect.top), top->rect.right,
                   std::max(bottom->rect.bottom, top->rect.bottom)};
  // Green channel above and below the bottom circle's centre (the canvas is centred on
  // the origin).
  auto upDown = [](const SImage& img) {
    return int((*img.Pixel(180, 115) >> 8) & 255) - int((*img.Pixel(180, 185) >> 8) & 255);
  };
  const int before = upDown(Draw());

  std::unique_ptr<LxShape> shape = doc.CombinedPaths(Op::kUnion);
  ASSERT_NE(shape, nullptr);
  doc.PushUndo();
  doc.ReplaceSelection(std::move(shape));
  EXPECT_EQ(Names(), "under,bottom*,over");
  EXPECT_EQ(doc.CountSelected(), 1);
  const auto& result = static_cast<const LxShape&>(*doc.objs[1]);
  EXPECT_EQ(result.type, kKindShape);
  EXPECT_EQ(result.grad.fill, 1);
  EXPECT_EQ(result.stroke.enable, 1);
  EXPECT_GT(upDown(Draw()) * before, 0);
  EXPECT_NEAR(result.stroke.size * result.transform.Scale(), 6 * bottom0->transform.Scale(), 1e-3);
  doc.Update();
  for (int d : {result.rect.left - both.left, result.rect.top - both.top, result.rect.right - both.right,
                result.rect.bottom - both.bottom})
    EXPECT_LE(std::abs(d), 1);

  ASSERT_EQ(doc.Undo(), 0);
  EXPECT_EQ(Names(), "under,bottom*,top*,over");
  EXPECT_TRUE(doc.objs[1]->IsEqual(*bottom0));
  EXPECT_TRUE(doc.objs[2]->IsEqual(*top0));
}

// A text at the bottom gives a plain shape named by its text, with its style; the
// result draws what the operands drew together (the circle's embolden drawn into the
// outline).
TEST_F(PathEdits, ATextAndAShapeUniteIntoAShapeThatDrawsWhereTheyWere) {
  LxText* text = Add(Text("Ag", 120, -30, 0));
  text->SetColor(HslColor{0, 0, 0}, 1);
  LxShape* circle = Add(Circle(45, 60, 20, "circle"));
  circle->grad.color = HslColor{0, 0, 0};
  circle->embolden = 0.3f;
  doc.SelectObjects({text, circle});
  const SImage before = Draw();

  std::unique_ptr<LxShape> shape = doc.CombinedPaths(Op::kUnion);
  ASSERT_NE(shape, nullptr);
  EXPECT_EQ(shape->embolden, 0);
  doc.ReplaceSelection(std::move(shape));
  ASSERT_EQ(doc.objs.size(), 1u);
  EXPECT_EQ(doc.objs[0]->type, kKindShape);
  EXPECT_EQ(dynamic_cast<LxText*>(doc.objs[0].get()), nullptr);
  EXPECT_EQ(doc.objs[0]->objname, "Ag");
  const std::unique_ptr<LxObj> copy = ObjFactory::Copy(*doc.objs[0]);
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->IsEqual(*doc.objs[0]));
  EXPECT_LT(MeanDifference(before, Draw()), 0.05);
}

// A result that covers nothing, or a selection that is not two shapes or texts, gives
// no shape.
TEST_F(PathEdits, NothingIsMadeOfAnEmptyResultOrAnUnfitSelection) {
  LxShape* a = Add(Circle(30, -100, 0, "a"));
  LxShape* b = Add(Circle(30, 100, 0, "b"));
  doc.SelectObjects({a, b});
  PathBoolean::Result why = PathBoolean::Result::kDone;
  EXPECT_EQ(doc.CombinedPaths(Op::kIntersect, &why), nullptr);
  EXPECT_EQ(why, PathBoolean::Result::kEmpty);
  ASSERT_NE(doc.CombinedPaths(Op::kExclude), nullptr);
  doc.SelectObjects({a});
  EXPECT_EQ(doc.CombinedPaths(Op::kUnion), nullptr);
}

// A text becomes a shape of the same name and style whose pixels are the text's, with
// kerning, spacing, slant, warp, bold and the stroke and gradient measured in its box;
// one undo step brings the text back. (An outer glow's spread also sets the glow's
// falloff, which does not scale with the box: a spread glow differs by a few levels.)
TEST_F(PathEdits, TextToShapeDrawsTheSamePixels) {
  const struct {
    const char* what;
    float spacing, italic, bold;
    int warp;
    bool styled;
  } cases[] = {
      {"plain", 0, 0, 0, 0, false},
      {"spaced, slanted, warped, bold", 0.12f, 0.4f, 0.25f, 4, false},
      {"stroke and gradient", -0.05f, 0, 0.1f, 3, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    doc.objs.clear();
    LxText* text = Add(Text("WAVy", 90, 0, 0));
    text->spacing = c.spacing;
    text->italic = c.italic;
    text->embolden = c.bold;
    text->warp = c.warp;
    if (c.styled) {
      text->grad.fill = 1;
      text->grad.horg = 0.2f;
      text->stroke.enable = 1;
      text->stroke.size = 12;
    }
    doc.SelectObjects({text});
    const std::unique_ptr<LxObj> text0 = ObjFactory::Copy(*text);
    const SImage before = Draw();
    doc.PushUndo();
    EXPECT_EQ(doc.TextsToShapes(), 1);
    EXPECT_EQ(Names(), "WAVy*");
    EXPECT_EQ(doc.objs[0]->type, kKindShape);
    EXPECT_LE(MaxDifference(before, Draw()), 1);
    ASSERT_EQ(doc.Undo(), 0);
    EXPECT_TRUE(doc.objs[0]->IsEqual(*text0));
  }
}

}  // namespace
