#include "scene/LxShape.h"

#include <json/json.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "frame/Archive.h"
#include "frame/CallTrace.h"
#include "fonts/FtLib.h"
#include "geometry/VectorSink.h"
#include "raster/ColorConv.h"
#include "scene/LegacyRecord.h"

using style_param::Is;
using style_param::Round;

LxShape::LxShape() { type = kKindShape; }

void LxShape::ApplyStyle(const LxObj& s) {
  if (!CHECKED_T("(_src->type==0)||(_src->type==1)", s.type == kKindText || s.type == kKindShape)) return;
  const auto& o = static_cast<const LxShape&>(s);
  ForEachBaseStyle([&](const char*, auto member) { this->*member = o.*member; });
  ForEachShapeStyle([&](const char*, auto member) { this->*member = o.*member; });
  Invalidate();
}

void LxShape::CopyShapeTo(LxShape& d) const {
  LxObj::CopyTo(d);
  src.Copy(d.src);
  ForEachShapeStyle([&](const char*, auto member) { d.*member = this->*member; });
  d.opacity = opacity;
  d.blur = blur;
  d.embolden = embolden;
  d.rclip = IRect{};
  d.pbox = IRect{};
  d.ol.Free();
}

void LxShape::CopyTo(LxObj& dst) const {
  if (dst.type != kKindShape && dst.type != kKindText) {
    LxObj::CopyTo(dst);
    return;
  }
  CopyShapeTo(static_cast<LxShape&>(dst));
}

bool LxShape::IsSameStyle(const LxObj& other) const {
  if (other.type != kKindShape && other.type != kKindText) return false;
  const auto& o = static_cast<const LxShape&>(other);
  bool same = true;
  ForEachShapeStyle([&](const char*, auto member) { same = same && (this->*member).IsEqual(o.*member); });
  return same;
}

bool LxShape::IsEqual(const LxObj& other) const {
  if (!LxObj::IsEqual(other) || !IsSameStyle(other)) return false;
  const auto& o = static_cast<const LxShape&>(other);
  return src.IsEqual(o.src) && opacity == o.opacity && blur == o.blur && embolden == o.embolden;
}

void LxShape::CollectStyles(StyleList& list) {
  if (blend == Blend::kKnockout || blend == Blend::kClipping) return;  // masks have no visible style
  for (auto& it : list) {
    if (!CHECKED_T("((*it)->type==1)||((*it)->type==0)", it->type == kKindShape || it->type == kKindText))
      continue;
    if (IsSameStyle(*it)) return;
  }
  if (!CHECKED_T("list->objs.size()>=4", list.size() >= 4)) return;
  auto copy = std::make_unique<LxShape>();
  CopyShapeTo(*copy);
  list.insert(list.begin() + 4, std::move(copy));
}

void LxShape::CollectColors(ColorRefs& list, bool selectedOnly) {
  LxObj::CollectColors(list, selectedOnly);
  if (selectedOnly && !selected) return;
  ForEachColorStyle([&](auto member) {
    auto& r = this->*member;
    if constexpr (requires { r.gd; })
      for (auto& s : r.gd.colors) list.push_back(&s.color);
  });
  ForEachColorStyle([&](auto member) { list.push_back(&(this->*member).color); });
}

void LxShape::CollectUsedColors(ColorList& list) {
  // What shows: records enabled (the fill always is) and not transparent; of a
  // gradient fill (types 1 and 2) its stops, else its colour.
  ForEachColorStyle([&](auto member) {
    const auto& r = this->*member;
    if constexpr (requires { r.enable; }) {
      if (!r.enable) return;
    }
    if (!(r.opacity > 0)) return;
    if constexpr (requires { r.gd; }) {
      if (r.fill == 1 || r.fill == 2) {
        for (const auto& s : r.gd.colors) list.push_back(s.color);
        return;
      }
    }
    list.push_back(r.color);
  });
}

