// ColorPick: the colour picker, a borderless popup under its owner control that edits
// one colour live: the used colours and the palette (a click takes the cell's colour),
// hue, saturation and lightness sliders, a status line, an RGB field and a hex field
// (read by a 100 ms timer), "Ok" and "Cancel". Every change is written to the colour
// at once and posts U+19 to the owner. "Cancel" puts the colour back; losing the
// activation closes it and keeps the colour.
#pragma once

#include <cstdint>
#include <string>

#include "frame/HslColor.h"
#include "platform/api/Window.h"
#include "ui/colors/ColorGrid.h"
#include "ui/colors/ColorSliderHSL.h"
#include "ui/colors/ColorStatHSL.h"
#include "ui/colors/ColorUseGrid.h"
#include "ui/controls/standard/EditLine.h"
#include "ui/controls/standard/PushButton.h"

namespace ui {

class ColorPick : public plat::Window {
 public:
  enum : int {
    IDC_CLR_GRID1 = 1405, IDC_CLR_GRID2 = 1406, IDC_CLR_SAT = 1407, IDC_CLR_HUE = 1408, IDC_CLR_EDIT1 = 1409,
    IDC_CLR_EDIT2 = 1410, IDC_CLR_LIT = 1411, IDC_CLR_STAT = 1412, IDC_CLR_BTN2 = 1413, IDC_CLR_BTN1 = 1414,
  };
  static constexpr int kTimer = 1;
  static constexpr int kTimerMs = 100;
  // What changed the colour (ShowColor).
  enum class Source { kNone, kFirst, kHue, kSat, kLit, kRgb, kHex };

  ColorUseGrid grid2;
  ColorGrid grid1;
  ColorStatHSL stat;
  ColorSliderHSL hue, sat, lit;
  EditLine edit1, edit2;
  PushButton bt1, bt2;

  ~ColorPick() override;

  // Points the picker at colour (owned by the caller) and opens it under owner.
  bool Create(HslColor* colour, plat::Window* owner);
  void ClosePicker();
  bool IsOpen() const { return open_; }
  HslColor* Colour() const { return colour_; }

  // The field readers: the colour a text stands for and the packed RGB value.
  static HslColor ParseRgb(const std::string& text, uint32_t& value);
  static HslColor ParseHex(const std::string& text, uint32_t& value);
  // "RGB(r,g,b)" and "#RRGGBB" of a colour.
  static std::string RgbText(const HslColor& c);
  static std::string HexText(const HslColor& c);
  // The lightness slider's position for a lightness and back.
  static float LitPos(float lum);
  static float LitFromPos(float pos);

  void ShowColor(Source source, uint32_t value = 0);

 protected:
  bool OnCreate() override;
  void OnPaint(SImage& img, const IRect& dirty) override;
  intptr_t OnMessage(const plat::Message& m) override;
  void OnTimer(int id) override;
  void OnClose() override;

 private:
  void Change(const HslColor& c, Source source, uint32_t value = 0);
  HslColor* colour_ = nullptr;
  HslColor start_;
  plat::Window* owner_ = nullptr;
  bool open_ = false;
  std::string text1_, text2_;
};

}  // namespace ui
