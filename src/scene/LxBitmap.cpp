/*
 * A picture object. Update takes the level image for the current scale from the bitmap store and
 * builds dmatrix, which centres that image on the picture's origin, scales it by 1/g and applies
 * the object's matrix. It then bounds the four mapped corners into vrect. Draw warps and
 * colour-shifts the picture into an image of any device area. Render keeps that drawing, with
 * gloss and reflection, in the object's cache, and Export hands it to the vector sink. Render and
 * Export rely on si, dmatrix and vrect, so Update must run first.
 */
#include "scene/LxBitmap.h"

#include <algorithm>
#include <cmath>

#include "frame/Archive.h"
#include "frame/CallTrace.h"
#include "geometry/VectorSink.h"
#include "raster/BitmapMan.h"
#include "raster/Warp.h"
#include "scene/AppState.h"

using style_param::Round;

LxBitmap::LxBitmap() { type = kKindBitmap; }

void LxBitmap::CopyTo(LxObj& dst) const {
  LxObj::CopyTo(dst);
  // Copying into an object of another kind copies only the shared object fields.
  if (dst.type != kKindBitmap) return;
  auto& d = static_cast<LxBitmap&>(dst);
  d.bmid = bmid;
  d.cshift = cshift;
  d.opacity = opacity;
}

bool LxBitmap::IsEqual(const LxObj& other) const {
  if (!LxObj::IsEqual(other)) return false;
  // The cast assumes other is a bitmap; LxGroup::IsEqual compares the kinds before calling this.
  const auto& o = static_cast<const LxBitmap&>(other);
  return bmid == o.bmid && cshift == o.cshift && opacity == o.opacity;
}

void LxBitmap::CollectColors(ColorRefs& list, bool) {
  // Only a selected picture offers its colour shift, and the selectedOnly flag is not consulted.
  if (selected) list.push_back(&cshift);
}

bool LxBitmap::GetParam(const std::string& key, ParamValue& value) {
  if (!selected || key != "styles.general.opacity") return false;
  // Opacity is kept as a fraction and shown in percent: 0.42 gives 42.
  value = Round(opacity * 100.0);
  return true;
}

void LxBitmap::SetParam(const std::string& key, ParamValue value) {
  if (!selected || key != "styles.general.opacity") return;
  // The percent goes back to a fraction; clearing valid makes the next Update recompute the
  // placement.
  opacity = static_cast<float>(value / 100.0);
  valid = 0;
}

int LxBitmap::Update(const Matrix4& m0, const Matrix4&, const Matrix4& mo) {
  // Render sets valid after drawing; while it is set, placement and bounds stay as they are.
  if (valid) return 0;
  ematrix = transform * m0;
  const Matrix4 M = transform * (selected ? mo : m0);
  // The level image is then scaled by 1/g, so g, passed by address, must hold the chosen level's
  // scale once GetBitmap returns.
  float g = M.Scale();
  CHECKED_T("bmid.IsEmpty()==0", !bmid.empty());
  si = App().bitman.GetBitmap(bmid, &g);
  if (!CHECKED_T("(si!=NULL)&&(si->IsValid()!=0)", si != nullptr && si->buf != nullptr)) {
    si = nullptr;
    vrect = rect = IRect{};
    return 0;
  }
  // Example: a 200×100 level image with g = 2 maps its corner (0,0) to (-100,-50), then to
  // (-50,-25), then through M.
  dmatrix = Matrix4::Translation(-si->w / 2.0f, -si->h / 2.0f) * Matrix4::Scaling(1 / g, 1 / g) * M;
  float minx = INFINITY, miny = INFINITY, maxx = -INFINITY, maxy = -INFINITY;
  // The bits of c pick the corners: 0 is (0,0), 1 is (w,0), 2 is (0,h), 3 is (w,h).
  for (int c = 0; c < 4; c++) {
    float x = (c & 1) ? float(si->w) : 0, y = (c & 2) ? float(si->h) : 0;
    dmatrix.Apply(x, y);
    minx = std::min(minx, x);
    miny = std::min(miny, y);
    maxx = std::max(maxx, x);
    maxy = std::max(maxy, y);
  }
  // A picture placed at no size or beyond integer pixels draws nothing.
  if (!(minx > -1e9f && miny > -1e9f && maxx < 1e9f && maxy < 1e9f)) {
    si = nullptr;
    vrect = rect = IRect{};
    return 0;
  }
  // One pixel of margin on each side: minx 10.3 gives left 9, and maxx 20.2 gives right 22.
  vrect = IRect{static_cast<int>(std::floor(minx)) - 1, static_cast<int>(std::floor(miny)) - 1,
                static_cast<int>(std::ceil(maxx)) + 1, static_cast<int>(std::ceil(maxy)) + 1};
  rect = vrect;
  glitter.Update(si->w / 2.0f, si->h / 2.0f, Matrix4::Scaling(1 / g, 1 / g) * M);
  reflect.Update(vrect);
  return 0;
}

