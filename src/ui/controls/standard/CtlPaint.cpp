/*
 * Measures and draws control text in a single face at the UI scale, and paints the classic control
 * frames. CaretXs lays text out from FreeType's unscaled advances and kerning, scaled to the face
 * height. TextWidth and WrapRanges build on CaretXs, so measuring and wrapping agree. Text draws a
 * UiText label into a transparent layer and blends that layer onto the control image. The frame
 * and focus helpers draw lines in the opaque colours that Sys returns.
 */
#include "ui/controls/standard/CtlPaint.h"

#include <algorithm>
#include <cmath>

#include "fonts/FtLib.h"
#include "frame/StBase.h"
#include "frame/Utf8.h"
#include "raster/ColorConv.h"
#include "scene/LxText.h"
#include "ui/controls/CtlDraw.h"

namespace ui {

namespace {

const char* const kFont = "Blue Highway Regular";

// With kTextSize = -2 this is 14 * ui_scale pixels, for example 21 at a scale of 1.5.
float FaceHeight() { return (CtlPaint::kTextSize + 16) * StBase::ui_scale; }

}  // namespace

uint32_t CtlPaint::Sys(plat::SysColor c) { return plat::GetSysColor(c) | 0xFF000000u; }

int CtlPaint::Px(float v) {
  const int r = static_cast<int>(std::lround(v * StBase::ui_scale));
  // A positive size never rounds down to 0: Px(1) at a scale of 0.4 gives 1. Zero and negative
  // sizes keep their rounded value.
  return v > 0 ? std::max(1, r) : r;
}

int CtlPaint::TextHeight() { return static_cast<int>(std::lround(FaceHeight())); }

int CtlPaint::LineStep() { return TextHeight(); }

std::vector<int> CtlPaint::CaretXs(const std::string& text) {
  const std::vector<uint32_t> chars = Utf8::Decode(text);
  // One entry per caret position, so n characters give n + 1 entries. All of them stay 0 if there
  // is no usable face.
  std::vector<int> xs(chars.size() + 1, 0);
  FT_Face face = FtLib::GetFace(kFont);
  if (!face) return xs;
  // Bounding-box height in font units. k maps this height onto FaceHeight() pixels.
  const FT_Pos hf = face->bbox.yMax - face->bbox.yMin;
  if (hf <= 0) return xs;
  const bool kerning = FT_HAS_KERNING(face);
  // Resets the face to the identity transform before any glyph is loaded.
  FT_Set_Transform(face, nullptr, nullptr);
  const double k = FaceHeight() / static_cast<double>(hf);
  FT_Pos pen = 0;
  FT_UInt previous = 0;
  for (size_t i = 0; i < chars.size(); i++) {
    const FT_UInt glyph = FT_Get_Char_Index(face, chars[i]);
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) == 0) {
      // Kerning is added before the caret x is recorded, so the pair adjustment moves the caret in
      // front of the second glyph.
      if (kerning && i >= 1) {
        FT_Vector delta{0, 0};
        if (FT_Get_Kerning(face, previous, glyph, FT_KERNING_UNSCALED, &delta) == 0) pen += delta.x;
      }
      xs[i] = static_cast<int>(std::lround(pen * k));
      pen += face->glyph->advance.x;
      previous = glyph;
    } else {
      // A glyph that fails to load adds no width, so its caret shares an x with the next caret.
      xs[i] = static_cast<int>(std::lround(pen * k));
    }
  }
  // The final entry is the full text width, which TextWidth returns.
  xs[chars.size()] = static_cast<int>(std::lround(pen * k));
  return xs;
}

int CtlPaint::TextWidth(const std::string& text) { return CaretXs(text).back(); }

