// CtlPaint: the one look of the standard dialog controls. Text in the interface
// font (a UiText label at the UI scale), its metrics for carets and wrapping, the
// classic raised and sunken edges, the focus mark, and the fixed system colours.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "frame/Types.h"
#include "platform/api/Services.h"
#include "raster/SImage.h"

namespace ui {

class CtlPaint {
 public:
  // The label size given to UiText: the text's face box is (kTextSize + 16) * s high.
  static constexpr float kTextSize = -2;

  // An opaque system colour, ready to paint.
  static uint32_t Sys(plat::SysColor c);
  // A pixel size at the UI scale, rounded half away from zero (at least 1 for v > 0).
  static int Px(float v);
  // The height of a line of text (the face box) and the step between lines.
  static int TextHeight();
  static int LineStep();
  // The x of each caret position 0 .. n (n characters of the UTF-8 text) from the
  // start of the text, in pixels: the same layout as UiText draws.
  static std::vector<int> CaretXs(const std::string& text);
  static int TextWidth(const std::string& text);
  // One line of text, clipped to r, at its left, centre or right (LXT_LEFT, LXT_CENTER,
  // LXT_RIGHT) and centred vertically; x_offset shifts it (scrolled edit lines).
  static void Text(SImage& img, const IRect& r, const std::string& text, int align, uint32_t rgb,
                   int x_offset = 0);
  // Lines of at most width pixels: broken at line ends ("\n", "\r\n"), then between
  // words; a word longer than the width is broken between characters.
  static std::vector<std::string> Wrap(const std::string& text, int width);
  // The same lines as byte ranges [first, second) of text (line ends left out).
  static std::vector<std::pair<size_t, size_t>> WrapRanges(const std::string& text, int width);
  // Classic 3-D edges, two pixels wide, around the inside of r.
  static void Raised(SImage& img, const IRect& r);
  static void Pressed(SImage& img, const IRect& r);
  static void Sunken(SImage& img, const IRect& r);
  // A one-pixel etched line box (group frames).
  static void Etched(SImage& img, const IRect& r);
  // A dotted rectangle marking the keyboard focus.
  static void Focus(SImage& img, const IRect& r);
  // Text colour for an enabled or a disabled control.
  static uint32_t TextColor(bool enabled);
};

}  // namespace ui
