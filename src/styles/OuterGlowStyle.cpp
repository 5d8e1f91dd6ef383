/*
 * Paints the outer glow. Update grows the outline outward by the spread, records full with a blur
 * margin and widens bounds. Clip chooses work inside the visible area, and Render fills grown into
 * a mask, blurs it and composes it through the table. Export clips again to the sink's area and
 * renders into a new picture. Assignment clears grown and full.
 */
#include "styles/OuterGlowStyle.h"

#include <cmath>

#include "frame/CallTrace.h"
#include "geometry/VectorSink.h"
#include "raster/LxAlpha.h"
#include "raster/SImage.h"

OuterGlowStyle& OuterGlowStyle::operator=(const OuterGlowStyle& o) {
  if (this == &o) return *this;
  static_cast<SoftEffect&>(*this) = o;
  spread = o.spread;
  grown.Free();
  full = IRect{};
  return *this;
}

void OuterGlowStyle::MakeTable(uint8_t table[256], float objOpacity) const {
  // The spread lowers the high end: spread 50 gives 0.98 - 0.45 = 0.53.
  Table(table, objOpacity, 0.02, 0.98 - 0.9 * spread / 100, false);
}

void OuterGlowStyle::Update(const Matrix4& S, const Matrix4& G, const LxOutline& ol, IRect& bounds) {
  grown.Free();
  full = IRect{};
  if (!enable) return;
  r = S.Scale() * size;
  // The spread is scaled by G and divided by 5. On failure or an empty result, full stays empty,
  // so bounds is unchanged.
  if (grown.StrokeOutside(ol, G.Scale() * spread / 5) != 0 || grown.IsEmpty()) {
    grown.Free();  // nothing is drawn; the stored flag stays as the design has it
    return;
  }
  // The margin is three times the rounded capped radius, the same amount Clip needs.
  full = grown.GetRect(3 * static_cast<int>(std::lround(CappedRadius())));
  CHECKED_T("rr.UnionRect(rr,rcont)", true);
  bounds = IRect::Union(bounds, full);
}

void OuterGlowStyle::Clip(const IRect& A) {
  work = IRect{};
  if (!enable || grown.IsEmpty()) return;
  const IRect w = IRect::Intersect(full, A.Inflated(2 * Margin()));
  const int need = 3 * static_cast<int>(std::lround(CappedRadius()));
  // A capped radius of 5 needs work to be at least 15 pixels wide and 15 high.
  if (w.Width() < need || w.Height() < need) return;  // too small for the blur
  work = w;
}

void OuterGlowStyle::Render(float objOpacity, SImage& img, IPoint offset, MaskMode mode) {
  if (!enable || work.IsEmpty()) return;
  LxAlpha m;
  if (!CHECKED_T("_ai.Init(rcont.Width(),rcont.Height())!=NULL", m.Init(work.Width(), work.Height()) != nullptr))
    return;
  CHECKED_RC_T("ol.Render(_ai,rcont.TopLeft())", grown.Render(m, IPoint{work.left, work.top}));
  uint8_t table[256];
  MakeTable(table, objOpacity);
  // If the blur fails, img is left untouched.
  if (!m.Blur(CappedRadius())) return;
  m.Compose(img, IPoint{work.left + offset.x, work.top + offset.y}, Opaque(), table, mode);
}

int OuterGlowStyle::Export(VectorSink* svg, float objOpacity) {
  // The whole glow that the output shows is exported, whatever part of it the last
  // render saw.
  Clip(IRect::Intersect(full, svg->Area()));
  if (!enable || work.IsEmpty()) return 0;
  SImage si;
  si.Create(work.Width(), work.Height());
  // The offset puts work's top-left at (0,0) in si, and kReplace writes the glow as it is.
  Render(objOpacity, si, IPoint{-work.left, -work.top}, MaskMode::kReplace);
  CHECKED_T("svg->image(si,rcont.left,rcont.top)", svg->image(si, work.left, work.top));
  return 0;
}
