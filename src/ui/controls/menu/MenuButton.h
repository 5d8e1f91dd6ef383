// MenuButton: one item of an SMenu. A text item draws its icon, its label and its
// shortcut (the text after "#"), highlighted while hovered; a caption or a disabled
// item is drawn grey, a warning item red; a separator draws a line across; a slider
// item draws a track with a thumb and takes positions 0 .. kSliderMax; a list item
// holds the place of a list its menu's owner puts there (SMenu::ListRect).
//
// The item tells its menu (its parent) what happens: U+1 on a press of a text item,
// U+12 (item id, position) on every move of a slider.
#pragma once

#include <string>

#include "ui/controls/drawn/BaseButton.h"

namespace ui {

class MenuButton : public BaseButton {
 public:
  enum class Kind { kText, kSeparator, kSlider, kList };
  // The flags of a text item.
  // kCheck: a setting that is switched where it stands; choosing it leaves the menu
  // open (Keep Proportions).
  enum : int { kNormal = 0, kCaption = 1, kCheck = 2, kDisabled = 3, kRed = 4 };
  static constexpr int kSliderMax = 200;
  static constexpr uint32_t kHighlight = RGB_MAKE(214, 230, 237);
  static constexpr uint32_t kGrey = RGB_MAKE(150, 150, 150);
  // A slider's caption, which carries its value: dark enough to read (better than
  // 4.5:1 on the menu's lightest and darkest ground), unlike a disabled item.
  static constexpr uint32_t kCaptionInk = RGB_MAKE(80, 80, 80);
  static constexpr uint32_t kRedInk = RGB_MAKE(200, 0, 0);

  Kind kind = Kind::kText;
  int item = -1;        // the item id the menu reports
  int flags = kNormal;
  int menu_width = 0;   // mszx of the menu: where the shortcut ends
  int position = 0;     // slider: 0 .. kSliderMax

  ~MenuButton() override { Destroy(); }

  // Whether a press chooses the item (an enabled plain text item).
  bool Choosable() const { return kind == Kind::kText && flags != kCaption && flags != kDisabled; }
  // Whether choosing it closes the menu.
  bool Closes() const { return Choosable() && flags != kCheck; }
  // The label (before "#") and the shortcut (after it).
  static std::string Label(const std::string& text);
  static std::string Shortcut(const std::string& text);
  // Slider: moves the thumb without telling anyone.
  void SetPosition(int pos);
  // Slider: the position a client x stands for.
  int PositionAt(int x) const;

 protected:
  void Draw(SImage& dc, const IRect& r) override;
  int OnMove(unsigned flags, int x, int y) override;
  int OnLeave() override { return 1; }
  int OnPress(unsigned flags, int x, int y) override;

 private:
  void SlideTo(int x);
  int TrackLeft() const { return 30; }
  int TrackRight() const { return menu_width - 15; }
};

}  // namespace ui
