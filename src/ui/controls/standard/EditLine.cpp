/*
 * Implements a single-line or multi-line text field over its own UTF-8 copy of the text, with
 * caret and anchor counted in characters. Lines() gives the layout: one line for a single-line
 * field, or CtlPaint wrapping at the inner width for a multi-line one, cached for two widths.
 * PointOf and IndexAt convert between character indices and pixels through that layout.
 * EnsureVisible scrolls sideways or by whole lines to keep the caret in view. Edits go through
 * Insert, which filters, limits and saves undo text before replacing the selection, updating the
 * window text and sending kChanged.
 */
#include "ui/controls/standard/EditLine.h"

#include "frame/Utf8.h"

#include <algorithm>

#include "platform/api/WindowSystem.h"
#include "scene/LxText.h"
#include "ui/controls/CtlDraw.h"
#include "ui/controls/standard/CtlPaint.h"

namespace ui {

using plat::SysColor;

namespace {


// Only space, tab and line breaks separate words. Punctuation counts as part of a word.
bool IsWordChar(char c) { return c != ' ' && c != '\n' && c != '\r' && c != '\t'; }

}  // namespace

bool EditLine::OnCreate() {
  SetCursor(plat::Cursor::kIBeam);
  SetStyle(plat::style::kDoubleClicks, true);
  SetStyle(plat::style::kTextInput, true);
  // Only an editable multi-line field sets kWantKeys. SetOptions recomputes this whenever the
  // options change.
  if (IsMultiLine() && !IsReadOnly()) SetStyle(plat::style::kWantKeys, true);
  text_ = Text();
  // The caret starts after the last character, with nothing selected.
  caret_ = anchor_ = Length();
  return true;
}

void EditLine::SetOptions(unsigned options) {
  options_ = options;
  SetStyle(plat::style::kWantKeys, IsMultiLine() && !IsReadOnly());
  EnsureVisible();
  Invalidate();
}

int EditLine::Length() const { return Utf8::Count(text_); }

void EditLine::SetValueText(const std::string& t) {
  text_ = t;
  SetText(t);
  caret_ = anchor_ = Length();
  // New text resets scrolling and drops any undo text, so Ctrl+Z cannot return to the text from
  // before this call.
  scroll_x_ = top_line_ = 0;
  has_undo_ = typing_run_ = false;
  EnsureVisible();
  Changed();
}

std::pair<int, int> EditLine::Selection() const {
  return {std::min(caret_, anchor_), std::max(caret_, anchor_)};
}

std::string EditLine::SelectedText() const {
  auto [a, b] = Selection();
  // Character indices are converted to byte offsets before the UTF-8 string is cut.
  const size_t ba = Utf8::ByteOffset(text_, a), bb = Utf8::ByteOffset(text_, b);
  return text_.substr(ba, bb - ba);
}

void EditLine::SetSelection(int first, int last) {
  const int n = Length();
  // first becomes the anchor and last the caret. SetSelection(5, 2) selects characters 2 to 5 with
  // the caret at 2. Both values are clamped to the text.
  anchor_ = std::clamp(first, 0, n);
  caret_ = std::clamp(last, 0, n);
  EnsureVisible();
  Invalidate();
}

void EditLine::ReplaceSelection(const std::string& t) { Insert(t); }

IRect EditLine::Inner() const {
  const int pad = CtlPaint::Px(2);
  // When the scroll bar shows, the text area ends at the bar's left edge instead of the inner
  // border.
  const int right = HasBar() ? BarRect().left : Width() - 2;
  return IRect{2 + pad, 2 + (IsMultiLine() ? pad / 2 : 0), right - pad,
               Height() - 2 - (IsMultiLine() ? pad / 2 : 0)};
}

int EditLine::Rows() const {
  const int pad = CtlPaint::Px(2);
  // The number of whole lines that fit between the borders and padding, never fewer than 1. A
  // height of 60 with pad 2 and a 21-pixel step gives (60-4-2)/21 = 2.
  return std::max(1, (Height() - 4 - 2 * (pad / 2)) / CtlPaint::LineStep());
}

bool EditLine::HasBar() const {
  if (!IsMultiLine()) return false;
  const int pad = CtlPaint::Px(2);
  // Wraps at the width the text would have with no bar. The bar is shown when that layout has more
  // lines than Rows().
  const int full = std::max(1, Width() - 4 - 2 * pad - 1);
  return static_cast<int>(LinesAt(full).size()) > Rows();
}

IRect EditLine::BarRect() const {
  const int bw = CtlPaint::Px(14);
  return IRect{Width() - 2 - bw, 2, Width() - 2, Height() - 2};
}

IRect EditLine::ThumbRect() const {
  const IRect b = BarRect();
  const int n = std::max(1, LineCount());
  const int rows = Rows();
  // The thumb's height is the fraction of lines in view times the bar height, at least Px(10) and
  // at most the whole bar. With 40 lines, 4 rows and a 100-pixel bar, that is 10.
  const int h = std::min(b.Height(), std::max(CtlPaint::Px(10), b.Height() * rows / n));
  const int span = std::max(1, n - rows);
  // The thumb moves over the bar's free height in proportion to top_line_ out of n - rows.
  const int y = b.top + (b.Height() - h) * std::min(top_line_, span) / span;
  return IRect{b.left, y, b.right, y + h};
}

void EditLine::ScrollTo(int top) {
  // The last allowed top line still fills every row, so scrolling stops at the end of the text.
  top_line_ = std::clamp(top, 0, std::max(0, LineCount() - Rows()));
  Invalidate();
}

const std::vector<EditLine::Line>& EditLine::LinesAt(int width) const {
  // Two layouts are kept, keyed by width and exact text. Each miss overwrites them in turn.
  for (Wrapped& c : cache_)
    if (c.width == width && c.text == text_) return c.lines;
  Wrapped& c = cache_[cache_next_];
  cache_next_ = (cache_next_ + 1) % 2;
  c.text = text_;
  c.width = width;
  c.lines.clear();
  for (const auto& [a, b] : CtlPaint::WrapRanges(text_, width)) {
    // Line bounds are character indices: a line starts after the number of characters that come
    // before its byte range.
    const int first = Utf8::Count(text_.substr(0, a));
    std::string t = text_.substr(a, b - a);
    const int n = Utf8::Count(t);
    c.lines.push_back(Line{first, first + n, std::move(t)});
  }
  return c.lines;
}

const std::vector<EditLine::Line>& EditLine::Lines() const {
  if (!IsMultiLine()) {
    Wrapped& c = cache_[0];
    // A single-line field uses entry 0 with width -2. Wrapped widths are never below 1, so the two
    // kinds of entry never match each other.
    if (c.width != -2 || c.text != text_) {
      c.text = text_;
      c.width = -2;
      c.lines = {Line{0, Length(), text_}};
    }
    return c.lines;
  }
  return LinesAt(std::max(1, Inner().Width() - 1));
}

int EditLine::LineOf(int index, const std::vector<Line>& lines) const {
  for (size_t i = 0; i < lines.size(); i++)
    if (index <= lines[i].last && (i + 1 == lines.size() || index < lines[i + 1].first)) return static_cast<int>(i);
  return static_cast<int>(lines.size()) - 1;
}

IPoint EditLine::PointOf(int index) const {
  const std::vector<Line>& lines = Lines();
  const IRect in = Inner();
  const int li = LineOf(index, lines);
  const Line& l = lines[li];
  const std::vector<int> xs = CtlPaint::CaretXs(l.text);
  // Clamped so an index outside the line cannot read past its caret table.
  const int k = std::clamp(index - l.first, 0, static_cast<int>(xs.size()) - 1);
  const int step = CtlPaint::LineStep();
  // Single-line text is centred vertically. Multi-line rows are counted from top_line_.
  const int y = IsMultiLine() ? in.top + (li - top_line_) * step : (Height() - step) / 2;
  return IPoint{in.left - scroll_x_ + xs[k], y};
}

int EditLine::IndexAt(IPoint p) const {
  const std::vector<Line>& lines = Lines();
  const IRect in = Inner();
  const int step = CtlPaint::LineStep();
  int li = 0;
  if (IsMultiLine()) {
    const int dy = p.y - in.top;
    // A point above the text picks the line before top_line_; clamping then keeps the index in
    // range.
    li = top_line_ + (dy < 0 ? -1 : dy / step);
    li = std::clamp(li, 0, static_cast<int>(lines.size()) - 1);
  }
  const Line& l = lines[li];
  const std::vector<int> xs = CtlPaint::CaretXs(l.text);
  const int x = p.x - in.left + scroll_x_;
  int best = 0;
  for (int k = 1; k < static_cast<int>(xs.size()); k++)
    if (std::abs(xs[k] - x) < std::abs(xs[best] - x)) best = k;
  return l.first + best;
}

void EditLine::EnsureVisible() {
  if (!Exists()) return;
  const IRect in = Inner();
  if (IsMultiLine()) {
    const std::vector<Line>& lines = Lines();
    const int rows = Rows();
    const int li = LineOf(caret_, lines);
    if (li < top_line_) top_line_ = li;
    if (li >= top_line_ + rows) top_line_ = li - rows + 1;
    top_line_ = std::clamp(top_line_, 0, std::max(0, static_cast<int>(lines.size()) - rows));
    // Wrapped lines never need sideways scrolling.
    scroll_x_ = 0;
    return;
  }
  const std::vector<int> xs = CtlPaint::CaretXs(text_);
  const int w = std::max(1, in.Width());
  const int cx = xs[std::clamp(caret_, 0, static_cast<int>(xs.size()) - 1)];
  if (cx - scroll_x_ < 0) scroll_x_ = cx;
  // Keeps the caret's x within the visible w pixels. With w = 100 and the caret at 250, scroll_x_
  // becomes 151.
  if (cx - scroll_x_ > w - 1) scroll_x_ = cx - w + 1;
  // Scrolling never goes below 0, or past the point where the end of the text meets the right
  // edge.
  scroll_x_ = std::clamp(scroll_x_, 0, std::max(0, xs.back() - w + 1));
}

void EditLine::Changed() {
  Invalidate();
  Notify(plat::notify::kChanged);
}

bool EditLine::Insert(const std::string& raw) {
  std::string t = raw;
  if (!IsMultiLine()) {
    const size_t nl = t.find_first_of("\r\n");
    // A single-line field keeps only the part before the first line break.
    if (nl != std::string::npos) t.resize(nl);
  }
  auto [a, b] = Selection();
  // An unsigned number field refuses an insertion containing any non-digit. Only the inserted text
  // is checked.
  if ((options_ & kNumber) && !(options_ & kSigned) && t.find_first_not_of("0123456789") != std::string::npos)
    return false;
  if ((options_ & kNumber) && (options_ & kSigned)) {
    // A signed field holds digits after at most one leading minus sign: an edit that
    // would make anything else is refused.
    std::string after = text_;
    const size_t ba = Utf8::ByteOffset(after, a), bb = Utf8::ByteOffset(after, b);
    after.replace(ba, bb - ba, t);
    const size_t from = !after.empty() && after[0] == '-' ? 1 : 0;
    if (after.find_first_not_of("0123456789", from) != std::string::npos) return false;
  }
  {
    // A huge paste from another program would freeze the field's layout: typing and
    // pasting stop at the limit.
    const int room = (limit_ > 0 ? limit_ : kDefaultLimit) - (Length() - (b - a));
    // room is the number of characters left once the selection is removed. When there is no room,
    // only deletions go through. A longer insertion is cut to fit. kDefaultLimit applies when
    // limit_ is 0 or below.
    if (room <= 0 && !t.empty()) return false;
    if (Utf8::Count(t) > room) t.resize(Utf8::ByteOffset(t, std::max(room, 0)));
  }
  // Replacing an empty selection with nothing is not an edit: no undo text is saved and nothing is
  // notified.
  if (t.empty() && a == b) return false;
  // Ctrl+Z returns to the text before this edit; characters typed one after another
  // are one edit.
  const bool typing = a == b && Utf8::Count(t) == 1;
  // A single typed character that continues a typing run keeps the undo text saved at the start of
  // the run. Every other edit saves the text as it was before this edit.
  if (!(typing && typing_run_)) {
    undo_text_ = text_;
    has_undo_ = true;
  }
  typing_run_ = typing;
  const size_t ba = Utf8::ByteOffset(text_, a), bb = Utf8::ByteOffset(text_, b);
  text_.replace(ba, bb - ba, t);
  SetText(text_);
  // The caret goes after the inserted text and the selection is collapsed.
  caret_ = anchor_ = a + Utf8::Count(t);
  ShowCaretNow();
  EnsureVisible();
  Changed();
  return true;
}

void EditLine::ShowCaretNow() {
  caret_on_ = true;
  // The blink timer runs only while the field has focus. OnFocus kills it when focus is lost.
  if (Exists() && HasFocus()) SetTimer(kBlinkTimer, kBlinkMs);
}

void EditLine::OnFocus(bool gained, plat::Window* other) {
  StdControl::OnFocus(gained, other);
  if (gained) ShowCaretNow();
  else KillTimer(kBlinkTimer);
}

void EditLine::OnTimer(int id) {
  if (id != kBlinkTimer) return;
  caret_on_ = !caret_on_;
  Invalidate();
}

void EditLine::MoveCaret(int to, bool extend) {
  caret_ = std::clamp(to, 0, Length());
  if (!extend) anchor_ = caret_;
  ShowCaretNow();
  EnsureVisible();
  Invalidate();
}

void EditLine::Copy() {
  if (caret_ == anchor_) return;
  plat::ClipData d;
  d.text = SelectedText();
  plat::WindowSystem::Get()->Clip().Put(std::move(d));
}

void EditLine::Paste() {
  std::string t;
  if (plat::WindowSystem::Get()->Clip().GetText(t)) Insert(t);
}

void EditLine::FocusNext(bool forward) {
  std::vector<plat::Window*> stops;
  auto collect = [&stops](auto&& self, plat::Window* w) -> void {
    for (plat::Window* c : w->Children()) {
      // A hidden or disabled window is skipped together with all its children.
      if (!c->IsVisible() || !c->IsEnabled()) continue;
      if (c->Style() & plat::style::kTabStop) stops.push_back(c);
      self(self, c);
    }
  };
  collect(collect, TopLevel());
  const auto it = std::find(stops.begin(), stops.end(), this);
  if (stops.empty() || it == stops.end()) return;
  const int n = static_cast<int>(stops.size()), at = static_cast<int>(it - stops.begin());
  // Wraps around in both directions. Adding n - 1 instead of subtracting 1 keeps the index from
  // going negative.
  stops[(at + (forward ? 1 : n - 1)) % n]->SetFocus();
}

bool EditLine::OnKey(const plat::KeyEvent& e) {
  using namespace plat::key;
  // Key releases are consumed without doing anything.
  if (!e.down) return true;
  // The on_key hook sees every key press first and can claim it.
  if (on_key && on_key(e)) return true;
  const bool shift = e.Shift(), ctrl = e.Ctrl();
  const bool ro = IsReadOnly();
  const std::vector<Line> lines = Lines();  // a copy: editing changes the wrapping
  const int li = LineOf(caret_, lines);
  const int rows = Rows();
  auto vertical = [&](int dl) {
    const int to = std::clamp(li + dl, 0, static_cast<int>(lines.size()) - 1);
    const IPoint p = PointOf(caret_);
    const int step = CtlPaint::LineStep();
    // Keeps the caret's x and aims at the middle of the target row, so IndexAt picks that line and
    // the nearest character on it.
    MoveCaret(IndexAt(IPoint{p.x, Inner().top + (to - top_line_) * step + step / 2}), shift);
  };
  auto [a, b] = Selection();
  switch (e.code) {
    case kLeft:
    case kRight: {
      const bool left = e.code == kLeft;
      int to;
      if (ctrl) {
        // To the start of the previous or next word.
        to = caret_;
        // Returns the first byte of character i. Only the ASCII separators are tested against it.
        auto ch = [this](int i) { return text_[Utf8::ByteOffset(text_, i)]; };
        if (left) {
          while (to > 0 && !IsWordChar(ch(to - 1))) to--;
          while (to > 0 && IsWordChar(ch(to - 1))) to--;
        } else {
          const int n = Length();
          while (to < n && IsWordChar(ch(to))) to++;
          while (to < n && !IsWordChar(ch(to))) to++;
        }
      } else if (a != b && !shift) {
        // With a selection and no Shift, Left and Right collapse the selection to its start or
        // end.
        to = left ? a : b;
      } else {
        to = caret_ + (left ? -1 : 1);
      }
      MoveCaret(to, shift);
      return true;
    }
    case kHome:
      MoveCaret(ctrl ? 0 : lines[li].first, shift);
      return true;
    case kEnd:
      MoveCaret(ctrl ? Length() : lines[li].last, shift);
      return true;
    case kUp:
    case kDown:
      if (!IsMultiLine()) return false;
      vertical(e.code == kUp ? -1 : 1);
      return true;
    case kPageUp:
    case kPageDown:
      if (!IsMultiLine()) return false;
      // Page keys scroll the view by one page first, then move the caret by the same number of
      // lines.
      top_line_ = std::max(0, top_line_ + (e.code == kPageUp ? -rows : rows));
      vertical(e.code == kPageUp ? -rows : rows);
      return true;
    case kBackspace:
    case kDelete:
      if (ro) return true;
      if (a == b) {
        // With no selection, Backspace or Delete selects the character before or after the caret,
        // and Insert("") then removes it.
        if (e.code == kBackspace && caret_ > 0) anchor_ = caret_ - 1;
        if (e.code == kDelete && caret_ < Length()) anchor_ = caret_ + 1;
      }
      Insert("");
      return true;
    case kEnter:
      if (IsMultiLine() && !ro) Insert("\n");
      return true;
    case kTab:
      FocusNext(!shift);
      return true;
    case kEscape:
      // Escape sends a Cancel click to the top-level window, unless the field is itself the top
      // level.
      if (Window* top = TopLevel(); top != this)
        top->Send(plat::msg::kCommand, plat::kIdCancel, plat::notify::kClicked);
      return true;
    default:
      break;
  }
  if (ctrl && !e.Alt()) {
    switch (e.code) {
      case 'A':
        SetSelection(0, Length());
        return true;
      case 'C':
        Copy();
        return true;
      case 'X':
        Copy();
        if (!ro) Insert("");
        return true;
      case 'V':
        if (!ro) Paste();
        return true;
      case 'Z':
        // The edit undone comes back with a second Ctrl+Z.
        if (ro || !has_undo_) return true;
        std::swap(text_, undo_text_);
        // The next typed character starts a new run, so it saves a fresh undo point.
        typing_run_ = false;
        SetText(text_);
        caret_ = anchor_ = Length();
        EnsureVisible();
        Changed();
        return true;
      default:
        break;
    }
  }
  return false;
}

void EditLine::OnChar(uint32_t cp) {
  // Control characters, DEL, surrogate values and values beyond the Unicode range are ignored.
  if (IsReadOnly() || cp < 32 || cp == 127 || cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000)) return;
  // Number fields accept digits, and a minus sign only when signed. Insert then checks the whole
  // signed result.
  if ((options_ & kNumber) && (cp < '0' || cp > '9') && !(cp == '-' && (options_ & kSigned))) return;
  std::string one;
  Utf8::Append(one, cp);
  Insert(one);
}

