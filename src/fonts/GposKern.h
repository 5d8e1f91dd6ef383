// Pair kerning from a face's glyph positioning table (GPOS), read through HarfBuzz.
//
// FreeType's FT_Get_Kerning reads only the older "kern" table, and many faces carry
// their kerning only in GPOS. For such a face, text layout asks this class for the
// adjustment between two consecutive glyphs: the pair is positioned with only the
// kerning feature at work (no ligatures or other substitutions), and the answer is the
// change to the first glyph's advance, in unscaled font units, as FT_Get_Kerning gives
// it with FT_KERNING_UNSCALED.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>

struct hb_face_t;
struct hb_font_t;
struct hb_buffer_t;

class GposKern {
 public:
  // The face must outlive this object.
  explicit GposKern(FT_Face face);
  ~GposKern();
  GposKern(const GposKern&) = delete;
  GposKern& operator=(const GposKern&) = delete;

  // Whether the face has a GPOS table at all (without one, every pair answers 0).
  bool HasTable() const { return font_ != nullptr; }

  // The adjustment of the pen between the glyph of left_char (left_glyph) and the
  // glyph of right_char (right_glyph) that follows it; 0 when the face does not kern
  // the pair or would draw the two characters with other glyphs.
  FT_Pos Between(uint32_t left_char, FT_UInt left_glyph, uint32_t right_char, FT_UInt right_glyph);

 private:
  hb_face_t* face_ = nullptr;
  hb_font_t* font_ = nullptr;
  hb_buffer_t* buffer_ = nullptr;
};
