/*
 * Draws SVG text as glyph outlines. Position moves the text position, and Add sets each character
 * through a FreeType face chosen by FaceFor. FaceFor caches faces in faces_ by family, weight and
 * style, and the destructor frees them. Each glyph's outline is decomposed into an SvgPath at the
 * text position, and x_ then advances. Finish moves the drawn objects by the line's width from
 * start_x_ to x_ for a middle or end anchor.
 */
#include "output/SvgText.h"

#include FT_OUTLINE_H

#include <cmath>

#include "fonts/SystemFonts.h"
#include "frame/Utf8.h"
#include "raster/FtHandle.h"
#include "scene/LxGroup.h"

SvgText::SvgText(const Font& font, const SvgPath::Affine& ctm, double scale) : first_(font), ctm_(ctm), scale_(scale) {}

// Lookups that failed are cached as nullptr and skipped here.
SvgText::~SvgText() {
  for (auto& [key, face] : faces_)
    if (face) FT_Done_Face(face);
}

// start_x_ is fixed only by the first call, after dx is applied: Position(&10, nullptr, 2, 0) sets
// both x_ and start_x_ to 12.
void SvgText::Position(const double* x, const double* y, double dx, double dy) {
  if (x) {
    x_ = *x;
    if (!started_) start_x_ = *x;
  }
  if (y) y_ = *y;
  x_ += dx;
  y_ += dy;
  if (!started_) start_x_ = x_;
  started_ = true;
}

// "'Open Sans', serif" becomes "Open Sans"; any weight from 600 up becomes 700, and lower ones
// become 400.
FT_Face SvgText::FaceFor(const Font& font) {
  // The first family of the list, without quotes.
  std::string family = font.family;
  const size_t comma = family.find(',');
  if (comma != std::string::npos) family = family.substr(0, comma);
  while (!family.empty() && (family.front() == ' ' || family.front() == '"' || family.front() == '\''))
    family.erase(family.begin());
  while (!family.empty() && (family.back() == ' ' || family.back() == '"' || family.back() == '\'')) family.pop_back();
  if (family.empty()) family = "sans-serif";
  const int weight = font.weight >= 600 ? 700 : 400;
  const std::string key = family + "/" + std::to_string(weight) + (font.italic ? "/i" : "");
  if (const auto it = faces_.find(key); it != faces_.end()) return it->second;
  FT_Face face = nullptr;
  SystemFontRequest req;
  req.face = family;
  req.weight = weight;
  req.italic = font.italic;
  std::string file;
  int index = 0;
  // A match or load that fails leaves face null, and the null is cached too, so the lookup is not
  // tried again.
  if (SystemFonts::Match(req, file, index) && FT_New_Face(FtHandle::library, file.c_str(), index, &face) != 0)
    face = nullptr;
  // Faces without outlines are refused, because Add reads outlines in font units.
  if (face && !(face->face_flags & FT_FACE_FLAG_SCALABLE)) {
    FT_Done_Face(face);
    face = nullptr;
  }
  faces_[key] = face;
  return face;
}

namespace {

// Maps font units to user space at the pen position, flipping y because font y grows upward. With
// k = 16/2048 and the pen at (10, 50), the point (1024, 700) maps to (18, 44.53125).
struct Decompose {
  SvgPath* path;
  double x, y, k;
  bool open = false;
  void Map(const FT_Vector* v, double& ox, double& oy) const {
    ox = x + static_cast<double>(v->x) * k;
    oy = y - static_cast<double>(v->y) * k;
  }
};

int MoveTo(const FT_Vector* to, void* user) {
  auto* d = static_cast<Decompose*>(user);
  double x, y;
  d->Map(to, x, y);
  // Closes the previous contour before starting a new one.
  d->path->ClosePath();
  d->path->MoveTo(x, y);
  return 0;
}

int LineTo(const FT_Vector* to, void* user) {
  auto* d = static_cast<Decompose*>(user);
  double x, y;
  d->Map(to, x, y);
  d->path->LineTo(x, y);
  return 0;
}

int ConicTo(const FT_Vector* c, const FT_Vector* to, void* user) {
  auto* d = static_cast<Decompose*>(user);
  double cx, cy, x, y;
  d->Map(c, cx, cy);
  d->Map(to, x, y);
  d->path->QuadTo(cx, cy, x, y);
  return 0;
}

int CubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
  auto* d = static_cast<Decompose*>(user);
  double ax, ay, bx, by, x, y;
  d->Map(c1, ax, ay);
  d->Map(c2, bx, by);
  d->Map(to, x, y);
  d->path->CubicTo(ax, ay, bx, by, x, y);
  return 0;
}

}  // namespace

bool SvgText::Add(const std::string& utf8, const Font& font, SvgPath& glyphs) {
  FT_Face face = FaceFor(font);
  if (!face) return false;
  // Glyphs are loaded without scaling, so this factor turns font units, both outline points and
  // advances, into user space.
  const double k = font.size / face->units_per_EM;
  static const FT_Outline_Funcs kFuncs = {MoveTo, LineTo, ConicTo, CubicTo, 0, 0};
  for (uint32_t cp : Utf8::Decode(utf8)) {
    if (cp == '\n' || cp == '\r' || cp == '\t') cp = ' ';
    if (cp == ' ') {
      // space_before_ is kept between calls, so white space collapses across runs of the same text
      // as well.
      if (space_before_) continue;  // white space collapses to one space
      space_before_ = true;
    } else {
      space_before_ = false;
    }
    // The count covers every character of this object; past the limit nothing more is drawn and
    // the position stops advancing.
    if (++glyphs_ > kMaxGlyphs) return true;
    const FT_UInt gi = FT_Get_Char_Index(face, cp);
    // A glyph that fails to load is skipped without advancing the position.
    if (FT_Load_Glyph(face, gi, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) continue;
    if (face->glyph->format == FT_GLYPH_FORMAT_OUTLINE && face->glyph->outline.n_points > 0) {
      Decompose d{&glyphs, x_, y_, k};
      (void)FT_Outline_Decompose(&face->glyph->outline, &kFuncs, &d);
      glyphs.ClosePath();
    }
    x_ += static_cast<double>(face->glyph->advance.x) * k;
  }
  return true;
}

// The anchor of the first font applies to the whole line: with a width of 100, anchor 2 and ctm a
// = 2, b = 0, every object moves by dx = -200.
void SvgText::Finish(LxGroup& group) const {
  if (first_.anchor == 0) return;
  const double width = x_ - start_x_;
  const double shift = first_.anchor == 1 ? -width / 2 : -width;
  // The shift along the text's baseline, in document pixels.
  const float dx = static_cast<float>(ctm_.a * shift), dy = static_cast<float>(ctm_.b * shift);
  for (auto& o : group.objs) o->Transform(Matrix4::Translation(dx, dy));
  (void)scale_;
}
