#include "fonts/GposKern.h"

#include <hb-ft.h>
#include <hb-ot.h>
#include <hb.h>

namespace {

// Only the positioning of the pair: substitutions that would replace or join the two
// glyphs are switched off, and so are the mark and cursive attachments.
constexpr const char* kOff[] = {"ccmp", "locl", "rlig", "liga", "clig", "calt", "rclt", "rvrn", "mark", "mkmk", "curs"};
constexpr unsigned kFeatureCount = 1 + sizeof kOff / sizeof kOff[0];

void PairFeatures(hb_feature_t* features) {
  auto set = [](hb_feature_t& f, const char* tag, uint32_t value) {
    f = {hb_tag_from_string(tag, 4), value, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
  };
  set(features[0], "kern", 1);
  for (unsigned i = 1; i < kFeatureCount; i++) set(features[i], kOff[i - 1], 0);
}

}  // namespace

GposKern::GposKern(FT_Face face) {
  if (!face || !FT_IS_SFNT(face)) return;
  face_ = hb_ft_face_create(face, nullptr);  // borrows the face: no reference is taken
  if (!hb_ot_layout_has_positioning(face_)) return;
  font_ = hb_font_create(face_);
  // One unit of the font per unit of position, as the layout reads outlines unscaled.
  const int upem = static_cast<int>(hb_face_get_upem(face_));
  hb_font_set_scale(font_, upem, upem);
  buffer_ = hb_buffer_create();
}

GposKern::~GposKern() {
  if (buffer_) hb_buffer_destroy(buffer_);
  if (font_) hb_font_destroy(font_);
  if (face_) hb_face_destroy(face_);
}

FT_Pos GposKern::Between(uint32_t left_char, FT_UInt left_glyph, uint32_t right_char, FT_UInt right_glyph) {
  if (!font_ || left_char == 0 || right_char == 0) return 0;
  hb_buffer_clear_contents(buffer_);
  const uint32_t pair[2] = {left_char, right_char};
  hb_buffer_add_utf32(buffer_, pair, 2, 0, 2);
  // The layout runs left to right whatever the script; the script and language pick
  // the face's lookups.
  hb_buffer_set_direction(buffer_, HB_DIRECTION_LTR);
  hb_buffer_guess_segment_properties(buffer_);
  hb_feature_t features[kFeatureCount];
  PairFeatures(features);
  hb_shape(font_, buffer_, features, kFeatureCount);
  unsigned int count = 0;
  const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer_, &count);
  const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer_, nullptr);
  if (count != 2 || info[0].codepoint != left_glyph || info[1].codepoint != right_glyph) return 0;
  const hb_position_t nominal = hb_font_get_glyph_h_advance(font_, left_glyph);
  return static_cast<FT_Pos>(pos[0].x_advance - nominal);
}
