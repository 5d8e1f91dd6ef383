// EditLine: a text field. One line (scrolled sideways to keep the caret in view) or
// several (wrapped between words at the field's width, scrolled by lines); editable
// or read-only; optionally digits only.
//
// The caret and the selection count characters as Utf8 decodes them: the characters
// that are drawn, malformed bytes included. The mouse places the caret and drags a
// selection; Shift with the arrows, Home and End extends it;
// a double click selects a word; Ctrl+A selects all, Ctrl+C, Ctrl+X and Ctrl+V copy, cut and paste through the
// clipboard (copying works read-only too). Every change of the text, typed or set,
// tells the parent kChanged.
//
// A multi-line editable field takes Enter (a line break) itself; Tab and Escape still
// move the focus and cancel the dialog.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/controls/standard/StdControl.h"

namespace ui {

class EditLine : public StdControl {
 public:
  enum Option : unsigned {
    kMultiLine = 1,
    kReadOnly = 2,
    kNumber = 4,  // only the digits 0 to 9 can be typed or pasted
    kSigned = 8,  // with kNumber: a minus sign may lead the number
  };
  // Options before or after creation.
  void SetOptions(unsigned options);
  unsigned Options() const { return options_; }
  bool IsReadOnly() const { return (options_ & kReadOnly) != 0; }
  bool IsMultiLine() const { return (options_ & kMultiLine) != 0; }
  // The most characters typing or pasting may make (0: the default, kDefaultLimit);
  // text set by the program is not cut.
  void SetLimit(int chars) { limit_ = chars; }
  static constexpr int kDefaultLimit = 32767;

  std::string GetValueText() const override { return text_; }
  // Replaces the text: caret at the end, nothing selected; tells kChanged.
  void SetValueText(const std::string& t) override;

  int Caret() const { return caret_; }
  // The selection as [first, last) characters (empty when first == last).
  std::pair<int, int> Selection() const;
  std::string SelectedText() const;
  // Selects [first, last) with the caret at last; clamped to the text.
  void SetSelection(int first, int last);
  // Replaces the selection with t as if typed (ignores the read-only option).
  void ReplaceSelection(const std::string& t);
  // The first line shown (multi-line; a scroll bar appears when the lines do not fit)
  // and the horizontal scroll (one line).
  int TopLine() const { return top_line_; }
  int ScrollX() const { return scroll_x_; }
  // Lines as laid out at the field's width, and how many show at once.
  int LineCount() const { return static_cast<int>(Lines().size()); }
  int Rows() const;
  void ScrollTo(int top);
  // A multi-line field whose lines do not fit has a scroll bar at the right: a press
  // above or below its thumb scrolls by a page, the thumb can be dragged.
  bool HasBar() const;
  IRect BarRect() const;
  IRect ThumbRect() const;

  // Consulted first for every key press; returns true when it used the key (the
  // selector moves through its items with Up and Down this way).
  std::function<bool(const plat::KeyEvent&)> on_key;

  // The caret position nearest to a client point.
  int IndexAt(IPoint p) const;
  // The client point of the caret position's top (its line's top-left corner plus x).
  IPoint PointOf(int index) const;

 protected:
  bool OnCreate() override;
  void OnPaint(SImage& img, const IRect& dirty) override;
  bool OnMouse(const plat::MouseEvent& e) override;
  bool OnKey(const plat::KeyEvent& e) override;
  void OnChar(uint32_t cp) override;
  void OnSize(int w, int h) override;
  void OnFocus(bool gained, plat::Window* other) override;
  void OnTimer(int id) override;

 private:
  // The caret blinks while the field has the focus, and shows at once after every
  // move or edit.
  static constexpr int kBlinkTimer = 0x7E11;
  static constexpr int kBlinkMs = 530;
  void ShowCaretNow();

  struct Line {
    int first, last;  // characters [first, last) of the text
    std::string text;
  };
  // Lines at the field's width; the wrapping is kept until the text or width changes.
  const std::vector<Line>& Lines() const;
  const std::vector<Line>& LinesAt(int width) const;
  IRect Inner() const;

  int LineOf(int index, const std::vector<Line>& lines) const;
  int Length() const;
  void MoveCaret(int to, bool extend);
  void EnsureVisible();
  void Changed();
  bool Insert(const std::string& t);
  void Copy();
  void Paste();
  void FocusNext(bool forward);

  std::string text_;
  std::string undo_text_;  // the text before the last edit (Ctrl+Z)
  bool has_undo_ = false;
  bool typing_run_ = false;  // the last edit was one typed character
  unsigned options_ = 0;
  int limit_ = 0;
  int caret_ = 0;
  int anchor_ = 0;
  bool caret_on_ = true;
  int scroll_x_ = 0;
  int top_line_ = 0;
  bool dragging_ = false;
  bool bar_drag_ = false;
  int grab_y_ = 0, grab_top_ = 0;
  struct Wrapped {
    std::string text;
    int width = -1;
    std::vector<Line> lines;
  };
  mutable Wrapped cache_[2];
  mutable int cache_next_ = 0;
};

}  // namespace ui
