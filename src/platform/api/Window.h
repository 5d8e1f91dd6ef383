// Window: one window of the program.
//
// All of the program's windows live inside one native window, the main window. The
// window system keeps their tree, rectangles and z-order, activation, keyboard focus,
// mouse capture and timers, and composes what each window paints into the main
// window's surface. Kinds:
//
//   kMain    the one main window; its client area is the desktop of all others
//   kChild   a control inside its parent, clipped to it; rectangle in the parent's
//            client pixels
//   kTool    a floating tool window over the main window's client area
//   kPopup   a menu or picker; it closes when another of our windows becomes active
//   kDialog  a dialog, modeless or run modally with RunModal
//
// Tool windows, popups and dialogs are top-level windows: their rectangle is in
// desktop pixels (the main window's client pixels), they have an owner (any window;
// the main window when none is given), stay above it and are destroyed with it.
//
// The C++ object and the window are separate: Create makes the window, Destroy (or
// the destruction of its parent or owner, or of the object) removes it; the object
// stays usable and can create a window again. A window is named by its Handle, a
// number never reused, so a message posted to a window that is gone is dropped.
//
// Handlers are the virtual On... functions; they run on the user-interface thread,
// called by the window system. A handler may destroy its own window or others.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frame/Types.h"
#include "platform/api/Input.h"
#include "platform/api/Messages.h"
#include "raster/SImage.h"

namespace plat {

class WindowSystem;
class Window;

using WinId = uint64_t;

enum class WindowKind { kMain, kChild, kTool, kPopup, kDialog };

namespace style {
enum : unsigned {
  kVisible = 1,
  kDisabled = 2,
  kTabStop = 4,        // Tab in a dialog stops here
  kDoubleClicks = 8,   // a quick second left press arrives as kLeftDouble
  kNoActivate = 16,    // a press on this window does not activate its top-level window
  kDialogKeys = 32,    // top-level: Tab and Shift+Tab move the focus between tab stops,
                       // Escape and Enter send the Cancel and Ok commands to it
  kWantKeys = 64,      // the window takes Tab, Escape and Enter itself, even in a dialog
  kDesktopCoords = 128,  // child: the rectangle given to Create is in desktop pixels
  kTextInput = 256,    // a text field: while it has the focus, the program's shortcuts
                       // leave its editing keys (Ctrl+C, V, X, Z, A, Delete) to it
  kEscapeCloses = 512, // popup: Escape closes it, wherever the focus is
};
}  // namespace style

struct CreateParams {
  WindowKind kind = WindowKind::kChild;
  Window* parent = nullptr;  // kChild: the parent; top-level kinds: the owner
  IRect rect;
  int id = 0;                // control number
  std::string text;          // window text (title, caption of a control)
  unsigned flags = style::kVisible;
  Cursor cursor = Cursor::kArrow;
};

class Window {
 public:
  Window();
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // --- life ---

  // Makes the window. Fails (false) when the window system is missing, the window
  // already exists, a child has no existing parent, a second main window is asked
  // for, or OnCreate refuses.
  bool Create(const CreateParams& p);
  // A child control: visible unless flags say otherwise.
  bool CreateChild(Window* parent, const IRect& r, int id, unsigned flags = style::kVisible);
  // Removes the window, its children and the windows it owns.
  void Destroy();
  // Asks the window to close: OnClose decides (by default it is destroyed, a modal
  // dialog ends with kIdCancel).
  void Close();
  bool Exists() const { return handle_ != 0; }
  WinId Handle() const { return handle_; }

  // --- tree ---

  WindowKind Kind() const { return kind_; }
  bool IsTopLevel() const { return kind_ != WindowKind::kChild; }
  int Id() const { return id_; }
  Window* Parent() const { return parent_; }   // children only
  Window* Owner() const { return owner_; }     // top-level windows only
  // The top-level window this window lies in (itself for a top-level window).
  Window* TopLevel();
  // Whether w is this window's parent or owner, or theirs, at any depth.
  bool IsOwnedBy(const Window* w) const;
  // Whether this window is w or lies inside it.
  bool IsInside(const Window* w) const;
  const std::vector<Window*>& Children() const { return children_; }
  // The direct child with this control number; the first one found in the whole
  // subtree for FindDeep.
  Window* FindChild(int id) const;
  Window* FindDeep(int id) const;

  // --- geometry ---

  // In the parent's client pixels; top-level windows in desktop pixels.
  IRect Rect() const { return rect_; }
  IRect ClientRect() const { return IRect{0, 0, rect_.Width(), rect_.Height()}; }
  IRect DesktopRect() const;
  // r moved (not resized) as little as it takes to lie inside area; a rectangle
  // larger than area keeps its top-left corner at area's.
  static IRect KeptInside(const IRect& r, const IRect& area);
  int Width() const { return rect_.Width(); }
  int Height() const { return rect_.Height(); }
  IPoint ToDesktop(IPoint p) const;
  IPoint FromDesktop(IPoint p) const;
  // Moves and resizes, in the coordinates of Rect(). The main window resizes the
  // native window (its position stays where the desktop put it).
  void Move(const IRect& r);
  void MoveTo(IPoint topleft);
  // Main window: the smallest size the user can give it.
  void SetMinSize(int w, int h);
  // Main window: fills the screen.
  void Maximize();

  // --- state ---

