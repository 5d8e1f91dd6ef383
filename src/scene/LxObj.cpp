/*
 * Implements what every design element shares: applying, copying, comparing and storing walk
 * ForEachBaseStyle, so the reflection and gloss are handled from one list. The base file record
 * carries an optional flags word, and Settle must follow Load to bring the transform and
 * composition mode into drawable ranges. Bounds are accumulated by composition mode, and vector
 * clips are opened and closed in pairs. BeginCache and EndCache bracket a leaf's cached drawing.
 */
#include "scene/LxObj.h"

#include <cmath>

#include <algorithm>
#include <cstdio>

#include "frame/Archive.h"
#include "frame/CallTrace.h"
#include "frame/Utf8.h"
#include "geometry/VectorSink.h"

// Inside the destructor this call resolves to LxObj's own ResetClips, which clears the clip
// outlines.
LxObj::~LxObj() { ResetClips(); }

void LxObj::ApplyStyle(const LxObj& src) {
  ForEachBaseStyle([&](const char*, auto member) { this->*member = src.*member; });
  Invalidate();
}

void LxObj::CopyTo(LxObj& dst) const {
  dst.type = type;
  dst.blend = blend;
  dst.transform = transform;
  dst.vrect = vrect;
  dst.objname = objname;
  dst.selected = selected;
  dst.hidden = hidden;
  dst.locked = locked;
  ForEachBaseStyle([&](const char*, auto member) { dst.*member = this->*member; });
  // Only the listed fields and style records are copied; gimg, clips, rect and cacherect stay as
  // dst had them, and valid is cleared so dst draws again.
  dst.valid = 0;
}

bool LxObj::IsEqual(const LxObj& o) const {
  bool equal = type == o.type && blend == o.blend && transform == o.transform && objname == o.objname &&
               selected == o.selected && hidden == o.hidden && locked == o.locked;
  // vrect, rect and valid are not compared, so two objects differing only in cached state count as
  // equal.
  ForEachBaseStyle([&](const char*, auto member) { equal = equal && (this->*member).IsEqual(o.*member); });
  return equal;
}

bool LxObj::IsBaseStyle(const std::string& group) {
  bool is = false;
  ForEachBaseStyle([&](const char* name, auto) { is = is || group == name; });
  return is;
}

void LxObj::CollectColors(ColorRefs& list, bool selectedOnly) {
  if (selectedOnly && !selected) return;
  list.push_back(&glitter.color);
}

bool LxObj::GetParam(const std::string&, ParamValue&) { return false; }

void LxObj::SetParam(const std::string&, ParamValue) {}

IRect LxObj::GetSelRect() {
  if (!selected) return IRect{};
  return Union(vrect, reflect.rect);
}

int LxObj::Update(const Matrix4&, const Matrix4&, const Matrix4&) { return 0; }

int LxObj::Render(SImage&, IPoint) { return 0; }

void LxObj::TransformSel(const Matrix4&, const Matrix4& mo) {
  if (selected) transform = transform * mo;
}

namespace {
constexpr int32_t kHiddenBit = 1, kLockedBit = 2;
}

bool LxObj::Load(ArchiveIn& ar) {
  const int32_t version = ar.ReadInt();
  // A version-1 record ends after the style records; version 2 adds the flags word.
  if (version > kFlagsVersion) return false;
  objname = ar.ReadString();
  blend = static_cast<Blend>(ar.ReadInt());
  transform = ar.ReadMatrix();
  bool ok = true;
  ForEachBaseStyle([&](const char*, auto member) { ok = ok && (this->*member).Read(ar); });
  // Cleared first so that a version-1 record, or one whose styles failed to read, leaves both
  // flags false.
  hidden = locked = false;
  if (ok && version >= kFlagsVersion) {
    const int32_t flags = ar.ReadInt();
    // Any bit other than hidden or locked refuses the whole record.
    if (flags & ~(kHiddenBit | kLockedBit)) return false;
    hidden = (flags & kHiddenBit) != 0;
    locked = (flags & kLockedBit) != 0;
  }
  return ok;
}

void LxObj::Store(ArchiveOut& ar) {
  // For example, a hidden and unlocked object writes version 2 and then the flags word 1; a plain
  // object writes version 1 and no flags.
  const bool flags = hidden || locked;
  ar.WriteInt(flags ? kFlagsVersion : kBaseVersion);
  ar.WriteString(objname);
  ar.WriteInt(static_cast<int32_t>(blend));
  ar.WriteMatrix(transform);
  ForEachBaseStyle([&](const char*, auto member) { (this->*member).Write(ar); });
  if (flags) ar.WriteInt((hidden ? kHiddenBit : 0) | (locked ? kLockedBit : 0));
}

void LxObj::Describe(std::string& text, bool full) const {
  if (!full) return;
  char buf[64];
  std::snprintf(buf, sizeof buf, "tp:%d,op:%.2f,", type, static_cast<double>(opacity));
  text += buf;
}

int LxObj::Export(VectorSink*) { return 0; }

void LxObj::AddClip(std::unique_ptr<LxOutline> clp) {
  // A null outline is reported and dropped.
  if (!CHECKED_T("clp!=NULL", clp != nullptr)) return;
  clips.push_back(std::move(clp));
}