bool LxShape::GetParam(const std::string& key, ParamValue& value) {
  if (!selected) return false;
  const auto parts = SplitKey(key);
  if (parts.size() < 3 || !Is(parts[0], "styles")) return false;
  const std::string& group = parts[1];
  const std::string& field = parts[2];
  if (group == "general") {
    if (Is(field, "opacity")) value = Round(opacity * 100.0);
    else if (Is(field, "blur")) value = Round(blur);
    else if (Is(field, "embolden")) value = Round(embolden * 100.0);
    else return false;
    return true;
  }
  bool known = false;
  ForEachShapeStyle([&](const char* name, auto member) {
    if (group == name) known = (this->*member).GetParam(field, value) != 0;
  });
  return known;
}

void LxShape::SetParam(const std::string& key, ParamValue value) {
  if (!selected) return;
  const auto parts = SplitKey(key);
  if (parts.size() < 3 || !Is(parts[0], "styles")) return;
  const std::string& group = parts[1];
  const std::string& field = parts[2];
  if (group == "general") {
    if (Is(field, "opacity")) opacity = static_cast<float>(value / 100.0);
    else if (Is(field, "blur")) blur = static_cast<float>(value);
    else if (Is(field, "embolden")) embolden = static_cast<float>(value / 100.0);
  } else {
    ForEachShapeStyle([&](const char* name, auto member) {
      if (group == name) (this->*member).SetParam(field, value);
    });
  }
  Invalidate();
}

Matrix4 LxShape::Normalization(float* halfW, float* halfH, bool* degenerate) const {
  if (src.IsEmpty()) {
    if (degenerate) *degenerate = true;
    return Matrix4{};
  }
  return src.NormFrame(halfW, halfH, degenerate);
}

int LxShape::Update(const Matrix4& m0, const Matrix4& ms, const Matrix4& mo) {
  if (valid) return 0;
  ol.Free();
  Matrix4 M;
  if (!src.IsEmpty()) {
    src.Copy(ol);
    filled_.Clean(ol);  // overlapping contours: the stroke follows the filled area's border
    const Matrix4 N = Normalization(&halfw, &halfh);
    M = N * transform * (selected ? mo : m0);
  }
  return UpdateDevice(M, transform * (selected ? mo : m0), selected ? ms : m0);
}

void LxShape::PlaceOutline(LxOutline& o, const Matrix4& M, const Matrix4& G) const {
  o.Transform(M);
  if (embolden != 0) o.Embolden(embolden * 3 * G.Scale());  // 26.6 units
}

void LxShape::DrawnOutline(const Matrix4& m, LxOutline& out) const {
  out.Free();
  if (src.IsEmpty() || src.Copy(out) != 0) return;
  PlaceOutline(out, Normalization() * transform * m, transform * m);
}

std::unique_ptr<LxShape> LxShape::RestyledShape(LxOutline&& outline, const Matrix4& place) const {
  auto s = std::make_unique<LxShape>();
  CopyShapeTo(*s);
  s->type = kKindShape;
  if (objname.empty() && type == kKindText) s->objname = UnnamedText();
  s->src = std::move(outline);
  s->transform = s->Normalization().InverseAffine() * place;
  // Stroke width, glow spread, embolden and the gradient's origin are measured in the
  // unit box, which the object matrix scales.
  const float before = transform.Scale(), after = s->transform.Scale();
  const float k = after > 0 ? before / after : 1.0f;
  s->stroke.size *= k;
  s->outglow.spread *= k;
  s->embolden *= k;
  s->grad.horg *= k;
  s->grad.vorg *= k;
  s->Invalidate();
  return s;
}

