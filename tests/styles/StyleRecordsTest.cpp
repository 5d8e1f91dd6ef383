/*
 * Tests the style records (fill, stroke, the shadows and glows, emboss, gloss, reflection) through
 * SetParam and GetParam key values, address keys, defaults, colour nearness, IsEqual rules,
 * archive blocks and the field lists that R::Fields walks. Equality is checked from a table of
 * named rows, each a closure that builds two records and compares them, so a failing row reports
 * its name. Archive checks compare the bytes a record writes with a block written by hand, so any
 * change in field order or version shows up as a byte difference.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "frame/Archive.h"
#include "styles/DropShadowStyle.h"
#include "styles/EmbossStyle.h"
#include "styles/FillStyle.h"
#include "styles/GlossStyle.h"
#include "styles/InnerGlowStyle.h"
#include "styles/InnerShadowStyle.h"
#include "styles/OuterGlowStyle.h"
#include "styles/ReflectStyle.h"
#include "styles/StrokeStyle.h"
#include "styles/StyleField.h"

namespace {

// Key values are whole numbers scaled onto the stored field: size stores a quarter of its key (8
// gives 2.0, 7 gives 1.75) and reads back the same key. GetParam's return value is the record's
// enable flag, not whether the key was found.
TEST(StyleRecords, KeyValuesConvertAndRoundTrip) {
  DropShadowStyle sh;
  ParamValue v = 0;
  ASSERT_TRUE(sh.SetParam("size", 8));
  EXPECT_FLOAT_EQ(sh.size, 2.0f);
  ASSERT_TRUE(sh.SetParam("SIZE", 7));  // field names ignore case
  EXPECT_FLOAT_EQ(sh.size, 1.75f);
  sh.GetParam("size", v);
  EXPECT_EQ(v, 7);
  sh.SetParam("angle", 359);
  sh.GetParam("angle", v);
  EXPECT_EQ(v, 359);
  EXPECT_EQ(sh.GetParam("angle", v), 0);  // a read answers the enable flag
  sh.SetParam("enable", 1);
  EXPECT_EQ(sh.GetParam("angle", v), 1);
  EXPECT_EQ(sh.GetParam("nosuchfield", v), 0);
  EXPECT_FALSE(sh.SetParam("nosuchfield", 3));

  // Emboss depth stores 2.55 per key unit: 150 × 2.55 = 382.5.
  EmbossStyle em;
  em.SetParam("depth", 150);
  EXPECT_FLOAT_EQ(em.depth, 382.5f);
  em.GetParam("depth", v);
  EXPECT_EQ(v, 150);

  // Reflection position stores a four-hundredth of its key: -100 / 400 = -0.25, and the negative
  // key survives the round trip.
  ReflectStyle re;
  re.SetParam("pos", -100);
  EXPECT_FLOAT_EQ(re.pos, -0.25f);
  re.GetParam("pos", v);
  EXPECT_EQ(v, -100);

  // The gloss opacity key lands on the colour's lightness: 50 gives 120, and the hue stays 0.
  GlossStyle gl;
  gl.SetParam("opacity", 50);
  EXPECT_FLOAT_EQ(gl.color.lum, 120);
  EXPECT_EQ(gl.color.hue, 0);

  // Fill opacity 1.0 reads as the key 100, and horg keeps a negative key through the round trip.
  FillStyle fill;
  EXPECT_EQ(fill.GetParam("opacity", v), 1);  // fill fields always answer 1
  EXPECT_EQ(v, 100);
  fill.SetParam("horg", -37);
  fill.GetParam("horg", v);
  EXPECT_EQ(v, -37);
}

// Keys of compound values pass an address in the ParamValue: GetParam hands out the field's own
// address, and SetParam copies from the address it is given. The caller's object can then change
// without touching the record, as the cleared gradient shows.
TEST(StyleRecords, AddressKeysCopyTheValue) {
  FillStyle fill;
  ParamValue v = 0;
  fill.GetParam("color", v);
  EXPECT_EQ(reinterpret_cast<HslColor*>(v), &fill.color);
  HslColor green{80, 240, 120};
  fill.SetParam("color", reinterpret_cast<ParamValue>(&green));
  EXPECT_EQ(fill.color, green);
  Gradient g;
  g.AddStop(0, 0.5f, green);
  g.AddStop(0.7f, 1, green);
  fill.SetParam("gd", reinterpret_cast<ParamValue>(&g));
  EXPECT_TRUE(fill.gd == g);
  g.colors.clear();
  EXPECT_EQ(fill.gd.colors.size(), 2u);  // a copy, not a reference
  GlossStyle gl;
  GlossStyle::Shape s{{{1, 2, 0}, {3, 4, 0}, {5, 6, 0}, {7, 8, 0}}};
  gl.SetParam("shape", reinterpret_cast<ParamValue>(&s));
  EXPECT_EQ(gl.shape, s);
}

// Every new record starts from these values, and all four soft effects begin disabled. The values
// 8, 20, 50 and 45 are read through GetParam, so they are in key units, not stored units.
TEST(StyleRecords, Defaults) {
  FillStyle fill;
  EXPECT_EQ(fill.fill, 0);
  EXPECT_EQ(fill.color, (HslColor{0, 240, 120}));
  EXPECT_EQ(fill.opacity, 1.0f);
  StrokeStyle st;
  EXPECT_EQ(st.enable, 0);
  EXPECT_EQ(st.style, 1);
  EXPECT_EQ(st.size, 5.0f);
  EXPECT_EQ(st.color, (HslColor{0, 0, 0}));
  EXPECT_EQ(st.gd.colors[0].color, (HslColor{0, 0, 0}));
  EXPECT_EQ(fill.gd.colors[0].color, (HslColor{0, 0, 240}));
  DropShadowStyle ds;
  InnerShadowStyle is;
  OuterGlowStyle og;
  InnerGlowStyle ig;
  EXPECT_EQ(ds.enable + is.enable + og.enable + ig.enable, 0);
  ParamValue v;
  ds.GetParam("size", v);
  EXPECT_EQ(v, 8);
  og.GetParam("size", v);
  EXPECT_EQ(v, 20);
  is.GetParam("choke", v);
  EXPECT_EQ(v, 50);
  is.GetParam("angle", v);
  EXPECT_EQ(v, 45);
  EXPECT_EQ(ig.color, (HslColor{0, 120, 240}));
}

// Hues 0.5 apart are near and 1.5 apart are not. Lightness 0 and 0.5 are near whatever their hue
// and saturation. At a saturation below 1 the hue stops counting, but a lightness step of 1 still
// tells the colours apart.
TEST(StyleRecords, ColourNearness) {
  EXPECT_TRUE(ColorNear({0, 240, 120}, {0.5f, 240, 120}));
  EXPECT_FALSE(ColorNear({0, 240, 120}, {1.5f, 240, 120}));
  EXPECT_TRUE(ColorNear({10, 50, 0}, {200, 240, 0.5f}));  // blacks
  EXPECT_TRUE(ColorNear({10, 0.5f, 100}, {200, 0.7f, 100.2f}));  // greys ignore hue
  EXPECT_FALSE(ColorNear({10, 0.5f, 100}, {200, 0.5f, 101}));
}

// Two fills at opacity 0 are equal whatever their colour. The fill type picks what else counts:
// the solid colour, or the gradient's stops and opacities.
TEST(StyleRecords, Equality) {
  FillStyle a, b;
  a.opacity = b.opacity = 0;
  a.color = {100, 100, 100};
  EXPECT_TRUE(a.IsEqual(b));  // both invisible
  a.opacity = b.opacity = 1;
  EXPECT_FALSE(a.IsEqual(b));
  a.color = {0.5f, 240, 120};
  EXPECT_TRUE(a.IsEqual(b));
  a.fill = b.fill = 1;
  a.color = {100, 100, 100};  // colours do not count for gradient fills
  EXPECT_TRUE(a.IsEqual(b));
  b.gd.opacs[0].opacity = 0.5f;
  EXPECT_FALSE(a.IsEqual(b));

  // Shadows compare only while enabled; once enabled, distance and spread both count.
  DropShadowStyle s1, s2;
  s1.distance = 40;
  EXPECT_TRUE(s1.IsEqual(s2));  // both disabled
  s1.enable = s2.enable = 1;
  EXPECT_FALSE(s1.IsEqual(s2));
  s2.distance = 40;
  s1.spread = 3;
  EXPECT_FALSE(s1.IsEqual(s2));
  // Assignment copies spread as well, and the key read on the copy answers the copy's value, 3.
  s2 = s1;  // copying keeps spread reachable through its key
  EXPECT_TRUE(s1.IsEqual(s2));
  ParamValue v;
  s2.GetParam("spread", v);
  EXPECT_EQ(v, 3);

  // Gloss compares its shape with nothing else changed: one different z is enough.
  GlossStyle g1, g2;
  g2.shape[3].z = 1;
  EXPECT_FALSE(g1.IsEqual(g2));
}

// Every record: written and read back equal; a block of the next version refused.
template <class R>
void RoundTrip(std::function<void(R&)> change, int32_t version) {
  // The change lambda moves fields off their defaults, so a Read that drops a field fails IsEqual.
  // AtEnd shows that Read consumes exactly what Write produced.
  R r;
  change(r);
  ArchiveOut out;
  r.Write(out);
  R back;
  ArchiveIn in(out.Data());
  ASSERT_TRUE(back.Read(in));
  EXPECT_TRUE(in.AtEnd());
  EXPECT_TRUE(back.IsEqual(r));
  ArchiveOut next;
  // The leading version is replaced by one higher and the rest of the block is copied unchanged,
  // so Read must refuse it by returning false.
  next.WriteInt(version + 1);
  next.WriteBytes(out.Data().data() + 4, out.Size() - 4);
  ArchiveIn nin(next.Data());
  EXPECT_FALSE(back.Read(nin));
  // A cut block throws the archive error.
  ArchiveIn cut(out.Data().data(), out.Size() - 1);
  EXPECT_THROW((void)back.Read(cut), ArchiveError);
}

// Each record's current version: 1 for all of them except gloss, which writes 2.
TEST(StyleRecords, ArchiveForms) {
  RoundTrip<FillStyle>([](FillStyle& r) { r.fill = 2; r.scale = 1.3f; r.gd.AddStop(0.4f, 0.2f, {5, 6, 7}); }, 1);
  RoundTrip<StrokeStyle>([](StrokeStyle& r) { r.enable = 1; r.fill = 1; r.gscale = 0.6f; }, 1);
  RoundTrip<DropShadowStyle>([](DropShadowStyle& r) { r.enable = 1; r.spread = 12; }, 1);
  RoundTrip<InnerShadowStyle>([](InnerShadowStyle& r) { r.enable = 1; r.choke = 12; }, 1);
  RoundTrip<OuterGlowStyle>([](OuterGlowStyle& r) { r.enable = 1; r.spread = 4; }, 1);
  RoundTrip<InnerGlowStyle>([](InnerGlowStyle& r) { r.enable = 1; r.style = 1; }, 1);
  RoundTrip<EmbossStyle>([](EmbossStyle& r) { r.enable = 1; r.soften = 7; r.angle = 2; }, 1);
  RoundTrip<GlossStyle>([](GlossStyle& r) { r.enable = 1; r.shape[1].y = -321; }, 2);
  RoundTrip<ReflectStyle>([](ReflectStyle& r) { r.enable = 1; r.pos = 0.1f; }, 1);
}

// The emboss block starts with version, enable, depth and size, which the first four reads skip;
// soften comes before angle.
TEST(StyleRecords, EmbossWritesSoftenBeforeAngleAndGlossVersionOneConverts) {
  EmbossStyle e;
  e.soften = 3;
  e.angle = 1.25f;
  ArchiveOut out;
  e.Write(out);
  ArchiveIn in(out.Data());
  in.ReadInt();
  in.ReadInt();
  in.ReadFloat();
  in.ReadFloat();
  EXPECT_EQ(in.ReadFloat(), 3.0f);
  EXPECT_EQ(in.ReadFloat(), 1.25f);

  // A version 1 gloss block holds version, enable, opacity as a fraction, three more floats and
  // the twelve shape coordinates, all zero here. Read turns the fraction 0.5 into the lightness
  // 120.
  ArchiveOut v1;
  v1.WriteInt(1);
  v1.WriteInt(1);
  v1.WriteFloat(0.5f);  // opacity as a fraction
  for (int i = 0; i < 3 + 12; i++) v1.WriteFloat(0);
  GlossStyle g;
  ArchiveIn gin(v1.Data());
  ASSERT_TRUE(g.Read(gin));
  EXPECT_FLOAT_EQ(g.color.lum, 120);
  EXPECT_EQ(g.enable, 1);
}

// ---------------------------------------------------------------- equality rules

// Two records made alike by `both`, then the second changed by `change`.
struct EqualityCase {
  // The row's name, printed when the row fails.
  std::string what;
  // Builds both records and answers a.IsEqual(b); it runs only when the row is checked.
  std::function<bool()> equal;
  bool expected;
};

// Both records get `both` and only the second gets `change`. IsEqual is called on the first, which
// matters for the one-sided colour rows below. Callers turn captureless lambdas into these
// function pointers with unary plus.
template <class R>
std::function<bool()> Pair(void (*both)(R&), void (*change)(R&)) {
  return [both, change] {
    R a, b;
    both(a);
    both(b);
    change(b);
    return a.IsEqual(b);
  };
}

// No change: the record stays at its defaults.
template <class R>
void Same(R&) {}

// A colour far from the defaults the rows start from, so any row that sets it must compare unequal
// unless colour is ignored.
const HslColor kFar{120, 100, 100};

// The rows every soft effect shares, then one row per field of its own.
template <class R>
void SoftRows(std::vector<EqualityCase>& rows, const std::string& name, std::vector<void (*)(R&)> own) {
  // Unary plus turns each captureless lambda into void(*)(R&), the type Pair takes.
  auto on = +[](R& r) { r.enable = 1; };
  auto hidden = +[](R& r) {
    r.enable = 1;
    r.opacity = 0;
  };
  // Changes colour and size but not enable or opacity, so it is paired with `hidden`.
  auto everything = +[](R& r) {
    r.color = kFar;
    r.size = 9;
  };
  rows.push_back({name + ": disabled, all else differs", Pair<R>(Same<R>, +[](R& r) {
                    r.opacity = 0.1f;
                    r.color = kFar;
                    r.size = 9;
                  }), true});
  rows.push_back({name + ": enable differs", Pair<R>(Same<R>, on), false});
  rows.push_back({name + ": both invisible, colour and size differ", Pair<R>(hidden, everything), true});
  rows.push_back({name + ": opacity differs", Pair<R>(on, +[](R& r) { r.opacity = 0.1f; }), false});
  rows.push_back({name + ": near colour", Pair<R>(on, +[](R& r) { r.color.hue += 0.5f; }), true});
  rows.push_back({name + ": far colour", Pair<R>(on, +[](R& r) { r.color = kFar; }), false});
  rows.push_back({name + ": size differs", Pair<R>(on, +[](R& r) { r.size = 9; }), false});
  // Three rows per own field: it must count while the effect is enabled and visible, and be
  // ignored while it is hidden by zero opacity or disabled.
  for (size_t i = 0; i < own.size(); i++) {
    rows.push_back({name + ": own field " + std::to_string(i) + " differs", Pair<R>(on, own[i]), false});
    rows.push_back({name + ": own field " + std::to_string(i) + " differs while invisible", Pair<R>(hidden, own[i]),
                    true});
    rows.push_back({name + ": own field " + std::to_string(i) + " differs while disabled", Pair<R>(Same<R>, own[i]),
                    true});
  }
}

// Builds every row in one list; a row's name says what differs, and its bool says whether IsEqual
// must still answer true.
std::vector<EqualityCase> EqualityCases() {
  std::vector<EqualityCase> rows;
  using F = FillStyle;
  auto linear = +[](F& r) { r.fill = 1; };
  // Fill type 3, beyond the named ones, compares like a gradient: its gradient fields count and
  // its solid colour does not.
  auto unknownType = +[](F& r) { r.fill = 3; };
  auto fillGradient = +[](F& r) {
    r.angle = 0.2f;
    r.scale = 2;
    r.horg = 0.3f;
    r.vorg = 0.4f;
    r.gd.AddStop(0.5f, 0.5f, kFar);
  };
  rows.push_back({"fill: defaults", Pair<F>(Same<F>, Same<F>), true});
  rows.push_back({"fill: both invisible, type, colour and gradient differ", Pair<F>(+[](F& r) { r.opacity = 0; }, +[](F& r) {
                    r.fill = 1;
                    r.color = kFar;
                    r.angle = 0.2f;
                  }), true});
  rows.push_back({"fill: opacity differs", Pair<F>(Same<F>, +[](F& r) { r.opacity = 0.5f; }), false});
  rows.push_back({"fill: solid, near colour", Pair<F>(Same<F>, +[](F& r) { r.color.hue += 0.5f; }), true});
  rows.push_back({"fill: solid, far colour", Pair<F>(Same<F>, +[](F& r) { r.color = kFar; }), false});
  // A solid fill ignores the gradient's angle, scale, origins and stops.
  rows.push_back({"fill: solid, gradient fields differ", Pair<F>(Same<F>, fillGradient), true});
  rows.push_back({"fill: type differs", Pair<F>(Same<F>, linear), false});
  rows.push_back({"fill: linear, far colour", Pair<F>(linear, +[](F& r) { r.color = kFar; }), true});
  rows.push_back({"fill: linear, angle", Pair<F>(linear, +[](F& r) { r.angle = 0.2f; }), false});
  rows.push_back({"fill: linear, scale", Pair<F>(linear, +[](F& r) { r.scale = 2; }), false});
  rows.push_back({"fill: linear, horizontal origin", Pair<F>(linear, +[](F& r) { r.horg = 0.3f; }), false});
  rows.push_back({"fill: linear, vertical origin", Pair<F>(linear, +[](F& r) { r.vorg = 0.4f; }), false});
  rows.push_back({"fill: linear, gradient stops", Pair<F>(linear, +[](F& r) { r.gd.AddStop(0.5f, 0.5f, kFar); }), false});
  rows.push_back({"fill: an unknown type compares as a gradient", Pair<F>(unknownType, fillGradient), false});
  rows.push_back({"fill: an unknown type ignores the colour", Pair<F>(unknownType, +[](F& r) { r.color = kFar; }), true});
  // Nearness is judged from the first record's colour: dark ones compare by lightness.
  rows.push_back({"fill: this dark colour, that one lighter and of another hue",
                  Pair<F>(+[](F& r) { r.color = {0, 240, 0.5f}; }, +[](F& r) { r.color = {100, 240, 1.2f}; }), true});
  // Swapped, the lighter colour belongs to the first record, so the dark rule no longer applies
  // and the hue difference counts.
  rows.push_back({"fill: the same two colours the other way round",
                  Pair<F>(+[](F& r) { r.color = {100, 240, 1.2f}; }, +[](F& r) { r.color = {0, 240, 0.5f}; }), false});

  using S = StrokeStyle;
  auto on = +[](S& r) { r.enable = 1; };
  // Stroke fill type 2 behaves like a gradient in these rows: the colour stops counting, while the
  // gradient angle, scale and stops count.
  auto onGraded = +[](S& r) {
    r.enable = 1;
    r.fill = 2;
  };
  auto strokeAll = +[](S& r) {
    r.style = 0;
    r.fill = 1;
    r.size = 9;
    r.color = kFar;
    r.gangle = 0.2f;
    r.gscale = 2;
  };
  rows.push_back({"stroke: disabled, all else differs", Pair<S>(Same<S>, +[](S& r) {
                    r.opacity = 0.5f;
                    r.style = 0;
                    r.color = kFar;
                  }), true});
  rows.push_back({"stroke: enable differs", Pair<S>(Same<S>, on), false});
  // strokeAll changes position, fill type, width, colour and gradient fields, yet zero opacity on
  // both records still makes them equal.
  rows.push_back({"stroke: both invisible, all else differs", Pair<S>(+[](S& r) {
                    r.enable = 1;
                    r.opacity = 0;
                  }, strokeAll), true});
  rows.push_back({"stroke: opacity differs", Pair<S>(on, +[](S& r) { r.opacity = 0.5f; }), false});
  rows.push_back({"stroke: position differs", Pair<S>(on, +[](S& r) { r.style = 0; }), false});
  rows.push_back({"stroke: width differs", Pair<S>(on, +[](S& r) { r.size = 9; }), false});
  rows.push_back({"stroke: fill type differs", Pair<S>(on, +[](S& r) { r.fill = 1; }), false});
  rows.push_back({"stroke: solid, near colour", Pair<S>(on, +[](S& r) { r.color.lum += 0.5f; }), true});
  rows.push_back({"stroke: solid, far colour", Pair<S>(on, +[](S& r) { r.color = kFar; }), false});
  rows.push_back({"stroke: solid, gradient fields differ", Pair<S>(on, +[](S& r) {
                    r.gangle = 0.2f;
                    r.gscale = 2;
                    r.gd.AddStop(0.5f, 0.5f, kFar);
                  }), true});
  rows.push_back({"stroke: gradient, far colour", Pair<S>(onGraded, +[](S& r) { r.color = kFar; }), true});
  rows.push_back({"stroke: gradient, angle", Pair<S>(onGraded, +[](S& r) { r.gangle = 0.2f; }), false});
  rows.push_back({"stroke: gradient, scale", Pair<S>(onGraded, +[](S& r) { r.gscale = 2; }), false});
  rows.push_back({"stroke: gradient, stops", Pair<S>(onGraded, +[](S& r) { r.gd.AddStop(0.5f, 0.5f, kFar); }), false});

  // Each soft effect's own fields, beyond the ones SoftRows already checks for all of them.
  SoftRows<DropShadowStyle>(rows, "drop shadow", {+[](DropShadowStyle& r) { r.spread = 5; },
                                                  +[](DropShadowStyle& r) { r.distance = 9; },
                                                  +[](DropShadowStyle& r) { r.angle = 1; }});
  SoftRows<InnerShadowStyle>(rows, "inner shadow", {+[](InnerShadowStyle& r) { r.choke = 5; },
                                                    +[](InnerShadowStyle& r) { r.distance = 9; },
                                                    +[](InnerShadowStyle& r) { r.angle = 1; }});
  SoftRows<OuterGlowStyle>(rows, "outer glow", {+[](OuterGlowStyle& r) { r.spread = 5; }});
  SoftRows<InnerGlowStyle>(rows, "inner glow", {+[](InnerGlowStyle& r) { r.choke = 5; },
                                                +[](InnerGlowStyle& r) { r.style = 1; }});

  using E = EmbossStyle;
  // Emboss has no colour or opacity, so only enable decides the comparison; once enabled, each of
  // its five fields counts.
  auto embossOn = +[](E& r) { r.enable = 1; };
  rows.push_back({"emboss: disabled, all else differs", Pair<E>(Same<E>, +[](E& r) {
                    r.depth = 1;
                    r.size = 9;
                    r.soften = 9;
                    r.angle = 1;
                    r.contour = 0;
                  }), true});
  rows.push_back({"emboss: enable differs", Pair<E>(Same<E>, embossOn), false});
  rows.push_back({"emboss: depth", Pair<E>(embossOn, +[](E& r) { r.depth = 1; }), false});
  rows.push_back({"emboss: size", Pair<E>(embossOn, +[](E& r) { r.size = 9; }), false});
  rows.push_back({"emboss: soften", Pair<E>(embossOn, +[](E& r) { r.soften = 9; }), false});
  rows.push_back({"emboss: angle", Pair<E>(embossOn, +[](E& r) { r.angle = 1; }), false});
  rows.push_back({"emboss: contour", Pair<E>(embossOn, +[](E& r) { r.contour = 0; }), false});

  using G = GlossStyle;
  // Gloss compares its fields with enable at its default, and of its colour only the lightness
  // counts.
  rows.push_back({"gloss: enable differs", Pair<G>(Same<G>, +[](G& r) { r.enable = 1; }), false});
  rows.push_back({"gloss: disabled, shape differs", Pair<G>(Same<G>, +[](G& r) { r.shape[0].x = 1; }), false});
  rows.push_back({"gloss: lightness differs", Pair<G>(Same<G>, +[](G& r) { r.color.lum = 100; }), false});
  rows.push_back({"gloss: hue and saturation do not count", Pair<G>(Same<G>, +[](G& r) {
                    r.color.hue = 100;
                    r.color.sat = 100;
                  }), true});
  rows.push_back({"gloss: rotation", Pair<G>(Same<G>, +[](G& r) { r.rotate = 5; }), false});
  rows.push_back({"gloss: gradient", Pair<G>(Same<G>, +[](G& r) { r.grad = 0.1f; }), false});
  rows.push_back({"gloss: gradient angle", Pair<G>(Same<G>, +[](G& r) { r.grada = 5; }), false});

  using Re = ReflectStyle;
  // Reflection also compares opacity, size and position with enable at its default.
  rows.push_back({"reflection: enable differs", Pair<Re>(Same<Re>, +[](Re& r) { r.enable = 1; }), false});
  rows.push_back({"reflection: disabled, opacity differs", Pair<Re>(Same<Re>, +[](Re& r) { r.opacity = 0.5f; }), false});
  rows.push_back({"reflection: size", Pair<Re>(Same<Re>, +[](Re& r) { r.size = 0.1f; }), false});
  rows.push_back({"reflection: position", Pair<Re>(Same<Re>, +[](Re& r) { r.pos = 0.1f; }), false});
  return rows;
}

// Each row's closure runs here, and the row's name is the failure message.
TEST(StyleRecords, EqualityRules) {
  for (const EqualityCase& c : EqualityCases()) EXPECT_EQ(c.equal(), c.expected) << c.what;
}

// ---------------------------------------------------------------- archive blocks

// Each record with every field set apart, against its block written out by hand.
TEST(StyleRecords, ArchiveBlocksHoldTheFieldsInTheirOrder) {
  // The values are set apart from each other and from the defaults, so writing one field in
  // another's place changes the bytes.
  const HslColor c{1, 2, 3};
  Gradient g;
  g.AddStop(0.25f, 0.5f, c);
  g.AddStop(0.75f, 1, HslColor{4, 5, 6});
  const GlossStyle::Shape points{{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}}};
  struct Case {
    const char* what;
    std::function<void(ArchiveOut&)> record, expected;
  };
  // The head shared by the four soft effects: version, enable, colour, opacity, size.
  auto soft = [&](ArchiveOut& ar, int32_t version) {
    ar.WriteInt(version);
    ar.WriteInt(1);
    ar.WriteColor(c);
    ar.WriteFloat(0.25f);
    ar.WriteFloat(1.5f);
  };
  auto setSoft = [&](SoftEffect& r) {
    r.enable = 1;
    r.color = c;
    r.opacity = 0.25f;
    r.size = 1.5f;
  };
  // The two offset shadows: the spread or choke, then distance and angle.
  auto offsetShadow = [&]<class R>(float R::*grow) {
    // `grow` is copied into the inner lambda because the outer call returns before the case runs.
    // setSoft is captured by reference and lives until the loop below ends. R is deduced from the
    // member pointer's class.
    return [&, grow](ArchiveOut& ar) {
      R r;
      setSoft(r);
      r.*grow = 7;
      r.distance = 8;
      r.angle = 0.9f;
      r.Write(ar);
    };
  };
  // The shadow's own three floats follow the head: spread or choke, then distance, then angle.
  auto offsetBlock = [&](ArchiveOut& ar) {
    soft(ar, 1);
    for (float v : {7.0f, 8.0f, 0.9f}) ar.WriteFloat(v);
  };
  const Case cases[] = {
      {"fill",
       [&](ArchiveOut& ar) {
         FillStyle r;
         r.fill = 2;
         r.color = c;
         r.gd = g;
         r.opacity = 0.5f;
         r.angle = 0.6f;
         r.scale = 0.7f;
         r.horg = 0.8f;
         r.vorg = 0.9f;
         r.Write(ar);
       },
       [&](ArchiveOut& ar) {
         // Version, fill type, colour, the gradient in its own form, then opacity, angle, scale
         // and the two origins.
         ar.WriteInt(1);
         ar.WriteInt(2);
         ar.WriteColor(c);
         g.Write(ar);
         for (float v : {0.5f, 0.6f, 0.7f, 0.8f, 0.9f}) ar.WriteFloat(v);
       }},
      {"stroke",
       [&](ArchiveOut& ar) {
         StrokeStyle r;
         r.enable = 1;
         r.style = 2;
         r.fill = 1;
         r.opacity = 0.5f;
         r.size = 6;
         r.color = c;
         r.gd = g;
         r.gangle = 0.7f;
         r.gscale = 0.8f;
         r.Write(ar);
       },
       [&](ArchiveOut& ar) {
         // Version, enable, position and fill type as ints, then opacity, width, colour, gradient,
         // gradient angle and gradient scale.
         for (int32_t v : {1, 1, 2, 1}) ar.WriteInt(v);
         ar.WriteFloat(0.5f);
         ar.WriteFloat(6);
         ar.WriteColor(c);
         g.Write(ar);
         ar.WriteFloat(0.7f);
         ar.WriteFloat(0.8f);
       }},
      {"drop shadow", offsetShadow(&DropShadowStyle::spread), offsetBlock},
      {"inner shadow", offsetShadow(&InnerShadowStyle::choke), offsetBlock},
      {"outer glow",
       [&](ArchiveOut& ar) {
         OuterGlowStyle r;
         setSoft(r);
         r.spread = 7;
         r.Write(ar);
       },
       [&](ArchiveOut& ar) {
         soft(ar, 1);
         ar.WriteFloat(7);
       }},
      {"inner glow",
       [&](ArchiveOut& ar) {
         InnerGlowStyle r;
         setSoft(r);
         r.choke = 7;
         r.style = 1;
         r.Write(ar);
       },
       [&](ArchiveOut& ar) {
         // Choke as a float, then style as an int.
         soft(ar, 1);
         ar.WriteFloat(7);
         ar.WriteInt(1);
       }},
      {"emboss",
       [&](ArchiveOut& ar) {
         EmbossStyle r;
         r.enable = 1;
         r.depth = 2;
         r.size = 3;
         r.soften = 4;
         r.angle = 0.5f;
         r.contour = 6;
         r.Write(ar);
       },
       [&](ArchiveOut& ar) {
         // Version and enable, then depth, size, soften and angle as floats, and contour as an
         // int.
         ar.WriteInt(1);
         ar.WriteInt(1);
         for (float v : {2.0f, 3.0f, 4.0f, 0.5f}) ar.WriteFloat(v);
         ar.WriteInt(6);
       }},
      {"gloss",
       [&](ArchiveOut& ar) {
         GlossStyle r;
         r.enable = 1;
         r.color = HslColor{10, 20, 30};
         r.rotate = 4;
         r.grad = 0.5f;
         r.grada = 6;
         r.shape = points;
         r.Write(ar);
       },
       [&](ArchiveOut& ar) {
         // Version 2 keeps only the colour's lightness (30), then rotation, gradient and gradient
         // angle, followed by each point's x, y and z in order.
         ar.WriteInt(2);
         ar.WriteInt(1);
         for (float v : {30.0f, 4.0f, 0.5f, 6.0f}) ar.WriteFloat(v);
         for (int i = 1; i <= 12; i++) ar.WriteFloat(static_cast<float>(i));
       }},
      {"reflection",
       [&](ArchiveOut& ar) {
         ReflectStyle r;
         r.enable = 1;
         r.opacity = 0.2f;
         r.size = 0.3f;
         r.pos = 0.4f;
         r.Write(ar);
       },
       [&](ArchiveOut& ar) {
         // Version, enable, then opacity, size and position.
         ar.WriteInt(1);
         ar.WriteInt(1);
         for (float v : {0.2f, 0.3f, 0.4f}) ar.WriteFloat(v);
       }},
  };
  for (const Case& k : cases) {
    ArchiveOut got, want;
    k.record(got);
    k.expected(want);
    // The whole block is compared byte for byte.
    EXPECT_EQ(got.Data(), want.Data()) << k.what;
  }
}

// ---------------------------------------------------------------- field lists

std::string Lower(const char* s) {
  // Converting to unsigned char first keeps tolower defined for bytes above 127. Lowercasing makes
  // names that differ only in case count as duplicates, matching SetParam's case-blind lookup.
  std::string r = s;
  for (char& ch : r) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return r;
}

// A list as the style editor walks it: every kind suits its member, and names and key
// names are unique within the record.
template <class R>
void CheckList(const char* record) {
  std::set<std::string> names, keys;
  // Fields calls back once per field with its description and a pointer to the member. T is that
  // member's type without const or reference, and Fits checks it against the field's kind.
  R::Fields([&](const StyleField& f, auto member) {
    using T = std::remove_cvref_t<decltype(std::declval<R&>().*member)>;
    EXPECT_TRUE(f.Fits<T>()) << record << "." << f.name;
    EXPECT_TRUE(names.insert(Lower(f.name)).second) << record << "." << f.name;
    EXPECT_TRUE(keys.insert(Lower(f.KeyName())).second) << record << "." << f.KeyName();
  });
}

TEST(StyleRecords, FieldListsAreWellFormed) {
  // The strings only label failure messages.
  CheckList<FillStyle>("gradient");
  CheckList<StrokeStyle>("stroke");
  CheckList<DropShadowStyle>("outshad");
  CheckList<InnerShadowStyle>("inshad");
  CheckList<OuterGlowStyle>("outglow");
  CheckList<InnerGlowStyle>("inglow");
  CheckList<EmbossStyle>("emboss");
  CheckList<GlossStyle>("glitter");
  CheckList<ReflectStyle>("reflect");
}

}  // namespace