void CtlPaint::Text(SImage& img, const IRect& r, const std::string& text, int align, uint32_t rgb,
                    int x_offset) {
  const IRect c = IRect::Intersect(r, IRect{0, 0, img.w, img.h});
  // Nothing is drawn for empty text, for a rectangle entirely off the image, or for an image
  // without a buffer.
  if (text.empty() || c.IsEmpty() || !img.buf) return;
  SImage layer;
  // The layer covers only the visible part of r.
  if (!layer.Create(c.Width(), c.Height(), 0)) return;
  UiText label(text, kTextSize, 0);
  label.SetColor(RgbToHsl(static_cast<float>((rgb >> 16) & 0xFF), static_cast<float>((rgb >> 8) & 0xFF),
                          static_cast<float>(rgb & 0xFF)),
                 1);
  // r is expressed relative to the layer, so text that is partly off the image keeps its position
  // and is cut off rather than shifted.
  const IRect local{r.left - c.left + x_offset, r.top - c.top, r.right - c.left + x_offset,
                    r.bottom - c.top};
  label.Draw(layer, local, align);
  // Premultiplied "over" onto the control's opaque image.
  for (int y = 0; y < layer.h; y++) {
    const uint32_t* s = layer.Pixel(0, y);
    uint32_t* d = img.Pixel(c.left, c.top + y);
    for (int x = 0; x < layer.w; x++) {
      const uint32_t a = s[x] >> 24;
      // Fully transparent layer pixels leave the destination untouched.
      if (a == 0) continue;
      uint32_t out = 0;
      for (int sh = 0; sh < 32; sh += 8) {
        const uint32_t sv = (s[x] >> sh) & 0xFF, dv = (d[x] >> sh) & 0xFF;
        // Each of the four channels, alpha included, becomes source + dest * (255 - a) / 255,
        // rounded and capped at 255. For example, a = 128, sv = 64 and dv = 200 give 64 + 100 =
        // 164.
        const uint32_t v = std::min<uint32_t>(255, sv + (dv * (255 - a) + 127) / 255);
        out |= v << sh;
      }
      d[x] = out;
    }
  }
}

std::vector<std::pair<size_t, size_t>> CtlPaint::WrapRanges(const std::string& text, int width) {
  std::vector<std::pair<size_t, size_t>> lines;
  size_t start = 0;
  for (;;) {
    // A hard line ends at '\n'. A '\r' just before it is dropped from the range, so "\r\n" ends a
    // line the same way "\n" does.
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    size_t pend = end;
    if (pend > start && text[pend - 1] == '\r') pend--;
    // Break the paragraph [from, pend) into lines of at most width pixels.
    size_t from = start;
    for (;;) {
      const std::string para = text.substr(from, pend - from);
      const std::vector<int> xs = CaretXs(para);
      const int n = static_cast<int>(xs.size()) - 1;
      // A paragraph that fits, or one with at most one character, becomes a single line. An empty
      // paragraph also ends the loop here.
      if (xs[n] <= width || n <= 1) {
        lines.emplace_back(from, pend);
        break;
      }
      int fit = 1;
      while (fit < n && xs[fit + 1] <= width) fit++;
      const size_t fitb = Utf8::ByteOffset(para, fit);
      // Looks for the last space at or before the fit point. That space ends the line and is left
      // out of both lines.
      const size_t space = para.rfind(' ', fitb);
      // A space at offset 0 would make an empty line, so the code falls back to breaking between
      // characters.
      if (space != std::string::npos && space > 0) {
        lines.emplace_back(from, from + space);
        from += space + 1;
      } else {
        lines.emplace_back(from, from + fitb);
        from += fitb;
      }
      if (from >= pend) break;
    }
    // Text ending in '\n' still gets one more line, which is empty.
    if (end == text.size()) break;
    start = end + 1;
  }
  return lines;
}

std::vector<std::string> CtlPaint::Wrap(const std::string& text, int width) {
  std::vector<std::string> out;
  // Each range is copied out. The line ends and the break spaces are not part of any range.
  for (const auto& [a, b] : WrapRanges(text, width)) out.push_back(text.substr(a, b - a));
  return out;
}

namespace {
// Two-pixel 3-D edge: outer and inner rings, each lit at the top-left and shaded at the
// bottom-right.
void Edge(SImage& img, const IRect& r, uint32_t outer_tl, uint32_t outer_br, uint32_t inner_tl, uint32_t inner_br) {
  CtlDraw::HLine(img, r.top, r.left, r.right - 1, outer_tl);
  CtlDraw::VLine(img, r.left, r.top, r.bottom - 1, outer_tl);
  CtlDraw::HLine(img, r.bottom - 1, r.left, r.right, outer_br);
  CtlDraw::VLine(img, r.right - 1, r.top, r.bottom, outer_br);
  CtlDraw::HLine(img, r.top + 1, r.left + 1, r.right - 2, inner_tl);
  CtlDraw::VLine(img, r.left + 1, r.top + 1, r.bottom - 2, inner_tl);
  CtlDraw::HLine(img, r.bottom - 2, r.left + 1, r.right - 1, inner_br);
  CtlDraw::VLine(img, r.right - 2, r.top + 1, r.bottom - 1, inner_br);
}
}  // namespace