IRect LxObj::Union(const IRect& a, const IRect& b) { return IRect::Union(a, b); }

IRect LxObj::GetRect(bool withReflection) const {
  IRect r = vrect;
  if (withReflection && reflect.enable && !reflect.rect.IsEmpty()) r = Union(r, reflect.rect);
  return r;
}

namespace {
void Accumulate(IRect& r, const IRect& mine, Blend blend) {
  if (blend == Blend::kOverlay || blend == Blend::kAddition) r = LxObj::Union(r, mine);
  else if (blend == Blend::kClipping) r = IRect::Intersect(r, mine);
}
}  // namespace

void LxObj::AddBounds(IRect& r) const { Accumulate(r, GetRect(true), blend); }

void LxObj::AddRectBounds(IRect& r) const { Accumulate(r, rect, blend); }

void LxObj::bClip(VectorSink* svg) {
  for (auto& c : clips) {
    // Each outline opens one clip, so the clips nest in list order; eClip must run later with the
    // same list to close exactly as many.
    CHECKED_RC_T("(*it)->Export(cr,svg)", c->Export(svg));
    CHECKED_T("svg->bclip()", (svg->bclip(), true));
  }
}

void LxObj::eClip(VectorSink* svg) {
  for (size_t i = 0; i < clips.size(); i++) CHECKED_T("svg->eclip()", (svg->eclip(), true));
}

const char* LxObj::KindWord(int kind) {
  switch (kind) {
    case kKindGroup: return "Group";
    case kKindText: return "Text";
    case kKindShape: return "Shape";
    case kKindBitmap: return "Bitmap";
    default: return "";
  }
}

std::string LxObj::DisplayName() const {
  std::string name = objname.empty() ? UnnamedText() : objname;
  std::string r = std::string(KindWord(type)) + " " + name;
  // Counted in characters: the text is UTF-8.
  if (Utf8::Count(r) > 20) r = r.substr(0, Utf8::ByteOffset(r, 17)) + "...";
  return r;
}

std::vector<std::string> LxObj::SplitKey(const std::string& key) {
  std::vector<std::string> parts;
  size_t start = 0;
  // At most nine dots split the key: "a.b.c" gives a, b, c, and once nine parts exist the rest,
  // dots included, becomes the tenth. An empty key gives one empty part.
  while (parts.size() < 10) {
    size_t dot = key.find('.', start);
    if (dot == std::string::npos || parts.size() == 9) {
      parts.push_back(key.substr(start));
      break;
    }
    parts.push_back(key.substr(start, dot - start));
    start = dot + 1;
  }
  return parts;
}

bool LxObj::BeginCache(SImage& img, IPoint zpos, bool drawable, IRect& A) {
  // Image pixel (0,0) lies at device -zpos: with zpos (-100,-50) and a 200 by 100 image, A is
  // {100,50,300,150}.
  A = IRect{-zpos.x, -zpos.y, img.w - zpos.x, img.h - zpos.y};
  reflect.Clip(A);  // the rows that the visible part of the reflection mirrors
  A = IRect::Intersect(A, vrect);
  if (A.IsEmpty() || !drawable) {
    // A clipping mask that shows nothing leaves nothing below it.
    if (A.IsEmpty() && drawable && blend == Blend::kClipping && img.buf) img.Fill(0);
    // Nothing is drawn, so the object counts as valid; the empty cacherect makes the next
    // non-empty area differ and redraw.
    valid = 1;
    cacherect = IRect{};
    return false;
  }
  // Only a change of area makes the cache stale here; other changes reach it by clearing valid.
  if (!(A == cacherect)) {
    valid = 0;
    cacherect = A;
  }
  return true;
}

void LxObj::EndCache(SImage& img, IPoint zpos, const IRect& A) {
  // The reflection goes first, so the object lies above its own reflection.
  CHECKED_T("reflect.Overlay(img,zpos,blend)", reflect.Overlay(img, zpos, blend));
  CHECKED_T("img.Overlay(gimg,grect.TopLeft()+zpos,blend)",
            img.Overlay(gimg, IPoint{A.left + zpos.x, A.top + zpos.y}, blend));
}

bool LxObj::Settle(const BitmapMan&) {
  // The largest scale or offset a design can use: as large as the largest canvas, and
  // small enough that device coordinates stay within what the rasteriser takes
  // (2^24 units of 1/64 pixel around the area drawn).
  constexpr float kLimit = 1e5f;
  // A non-finite entry or one beyond the limit refuses the object rather than clamping it.
  for (auto& row : transform.m)
    for (float v : row)
      if (!std::isfinite(v) || std::fabs(v) > kLimit) return false;
  // Transforms are affine: points never divide by a fourth coordinate.
  transform.m[0][3] = transform.m[1][3] = transform.m[2][3] = 0;
  transform.m[3][3] = 1;
  const int32_t code = static_cast<int32_t>(blend);
  // Codes outside the five modes fall back to overlay.
  if (code < 0 || code > 4) blend = Blend::kOverlay;
  return reflect.Settle() && glitter.Settle();
}
