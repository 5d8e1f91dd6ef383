/*
 * Lays out a text string as one filled outline and hands it to the shape machinery, so a text
 * draws, exports and styles like any other shape. LayOut loads each character's glyph in the
 * face's own units, kerns and spaces it, swaps in cached glyph borders where a glyph's contours
 * overlap, and returns the outline with a frame matrix into the unit box and a caret segment.
 * Update, DrawnOutline and ToShape each call LayOut afresh. Every edit (keys, parameters, loading,
 * fitting) calls Invalidate, so the next Update redoes the layout. The glyph-border cache is
 * global and shared by every text.
 */
#include "scene/LxText.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "fonts/FtLib.h"
#include "fonts/GposKern.h"
#include "frame/Archive.h"
#include "frame/CallTrace.h"
#include "frame/StBase.h"
#include "frame/Utf8.h"
#include "geometry/FilledOutline.h"
#include "scene/LegacyRecord.h"

using style_param::Address;
using style_param::At;
using style_param::Round;

namespace {

// The glyphs laid out so far by font, face and glyph index: the border of the glyph's
// filled area (in the face's units, normal orientation) when its contours overlap, no
// points when the glyph is its own border. Kept as plain arrays, which outlive the
// FreeType handle that outlines are allocated with.
struct GlyphBorder {
  std::vector<FT_Vector> points;
  std::vector<char> tags;
  std::vector<short> contours;
  int flags = 0;
};
using GlyphKey = std::tuple<std::string, const void*, FT_UInt>;
// Keyed by the face pointer as well as the font name, so a reloaded face gets entries of its own.
std::map<GlyphKey, GlyphBorder> glyph_borders;
// When this count is reached, the next miss clears the whole cache rather than evicting a single
// entry.
constexpr size_t kMaxGlyphBorders = 8192;

// Replaces the glyph's outline (as loaded, normal orientation) by its border when its
// contours overlap.
void UseGlyphBorder(const std::string& font, FT_Face face, FT_UInt glyph, LxOutline& piece) {
  const GlyphKey key{font, face, glyph};
  auto it = glyph_borders.find(key);
  if (it == glyph_borders.end()) {
    if (glyph_borders.size() >= kMaxGlyphBorders) glyph_borders.clear();
    GlyphBorder entry;
    LxOutline border;
    FilledOutline filled;
    // Cleaning works on a copy, so piece stays intact if either step fails. A failed entry is
    // still stored, so that glyph is never retried.
    if (piece.Copy(border) == 0 && filled.Clean(border)) {
      entry.points.assign(border.points, border.points + border.n_points);
      entry.tags.assign(border.tags, border.tags + border.n_points);
      entry.contours.assign(border.contours, border.contours + border.n_contours);
      entry.flags = border.flags;
    }
    it = glyph_borders.emplace(key, std::move(entry)).first;
  }
  const GlyphBorder& b = it->second;
  // An empty entry means the glyph keeps its outline as loaded.
  if (b.points.empty()) return;
  LxOutline copy;
  // A fresh outline is built from the cached arrays. If allocation fails, piece keeps its loaded
  // outline.
  if (FT_Outline_New(FtHandle::library, static_cast<FT_UInt>(b.points.size()), static_cast<FT_Int>(b.contours.size()),
                     &copy) != 0)
    return;
  std::copy(b.points.begin(), b.points.end(), copy.points);
  std::copy(b.tags.begin(), b.tags.end(), copy.tags);
  std::copy(b.contours.begin(), b.contours.end(), copy.contours);
  copy.flags = b.flags;
  piece = std::move(copy);
}

// Closed intervals: boxes that only touch at an edge count as meeting.
bool BoxesMeet(const FT_BBox& a, const FT_BBox& b) {
  return a.xMin <= b.xMax && b.xMin <= a.xMax && a.yMin <= b.yMax && b.yMin <= a.yMax;
}

}  // namespace

const char* const LxText::kDefaultFonts[17] = {
    "Roboto Regular",          "Roboto Bold",          "Roboto Condensed Regular",      "Roboto Mono Regular",
    "Open Sans Regular",       "Open Sans Bold",       "Lato Regular",                  "Lato Bold",
    "Montserrat Regular",      "Montserrat Bold",      "Source Sans Pro Regular",       "Source Sans Pro Black Regular",
    "Raleway Regular",         "Raleway Black Regular", "Poppins Regular",              "Poppins Black Regular",
    "Blue Highway Regular"};