int LxShape::UpdateDevice(const Matrix4& M, const Matrix4& G, const Matrix4& S) {
  // A shape without points has empty bounds and draws nothing.
  if (ol.IsEmpty()) {
    rect = vrect = pbox = IRect{};
    stroke.band.Free();
    return 0;
  }
  PlaceOutline(ol, M, G);
  // The exact bounds: every pixel the outline touches, without the outline's spare
  // border, so that measuring a shape gives its own size.
  const FT_BBox cb = ol.GetCBox();
  rect = IRect{static_cast<int>(std::floor(cb.xMin / 64.0)), static_cast<int>(std::floor(cb.yMin / 64.0)),
               static_cast<int>(std::ceil(cb.xMax / 64.0)), static_cast<int>(std::ceil(cb.yMax / 64.0))};
  const int pad = static_cast<int>(std::lround(3 * blur));
  pbox = IRect{rect.left - pad, rect.top - pad, rect.right + pad, rect.bottom + pad};
  // Every effect takes in what it paints beyond the padded box; the reflection comes
  // last, as it sits below the bounds the others widened.
  IRect bounds = pbox;
  grad.Update(halfw, halfh, G);
  outshad.Update(S, bounds, pbox);
  inshad.Update(S);
  inglow.Update(S);
  outglow.Update(S, G, ol, bounds);
  emboss.Update(S);
  stroke.Update(G, ol, bounds, halfw, halfh);
  glitter.Update(halfw, halfh, G);
  reflect.Update(bounds);
  vrect = bounds;
  return 0;
}

int LxShape::Render(SImage& img, IPoint zpos) {
  IRect A;
  if (!BeginCache(img, zpos, !empty, A)) return 0;
  if (StaleCache()) {
    if (PaintCache(A, true) != 0) return 1;
    reflect.Build(opacity, gimg, IPoint{-A.left, -A.top});
    valid = 1;
  }
  EndCache(img, zpos, A);
  return 0;
}

void LxShape::ClipEffects(const IRect& A, bool outer) {
  // The effects that read the coverage say where they need it. The order counts: the
  // emboss, the inner shadow and the inner glow only widen an area already begun (by
  // the fill, and from the inner shadow on also by the drop shadow).
  grad.Clip(pbox, A);
  rclip = grad.workrect;
  emboss.Clip(A, pbox, rclip);
  if (outer) outshad.Clip(A, pbox, rclip);
  inshad.ClipInside(A, pbox, rclip);
  inglow.Clip(A, pbox, rclip);
  if (outer) outglow.Clip(A);
}

int64_t LxShape::MaskBytes(const IRect& A) {
  ClipEffects(A, true);
  // A mask of r blurred by radius, with the blur's own memory.
  const auto blurred = [](const IRect& r, float radius) {
    return r.IsEmpty() ? 0 : r.Pixels() + LxAlpha::BlurBytes(r.Width(), r.Height(), radius);
  };
  // The stroke and the gloss draw through masks of the area at most.
  int64_t most = glitter.enable || stroke.enable ? A.Pixels() : 0;
  if (emboss.enable) most = std::max(most, blurred(emboss.work, emboss.BlurRadius()));
  for (const SoftEffect* e : {static_cast<const SoftEffect*>(&outshad), static_cast<const SoftEffect*>(&inshad),
                              static_cast<const SoftEffect*>(&inglow), static_cast<const SoftEffect*>(&outglow)})
    if (e->enable) most = std::max(most, blurred(e->work, e->CappedRadius()));
  return blurred(rclip, blur) + most;
}

