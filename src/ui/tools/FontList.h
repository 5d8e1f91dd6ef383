// FontList: the font list of the edit window's Text menu: every font of the font
// library, one row each, drawn in its own face, scrolled by a vertical scroll control
// one row a step. Every face is drawn with letters of about the same height, whatever
// room its tallest glyphs ask for, and no name leaves its row. The row under the mouse is highlighted; the font of the selection is
// marked with a tick, its name moved right and drawn green. A click sets the
// selection's font and tells the owner (U+19).
#pragma once

#include <string>
#include <unordered_map>

#include "platform/api/Window.h"
#include "ui/controls/drawn/VScrollCtrl.h"

class LxScene;

namespace ui {

class FontList : public plat::Window {
 public:
  static constexpr int kScrollId = 1;
  static constexpr uint32_t kCurrent = RGB_MAKE(0, 100, 0);

  VScrollCtrl scroll;
  int hover = -1;
  int first = 0;  // the first row shown

  bool Create(plat::Window* parent, const IRect& r, int id, LxScene* doc);
  ~FontList() override { Destroy(); }
  // How high the small letters of every face are drawn, as a share of the row (names
  // are mostly small letters).
  static constexpr float kBodyShare = 0.31f;
  // The caption size of a face that cannot be measured.
  static constexpr float kTextSize = -4;

  static int RowHeight();
  // The caption size (BaseButton::Caption) that draws text in font with small letters
  // kBodyShare of row_h high, or smaller where the text's ink would be taller than the
  // row less a pixel above and below.
  static float SampleSize(const std::string& font, const std::string& text, int row_h);
  // A row's sample: text in font at the caption size, from r's left, its ink centred
  // from top to bottom.
  static void DrawSample(SImage& img, const std::string& font, const std::string& text, const IRect& r,
                         uint32_t ink, float size);
  int Rows() const;
  int RowAt(int y) const;
  // The selection's font, "" when none.
  std::string CurrentFont() const;

 protected:
  bool OnCreate() override;
  void OnPaint(SImage& img, const IRect& dirty) override;
  bool OnMouse(const plat::MouseEvent& e) override;
  void OnMouseLeave() override;
  intptr_t OnMessage(const plat::Message& m) override;

 private:
  int Visible() const;
  void ScrollTo(int row);
  LxScene* doc_ = nullptr;
  bool tracking_ = false;
  std::unordered_map<std::string, float> sizes_;  // SampleSize of each name in its font
};

}  // namespace ui
