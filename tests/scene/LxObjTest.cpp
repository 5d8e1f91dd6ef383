/*
 * Tests of the base object on its own, built from bare LxObj values with no children. They cover
 * how a display name is shortened and how bounds take in the reflection and the composition mode.
 * They also cover equality over every matrix element, transforms and counts that depend on the
 * selection flag, and the archive record's round trip with its version and length checks. The
 * textual description, the refusal of a null clip and the splitting of parameter keys are covered
 * last.
 */
#include <gtest/gtest.h>

#include "frame/Archive.h"
#include "scene/LxObj.h"
#include "support/TestSupport.h"

namespace {

// Joins n copies of s; any n of zero or below gives an empty string.
std::string Repeat(const std::string& s, int n) {
  std::string r;
  for (int i = 0; i < n; i++) r += s;
  return r;
}

// The twenty-character limit counts the kind prefix too: "Group " is 6 characters, so 14 letters
// give exactly 20 and 15 give 21. That cuts to the first 17 characters ("Group " plus 11 letters)
// and "...". With "Bitmap " (7), 13 two-byte characters fit and 14 keep 10 of them. An empty name
// shows as "unnamed".
TEST(LxObj, DisplayNameCutsAfterTwentyCharacters) {
  const std::string e = "\xC3\xA9";  // one character, two bytes
  const struct {
    int kind;
    std::string name;
    std::string shown;
  } cases[] = {
      {kKindShape, "", "Shape unnamed"},
      {kKindGroup, "abcdefghijklmn", "Group abcdefghijklmn"},   // 20 characters: whole
      {kKindGroup, "abcdefghijklmno", "Group abcdefghijk..."},  // 21: the first 17 and "..."
      {kKindBitmap, Repeat(e, 13), "Bitmap " + Repeat(e, 13)},  // counted in characters
      {kKindBitmap, Repeat(e, 14), "Bitmap " + Repeat(e, 10) + "..."},
  };
  for (const auto& c : cases) {
    LxObj o;
    o.type = c.kind;
    o.objname = c.name;
    EXPECT_EQ(o.DisplayName(), c.shown) << c.name;
  }
}

// The reflection rectangle joins the union only when the reflection is enabled and the rectangle
// is not empty. A zero-height rectangle such as 40..40 counts as empty.
TEST(LxObj, GetRectAddsOnlyAPresentReflection) {
  LxObj o;
  o.vrect = IRect{10, 10, 50, 40};
  o.reflect.rect = IRect{10, 40, 50, 60};
  EXPECT_EQ(o.GetRect(true), o.vrect);  // reflection disabled
  o.reflect.enable = 1;
  EXPECT_EQ(o.GetRect(true), (IRect{10, 10, 50, 60}));
  EXPECT_EQ(o.GetRect(false), o.vrect);
  o.reflect.rect = IRect{10, 40, 50, 40};  // enabled but empty
  EXPECT_EQ(o.GetRect(true), o.vrect);
}

// Modes 0 and 4 take the union, mode 2 the intersection and modes 1 and 3 leave the rectangle as
// it was. For mode 2: start 0..20 meets mine 10..40 x 10..30 in 10..20 x 10..20.
TEST(LxObj, BoundsAccumulateByCompositionMode) {
  const IRect start{0, 0, 20, 20};
  const IRect mine{10, 10, 40, 30};
  const struct {
    int mode;
    IRect expected;
  } cases[] = {
      {0, {0, 0, 40, 30}}, {4, {0, 0, 40, 30}}, {2, {10, 10, 20, 20}}, {1, start}, {3, start},
  };
  for (const auto& c : cases) {
    LxObj o;
    o.blend = static_cast<Blend>(c.mode);
    o.vrect = mine;
    o.rect = mine;
    IRect r = start, rr = start;
    o.AddBounds(r);
    o.AddRectBounds(rr);
    EXPECT_EQ(r, c.expected) << "mode " << c.mode;
    EXPECT_EQ(rr, c.expected) << "mode " << c.mode;
  }
  // AddBounds takes the reflection, AddRectBounds the exact rectangle.
  LxObj o;
  o.vrect = o.rect = mine;
  o.reflect.enable = 1;
  o.reflect.rect = IRect{10, 30, 40, 50};
  // Both start empty, so the unions give just the object's own rectangles: vrect with the
  // reflection gives 10..40 x 10..50, and rect gives only mine.
  IRect r, rr;
  o.AddBounds(r);
  o.AddRectBounds(rr);
  EXPECT_EQ(r, (IRect{10, 10, 40, 50}));
  EXPECT_EQ(rr, mine);
  // Unions ignore empty rectangles; an intersection with nothing is empty.
  IRect none;
  o.blend = Blend::kClipping;
  o.AddBounds(none);
  EXPECT_TRUE(none.IsEmpty());
}

TEST(LxObj, IsEqualSeesEveryMatrixElement) {
  LxObj a, b;
  a.objname = b.objname = "n";
  EXPECT_TRUE(a.IsEqual(b));
  // Each step shifts one element, m[i / 4][i % 4], so all 16 are checked separately against an
  // otherwise equal object.
  for (int i = 0; i < 16; i++) {
    LxObj c;
    c.objname = "n";
    c.transform.m[i / 4][i % 4] += 0.5f;
    EXPECT_FALSE(a.IsEqual(c)) << "element " << i;
  }
  b.reflect.size = 0.3f;
  EXPECT_FALSE(a.IsEqual(b));
}

// An unselected object ignores both matrices. A selected one is right-multiplied by the second
// matrix only.
TEST(LxObj, TransformSelActsOnlyWhenSelected) {
  LxObj o;
  const Matrix4 move = Matrix4::Translation(5, 7);
  o.TransformSel(Matrix4::Scaling(3, 3), move);
  EXPECT_EQ(o.transform, Matrix4::Identity());
  o.selected = 1;
  o.transform = Matrix4::Scaling(2, 2);
  o.TransformSel(Matrix4::Scaling(3, 3), move);  // the style matrix is not applied
  EXPECT_EQ(o.transform, Matrix4::Scaling(2, 2) * move);
}

// The object counts as 1 only when it is selected and its kind matches, or the kind asked for is
// -1.
TEST(LxObj, CountSelByKind) {
  LxObj o;
  o.type = kKindText;
  EXPECT_EQ(o.CountSel(-1), 0);
  o.selected = 1;
  EXPECT_EQ(o.CountSel(-1), 1);
  EXPECT_EQ(o.CountSel(kKindText), 1);
  EXPECT_EQ(o.CountSel(kKindShape), 0);
}

TEST(LxObj, BaseRecordRoundTripAndNewerVersion) {
  LxObj a;
  a.objname = "logo";
  a.blend = Blend::kIntersection;
  a.transform = Matrix4::Scaling(2, 3) * Matrix4::Translation(4, 5);
  a.reflect.enable = 1;
  a.glitter.rotate = 12;
  ArchiveOut out;
  a.Store(out);
  ArchiveIn in(out.Data());
  LxObj b;
  ASSERT_TRUE(b.Load(in));
  EXPECT_TRUE(in.AtEnd());
  EXPECT_TRUE(a.IsEqual(b));

  // The first stored value is the record's version. Any version above kFlagsVersion makes Load
  // return false rather than read on.
  std::vector<uint8_t> newer = out.Data();
  newer[0] = LxObj::kFlagsVersion + 1;
  ArchiveIn in2(newer);
  LxObj c;
  EXPECT_FALSE(c.Load(in2));

  // A record cut by one byte makes Load throw ArchiveError instead of returning false.
  std::vector<uint8_t> shorter(out.Data().begin(), out.Data().end() - 1);
  ArchiveIn in3(shorter);
  EXPECT_THROW(c.Load(in3), ArchiveError);
}

// The full form appends "tp:" with the kind number and "op:" with the opacity to two decimals,
// each followed by a comma. The short form of a bare object adds nothing.
TEST(LxObj, DescribeGivesKindAndOpacity) {
  LxObj o;
  o.type = kKindBitmap;
  o.opacity = 0.5f;
  std::string t;
  o.Describe(t, false);
  EXPECT_EQ(t, "");
  o.Describe(t, true);
  EXPECT_EQ(t, "tp:2,op:0.50,");
}

// A null clip raises a report of the failed check and leaves the clip list unchanged.
TEST(LxObj, AddClipRefusesNothing) {
  ReportCapture reports;
  LxObj o;
  o.AddClip(nullptr);
  ASSERT_EQ(reports.Count(), 1);
  EXPECT_EQ(reports.FailedLine(), "clp!=NULL");
  EXPECT_TRUE(o.clips.empty());
}

// The key is split at dots into at most ten parts, and the tenth part keeps the rest of the key,
// dots included.
TEST(LxObj, SplitKeyKeepsAtMostTenParts) {
  EXPECT_EQ(LxObj::SplitKey("styles.emboss.depth"), (std::vector<std::string>{"styles", "emboss", "depth"}));
  auto p = LxObj::SplitKey("a.b.c.d.e.f.g.h.i.j.k.l");
  ASSERT_EQ(p.size(), 10u);
  EXPECT_EQ(p[9], "j.k.l");
}

}  // namespace