LxText::LxText() {
  type = kKindText;
  // Picks one of the 17 defaults at random. For example, rand() of 10000 gives 170000 / 32767 = 5,
  // "Open Sans Bold". The clamp below catches results of 17 or more.
  int index = static_cast<int>(static_cast<long long>(std::rand()) * 17 / 32767);
  if (index > 16) index = 16;
  font = kDefaultFonts[index];
  transform = Matrix4::Scaling(50, 50);
}

int LxText::Length() const { return Utf8::Count(text); }

// The shape part is copied first. The text fields follow only when the destination is a text.
// caret and align are not copied.
void LxText::CopyTo(LxObj& dst) const {
  LxShape::CopyTo(dst);
  if (dst.type != kKindText) return;
  auto& d = static_cast<LxText&>(dst);
  d.text = text;
  d.font = font;
  d.spacing = spacing;
  d.italic = italic;
  d.warp = warp;
  d.warpsize = warpsize;
  d.warporg = warporg;
}

// caret and align take no part in equality.
bool LxText::IsEqual(const LxObj& other) const {
  if (other.type != kKindText || !LxShape::IsEqual(other)) return false;
  const auto& o = static_cast<const LxText&>(other);
  return text == o.text && font == o.font && spacing == o.spacing && italic == o.italic && warp == o.warp &&
         warpsize == o.warpsize && warporg == o.warporg;
}

// Handles keys of the form "text.<field>" and passes every other key to the shape. These fields
// are readable only while selected. Fractions are given in rounded percent, for example spacing
// 0.25 reads as 25, and "bold" reads the shape's embolden.
bool LxText::GetParam(const std::string& key, ParamValue& value) {
  const auto parts = SplitKey(key);
  if (parts.size() != 2 || parts[0] != "text") return LxShape::GetParam(key, value);
  if (!selected) return false;
  const std::string& f = parts[1];
  if (f == "text") value = Address(text);
  else if (f == "font") value = Address(font);
  else if (f == "bold") value = Round(embolden * 100.0);
  else if (f == "italic") value = Round(italic * 100.0);
  else if (f == "spacing") value = Round(spacing * 100.0);
  else if (f == "warp0") value = warp;
  else if (f == "warp1") value = Round(warpsize * 100.0);
  else if (f == "warp2") value = Round(warporg * 100.0);
  else return false;
  return true;
}

// The inverse of GetParam: percent values are divided by 100. An unknown field still invalidates,
// but an unselected text is left untouched.
void LxText::SetParam(const std::string& key, ParamValue value) {
  const auto parts = SplitKey(key);
  if (parts.size() != 2 || parts[0] != "text") {
    LxShape::SetParam(key, value);
    return;
  }
  if (!selected) return;
  const std::string& f = parts[1];
  if (f == "text") text = At<std::string>(value);
  else if (f == "font") font = At<std::string>(value);
  else if (f == "bold") embolden = static_cast<float>(value / 100.0);
  else if (f == "italic") italic = static_cast<float>(value / 100.0);
  else if (f == "spacing") spacing = static_cast<float>(value / 100.0);
  else if (f == "warp0") warp = static_cast<int32_t>(value);
  else if (f == "warp1") warpsize = static_cast<float>(value / 100.0);
  else if (f == "warp2") warporg = static_cast<float>(value / 100.0);
  Invalidate();
}