int LxShape::PaintCache(const IRect& A, bool outer) {
  ClipEffects(A, outer);
  ai.Free();
  if (!rclip.IsEmpty()) {
    if (!CHECKED_T("ai.Init(rclip.Width(),rclip.Height())!=NULL", ai.Init(rclip.Width(), rclip.Height()) != nullptr))
      return 1;
    CHECKED_RC_T("ol.Render(ai,rclip.TopLeft())", ol.Render(ai, IPoint{rclip.left, rclip.top}));
    if (blur > 0 && !ai.Blur(blur)) ai.Free();
  }
  // The paint order: over the fill the gloss, the inner shadow and glow (atop), the
  // stroke (centre over, outside behind, inside atop) and the emboss; then behind all
  // of it the outer glow, then the drop shadow; the reflection is mirrored last.
  gimg.Create(A.Width(), A.Height());
  const IPoint offset{-A.left, -A.top};
  if (ai.buf) grad.Render(gimg, offset, ai, rclip, opacity);
  glitter.Render(opacity, gimg, offset);
  if (ai.buf) {
    inshad.Render(gimg, offset, ai, rclip, opacity);
    inglow.Render(gimg, offset, ai, rclip, opacity);
  }
  CHECKED_RC_T("stroke.Render(opacity,gimg,-grect.TopLeft())", stroke.Render(opacity, gimg, offset));
  if (ai.buf) emboss.Render(gimg, offset, ai, rclip, opacity);
  if (!outer) return 0;
  outglow.Render(opacity, gimg, offset, MaskMode::kBehind);
  if (ai.buf) outshad.Render(gimg, offset, ai, rclip, opacity);
  return 0;
}

// The vector layers bottom to top: drop shadow, outer glow, an outside stroke, then
// within the shape's clip the fill, the gloss, an inside stroke and one picture of the
// inner effects (inner shadow, inner glow), then a centred stroke. The emboss shades
// everything painted before it, so with the emboss on the fill, the gloss, the inner
// effects and the stroke are one picture, painted as the raster paints them.
int LxShape::Export(VectorSink* svg) {
  if (ol.IsEmpty()) return 0;
  if (emboss.enable) return ExportEmbossed(svg);
  const bool no_clip = !glitter.enable && !inshad.enable && !inglow.enable && !emboss.enable &&
                       !(stroke.enable && stroke.style == 2) && !clipmark;
  CHECKED_RC_T("outshad.Export(cr,svg,ol,opacity)", outshad.Export(svg, ol, opacity));
  CHECKED_RC_T("outglow.Export(cr,svg,opacity)", outglow.Export(svg, opacity));
  if (stroke.enable && stroke.style == 1) CHECKED_RC_T("stroke.Export(cr,svg,opacity)", stroke.Export(svg, opacity));
  CHECKED_RC_T("ol.Export(NULL,svg)", ol.Export(svg));
  if (!no_clip) svg->bclip();
  const FT_BBox cb = ol.GetCBox();
  const IRect bb{static_cast<int>(std::floor(cb.xMin / 64.0)), static_cast<int>(std::floor(cb.yMin / 64.0)),
                 static_cast<int>(std::ceil(cb.xMax / 64.0)), static_cast<int>(std::ceil(cb.yMax / 64.0))};
  CHECKED_RC_T("grad.Export(cr,svg,no_clip?NULL:&bb,opacity)", grad.Export(svg, no_clip ? nullptr : &bb, opacity));
  CHECKED_RC_T("glitter.Export(cr,svg,opacity)", glitter.Export(svg, opacity));
  if (stroke.enable && stroke.style == 2) CHECKED_RC_T("stroke.Export(cr,svg,opacity)", stroke.Export(svg, opacity));
  if (inshad.enable || inglow.enable) {
    // The inner effects as one picture of the outline's frame, inside the shape's clip,
    // as far as the output shows it.
    const IRect r0 = IRect::Intersect(ol.GetRect(0), svg->Area());
    if (!r0.IsEmpty()) {
      SImage si;
      si.Create(r0.Width(), r0.Height());
      CHECKED_RC_T("inshad.ExportCr(si,ol,opacity)", inshad.ExportCr(si, r0, ol, opacity));
      CHECKED_RC_T("inglow.ExportCr(si,ol,opacity)", inglow.ExportCr(si, r0, ol, opacity));
      CHECKED_T("svg->image(si,bb.left,bb.top)", svg->image(si, r0.left, r0.top));
    }
  }
  if (clipmark) {
    clipmark = 0;  // the group closes the clip
  } else if (!no_clip) {
    svg->eclip();
  }
  if (stroke.enable && stroke.style == 0) CHECKED_RC_T("stroke.Export(cr,svg,opacity)", stroke.Export(svg, opacity));
  return 0;
}

