// Slider2: a labelled horizontal slider, a push button with a tab stop.
//
// The value moves in steps: value = position * step + minimum. The step is 1 when
// every value has a pixel of the track (width - 10), else 2, 5 or 10 by how many
// values share a pixel. Dragging with the button held sets the position and posts a
// command notification and U+1 to the owner (the notify window when one is set, else
// the parent); Left and Right and typed digits change the value without notifying.
#pragma once

#include <cstdint>
#include <string>

#include "platform/api/Window.h"

namespace ui {

class Slider2 : public plat::Window {
 public:
  static constexpr int kTypingMs = 2000;  // a digit within this time extends the number

  std::string format;              // the caption: "%d" stands for the value, "%%" for "%"
  std::string font;                // the caption's face ("" the interface's)
  float fontsize = -3;             // UiText size of the caption
  int minimum = 0, maximum = 100;
  int step = 1;
  int position = 0;                // in steps
  plat::Window* notify = nullptr;  // the owner told of drags (not owned)

  ~Slider2() override { Destroy(); }
  bool Create(const std::string& format, int minimum, int maximum, const std::string& font,
              const IRect& r, plat::Window* parent, int id);
  // The step for a range on a control of width w.
  static int StepFor(int w, int minimum, int maximum);
  // The value: the one set, or where a drag or a key left the position.
  int GetValue() const { return value_; }
  // Sets v (within the range) and the position for it (rounded down to a step), and
  // repaints; no notification. The caption shows v itself.
  void SetValue(int v);
  // The caption as drawn.
  std::string Caption() const;

 protected:
  void OnPaint(SImage& img, const IRect& dirty) override;
  bool OnMouse(const plat::MouseEvent& e) override;
  bool OnKey(const plat::KeyEvent& e) override;
  void OnChar(uint32_t cp) override;
  void OnFocus(bool gained, plat::Window* other) override;
  void OnEnable(bool on) override;
  void OnCaptureLost() override { dragging_ = false; }

 private:
  int MaxPosition() const { return (maximum - minimum) / step; }
  void SetPosition(int p);

  int value_ = 0;
  bool dragging_ = false;
  int64_t last_digit_ = 0;
  bool typing_ = false;
  int64_t typed_ = 0;
};

}  // namespace ui
