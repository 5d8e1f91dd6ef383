/*
 * Computes the one-colour variants on the design's object tree. Darkest walks every shape's fill
 * and stroke colours and keeps the lowest relative luminance. MakeMono first marks light shapes
 * that lie on darker ones as knockouts, while the original colours are still there, and only then
 * sets every colour to one. It turns off glitter and emboss and swaps each picture for a tinted
 * copy. Tint recolours premultiplied pixels, keeping alpha.
 */
#include "output/LogoVariants.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "raster/BitmapMan.h"
#include "raster/ColorConv.h"
#include "raster/SImage.h"
#include "scene/AppState.h"
#include "scene/LxBitmap.h"
#include "scene/LxScene.h"
#include "scene/LxShape.h"

namespace {

// Visits every object below group, groups included, depth first.
template <class F>
void Walk(const LxGroup& group, F&& f) {
  for (const auto& o : group.objs) {
    f(*o);
    // Recurses after visiting the group itself, so a group comes before its children.
    if (const auto* g = dynamic_cast<const LxGroup*>(o.get())) Walk(*g, f);
  }
}

}  // namespace

double LogoVariants::Luminance(uint32_t rgb) {
  auto lin = [](uint32_t c) {
    const double v = c / 255.0;
    // sRGB decoding to linear light. 0x808080 gives about 0.216, white 1, black 0.
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * lin(rgb >> 16 & 0xFF) + 0.7152 * lin(rgb >> 8 & 0xFF) + 0.0722 * lin(rgb & 0xFF);
}

HslColor LogoVariants::Darkest(const LxSceneHolder& doc) {
  HslColor best{0, 0, 0};
  // 2 lies above any luminance, so a value still above 1 after the walk means no colour was seen
  // and black is returned.
  double best_lum = 2;
  auto consider = [&](const HslColor& c) {
    const double l = Luminance(HslToRgb(c));
    if (l < best_lum) {
      best_lum = l;
      best = c;
    }
  };
  Walk(doc, [&](const LxObj& o) {
    const auto* s = dynamic_cast<const LxShape*>(&o);
    if (!s) return;
    auto paint = [&](const auto& r) {
      // The negated test also skips a NaN opacity.
      if (!(r.opacity > 0)) return;
      if (r.fill == 1 || r.fill == 2) {
        for (const auto& stop : r.gd.colors) consider(stop.color);
      } else {
        consider(r.color);
      }
    };
    paint(s->grad);
    if (s->stroke.enable) paint(s->stroke);
  });
  return best_lum <= 1 ? best : HslColor{0, 0, 0};
}

void LogoVariants::Tint(SImage& img, uint32_t rgb) {
  if (!img.buf) return;
  const uint32_t r = rgb >> 16 & 0xFF, g = rgb >> 8 & 0xFF, b = rgb & 0xFF;
  const size_t n = size_t(img.w) * size_t(img.h);
  for (size_t i = 0; i < n; i++) {
    const uint32_t a = img.buf[i] >> 24;
    // Each channel is premultiplied with rounding: red 255 at alpha 128 gives (32640 + 127) / 255
    // = 128.
    img.buf[i] = a << 24 | ((r * a + 127) / 255) << 16 | ((g * a + 127) / 255) << 8 | ((b * a + 127) / 255);
  }
}

namespace {

// Whether the fill of o is light: in one colour it would merge with what it lies on.
bool LightFill(const LxObj& o) {
  const auto* s = dynamic_cast<const LxShape*>(&o);
  if (!s || !(s->grad.opacity > 0)) return false;
  double lum = 0;
  int n = 0;
  if (s->grad.fill == 1 || s->grad.fill == 2) {
    for (const auto& stop : s->grad.gd.colors) {
      lum += LogoVariants::Luminance(HslToRgb(stop.color));
      n++;
    }
  } else {
    lum = LogoVariants::Luminance(HslToRgb(s->grad.color));
    n = 1;
  }
  // The average luminance over all stops decides; a gradient without stops is never light.
  return n > 0 && lum / n >= 0.4;
}

bool Overlap(const IRect& a, const IRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// A light object lying on a darker one of its list becomes a hole in it, as a
// one-colour logo shows a light cup on a dark badge; one lying on nothing stays.
void KnockOutLight(LxGroup& group) {
  std::vector<IRect> dark;
  for (auto& o : group.objs) {
    // Only objects earlier in the same list are compared. A nested group's own list is handled
    // first, then the group's rectangle can count as dark for later siblings. A knocked-out object
    // never joins dark.
    if (auto* g = dynamic_cast<LxGroup*>(o.get())) KnockOutLight(*g);
    if (dynamic_cast<LxShape*>(o.get()) && LightFill(*o) &&
        std::any_of(dark.begin(), dark.end(), [&](const IRect& r) { return Overlap(r, o->vrect); })) {
      o->blend = Blend::kKnockout;
    } else if (!o->vrect.IsEmpty()) {
      dark.push_back(o->vrect);
    }
  }
}

}  // namespace

void LogoVariants::MakeMono(LxScene& doc, const HslColor& colour) {
  doc.Invalidate();
  doc.ExportBounds(1);  // the objects' bounds, for the overlaps
  KnockOutLight(doc);
  ColorRefs refs;
  doc.CollectColors(refs, false);
  // This must come after KnockOutLight, which reads the original colours to tell light from dark.
  for (HslColor* c : refs) *c = colour;
  const uint32_t rgb = HslToRgb(colour);
  auto plain = [](LxObj& o) {
    o.glitter.enable = 0;
    if (auto* s = dynamic_cast<LxShape*>(&o)) s->emboss.enable = 0;
    o.Invalidate();
  };
  // The scene itself is an object too; Walk visits only what lies below it.
  plain(doc);
  Walk(doc, [&](const LxObj& co) {
    // Walk hands out const references, but these objects belong to doc, which this function
    // changes.
    auto& o = const_cast<LxObj&>(co);
    plain(o);
    auto* b = dynamic_cast<LxBitmap*>(&o);
    if (!b) return;
    const SImage* pic = App().bitman.GetBitmap(b->bmid, nullptr);
    SImage tinted;
    if (!pic || !pic->Copy(&tinted)) return;
    Tint(tinted, rgb);
    // The object gets the id of a new image. The stored original is left as it is for any other
    // object that uses it.
    b->bmid = App().bitman.AddImage(tinted);
    b->cshift = HslColor{119.5f, 120.0f, 120.0f};  // neutral: the tint is the colour
  });
}