  void Show(bool show = true);
  bool IsVisible() const { return (flags_ & style::kVisible) != 0; }
  // Visible, and every parent visible.
  bool IsShown() const;
  void Enable(bool on);
  bool IsEnabled() const { return (flags_ & style::kDisabled) == 0; }
  // Enabled, and every parent enabled.
  bool IsEnabledDeep() const;
  void SetText(const std::string& t);
  const std::string& Text() const { return text_; }
  void SetCursor(Cursor c);
  Cursor GetCursor() const { return cursor_; }
  void SetStyle(unsigned bits, bool on);
  unsigned Style() const { return flags_; }
  // Above its siblings (top-level windows: above the other top-level windows, with
  // the windows they own above them).
  void BringToTop();

  // --- painting ---

  // Repaint later: the window's OnPaint runs once the posted messages are handled.
  void Invalidate();
  void Invalidate(const IRect& r);
  // Repaint now what is invalid in this window and its children, and show it.
  void UpdateNow();
  void RedrawNow();
  // What the window painted last (client size).
  const SImage& Backing() const { return backing_; }

  // --- input ---

  void SetCapture();
  void ReleaseCapture();
  bool HasCapture() const;
  // Asks for one OnMouseLeave when the mouse next leaves this window.
  void TrackLeave();
  void SetFocus();
  bool HasFocus() const;
  // Makes the window's top-level window the active one.
  void Activate();
  bool IsActive() const;

  // --- messages and timers ---

  void Post(int what, intptr_t a = 0, intptr_t b = 0);
  intptr_t Send(int what, intptr_t a = 0, intptr_t b = 0);
  // Posts {what, Id(), b} to the parent (to the owner for a top-level window).
  void PostParent(int what, intptr_t b = 0);
  // Sends the command notification {kCommand, Id(), code} to the parent.
  intptr_t SendCommand(int code);
  // A timer of this window: OnTimer(id) every ms milliseconds (at least 10) until
  // killed or the window is gone. Setting an existing id restarts it.
  void SetTimer(int id, int ms);
  void KillTimer(int id);

  // --- dialogs ---

  // Shows the window as a modal dialog and handles messages until EndDialog; only
  // this dialog and the windows it owns take input meanwhile. The window is
  // destroyed afterwards. Returns the code given to EndDialog, or -1 when the window
  // went away or the program is ending.
  int RunModal();
  // Ends the modal loop with code; a window not run modally is destroyed.
  void EndDialog(int code);
  bool IsModal() const { return modal_; }
  // Whether EndDialog has ended the modal loop, which returns once the message being
  // handled is done.
  bool IsEnding() const { return modal_ && ended_; }

 protected:
  // Returns false to refuse the creation.
  virtual bool OnCreate() { return true; }
  virtual void OnDestroy() {}
  // The last call for a window that is gone; the object may delete itself here.
  virtual void OnDestroyed() {}
  // img is the window's own image of its client size, kept between paints; dirty is
  // the part that needs painting. Windows usually paint all of it.
  virtual void OnPaint(SImage& img, const IRect& dirty) {
    (void)img;
    (void)dirty;
  }
  // Returns whether the event was used (a wheel event not used goes to the parent).
  virtual bool OnMouse(const MouseEvent& e) {
    (void)e;
    return false;
  }
  virtual void OnMouseLeave() {}
  // Key presses and releases of the focus window. Returns whether it was used.
  virtual bool OnKey(const KeyEvent& e) {
    (void)e;
    return false;
  }
  // A typed character (Unicode, 32 or above).
  virtual void OnChar(uint32_t cp) { (void)cp; }
  // Main window: every key press of the program, before any other window sees it.
  // Returns true to consume it.
  virtual bool OnKeyPreview(const KeyEvent& e) {
    (void)e;
    return false;
  }
  virtual void OnTimer(int id) { (void)id; }
  virtual intptr_t OnMessage(const Message& m) {
    (void)m;
    return 0;
  }
  virtual void OnSize(int w, int h) {
    (void)w;
    (void)h;
  }
  virtual void OnMove() {}
  // Top-level windows: the main window's client area changed from before to after
  // (a maximise, a resize by the user or the window manager). The default keeps a
  // dialog or tool window inside the new area, a dialog that was centred stays
  // centred, and a popup (a menu, a picker) closes.
  virtual void OnMainResized(const IRect& before, const IRect& after);
  virtual void OnShow(bool shown) { (void)shown; }
  virtual void OnEnable(bool on) { (void)on; }
  // other: the window that loses or takes the activation (null: none of ours).
  virtual void OnActivate(bool active, Window* other) {
    (void)active;
    (void)other;
  }
  virtual void OnFocus(bool gained, Window* other) {
    (void)gained;
    (void)other;
  }
  // The capture was taken away (by another window, hiding, disabling, the desktop).
  virtual void OnCaptureLost() {}
  // Close asked (the main window's close box, a popup losing activation, Close()).
  // The default destroys the window (a modal dialog ends with kIdCancel).
  virtual void OnClose();

 private:
  friend class WindowSystem;

  WindowSystem* ws_ = nullptr;
  WinId handle_ = 0;
  WindowKind kind_ = WindowKind::kChild;
  int id_ = 0;
  Window* parent_ = nullptr;
  Window* owner_ = nullptr;
  std::vector<Window*> children_;
  IRect rect_;
  unsigned flags_ = 0;
  std::string text_;
  Cursor cursor_ = Cursor::kArrow;
  SImage backing_;
  IRect dirty_;
  bool destroying_ = false;
  bool modal_ = false;
  bool ended_ = false;
  int end_code_ = 0;
  WinId last_focus_ = 0;  // top-level windows: the focus to give back on activation
};

}  // namespace plat
