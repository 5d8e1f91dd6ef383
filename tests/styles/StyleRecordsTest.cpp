#include <gtest/gtest.h>

#include <cmath>
#include <functional>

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

namespace {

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

  EmbossStyle em;
  em.SetParam("depth", 150);
  EXPECT_FLOAT_EQ(em.depth, 382.5f);
  em.GetParam("depth", v);
  EXPECT_EQ(v, 150);

  ReflectStyle re;
  re.SetParam("pos", -100);
  EXPECT_FLOAT_EQ(re.pos, -0.25f);
  re.GetParam("pos", v);
  EXPECT_EQ(v, -100);

  GlossStyle gl;
  gl.SetParam("opacity", 50);
  EXPECT_FLOAT_EQ(gl.color.lum, 120);
  EXPECT_EQ(gl.color.hue, 0);

  FillStyle fill;
  EXPECT_EQ(fill.GetParam("opacity", v), 1);  // fill fields always answer 1
  EXPECT_EQ(v, 100);
  fill.SetParam("horg", -37);
  fill.GetParam("horg", v);
  EXPECT_EQ(v, -37);
}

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

TEST(StyleRecords, ColourNearness) {
  EXPECT_TRUE(ColorNear({0, 240, 120}, {0.5f, 240, 120}));
  EXPECT_FALSE(ColorNear({0, 240, 120}, {1.5f, 240, 120}));
  EXPECT_TRUE(ColorNear({10, 50, 0}, {200, 240, 0.5f}));  // blacks
  EXPECT_TRUE(ColorNear({10, 0.5f, 100}, {200, 0.7f, 100.2f}));  // greys ignore hue
  EXPECT_FALSE(ColorNear({10, 0.5f, 100}, {200, 0.5f, 101}));
}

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

  DropShadowStyle s1, s2;
  s1.distance = 40;
  EXPECT_TRUE(s1.IsEqual(s2));  // both disabled
  s1.enable = s2.enable = 1;
  EXPECT_FALSE(s1.IsEqual(s2));
  s2.distance = 40;
  s1.spread = 3;
  EXPECT_FALSE(s1.IsEqual(s2));
  s2 = s1;  // copying keeps spread reachable through its key
  EXPECT_TRUE(s1.IsEqual(s2));
  ParamValue v;
  s2.GetParam("spread", v);
  EXPECT_EQ(v, 3);

  GlossStyle g1, g2;
  g2.shape[3].z = 1;
  EXPECT_FALSE(g1.IsEqual(g2));
}

// Every record: written and read back equal; a block of the next version refused.
template <class R>
void RoundTrip(std::function<void(R&)> change, int32_t version) {
  R r;
  change(r);
  ArchiveOut out;
  r.Write(out);
  R back;
  ArchiveIn in(out.Data());
  ASSERT_EQ(back.Read(in), 1);
  EXPECT_TRUE(in.AtEnd());
  EXPECT_TRUE(back.IsEqual(r));
  ArchiveOut next;
  next.WriteInt(version + 1);
  next.WriteBytes(out.Data().data() + 4, out.Size() - 4);
  ArchiveIn nin(next.Data());
  EXPECT_EQ(back.Read(nin), 0);
  // A cut block throws the archive error.
  ArchiveIn cut(out.Data().data(), out.Size() - 1);
  EXPECT_THROW(back.Read(cut), ArchiveError);
}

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

  ArchiveOut v1;
  v1.WriteInt(1);
  v1.WriteInt(1);
  v1.WriteFloat(0.5f);  // opacity as a fraction
  for (int i = 0; i < 3 + 12; i++) v1.WriteFloat(0);
  GlossStyle g;
  ArchiveIn gin(v1.Data());
  ASSERT_EQ(g.Read(gin), 1);
  EXPECT_FLOAT_EQ(g.color.lum, 120);
  EXPECT_EQ(g.enable, 1);
}

}  // namespace