int LxShape::ExportEmbossed(VectorSink* svg) {
  CHECKED_RC_T("outshad.Export(cr,svg,ol,opacity)", outshad.Export(svg, ol, opacity));
  CHECKED_RC_T("outglow.Export(cr,svg,opacity)", outglow.Export(svg, opacity));
  // The picture spans the shape with what the emboss reaches and the stroke band.
  IRect r = pbox;
  if (stroke.enable && !stroke.rect.IsEmpty()) r = IRect::Union(r, stroke.rect);
  r = IRect::Intersect(IRect::Intersect(r, vrect), svg->Area());
  if (!r.IsEmpty()) {
    const int rc = PaintCache(r, false);
    valid = 0;  // the cache holds the picture now, not what Render draws
    if (rc != 0) return rc;
    CHECKED_T("svg->image(si,bb.left,bb.top)", svg->image(gimg, r.left, r.top));
    gimg.Free();
  }
  if (clipmark) {
    // The group draws the objects it clips inside the shape.
    CHECKED_RC_T("ol.Export(NULL,svg)", ol.Export(svg));
    svg->bclip();
    clipmark = 0;  // the group closes the clip
  }
  return 0;
}

bool LxShape::Settle(const BitmapMan& pictures) {
  if (!LxObj::Settle(pictures)) return false;
  if (!std::isfinite(opacity) || !std::isfinite(blur) || !std::isfinite(embolden)) return false;
  opacity = std::clamp(opacity, 0.0f, 1.0f);
  blur = std::clamp(blur, 0.0f, 100.0f);
  embolden = std::clamp(embolden, -1.0f, 1.0f);
  // The outline is normalised to the unit box: a point far beyond the others leaves
  // them nothing to draw with, so points stay within 2^24 units (2^18 pixels).
  constexpr FT_Pos kReach = FT_Pos(1) << 24;
  for (int i = 0; i < src.n_points; i++)
    if (std::abs(src.points[i].x) > kReach || std::abs(src.points[i].y) > kReach) return false;
  // An outline of lone points has nothing to fill or stroke: it is taken as empty.
  if (!src.IsEmpty() && !src.HasEdges()) src.Free();
  bool ok = true;
  ForEachShapeStyle([&](const char*, auto member) { ok = (this->*member).Settle() && ok; });
  Invalidate();
  return ok;
}

std::unique_ptr<LxOutline> LxShape::GetOutline() {
  if (ol.IsEmpty() || ol.n_points == 0) return nullptr;
  auto copy = std::make_unique<LxOutline>();
  if (ol.Copy(*copy) != 0) return nullptr;
  return copy;
}

bool LxShape::Load(ArchiveIn& ar) {
  if (!LxObj::Load(ar)) return false;
  if (ar.ReadInt() > kVersion) return false;
  opacity = ar.ReadFloat();
  blur = ar.ReadFloat();
  embolden = ar.ReadFloat();
  src.Free();
  if (!src.Load(ar)) return false;
  bool ok = true;
  ForEachShapeStyle([&](const char*, auto member) { ok = ok && (this->*member).Read(ar); });
  if (!ok) return false;
  Invalidate();
  return true;
}

void LxShape::Store(ArchiveOut& ar) {
  LxObj::Store(ar);
  ar.WriteInt(kVersion);
  ar.WriteFloat(opacity);
  ar.WriteFloat(blur);
  ar.WriteFloat(embolden);
  src.Store(ar);
  ForEachShapeStyle([&](const char*, auto member) { (this->*member).Write(ar); });
}

