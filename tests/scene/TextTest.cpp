#include <gtest/gtest.h>

#include "fonts/FtLib.h"
#include "frame/Archive.h"
#include "frame/StBase.h"
#include "scene/LxScene.h"
#include "scene/LxText.h"
#include "support/TestSupport.h"

namespace {

// The packed font library, loaded for each test and released after it.
class TextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fonts_ = std::make_unique<FontLibrary>();
    ASSERT_TRUE(fonts_->Loaded());
  }
  void TearDown() override { fonts_.reset(); }
  std::unique_ptr<FontLibrary> fonts_;
  static std::unique_ptr<LxText> Text(const std::string& s, const char* font = "Roboto Regular") {
    auto t = std::make_unique<LxText>();
    t->text = s;
    t->font = font;
    t->transform = Matrix4::Scaling(50, 50) * Matrix4::Translation(200, 100);
    return t;
  }
  static void Up(LxText& t) {
    const Matrix4 id;
    t.Invalidate();
    ASSERT_EQ(t.Update(id, id, id), 0);
  }
};

TEST_F(TextTest, EmptyTextsDrawNothing) {
  for (const char* s : {"", "   "}) {
    auto t = Text(s);
    Up(*t);
    EXPECT_EQ(t->empty, 1) << "'" << s << "'";
    SImage img;
    img.Create(50, 50);
    EXPECT_EQ(t->Render(img, {0, 0}), 0);
    EXPECT_EQ(img.buf[25 * 50 + 25], 0u);
  }
  auto t = Text("Logo");
  Up(*t);
  EXPECT_EQ(t->empty, 0);
  EXPECT_GT(t->rect.Width(), 50);
}

TEST_F(TextTest, UnknownFontsUseTheFirstFace) {
  auto a = Text("Logo", "No Such Font Regular"), b = Text("Logo", "Roboto Regular");
  Up(*a);
  Up(*b);
  EXPECT_EQ(a->rect, b->rect);
  EXPECT_TRUE(a->ol.IsEqual(b->ol));
}

TEST_F(TextTest, CaretLineAndSpacing) {
  auto t = Text("Logo");
  t->align = LXT_LEFT | LXT_VCENTER_OUTLINE;
  t->caret = 0;
  Up(*t);
  const float start = t->caretA.x;
  EXPECT_NEAR(start, 200, 1);  // left aligned: the text starts at the origin
  EXPECT_FLOAT_EQ(t->caretA.x, t->caretB.x);
  EXPECT_LT(t->caretB.y, t->caretA.y);  // from the face's bottom up to its top
  t->caret = 4;
  Up(*t);
  const float end = t->caretA.x;
  EXPECT_GT(end, start + 40);
  // Spacing -20 %: every advance narrower by a fifth of the face height (50 pixels),
  // and the caret at the end stands half a spacing before the pen: 4 x -10 + 5.
  t->spacing = -0.2f;
  Up(*t);
  EXPECT_NEAR(t->caretA.x, end - 35, 1.5);
  // Right alignment ends the text on the origin.
  t->spacing = 0;
  t->align = LXT_RIGHT | LXT_VCENTER_OUTLINE;
  Up(*t);
  EXPECT_NEAR(t->caretA.x, 200, 1.5);
}

TEST_F(TextTest, ItalicSlantsAndWarpsBend) {
  auto plain = Text("HHHH");
  Up(*plain);
  auto slanted = Text("HHHH");
  slanted->italic = 1;
  Up(*slanted);
  // Half the glyphs' height wider (capitals 28 pixels high: 14).
  EXPECT_GE(slanted->rect.Width(), plain->rect.Width() + 11);
  EXPECT_EQ(slanted->rect.Height(), plain->rect.Height());
  for (int kind = 3; kind <= 6; kind++) {
    auto w = Text("HHHH");
    w->warp = kind;
    Up(*w);
    EXPECT_FALSE(w->ol.IsEqual(plain->ol)) << kind;
    EXPECT_NE(w->rect.Height(), plain->rect.Height()) << kind;
  }
}

// Pairs are kerned whether the face keeps its kerning in a kern table (Open Sans) or
// only in its glyph positioning table (Roboto, Montserrat): the pen after the pair
// stands short of the two letters' own advances; pairs the face does not kern add up.
TEST_F(TextTest, PairsAreKernedFromEitherTable) {
  struct Case {
    const char* font;
    const char* pair;
    bool kerned;
  };
  const Case cases[] = {
      {"Roboto Regular", "AV", true},      {"Roboto Regular", "To", true},
      {"Montserrat Regular", "AV", true},  {"Montserrat Regular", "To", true},
      {"Open Sans Regular", "AV", true},   {"Roboto Regular", "HH", false},
      {"Montserrat Regular", "HH", false},
  };
  auto end = [](const std::string& s, const char* font) {
    auto t = Text(s, font);
    t->align = LXT_LEFT | LXT_VCENTER_OUTLINE;
    t->caret = static_cast<int>(s.size());
    Up(*t);
    return t->caretA.x - 200;
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(FtLib::FontExists(c.font)) << c.font;
    const std::string pair = c.pair;
    const float apart = end(pair.substr(0, 1), c.font) + end(pair.substr(1), c.font);
    const float together = end(pair, c.font);
    if (c.kerned) EXPECT_LT(together, apart - 0.5f) << c.font << " " << c.pair;
    else EXPECT_NEAR(together, apart, 0.01f) << c.font << " " << c.pair;
  }
}

