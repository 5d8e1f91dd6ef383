// MainView: the canvas. It shows the current document at the view scale around the
// screen origin zpos (the view pixel of the document's origin), on its page over a
// desk, with the rulers and scroll bars the main window places beside it; it selects
// by clicks (cycling through stacked objects) and by a dragged band, moves the
// selection by dragging (a live offset, one undo step on release), types into the
// focused text, and opens the context menu of edit commands. While the pointer is over
// the view, both rulers mark where it is.
//
// Beyond clicks and drags: the arrow keys nudge the selection by one document pixel
// (Shift: ten), one undo step per burst of presses; the wheel scrolls (Shift: across),
// Ctrl+wheel zooms about the point under the cursor; a drag that leaves the view
// scrolls it; typing into a text takes one undo step per burst.
//
// The picture is drawn again only when the document's render cache is stale; the
// desk and grid behind it are kept until the view, the page or the ticks change.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/api/Window.h"
#include "raster/SImage.h"
#include "ui/canvas/Snapper.h"

class LxScene;
class LxObj;
class LxText;

namespace ui {

class DocEditor;
class Ruler;
class SMenu;
class ViewScroll;

class MainView : public plat::Window {
 public:
  static constexpr int kTimer = 2;
  static constexpr int kTickMs = 100;
  static constexpr int kBurstMs = 600;   // presses closer than this make one burst
  static constexpr int kStep = 100;      // the scroll bars' step
  static constexpr int kSnapPixels = 6;  // how near, on the screen, a snap takes hold
  static constexpr uint32_t kGuideColour = 0xFFE0218Au;  // snapping guides: magenta
  // Mouse states.
  enum : int { kIdle = -1, kPressed = 0, kMoving = 1, kBand = 2 };
  // The context menu's items are commands (ui::Cmd); the objects under the mouse
  // follow from this id.
  static constexpr int kFirstObject = 1000;

  // Set by the main window (not owned).
  ViewScroll* hscr = nullptr;
  ViewScroll* vscr = nullptr;
  Ruler* hrul = nullptr;
  Ruler* vrul = nullptr;
  // Ctrl+wheel: notches (+ zoom in) at a view point; the main window zooms.
  std::function<void(int notches, IPoint at)> zoom_request;

  SImage si;            // the picture shown
  SImage bi;            // the desk, grid and page behind the design
  IRect canvas;         // the page in view pixels
  int mouse = kIdle;
  IPoint press, cur;    // view pixels of the press and of the latest move
  int tick = 0;         // 0..9
  std::unique_ptr<SMenu> menu;
  std::vector<LxObj*> under;  // the objects the context menu lists

  MainView();
  ~MainView() override;

  // The document shown and the editor its changes go through.
  void SetScene(LxScene* scene, DocEditor* editor);
  LxScene* Scene() const { return scene_; }
  IPoint Origin() const { return zpos_; }
  // The view scale (1: a document pixel a view pixel). The view is the one writer of
  // the scale that the document draws its canvas at; the frames' phase is its own.
  float Zoom() const;
  void SetZoom(float z);
  // Scrolls back so that the document's origin sits in the middle of the view; an
  // unfixed canvas's page is made anew for the design (a design was opened).
  void Recenter();
  // Accepts input or not; disabling ends a press and repaints.
  void SetEnabledView(bool on);
  bool ViewEnabled() const { return enabled_; }

  // Renders the picture for a view of dx x dy pixels.
  bool DrawToBuf(int dx, int dy);
  // Rebuilds bi when its inputs changed; false when an image could not be made.
  bool MakeBackground(int dx, int dy, IPoint zpos);
  // Makes the document render again on the next paint, and repaints.
  void Stale();

  // After the view scale changed from old_zoom: keeps the document point that was
  // under the view point at still under it.
  void KeepPointAt(IPoint at, float old_zoom);

  // The context menu at a view point.
  bool ContextMenu(IPoint at);
  bool ContextCommand(int id);
  // An object's line in the context menu.
  static std::string ObjectLabel(const LxObj& o);

 protected:
  bool OnCreate() override;
  void OnPaint(SImage& img, const IRect& dirty) override;
  bool OnMouse(const plat::MouseEvent& e) override;
  void OnMouseLeave() override;
  bool OnKey(const plat::KeyEvent& e) override;
  void OnChar(uint32_t cp) override;
  void OnTimer(int id) override;
  intptr_t OnMessage(const plat::Message& m) override;
  void OnSize(int w, int h) override;
  void OnFocus(bool gained, plat::Window* other) override;
  void OnCaptureLost() override;

 private:
  void Press(IPoint p);
  void Move(IPoint p, unsigned mods);
  void Release(IPoint p, unsigned mods);
  void DoubleClick();
  void Wheel(IPoint p, int delta, unsigned mods);
  void Markers(IPoint p, bool show);
  bool TextKey(const plat::KeyEvent& e);
  // The focused text after the undo step of a typing burst (one for presses that
  // follow each other); null when no text has the focus.
  LxText* TypingStep();
  void Nudge(int dx, int dy);
  void EndNudge();
  void ScrollBy(int dx, int dy);
  void AutoScroll();
  void EndDrag();
  // Snapping of the selection that starts to move: its box and the others' now.
  void BeginSnap();
  // The guides of the snaps that hold, over the picture.
  void DrawGuides(SImage& img) const;
  void PostMain(int what, intptr_t a = 0);
  void RunCommand(int cmd);
  void DrawDesk(SImage& img, int dx, int dy);

  LxScene* scene_ = nullptr;
  DocEditor* editor_ = nullptr;
  int phase_ = 0;  // the selection frames' dash phase (0..9), the caret shows above 5
  int click_cycle_ = 0;  // repeated clicks pick the objects down a stack in turn
  Snapper snap_;         // the moving selection's snapping, while it moves
  IPoint zpos_;
  bool enabled_ = true;
  bool tracking_ = false;
  // The inputs bi was made with.
  struct Made {
    int dx = -1, dy = -1;
    IRect canvas;
    double gx = 0, gy = 0, ox = 0, oy = 0;
    uint32_t colour = 0;
    int transparent = -1;
    bool fixed = false;
  } made_;
  // The page of an unfixed canvas: made for the design when it is shown first, and
  // again when the view's size or scale changes (not while objects move).
  IPoint page_size_;
  IPoint page_for_view_{-1, -1};
  float page_for_zoom_ = 0;
  // Nudging and typing bursts.
  float nudge_x_ = 0, nudge_y_ = 0;  // document pixels moved in this burst
  bool nudging_ = false;
  int64_t nudge_time_ = 0;
  int64_t typed_time_ = -1000000;
  const void* typed_text_ = nullptr;
};

}  // namespace ui