// Works in the face's unscaled units, which the frame treats as 26.6 values. Returns false for
// empty text, a missing face, a face of zero height, or no drawable glyph.
bool LxText::LayOut(Layout& out) const {
  out.outline.Free();
  if (text.empty()) return false;
  const std::vector<uint32_t> chars = Utf8::Decode(text);
  FT_Face face = FtLib::GetFace(font);
  if (!face) return false;
  // The face's box height is the line's unit. Spacing is a multiple of it, and the frame scales it
  // to 1.
  const FT_Pos Hf = face->bbox.yMax - face->bbox.yMin;
  if (Hf <= 0) return false;
  // Kerning from the face's kern table; a face without one kerns through its glyph
  // positioning table instead.
  const bool kerning = FT_HAS_KERNING(face);
  std::optional<GposKern> gpos;
  // The glyph positioning table is consulted only when the face lacks a kern table and kern_gpos_
  // is set.
  if (!kerning && kern_gpos_) gpos.emplace(face);
  FT_Set_Transform(face, nullptr, nullptr);
  LxOutline& ol = out.outline;
  FT_Pos pen = 0;
  FT_UInt previous = 0;
  uint32_t previous_char = 0;
  float caretX = 0;
  // The glyphs' boxes: where two meet, the letters may overlap (joined script, tight
  // kerning or spacing) and the whole line is checked.
  std::vector<FT_BBox> boxes;
  bool meeting = false;
  const int n = static_cast<int>(chars.size());
  for (int i = 0; i < n; i++) {
    const FT_UInt glyph = FT_Get_Char_Index(face, chars[i]);
    // A glyph that fails to load adds no advance and leaves previous unchanged, so the next glyph
    // kerns against the one before it.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) != 0) continue;
    if (kerning && i >= 1) {
      FT_Vector delta{0, 0};
      CHECKED_RC_T("FT_Get_Kerning(face,previ,ci,FT_KERNING_UNSCALED,&delta)",
                   FT_Get_Kerning(face, previous, glyph, FT_KERNING_UNSCALED, &delta));
      pen += delta.x;
    } else if (gpos && gpos->HasTable() && i >= 1) {
      pen += gpos->Between(previous_char, previous, chars[i], glyph);
    }
    // The caret sits halfway into the spacing gap before glyph i. For example, Hf 2000, spacing
    // 0.1 and pen 5000 give 4900. Caret 0 stays at 0.
    if (i == caret && i > 0) caretX = static_cast<float>(pen) - Hf * spacing * 0.5f;
    const FT_Outline& g = face->glyph->outline;
    // An oversized glyph, or a failed allocation or merge below, ends the line; later characters
    // are dropped.
    if (g.n_points > LxOutline::kStrokeLimit || g.n_contours > LxOutline::kStrokeLimit) break;
    if (g.n_points > 0 && g.n_contours > 0) {
      LxOutline piece;
      if (FT_Outline_New(FtHandle::library, g.n_points, g.n_contours, &piece) != 0) break;
      FT_Outline_Copy(&g, &piece);
      piece.FixOrientation();
      UseGlyphBorder(font, face, glyph, piece);
      FT_Outline_Translate(&piece, pen, 0);
      const FT_BBox box = piece.GetCBox();
      // Each new box is tested against all earlier ones. Any meeting pair marks the whole line for
      // cleaning.
      meeting = meeting || std::any_of(boxes.begin(), boxes.end(), [&](const FT_BBox& b) { return BoxesMeet(b, box); });
      boxes.push_back(box);
      if (ol.IsEmpty()) ol = std::move(piece);
      else if (ol.Merge(piece) != 0) break;
    }
    // Example: Hf 2000 with spacing 0.05 adds 100 units after the glyph's advance.
    pen += static_cast<FT_Pos>(std::trunc(Hf * spacing)) + face->glyph->advance.x;
    previous = glyph;
    previous_char = chars[i];
  }
  if (caret >= n) caretX = static_cast<float>(pen) - Hf * spacing * 0.5f;
  // The caret spans the face's full height and is passed to Warp so that it bends with the
  // letters.
  FT_Vector A{static_cast<FT_Pos>(std::trunc(caretX)), face->bbox.yMin};
  FT_Vector B{static_cast<FT_Pos>(std::trunc(caretX)), face->bbox.yMax};
  if (ol.IsEmpty()) return false;
  // Strokes and paths follow the border of the letters' filled area.
  if (meeting) line_border_.Clean(ol);
  if (italic != 0) ol.Shear(italic * 0.5f);
  if (warp > 0) ol.Warp(warp, warpsize, warporg, static_cast<float>(Hf), &A, &B);

  // Centres the outline box horizontally at 0. For example, width 12800 gives t = 100 and X = -100
  // - xMin/64. LXT_LEFT starts the line at 0. LXT_RIGHT, tested last and so winning if both are
  // set, puts the last advance, less its trailing gap, at 0.
  const FT_BBox cb = ol.GetCBox();
  const float t = (cb.xMax - cb.xMin) / 128.0f;
  float X = -cb.xMin / 64.0f - t;
  if (align & LXT_LEFT) X = 0;
  if (align & LXT_RIGHT) X = (std::trunc(Hf * spacing) - pen) / 64.0f;
  float u, Y;
  // Outline centring depends on the letters present. Face-box centring keeps the baseline fixed
  // whatever the letters.
  if (align & LXT_VCENTER_OUTLINE) {
    u = (cb.yMax - cb.yMin) / 128.0f;
    Y = -cb.yMin / 64.0f - u;
  } else {
    u = (face->bbox.yMax - face->bbox.yMin) / 128.0f;
    Y = -face->bbox.yMin / 64.0f - u;
  }
  // turn flips y and z from the font's upward y. k maps the face height to 1: with Hf 2048, the
  // height of 32 in 26.6 scales by 64/2048 to 1, and halfh becomes 0.5.
  Matrix4 turn;
  turn.m[1][1] = -1;
  turn.m[2][2] = -1;
  const float k = 64.0f / Hf;
  out.frame = Matrix4::Translation(X, Y) * turn * Matrix4::Scaling(k, k);
  out.halfw = t * k;
  out.halfh = u * k;
  out.caretA = Vec3f{A.x / 64.0f, A.y / 64.0f, 0};
  out.caretB = Vec3f{B.x / 64.0f, B.y / 64.0f, 0};
  return true;
}