// The outer ring is light at the top-left and darkest at the bottom-right. The inner ring repeats
// this in softer shades.
void CtlPaint::Raised(SImage& img, const IRect& r) {
  Edge(img, r, Sys(plat::SysColor::kButtonHighlight), Sys(plat::SysColor::kButtonDarkShadow),
       Sys(plat::SysColor::kButtonLight), Sys(plat::SysColor::kButtonShadow));
}

void CtlPaint::Pressed(SImage& img, const IRect& r) {
  const uint32_t sh = Sys(plat::SysColor::kButtonShadow), dk = Sys(plat::SysColor::kButtonDarkShadow);
  // A dark one-pixel frame, with a shadow line inside it along the top and left only.
  CtlDraw::HLine(img, r.top, r.left, r.right, dk);
  CtlDraw::VLine(img, r.left, r.top, r.bottom, dk);
  CtlDraw::HLine(img, r.bottom - 1, r.left, r.right, dk);
  CtlDraw::VLine(img, r.right - 1, r.top, r.bottom, dk);
  CtlDraw::HLine(img, r.top + 1, r.left + 1, r.right - 1, sh);
  CtlDraw::VLine(img, r.left + 1, r.top + 1, r.bottom - 1, sh);
}

void CtlPaint::Sunken(SImage& img, const IRect& r) {
  // The top-left gets shadow outside and dark shadow inside. The bottom-right gets highlight
  // outside and light inside.
  Edge(img, r, Sys(plat::SysColor::kButtonShadow), Sys(plat::SysColor::kButtonHighlight),
       Sys(plat::SysColor::kButtonDarkShadow), Sys(plat::SysColor::kButtonLight));
}

void CtlPaint::Etched(SImage& img, const IRect& r) {
  const uint32_t hi = Sys(plat::SysColor::kButtonHighlight), sh = Sys(plat::SysColor::kButtonShadow);
  const IRect a{r.left, r.top, r.right - 1, r.bottom - 1};
  const IRect b{r.left + 1, r.top + 1, r.right, r.bottom};
  // The highlight box is offset one pixel down-right and drawn first. The shadow box is drawn over
  // it, so where they overlap the shadow wins and the highlight shows as a line beside it.
  for (const auto& [q, c] : {std::pair{b, hi}, std::pair{a, sh}}) {
    CtlDraw::HLine(img, q.top, q.left, q.right, c);
    CtlDraw::HLine(img, q.bottom - 1, q.left, q.right, c);
    CtlDraw::VLine(img, q.left, q.top, q.bottom, c);
    CtlDraw::VLine(img, q.right - 1, q.top, q.bottom, c);
  }
}

void CtlPaint::Focus(SImage& img, const IRect& r) {
  const uint32_t c = Sys(plat::SysColor::kButtonText);
  // Every second pixel along each side gives the dotted look. Points for which Pixel gives no
  // pointer are skipped.
  for (int x = r.left; x < r.right; x += 2) {
    if (uint32_t* p = img.Pixel(x, r.top)) *p = c;
    if (uint32_t* p = img.Pixel(x, r.bottom - 1)) *p = c;
  }
  for (int y = r.top; y < r.bottom; y += 2) {
    if (uint32_t* p = img.Pixel(r.left, y)) *p = c;
    if (uint32_t* p = img.Pixel(r.right - 1, y)) *p = c;
  }
}

uint32_t CtlPaint::TextColor(bool enabled) {
  // Unlike Sys, this keeps the alpha byte the system returns. PaintMark adds it itself, and Text
  // reads only the colour bytes.
  return plat::GetSysColor(enabled ? plat::SysColor::kButtonText : plat::SysColor::kGrayText);
}

}  // namespace ui
