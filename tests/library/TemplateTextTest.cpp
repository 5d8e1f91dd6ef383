// The user's company name and tagline in a template: which texts take them, how a
// text is fitted to its box (kept, shrunk or wrapped, never wider or larger), and that
// an applied template carries them.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "fonts/FtLib.h"
#include "library/TemplateText.h"
#include "library/TmpScene.h"
#include "scene/DesignForm.h"
#include "scene/LxScene.h"
#include "scene/LxText.h"
#include "support/TestSupport.h"

namespace {

// Lines of a monospaced face: 10 pixels a character, 10 high.
std::pair<float, float> Mono(const std::string& s) { return {10.0f * static_cast<float>(s.size()), 10.0f}; }

TEST(TemplateText, FitsLongShortAndUnbreakableTexts) {
  struct Case {
    const char* text;
    float box_w, box_h;
    bool may_wrap;
    std::vector<std::string> lines;
    float scale;
  } cases[] = {
      {"Ax", 100, 10, true, {"Ax"}, 1.0f},                  // short: the old size, narrower
      {"Northwind", 100, 10, true, {"Northwind"}, 1.0f},    // fits as it is
      {"Supercalifragilistic", 100, 10, true, {"Supercalifragilistic"}, 0.5f},  // no space: shrunk
      // A flat box: two lines would be smaller than one shrunk line.
      {"Northern Lights Photography Studio", 200, 10, true, {"Northern Lights Photography Studio"}, 200.0f / 340},
      // A taller box: two lines of larger letters; the break that balances them.
      {"Northern Lights Photography Studio", 200, 30, true, {"Northern Lights", "Photography Studio"}, 1.0f},
      {"Northern Lights Photography Studio", 100, 30, true, {"Northern Lights", "Photography Studio"}, 100.0f / 180},
      // A text on a curve is never wrapped.
      {"Northern Lights Photography Studio", 100, 30, false, {"Northern Lights Photography Studio"}, 100.0f / 340},
      // Taller than the box allows: shrunk to its height.
      {"Ax", 100, 5, true, {"Ax"}, 5 * TemplateText::kHeightSlack / 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + std::string(" in ") + std::to_string(c.box_w) + " x " + std::to_string(c.box_h));
    const TemplateText::Fit fit = TemplateText::Choose(c.text, c.box_w, c.box_h, c.may_wrap, Mono);
    EXPECT_EQ(fit.lines, c.lines);
    EXPECT_NEAR(fit.scale, c.scale, 1e-4);
    for (const std::string& line : fit.lines) EXPECT_LE(Mono(line).first * fit.scale, c.box_w + 1e-3);
  }
}

TEST(TemplateText, CleansWhatItIsGiven) {
  const std::string long_text(200, 'x');
  struct Case {
    std::string in, out;
  } cases[] = {{"  Ardent  Law ", "Ardent Law"},
               {"Tab\there\n", "Tabhere"},
               {"Caf\xC3\xA9", "Caf\xC3\xA9"},
               {"bad \xFF byte", "bad byte"},
               {long_text, std::string(TemplateText::kMaxChars, 'x')},
               {"", ""}};
  for (const Case& c : cases) EXPECT_EQ(TemplateText::Clean(c.in), c.out) << c.in;
}

class TemplateTextDesign : public ::testing::Test {
 protected:
  void SetUp() override {
    fonts_ = std::make_unique<FontLibrary>();
    ASSERT_TRUE(fonts_->Loaded());
    ASSERT_TRUE(DesignForm::Read(*design_, Fixture("templates/01-harbor-lane-coffee.zkd")));
  }
  void TearDown() override {
    design_.reset();
    fonts_.reset();
  }

  // Every text of the design, in order.
  std::vector<LxText*> Texts(LxGroup& g) {
    std::vector<LxText*> out;
    for (auto& o : g.objs) {
      if (auto* t = dynamic_cast<LxText*>(o.get())) out.push_back(t);
      else if (auto* sub = dynamic_cast<LxGroup*>(o.get())) {
        auto more = Texts(*sub);
        out.insert(out.end(), more.begin(), more.end());
      }
    }
    return out;
  }
  static LxText* WithText(const std::vector<LxText*>& texts, const std::string& s) {
    for (LxText* t : texts)
      if (t->text == s) return t;
    return nullptr;
  }
  // The ink box at scale 1, as floats.
  static FT_BBox Ink(LxText& t) {
    const Matrix4 id;
    t.Invalidate();
    EXPECT_EQ(t.Update(id, id, id), 0);
    const FT_BBox b = t.ol.GetCBox();
    t.Invalidate();
    return b;
  }