// Nothing is done while valid. A failed layout marks the text empty with zero rectangles. A
// selected text uses mo and the style matrix ms, otherwise m0 for both. The caret endpoints go
// through the same full matrix as the outline.
int LxText::Update(const Matrix4& m0, const Matrix4& ms, const Matrix4& mo) {
  if (valid) return 0;
  ol.Free();
  empty = 0;
  Layout L;
  if (!LayOut(L)) {
    empty = 1;
    rect = vrect = pbox = IRect{};
    return 0;
  }
  ol = std::move(L.outline);
  const Matrix4 G = transform * (selected ? mo : m0);
  const Matrix4 full = L.frame * G;
  halfw = L.halfw;
  halfh = L.halfh;
  caretA = full.Apply(L.caretA);
  caretB = full.Apply(L.caretB);
  return UpdateDevice(full, G, selected ? ms : m0);
}

// Lays out afresh without touching the cached ol, so it can be const.
void LxText::DrawnOutline(const Matrix4& m, LxOutline& out) const {
  Layout L;
  out.Free();
  if (!LayOut(L)) return;
  out = std::move(L.outline);
  PlaceOutline(out, L.frame * transform * m, transform * m);
}

// Returns null when layout fails.
std::unique_ptr<LxShape> LxText::ToShape() const {
  Layout L;
  if (!LayOut(L)) return nullptr;
  return RestyledShape(std::move(L.outline), L.frame * transform);
}

// The caret is clamped first because the text may have changed since it was set. Returns 1 for
// input it ignores. Caret moves also invalidate, because the caret's position is laid out with the
// text.
int LxText::KeyInput(int code, bool isChar) {
  const int len = Length();
  caret = std::clamp(caret, 0, len);
  if (isChar) {
    // Rejects non-positive code points, those beyond 0x10FFFF and surrogates.
    if (code <= 0 || code >= 0x110000 || (code >= 0xD800 && code < 0xE000)) return 1;
    text.insert(Utf8::ByteOffset(text, caret), Utf8::Encode(static_cast<uint32_t>(code)));
    caret = std::min(caret + 1, Length());
  } else {
    auto erase = [this](int at) {
      const size_t b = Utf8::ByteOffset(text, at), e = Utf8::ByteOffset(text, at + 1);
      text.erase(b, e - b);
    };
    switch (code) {
      // 8 erases before the caret, 46 erases at it, 35 and 36 jump to the end and start, and 37
      // and 39 step one character.
      case 8:
        if (caret > 0) erase(--caret);
        break;
      case 46:
        if (caret < len) erase(caret);
        break;
      case 35: caret = len; break;
      case 36: caret = 0; break;
      case 37: caret = std::max(0, caret - 1); break;
      case 39: caret = std::min(len, caret + 1); break;
      default: return 1;
    }
  }
  Invalidate();
  return 0;
}

void LxText::CaretToEnd() {
  caret = Length();
  Invalidate();
}

// Reads fields in Store's order and rejects newer text versions. align is not archived and is set
// to outline centring; caret is not archived either.
bool LxText::Load(ArchiveIn& ar) {
  if (!LxShape::Load(ar)) return false;
  if (ar.ReadUInt() > static_cast<uint32_t>(kTextVersion)) return false;
  text = ar.ReadString();
  font = ar.ReadString();
  spacing = ar.ReadFloat();
  italic = ar.ReadFloat();
  warpsize = ar.ReadFloat();
  warporg = ar.ReadFloat();
  warp = ar.ReadInt();
  align = LXT_VCENTER_OUTLINE;
  Invalidate();
  return true;
}

