// BaseButton: the base of the program's owner-drawn controls.
//
// It owns the mouse handling (hover, press, capture, drag, auto-repeat) and turns it
// into notifications posted to the parent window, each with the control number in
// Message::a:
//
//   kUPress (U+1)        left press; repeated while held when auto-repeat is on
//   kUDoubleClick (U+2)  double click
//   kUDrag (U+3)         the press (b = 0) and every move while captured (b = the
//                        cursor's movement since the previous event, PackDelta)
//   kUHover (U+4)        every mouse move over the control
//   kUCaptureEnd (U+5)   the capture ended (left button released)
//   kUValueChange (U+19) passed on when the control receives it
//   kURightPress (U+25)  right press
//
// A derived control draws itself in Draw and overrides the mouse hooks it needs; a
// hook returning non-zero repaints the control at once.
#pragma once

#include <cstdint>
#include <string>

#include "frame/Types.h"
#include "platform/api/Window.h"
#include "raster/SImage.h"

namespace ui {

class BaseButton : public plat::Window {
 public:
  // The repeat timer's number; derived controls use other numbers for their timers.
  static constexpr int kRepeatTimer = 0x7E01;
  static constexpr int kRepeatMs = 100;

  SImage icon;              // picture drawn by most controls
  int iconshow = 1;         // whether the icon is drawn
  SImage* bsi = nullptr;    // the parent's background picture (not owned)
  float fx = 0, fy = 0;     // last pressed or dragged position, fractions 0..1
  int hover = 0;            // the mouse is over the control
  int pressed = 0;          // the left button went down here and is still held
  int captured = 0;         // the control holds the mouse capture
  int forcelook = -1;       // -1: looks follow the mouse; 0 or 1: both looks forced
  int p1 = 0, p2 = 0;       // creation parameters of the derived control
  int enabled = 1;          // 0: the mouse is ignored
  int autorepeat = 0;       // repeat the press notification while held
  int rtimer = 0;           // the running repeat timer (0: none)
  int ticks = 0;            // ticks of the repeat timer
  IPoint lastcur;           // cursor (desktop pixels) at the previous press or drag

  BaseButton() = default;
  ~BaseButton() override;

  // A visible child control with an empty text.
  bool Create(plat::Window* parent, const IRect& r, int id, int p1 = 0, int p2 = 0);
  // Loads the resource package's picture of that name and shows it.
  bool SetIcon(const std::string& name);
  void ShowIcon(int flag);
  void SetEnabled(int flag);
  // Forces the hover and pressed looks (0 or 1), or lets them follow the mouse (-1).
  void SetForcedLook(int look);
  // Copies the part of bsi under the control into si.
  bool DrawBackground(SImage& si);

  // The looks that painting uses: the forced look when set, else the real state.
  int LookHover() const { return forcelook != -1 ? forcelook : hover; }
  int LookPressed() const { return forcelook != -1 ? forcelook : pressed; }

 protected:
  // Draws the control into dc (its client size).
  virtual void Draw(SImage& dc, const IRect& r) {
    (void)dc;
    (void)r;
  }
  virtual int OnLeave() { return 0; }
  virtual int OnMove(unsigned flags, int x, int y);
  virtual int OnPress(unsigned flags, int x, int y);
  virtual int OnDoubleClick(unsigned flags, int x, int y);
  virtual int OnRelease(unsigned flags, int x, int y);
  virtual int OnRightPress(unsigned flags, int x, int y);
  virtual int OnDrag(int dx, int dy);
  virtual void OnTick(int id) { (void)id; }
  // What the press notification (U+1) carries in Message::b for a press at (x, y);
  // the repetitions of a held control carry 0.
  virtual intptr_t PressParam(int x, int y) {
    (void)x;
    (void)y;
    return 0;
  }
  // The cursor over the control and the window style bits it is created with.
  virtual plat::Cursor ControlCursor() const { return plat::Cursor::kArrow; }
  virtual unsigned ControlStyle() const;

 public:
  // --- drawing helpers (every owner-drawn picture uses them) ---

  // A solid triangle pointing up (1), down (2), left (3) or right (4), centred on
  // (cx, cy), n pixels from base to apex.
  static void Triangle(SImage& si, int cx, int cy, int n, int dir, uint32_t colour);
  // A one-pixel rectangle outline.
  static void Frame(SImage& si, const IRect& r, uint32_t colour);
  // A two-colour ramp over r (RGB colours) at the angle in degrees.
  static void Ramp(SImage& si, const IRect& r, uint32_t c0, uint32_t c1, float degrees = 90);
  // A white sheen of the given opacity (0..255) over r.
  static void Sheen(SImage& si, const IRect& r, int alpha);
  // A caption drawn with the interface text in colour, aligned in r (LXT_*), with a
  // text shadow of the opacity when it is above 0.
  static void Caption(SImage& si, const std::string& text, const IRect& r, int align,
                      float shadow, uint32_t colour = 0, const std::string& font = "",
                      float size = -3);
 protected:
  // The icon at (x, y) when it is shown.
  void DrawIcon(SImage& si, int x, int y) const;

  // --- window ---

  void OnPaint(SImage& img, const IRect& dirty) override;
  bool OnMouse(const plat::MouseEvent& e) override;
  void OnMouseLeave() override;
  void OnTimer(int id) override;
  intptr_t OnMessage(const plat::Message& m) override;
  void OnCaptureLost() override;

 private:
  void DragBook(bool press, IPoint cursor, int x, int y);
  void StopRepeat();
  void Repaint(int r) {
    if (r) RedrawNow();
  }
};

}  // namespace ui