  std::unique_ptr<FontLibrary> fonts_;
  std::unique_ptr<TmpScene> design_ = std::make_unique<TmpScene>();  // released before the fonts
};

TEST_F(TemplateTextDesign, TheLargestTextIsTheNameAndTheNextBelowTheTagline) {
  auto texts = Texts(*design_);
  TemplateText::Roles r = TemplateText::Find(*design_);
  ASSERT_TRUE(r.name && r.tagline);
  EXPECT_EQ(r.name->text, "Harbor Lane");
  EXPECT_EQ(r.tagline->text, "COFFEE ROASTERS");
  // Names given to the texts decide over sizes; an initial is never a role.
  r.tagline->objname = "name";
  r = TemplateText::Find(*design_);
  EXPECT_EQ(r.name->text, "COFFEE ROASTERS");
  EXPECT_EQ(r.tagline, nullptr);
  r.name->objname.clear();
  WithText(texts, "Harbor Lane")->text = "H";
  r = TemplateText::Find(*design_);
  ASSERT_TRUE(r.name);
  EXPECT_EQ(r.name->text, "COFFEE ROASTERS");
  EXPECT_EQ(r.tagline, nullptr);
}

TEST_F(TemplateTextDesign, NamesAreFittedToTheOldBoxes) {
  LxText* old_name = WithText(Texts(*design_), "Harbor Lane");
  ASSERT_TRUE(old_name);
  const FT_BBox before = Ink(*old_name);
  const float size = old_name->transform.Scale();
  struct Case {
    const char* name;
    int lines;
    bool same_size;
  } cases[] = {{"Ax", 1, true}, {"Harbor Lane Coffee", 1, false}, {"Northern Lights Photography Studio", 2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TmpScene d;
    ASSERT_TRUE(DesignForm::Read(d, Fixture("templates/01-harbor-lane-coffee.zkd")));
    ASSERT_TRUE(TemplateText::Apply(d, c.name, "Fresh Daily"));
    const auto texts = Texts(d);
    std::vector<LxText*> lines;
    for (LxText* t : texts)
      if (std::string(c.name).find(t->text) != std::string::npos && t->font == old_name->font) lines.push_back(t);
    ASSERT_EQ(static_cast<int>(lines.size()), c.lines);
    std::string joined;
    for (LxText* t : lines) joined += (joined.empty() ? "" : " ") + t->text;
    EXPECT_EQ(joined, c.name);
    FT_BBox all{LONG_MAX, LONG_MAX, LONG_MIN, LONG_MIN};
    for (LxText* t : lines) {
      const FT_BBox b = Ink(*t);
      all = FT_BBox{std::min(all.xMin, b.xMin), std::min(all.yMin, b.yMin), std::max(all.xMax, b.xMax),
                    std::max(all.yMax, b.yMax)};
      EXPECT_LE(t->transform.Scale(), size * 1.0001f);  // never larger
    }
    EXPECT_LE(all.xMax - all.xMin, before.xMax - before.xMin + 64);  // never wider (a pixel of rounding)
    // Centred where the old name was; two lines taller than it keep its bottom.
    EXPECT_NEAR((all.xMin + all.xMax) / 128.0, (before.xMin + before.xMax) / 128.0, 1.0);
    if (c.lines == 1) EXPECT_NEAR((all.yMin + all.yMax) / 128.0, (before.yMin + before.yMax) / 128.0, 1.0);
    else EXPECT_LE(all.yMax, before.yMax + 64);
    if (c.same_size) EXPECT_FLOAT_EQ(lines[0]->transform.Scale(), size);
    else EXPECT_LT(lines[0]->transform.Scale(), size);
    EXPECT_NE(WithText(texts, "Fresh Daily"), nullptr);
    EXPECT_EQ(WithText(texts, "COFFEE ROASTERS"), nullptr);
  }
}

TEST_F(TemplateTextDesign, EmptyTextsLeaveTheTemplate) {
  const std::string before = DesignForm::ToString(*design_);
  EXPECT_FALSE(TemplateText::Apply(*design_, "", ""));
  EXPECT_FALSE(TemplateText::Apply(*design_, "  ", "\t"));
  EXPECT_EQ(DesignForm::ToString(*design_), before);
  // A name alone keeps the tagline.
  EXPECT_TRUE(TemplateText::Apply(*design_, "Ardent Law", ""));
  const auto texts = Texts(*design_);
  EXPECT_NE(WithText(texts, "Ardent Law"), nullptr);
  EXPECT_NE(WithText(texts, "COFFEE ROASTERS"), nullptr);
}

TEST_F(TemplateTextDesign, AnAppliedTemplateCarriesTheName) {
  ASSERT_TRUE(TemplateText::Apply(*design_, "Bluepeak Builders", "Since 1998"));
  LxScene doc;
  design_->ApplyTo(doc, 1.0f);
  const auto texts = Texts(doc);
  EXPECT_NE(WithText(texts, "Bluepeak Builders"), nullptr);
  EXPECT_NE(WithText(texts, "Since 1998"), nullptr);
  EXPECT_EQ(WithText(texts, "Harbor Lane"), nullptr);
}

}  // namespace