bool EditLine::OnMouse(const plat::MouseEvent& e) {
  switch (e.kind) {
    case plat::MouseKind::kLeftDouble: {
      // The word under the pointer (or the run of spaces).
      const int at = IndexAt(e.pos);
      auto ch = [this](int i) { return text_[Utf8::ByteOffset(text_, i)]; };
      const int n = Length();
      // At the end of the text, the character before the pointer decides whether a word or spaces
      // are selected.
      const bool word = at < n ? IsWordChar(ch(at)) : (at > 0 && IsWordChar(ch(at - 1)));
      int a = at, b = at;
      while (a > 0 && IsWordChar(ch(a - 1)) == word && ch(a - 1) != '\n') a--;
      while (b < n && IsWordChar(ch(b)) == word && ch(b) != '\n') b++;
      SetSelection(a, b);
      return true;
    }
    case plat::MouseKind::kLeftDown:
      if (!HasFocus()) SetFocus();
      // Clicking the bar above or below the thumb scrolls by a page. Clicking the thumb starts a
      // drag that remembers where it began.
      if (HasBar() && e.pos.x >= BarRect().left) {
        const IRect t = ThumbRect();
        if (e.pos.y < t.top) {
          ScrollTo(top_line_ - Rows());
        } else if (e.pos.y >= t.bottom) {
          ScrollTo(top_line_ + Rows());
        } else {
          bar_drag_ = true;
          grab_y_ = e.pos.y;
          grab_top_ = top_line_;
          SetCapture();
        }
        return true;
      }
      MoveCaret(IndexAt(e.pos), e.Shift());
      dragging_ = true;
      SetCapture();
      return true;
    case plat::MouseKind::kMove:
      if (bar_drag_ && HasCapture()) {
        const int free = std::max(1, BarRect().Height() - ThumbRect().Height());
        // Drag distance maps to lines proportionally: the free height of the bar spans every
        // scrollable line. With 90 free pixels and 30 scrollable lines, the view moves one line
        // per 3 pixels.
        ScrollTo(grab_top_ + (e.pos.y - grab_y_) * std::max(0, LineCount() - Rows()) / free);
      } else if (dragging_ && HasCapture()) {
        MoveCaret(IndexAt(e.pos), true);
      }
      return true;
    case plat::MouseKind::kLeftUp:
      dragging_ = bar_drag_ = false;
      if (HasCapture()) ReleaseCapture();
      return true;
    case plat::MouseKind::kWheel: {
      if (!IsMultiLine()) return false;
      const int before = top_line_;
      // Each 120-unit wheel step scrolls three lines, and a positive step moves toward the top.
      // The event counts as handled only if the view moved.
      ScrollTo(top_line_ - (e.wheel / 120) * 3);
      return top_line_ != before;
    }
    default:
      return false;
  }
}