bool LxBitmap::Draw(SImage& out, const IRect& r) const {
  if (!si || !out.Create(r.Width(), r.Height())) return false;
  // The picture is placed from its own corner, whatever part of it r is: every part
  // then samples the picture exactly where drawing all of it would.
  const Matrix4 placed = dmatrix * Matrix4::Translation(float(-vrect.left), float(-vrect.top));
  // The offset of r inside vrect: an r starting 64 pixels right of vrect.left samples from column
  // 64 of the placed picture.
  if (!raster::WarpAffine(out, *si, placed, IPoint{r.left - vrect.left, r.top - vrect.top})) return false;
  CHECKED_T("gimg.ColorShift(cshift,opacity)", (out.ColorShift(cshift, opacity), true));
  return true;
}

int LxBitmap::Render(SImage& img, IPoint zpos) {
  IRect A;
  // A picture that did not resolve (si null) is not drawn.
  if (!BeginCache(img, zpos, si != nullptr, A)) return 0;
  if (StaleCache()) {
    Draw(gimg, A);
    // The gloss goes over the picture first, and the reflection is then built from the glossed
    // image.
    glitter.Render(opacity, gimg, IPoint{-A.left, -A.top});
    reflect.Build(1.0f, gimg, IPoint{-A.left, -A.top});
    valid = 1;
  }
  EndCache(img, zpos, A);
  return 0;
}

int LxBitmap::Export(VectorSink* svg) {
  if (!si || vrect.IsEmpty()) return 0;
  SImage out;
  if (!Draw(out, vrect)) return 0;
  CHECKED_T("svg->image(si,rect.left,rect.top)", svg->image(out, vrect.left, vrect.top));
  return 0;
}

bool LxBitmap::Settle(const BitmapMan& pictures) {
  if (!LxObj::Settle(pictures) || bmid.empty() || !pictures.Has(bmid)) return false;
  // Non-finite values are rejected before clamping, since clamping cannot turn them into a valid
  // value.
  if (!std::isfinite(opacity) || !std::isfinite(cshift.hue) || !std::isfinite(cshift.sat) ||
      !std::isfinite(cshift.lum))
    return false;
  opacity = std::clamp(opacity, 0.0f, 1.0f);
  // Each colour channel is kept within 0 to 240; the neutral shift is 119.5, 120, 120.
  cshift.hue = std::clamp(cshift.hue, 0.0f, 240.0f);
  cshift.sat = std::clamp(cshift.sat, 0.0f, 240.0f);
  cshift.lum = std::clamp(cshift.lum, 0.0f, 240.0f);
  return true;
}

bool LxBitmap::Load(ArchiveIn& ar) {
  if (!LxObj::Load(ar)) return false;
  // Records written by a newer version are refused; older ones are read.
  if (ar.ReadInt() > kVersion) return false;
  bmid = ar.ReadString();
  cshift = ar.ReadColor();
  opacity = ar.ReadFloat();
  // Freshly read fields need a new Update before any drawing.
  Invalidate();
  return true;
}

void LxBitmap::Store(ArchiveOut& ar) {
  LxObj::Store(ar);
  // The field order must match Load.
  ar.WriteInt(kVersion);
  ar.WriteString(bmid);
  ar.WriteColor(cshift);
  ar.WriteFloat(opacity);
}