void LxShape::Describe(std::string& text, bool full) const {
  std::string points;
  for (int i = 0; i < src.n_points; i++) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s%ld,%ld", i ? "," : "", static_cast<long>(src.points[i].x),
                  static_cast<long>(src.points[i].y));
    points += buf;
  }
  if (!full) {
    text += points;
    return;
  }
  LxObj::Describe(text, true);
  char st[96], fg[96];
  std::snprintf(st, sizeof st, "en:%d,st:%d,sz:%.2f", stroke.enable, stroke.style, static_cast<double>(stroke.size));
  std::snprintf(fg, sizeof fg, "fl:%d,op:%.2f", grad.fill, static_cast<double>(grad.opacity));
  text += "ol:[" + points + "],fs:{" + st + "},fg:{" + fg + "}\n";
}

void LxShape::SetOutline(const LxOutline& outline) {
  outline.Copy(src);
  Invalidate();
}

std::vector<std::unique_ptr<LxShape>> LxShape::SplitContours() const {
  std::vector<std::unique_ptr<LxShape>> parts;
  const Matrix4 N = Normalization();
  for (int i = 0; i < src.n_contours; i++) {
    LxOutline one;
    if (src.ExtractContour(i, one) != 0) continue;
    bool degenerate = false;
    const Matrix4 Ni = one.NormFrame(nullptr, nullptr, &degenerate);
    if (degenerate) continue;
    auto s = std::make_unique<LxShape>();
    CopyShapeTo(*s);
    s->src = std::move(one);
    // The contour stays in place: Ni * T' = N * T.
    s->transform = Ni.InverseAffine() * N * transform;
    parts.push_back(std::move(s));
  }
  return parts;
}

void LxShape::Disjoin(std::vector<std::unique_ptr<LxObj>>& list, size_t position) const {
  auto parts = SplitContours();
  if (position > list.size()) position = list.size();
  for (auto& p : parts) list.insert(list.begin() + static_cast<long>(position++), std::move(p));
}

bool LxShape::MergeOutline(const LxObj& o) {
  if (o.type != kKindShape && o.type != kKindText) return false;
  const auto& other = static_cast<const LxShape&>(o);
  if (src.IsEmpty() || other.src.IsEmpty()) return false;
  LxOutline mine, theirs;
  if (src.Copy(mine) != 0 || other.src.Copy(theirs) != 0) return false;
  // Both into document space.
  mine.Transform(Normalization() * transform);
  theirs.Transform(other.Normalization() * other.transform);
  if (mine.Merge(theirs) != 0) return false;
  // The merged outline in document space becomes the source; T undoes its
  // normalisation, so the shape stays where both were.
  bool degenerate = false;
  const Matrix4 N = mine.NormFrame(nullptr, nullptr, &degenerate);
  src = std::move(mine);
  transform = degenerate ? Matrix4{} : N.InverseAffine();
  Invalidate();
  return true;
}

UiShape::UiShape(const HslColor& colour) { grad.color = colour; }

void UiShape::MoveTo(float x, float y) {
  pending_.push_back({FT_Vector{FT_Pos(std::lround(x * 64)), FT_Pos(std::lround(y * 64))}, FT_CURVE_TAG_ON});
}

void UiShape::LineTo(float x, float y) { MoveTo(x, y); }

void UiShape::ConicTo(float cx, float cy, float x, float y) {
  pending_.push_back({FT_Vector{FT_Pos(std::lround(cx * 64)), FT_Pos(std::lround(cy * 64))}, FT_CURVE_TAG_CONIC});
  MoveTo(x, y);
}

void UiShape::Close() {
  if (pending_.empty()) return;
  const int n = src.n_points, c = src.n_contours, k = static_cast<int>(pending_.size());
  LxOutline next;
  if (FT_Outline_New(FtHandle::library, n + k, c + 1, &next) != 0) return;
  for (int i = 0; i < n; i++) {
    next.points[i] = src.points[i];
    next.tags[i] = src.tags[i];
  }
  for (int i = 0; i < c; i++) next.contours[i] = src.contours[i];
  for (int i = 0; i < k; i++) {
    next.points[n + i] = pending_[i].first;
    next.tags[n + i] = pending_[i].second;
  }
  next.contours[c] = static_cast<short>(n + k - 1);
  src = std::move(next);
  pending_.clear();
  // Device points stay where they are: the transform undoes the normalisation.
  transform = Normalization().InverseAffine();
  Invalidate();
}

