// The text of an SVG document drawn as outlines: each run of characters is set in the
// installed face that fontconfig finds for its family, weight and style (a substitute
// when the family is not installed), glyph after glyph along the baseline from the
// current text position, and the whole line moved for text-anchor at the end.
// Kerning, letter spacing, vertical text and bidirectional text are not read.
#pragma once

#include <map>
#include <string>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "geometry/SvgPath.h"

class LxGroup;

class SvgText {
 public:
  struct Font {
    std::string family;
    double size = 16;
    int weight = 400;
    bool italic = false;
    int anchor = 0;  // 0 start, 1 middle, 2 end
  };
  // Glyphs beyond this many in one text element are not drawn.
  static constexpr size_t kMaxGlyphs = 20000;

  SvgText(const Font& font, const SvgPath::Affine& ctm, double scale);
  ~SvgText();
  SvgText(const SvgText&) = delete;
  SvgText& operator=(const SvgText&) = delete;

  // Moves the text position: to x, y where given, then by dx, dy.
  void Position(const double* x, const double* y, double dx, double dy);
  // The outlines of the characters of utf8 (white space collapsed as SVG does) into
  // glyphs, in user space; the text position advances. false when no face serves font.
  bool Add(const std::string& utf8, const Font& font, SvgPath& glyphs);
  // Moves what group holds for the text-anchor of the text (the whole line).
  void Finish(LxGroup& group) const;

 private:
  FT_Face FaceFor(const Font& font);

  Font first_;
  SvgPath::Affine ctm_;
  double scale_;
  double x_ = 0, y_ = 0;
  double start_x_ = 0;
  bool started_ = false;
  bool space_before_ = true;  // leading white space of the text is dropped
  size_t glyphs_ = 0;
  std::map<std::string, FT_Face> faces_;
};