void LxText::Store(ArchiveOut& ar) {
  LxShape::Store(ar);
  ar.WriteUInt(kTextVersion);
  ar.WriteString(text);
  ar.WriteString(font);
  ar.WriteFloat(spacing);
  ar.WriteFloat(italic);
  ar.WriteFloat(warpsize);
  ar.WriteFloat(warporg);
  ar.WriteInt(warp);
}

void LxText::SetColor(const HslColor& colour, float op) {
  // Sets a plain fill colour and opacity with fill mode 0.
  grad.fill = 0;
  grad.color = colour;
  grad.opacity = op;
  Invalidate();
}

void LxText::SetShadow(float op) {
  outshad.enable = 1;
  // Copies the current fill colour, so it matches only when SetColor has been called first.
  outshad.color = grad.color;
  outshad.opacity = op;
  outshad.size = 1;
  outshad.distance = 1;
  outshad.angle = static_cast<float>(M_PI / 6);
  Invalidate();
}

bool LxText::Settle(const BitmapMan& pictures) {
  if (!LxShape::Settle(pictures)) return false;
  // Non-finite values fail the settle. The rest are clamped to ±10, and warp to 0..6.
  if (!std::isfinite(spacing) || !std::isfinite(italic) || !std::isfinite(warpsize) || !std::isfinite(warporg))
    return false;
  spacing = std::clamp(spacing, -10.0f, 10.0f);
  italic = std::clamp(italic, -10.0f, 10.0f);
  warpsize = std::clamp(warpsize, -10.0f, 10.0f);
  warporg = std::clamp(warporg, -10.0f, 10.0f);
  warp = std::clamp(warp, 0, 6);
  return true;
}

IPoint LxText::GetExtent() {
  const Matrix4 id;
  // Invalidation forces a re-layout, since Update returns early while valid. This leaves the text
  // updated for identity matrices.
  Invalidate();
  Update(id, id, id);
  return IPoint{rect.Width(), rect.Height()};
}

void LxText::FitInto(IPoint size) {
  const IPoint e = GetExtent();
  if (e.x <= 0 || e.y <= 0) return;
  // Uniform scale by the tighter ratio. For example, extent 200x50 into 100x100 gives min(0.5, 2)
  // = 0.5.
  const float s = std::min(float(size.x) / e.x, float(size.y) / e.y);
  transform = transform * Matrix4::Scaling(s, s);
  Invalidate();
}

// Factor 0 uses the interface scale, and a positive factor is capped by it. A negative factor
// keeps 1. Example: size 8 with a scale of 1.5 gives 36.
UiText::UiText(const std::string& label, float size, float factor) {
  text = label;
  font = "Blue Highway Regular";
  kern_gpos_ = false;
  float k = 1;
  if (factor == 0) k = StBase::ui_scale;
  else if (factor > 0) k = std::min(factor, StBase::ui_scale);
  transform = Matrix4::Scaling((size + 16) * k, (size + 16) * k);
  SetColor(HslColor{0, 0, 0}, 1);
}

int UiText::Draw(SImage& img, const IRect& r, int alignment) {
  align = alignment;
  // Anchors x at the right or left edge, or the middle, by alignment. y is always the vertical
  // middle.
  const int x = (alignment & LXT_RIGHT) ? r.right : (alignment & LXT_LEFT) ? r.left : (r.left + r.right) / 2;
  const int y = (r.top + r.bottom) / 2;
  Invalidate();
  const Matrix4 id;
  Update(id, id, id);
  return Render(img, IPoint{x, y});
}

void LxText::ImportLegacy(const LegacyRecord& r) {
  LxShape::ImportLegacy(r);
  text = r.text;
  font = r.font;
  // Drops a trailing "(win)" of any case plus the character before it, so "Arial (Win)" becomes
  // "Arial".
  if (font.size() >= 6) {
    std::string tail = font.substr(font.size() - 5);
    for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (tail == "(win)") font.resize(font.size() - 6);
  }
  // Spacing becomes a fraction of the size; a zero size gives 0.
  spacing = r.size != 0 ? r.spacing / r.size : 0.0f;
  transform = Matrix4::Scaling(r.size * r.wfactor, r.size) * Matrix4::Translation(r.x, r.y);
  caret = Length();
  Invalidate();
}