void EditLine::OnSize(int, int) {
  EnsureVisible();
  Invalidate();
}

void EditLine::OnPaint(SImage& img, const IRect&) {
  const bool usable = Usable();
  // Read-only and disabled fields get the button-face colour instead of the window colour.
  const uint32_t bg = CtlPaint::Sys(usable && !IsReadOnly() ? SysColor::kWindow : SysColor::kButtonFace);
  img.Fill(bg);
  CtlPaint::Sunken(img, ClientRect());
  const IRect in = Inner();
  const IRect clip{2, 2, HasBar() ? BarRect().left : Width() - 2, Height() - 2};
  const std::vector<Line>& lines = Lines();
  const int step = CtlPaint::LineStep();
  auto [sa, sb] = Selection();
  const uint32_t fg = usable ? CtlPaint::TextColor(true) : CtlPaint::TextColor(false);
  const uint32_t hl = CtlPaint::Sys(SysColor::kHighlight);
  const uint32_t hlt = plat::GetSysColor(SysColor::kHighlightText);
  const int first = IsMultiLine() ? top_line_ : 0;
  for (int li = first; li < static_cast<int>(lines.size()); li++) {
    const int y = IsMultiLine() ? in.top + (li - first) * step : (Height() - step) / 2;
    if (y >= clip.bottom) break;
    const Line& l = lines[li];
    const int x0 = in.left - scroll_x_;
    // Each row is clipped to the inside of the frame and to the left of the bar.
    const IRect row = IRect::Intersect(IRect{clip.left, y, clip.right, y + step}, clip);
    if (row.IsEmpty()) continue;
    // The text, clipped to the inside of the edge.
    SImage part;
    if (!part.Create(row.Width(), row.Height(), bg)) continue;
    const std::vector<int> xs = CtlPaint::CaretXs(l.text);
    // The part of the selection on this line, in characters counted from the line's start. ra >=
    // rb means nothing on this line is selected.
    const int ra = std::max(sa, l.first) - l.first, rb = std::min(sb, l.last) - l.first;
    const int ox = x0 - row.left, oy = y - row.top;
    CtlPaint::Text(part, IRect{ox, oy, ox + xs.back() + step, oy + step}, l.text, LXT_LEFT, fg);
    if (ra < rb && HasFocus()) {
      const IRect sel{ox + xs[ra], oy, ox + xs[rb], oy + step};
      part.FillRect(sel, hl);
      // The selected part is filled, then its text is redrawn in the highlight-text colour. The
      // -xs[ra] shift makes the characters line up with the plain text underneath.
      CtlPaint::Text(part, sel, l.text, LXT_LEFT, hlt, -xs[ra]);
    }
    // An index at a wrap point falls within two lines' ranges. LineOf decides which of them draws
    // the caret.
    if (HasFocus() && caret_on_ && caret_ >= l.first && caret_ <= l.last && LineOf(caret_, lines) == li) {
      const int cx = ox + xs[caret_ - l.first];
      // Clamped so a caret at the far right still lands inside the row image.
      CtlDraw::VLine(part, std::min(cx, part.w - 1), oy, oy + step, CtlPaint::Sys(SysColor::kWindowText));
    }
    part.Copy(img, IPoint{row.left, row.top});
  }
  if (HasBar()) {
    // A light track with a raised thumb, painted after the text rows.
    img.FillRect(BarRect(), CtlPaint::Sys(SysColor::kButtonLight));
    const IRect t = ThumbRect();
    img.FillRect(t, CtlPaint::Sys(SysColor::kButtonFace));
    CtlPaint::Raised(img, t);
  }
}

}  // namespace ui
