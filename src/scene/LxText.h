// LxText: a one-line text. It is a shape whose outline is laid out anew on every
// update from its text (UTF-8), its font and its text properties: glyph outlines with
// kerning (from the kern table, else the glyph positioning table) and character
// spacing, slanted, warped, aligned and mapped into the unit
// frame. Bold is the shape's embolden. A caret supports typing on the canvas.
#pragma once

#include <memory>
#include <string>

#include "geometry/FilledOutline.h"
#include "scene/LxShape.h"

enum TextAlign : int32_t { LXT_CENTER = 0, LXT_LEFT = 1, LXT_RIGHT = 2, LXT_VCENTER_OUTLINE = 16 };

class LxText : public LxShape {
 public:
  static constexpr int32_t kTextVersion = 1;

  std::string text;   // UTF-8
  std::string font;   // display name in the font library
  float spacing = 0;  // extra advance after each character, as a fraction of the face height
  float italic = 0;   // shear: x += y * italic / 2
  int32_t warp = 0;   // 0 none, 1 circle inside, 2 circle outside, 3 arc lower, 4 arc upper, 5 bulge, 6 arch
  float warpsize = 0.75f;
  float warporg = 0;
  int32_t align = LXT_VCENTER_OUTLINE;
  int32_t caret = 0;       // caret position in characters
  Vec3f caretA, caretB;    // the caret line's ends on the canvas after the last update

  // A random default font of the list of default faces; scale 50.
  LxText();

  void CopyTo(LxObj& dst) const override;
  bool IsEqual(const LxObj& other) const override;
  LxObj* FindSelText(LxObj* obj) override { return (obj == this && selected) ? this : nullptr; }
  bool HasEmptyText() const override { return text.empty(); }
  bool GetParam(const std::string& key, ParamValue& value) override;
  void SetParam(const std::string& key, ParamValue value) override;
  int Update(const Matrix4& m0, const Matrix4& ms, const Matrix4& mo) override;
  bool Load(ArchiveIn& ar) override;
  bool Settle(const BitmapMan& pictures) override;
  void Store(ArchiveOut& ar) override;
  // A text of an old project: the shape part, then text, font, spacing and placement.
  void ImportLegacy(const LegacyRecord& r) override;

  // Typing: a character (a Unicode code point) when isChar, else an editing key
  // (backspace 8, delete 46, end 35, home 36, left 37, right 39). 0 when used.
  int KeyInput(int code, bool isChar);
  void CaretToEnd();
  // Characters in the text.
  int Length() const;

  // The text laid out: the glyph outlines in the face's units (y up) with kerning,
  // spacing, slant and warp applied, the frame that maps them into the unit box (the
  // alignment and the face's height), the half extents of the geometry in that box and
  // the caret line's ends in the outline's units.
  struct Layout {
    LxOutline outline;
    Matrix4 frame;
    float halfw = 0, halfh = 0;
    Vec3f caretA, caretB;
  };
  // False when the text draws nothing (no text, no face, no glyph with an outline).
  bool LayOut(Layout& out) const;
  void DrawnOutline(const Matrix4& m, LxOutline& out) const override;
  // A plain shape of the same outline, style and name that draws the same; null when
  // the text draws nothing.
  std::unique_ptr<LxShape> ToShape() const;

  // Solid fill of the colour and opacity.
  void SetColor(const HslColor& colour, float opacity);
  // The drop shadow in the fill's colour: size 1, distance 1, 30 degrees.
  void SetShadow(float opacity);
  // Width and height of the pixel bounds at identity transforms.
  IPoint GetExtent();
  // Scales the transform so that the text fits into size.
  void FitInto(IPoint size);

  static const char* const kDefaultFonts[17];

 protected:
  std::string UnnamedText() const override { return text; }

  // Whether a face without a kern table is kerned from its glyph positioning table.
  // Interface labels keep the kern table's advances only, the ones the standard
  // controls measure their text by.
  bool kern_gpos_ = true;

 private:
  // The border of the last line laid out whose letters meet.
  mutable FilledOutline line_border_;
};

// A text for labels of the user interface.
class UiText : public LxText {
 public:
  // label at (size + 16) * k: k = 1 for factor < 0, the interface scale for 0, the
  // smaller of factor and that scale above 0; solid black.
  UiText(const std::string& label, float size, float factor);
  // Draws at the rectangle's left, centre or right (alignment LXT_*), centred vertically:
  // the face's full height, or with LXT_VCENTER_OUTLINE the ink of the text.
  int Draw(SImage& img, const IRect& rect, int alignment);
};