TEST_F(TextTest, TypingMovesByWholeCharacters) {
  auto t = Text("ab");
  t->caret = 1;
  EXPECT_EQ(t->KeyInput(0xE9, true), 0);  // é
  EXPECT_EQ(t->text, "a\xC3\xA9" "b");
  EXPECT_EQ(t->caret, 2);
  EXPECT_EQ(t->KeyInput(8, false), 0);  // backspace removes the whole character
  EXPECT_EQ(t->text, "ab");
  t->caret = 0;
  t->valid = 1;
  EXPECT_EQ(t->KeyInput(8, false), 0);  // at 0: nothing, but still handled
  EXPECT_EQ(t->valid, 0);
  EXPECT_EQ(t->KeyInput(35, false), 0);  // end
  EXPECT_EQ(t->caret, 2);
  EXPECT_EQ(t->KeyInput(46, false), 0);  // delete at the end: nothing
  EXPECT_EQ(t->KeyInput(36, false), 0);  // home
  EXPECT_EQ(t->KeyInput(46, false), 0);
  EXPECT_EQ(t->text, "b");
  EXPECT_EQ(t->KeyInput(112, false), 1);  // a key the text does not use
}

TEST_F(TextTest, KeysArchiveAndCopies) {
  auto t = Text("Hello");
  ParamValue v = 0;
  EXPECT_FALSE(t->GetParam("text.bold", v));  // only while selected
  t->selected = 1;
  t->SetParam("text.bold", 50);
  EXPECT_FLOAT_EQ(t->embolden, 0.5f);
  std::string word = "World";
  t->SetParam("text.text", reinterpret_cast<ParamValue>(&word));
  EXPECT_EQ(t->text, "World");
  t->SetParam("text.warp1", 40);
  ASSERT_TRUE(t->GetParam("text.warp1", v));
  EXPECT_EQ(v, 40);
  t->SetParam("styles.general.opacity", 30);  // other keys reach the shape
  EXPECT_FLOAT_EQ(t->opacity, 0.3f);
  EXPECT_EQ(t->DisplayName(), "Text World");

  t->align = LXT_LEFT;
  t->selected = 0;
  ArchiveOut out;
  t->Store(out);
  LxText back;
  ArchiveIn in(out.Data());
  ASSERT_TRUE(back.Load(in));
  EXPECT_TRUE(back.IsEqual(*t));
  EXPECT_EQ(back.align, LXT_VCENTER_OUTLINE);
  // A text block of version 2 fails.
  std::vector<uint8_t> v2 = out.Data();
  ArchiveOut shapeOnly;
  static_cast<LxShape&>(*t).LxShape::Store(shapeOnly);
  v2[shapeOnly.Size()] = 2;
  LxText none;
  ArchiveIn in2(v2);
  EXPECT_FALSE(none.Load(in2));
}

// Moving the focus among the selected texts: each step names the text that has the
// focus afterwards (by its place in ys); the search wraps and may find the current one.
TEST_F(TextTest, FocusMovesAmongTheSelectedTextsAndWraps) {
  struct Step {
    bool down;
    int expect;
  };
  struct Case {
    const char* what;
    std::vector<float> ys;
    std::vector<Step> steps;
  } cases[] = {
      {"a single text keeps its focus", {100}, {{true, 0}, {true, 0}, {false, 0}}},
      {"two texts wrap", {100, 300}, {{true, 0}, {true, 1}, {true, 0}, {false, 1}, {false, 0}}},
      {"no focus, searching up finds the lowest", {100, 300, 200}, {{false, 1}, {false, 2}, {false, 0}, {false, 1}}},
  };
  for (const Case& c : cases) {
    LxScene doc;
    std::vector<LxText*> texts;
    for (float y : c.ys) {
      auto t = Text("Ab");
      t->transform = Matrix4::Scaling(50, 50) * Matrix4::Translation(200, y);
      Up(*t);
      t->SetSel(1);
      texts.push_back(t.get());
      doc.objs.push_back(std::move(t));
    }
    doc.selected = 1;
    ASSERT_EQ(doc.GetFocusText(), nullptr) << c.what;
    int n = 0;
    for (const Step& s : c.steps) {
      doc.FocusNext(s.down);
      EXPECT_EQ(doc.GetFocusText(), texts[s.expect]) << c.what << ", step " << n;
      n++;
    }
  }
}

TEST_F(TextTest, LabelsUseTheInterfaceScale) {
  UiText label("OK", 8, -1);
  EXPECT_FLOAT_EQ(label.transform.m[0][0], 24);
  EXPECT_EQ(label.font, "Blue Highway Regular");  // falls back to the first face
  SImage img;
  img.Create(120, 40, 0xFFFFFFFF);
  EXPECT_EQ(label.Draw(img, IRect{0, 0, 120, 40}, LXT_CENTER), 0);
  int dark = 0;
  for (int i = 0; i < 120 * 40; i++) dark += (img.buf[i] & 0xFF) < 128;
  EXPECT_GT(dark, 30);
}

}  // namespace