void UiShape::AddBar(float x0, float y0, float x1, float y1, float width) {
  const float dx = x1 - x0, dy = y1 - y0, len = std::sqrt(dx * dx + dy * dy);
  if (len == 0) return;
  const float nx = -dy / len * width / 2, ny = dx / len * width / 2;
  MoveTo(x0 + nx, y0 + ny);
  LineTo(x1 + nx, y1 + ny);
  LineTo(x1 - nx, y1 - ny);
  LineTo(x0 - nx, y0 - ny);
  Close();
}

int UiShape::Draw(SImage& img, IPoint zpos) {
  const Matrix4 id;
  CHECKED_RC_T("LxShape::Update(m0,m0,m0)", LxShape::Update(id, id, id));
  return LxShape::Render(img, zpos);
}

// ---------------------------------------------------------------- old projects, JSON

void LxShape::ImportLegacy(const LegacyRecord& r) {
  if (r.kind == kKindShape) {
    Matrix4 mirror;
    if (r.flip == 1) mirror.m[0][0] = -1;
    if (r.flip == 2) mirror.m[1][1] = -1;
    const float a = r.rotate ? static_cast<float>(r.rotation * 2 * M_PI) : 0.0f;
    Matrix4 rot;
    rot.m[0][0] = std::cos(a);
    rot.m[0][1] = std::sin(a);
    rot.m[1][0] = -std::sin(a);
    rot.m[1][1] = std::cos(a);
    transform = Matrix4::Scaling(r.scalex, r.scaley) * mirror * rot * Matrix4::Translation(r.x, r.y);
    src.Free();
    r.outline.Copy(src);
    objname = r.text;
  }
  grad.color = r.fillcolor;
  if (r.gradon) {
    grad.fill = 1;
    grad.angle = static_cast<float>(r.gradangle * M_PI / 180);
    grad.gd.colors.clear();
    grad.gd.opacs.clear();
    grad.gd.AddStop(0, r.gradop1, r.grad1);
    grad.gd.AddStop(1, r.gradop2, r.grad2);
  } else {
    grad.fill = 0;
  }
  if (r.strokeon) {
    stroke.enable = 1;
    stroke.color = r.strokecolor;
    stroke.size = r.strokewidth * 20;
    stroke.opacity = r.strokeopacity;
  }
  if (r.shadowon) {
    outshad.enable = 1;
    outshad.color = r.shadowcolor;
    outshad.size = r.shadowsize * 0.5f;
    outshad.opacity = r.shadowopacity;
    outshad.angle = static_cast<float>(r.shadowangle * M_PI / 180);
    outshad.distance = static_cast<float>(r.shadowdist);
  }
  Invalidate();
}

bool LxShape::LoadJson(const Json::Value& v) {
  if (!v.isObject()) return false;
  src.Free();
  if (!src.FromJson(v["d"])) return false;
  const Json::Value& clr = v["clr"];
  if (clr.isObject()) {
    auto channel = [&clr](const char* k) {
      const double d = clr[k].isNumeric() ? clr[k].asDouble() : 0.0;
      return static_cast<float>(std::clamp(d, 0.0, 255.0));
    };
    grad.fill = 0;
    grad.color = RgbToHsl(channel("b"), channel("c"), channel("d"));
  }
  const Json::Value& m = v["m"];
  if (m.isObject()) {
    auto num = [&m](const char* k) { return m[k].isNumeric() ? m[k].asFloat() : 0.0f; };
    Matrix4 A;
    A.m[0][0] = num("a");
    A.m[0][1] = num("b");
    A.m[1][0] = num("c");
    A.m[1][1] = num("d");
    A.m[3][0] = num("tx");
    A.m[3][1] = num("ty");
    transform = Normalization().InverseAffine() * A;
  }
  Invalidate();
  return true;
}
