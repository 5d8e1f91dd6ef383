/*
 * Draws the document into si and handles the canvas's pointer, key, wheel, timer and menu input. A
 * paint renders again only when the scene's cache is stale or the size changed: DrawToBuf sets the
 * scroll ranges and the origin zpos_, takes the cached desk bi from MakeBackground, renders the
 * scene over a copy of it, then adds guides and the band. The pointer moves mouse from kIdle
 * through kPressed to kMoving or kBand, and back on release or lost capture. Nudges and typing are
 * grouped into bursts timed with kBurstMs, and the context menu and double clicks post commands to
 * the parent window.
 */
#include "ui/canvas/MainView.h"

#include <algorithm>
#include <cmath>

#include "frame/CallTrace.h"
#include "frame/Utf8.h"
#include "platform/api/WindowSystem.h"
#include "raster/ColorConv.h"
#include "raster/Gradient.h"
#include "scene/Arrange.h"
#include "scene/LxGroup.h"
#include "scene/LxScene.h"
#include "scene/LxText.h"
#include "ui/canvas/Ruler.h"
#include "ui/commands/Commands.h"
#include "ui/commands/DocEditor.h"
#include "ui/controls/drawn/ViewScroll.h"
#include "ui/controls/CtlDraw.h"
#include "ui/controls/menu/SMenu.h"

namespace ui {

using namespace plat;

namespace {

// Full alpha, ORed into every colour this file writes.
constexpr uint32_t kOpaque = 0xFF000000u;

// Half-open: the right and bottom edges are outside.
bool Inside(const IRect& r, IPoint p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

// Both corners are included, hence the +1: a=(5,8) and b=(2,3) give {2,3,6,9}.
IRect Normalised(IPoint a, IPoint b) {
  return IRect{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1, std::max(a.y, b.y) + 1};
}

// The pixels of a one-pixel-per-row vertical ramp over rows [y0, y1) of the columns
// [x0, x1).
void Band(SImage& img, int x0, int x1, int y0, int y1, uint32_t c0, uint32_t c1) {
  // Only the columns are clamped; each caller passes rows already within [0, image height].
  x0 = std::max(x0, 0);
  x1 = std::min(x1, img.w);
  // Empty when the page reaches the view's top or bottom, so that band is skipped.
  if (x1 <= x0 || y1 <= y0) return;
  RampRect(img, x0, y0, x1 - x0, y1 - y0, c0 | kOpaque, c1 | kOpaque, static_cast<float>(M_PI / 2), 1);
}

}  // namespace

MainView::MainView() = default;

// The context menu is released before the window itself is destroyed.
MainView::~MainView() {
  menu.reset();
  Destroy();
}

// Recenter clears the unfixed page size, so the new document gets a page made for it.
void MainView::SetScene(LxScene* scene, DocEditor* editor) {
  scene_ = scene;
  editor_ = editor;
  Recenter();
}

float MainView::Zoom() const { return scene_ ? scene_->zoom : 1.0f; }

// The scene is invalidated only on a real change, but the view repaints either way.
void MainView::SetZoom(float z) {
  if (scene_ && scene_->zoom != z) {
    scene_->zoom = z;
    scene_->Invalidate();
  }
  Stale();
}

void MainView::Recenter() {
  // A zero width makes MakeBackground size the unfixed page again.
  page_size_ = IPoint{};
  // Position 0 puts the document's origin at the view's centre, since zpos_ is the position plus
  // half the view.
  if (hscr) hscr->SetPos(0);
  if (vscr) vscr->SetPos(0);
  Stale();
}

void MainView::Stale() {
  if (scene_) scene_->Invalidate();
  if (Exists()) Invalidate();
}

// Disabling drops the capture and the press, so a later release or move acts on nothing.
void MainView::SetEnabledView(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  if (!on) {
    if (HasCapture()) ReleaseCapture();
    mouse = kIdle;
  }
  Stale();
}

bool MainView::OnCreate() {
  // The ticks drive the dash animation, auto-scrolling and the end of nudge bursts.
  SetTimer(kTimer, kTickMs);
  // A double click opens the style editor.
  SetStyle(style::kDoubleClicks, true);
  return true;
}

// Without a parent the message is dropped.
void MainView::PostMain(int what, intptr_t a) {
  if (Parent()) Parent()->Post(what, a);
}

// ---------------------------------------------------------------- painting

void MainView::OnSize(int, int) { Stale(); }

void MainView::OnPaint(SImage& img, const IRect&) {
  const int dx = Width(), dy = Height();
  if (dx <= 0 || dy <= 0) return;
  if (!scene_) {
    // With no document the view shows only a flat desk colour.
    img.Fill(RGB_MAKE(214, 230, 237) | kOpaque);
    return;
  }
  if (!enabled_) {
    // A disabled view keeps showing its last rendered frame, without rendering again.
    if (si.buf) si.Copy(img, IPoint{0, 0});
    return;
  }
  if (!scene_->IsValid() || si.w != dx || si.h != dy) CHECKED_T("DrawToBuf(rect.Width(),rect.Height())", DrawToBuf(dx, dy));
  if (si.buf) si.Copy(img, IPoint{0, 0});
}

bool MainView::DrawToBuf(int dx, int dy) {
  LxScene& doc = *scene_;
  CHECKED_RC_T("StBase::gscene->Update()", doc.Update());
  const IRect b = doc.ExportRect(doc.zoom);
  if (!CHECKED_T("(hscr!=NULL)&&(vscr!=NULL)", hscr != nullptr && vscr != nullptr)) return false;
  // The range lets the design scroll until its far edge meets the view's edge: dx=800 and
  // b.right=600 give r1=400-600=-200, so at position -200 zpos_.x is 200 and 200+600 ends at pixel
  // 800.
  int r1 = dx / 2 < b.right ? dx / 2 - b.right : 0;
  int r2 = b.left < -dx / 2 ? -b.left - dx / 2 : 0;
  CHECKED_T("r1<=0", r1 <= 0);
  CHECKED_T("r2>=0", r2 >= 0);
  hscr->SetRange(r1, r2, kStep);
  r1 = dy / 2 < b.bottom ? dy / 2 - b.bottom : 0;
  r2 = b.top < -dy / 2 ? -b.top - dy / 2 : 0;
  CHECKED_T("r1<=0", r1 <= 0);
  CHECKED_T("r2>=0", r2 >= 0);
  vscr->SetRange(r1, r2, kStep);
  // The view pixel of the document's origin, which the rulers, guides and render all use.
  zpos_ = IPoint{hscr->Pos() + dx / 2, vscr->Pos() + dy / 2};
  if (hrul) hrul->SetScale(doc.zoom, static_cast<float>(zpos_.x));
  if (vrul) vrul->SetScale(doc.zoom, static_cast<float>(zpos_.y));
  if (!CHECKED_T("MakeBackground(dx,dy,zpos)", MakeBackground(dx, dy, zpos_))) return false;
  // The scene is drawn over a copy of the cached background, so bi stays reusable.
  if (!CHECKED_T("bi.Copy(&si)", bi.Copy(&si))) return false;
  CHECKED_RC_T("StBase::gscene->Render(si,zpos,GetFocus()==this)", doc.Render(si, zpos_, HasFocus(), phase_));
  DrawGuides(si);
  // A band selection shows as a dashed rectangle from the press to the pointer.
  if (mouse == kBand) {
    const IRect r = Normalised(press, cur);
    si.DashRect(r.left, r.top, r.Width(), r.Height(), 0);
  }
  return true;
}

bool MainView::MakeBackground(int dx, int dy, IPoint zpos) {
  LxScene& doc = *scene_;
  const IRect b = doc.ExportRect(doc.zoom);
  IRect page;
  if (doc.fixed) {
    // A fixed canvas's page is the document's export rectangle, placed at the origin.
    page = b.Moved(zpos.x, zpos.y);
  } else {
    // The unfixed page is rebuilt only for a new view size, a new scale or after Recenter, so it
    // does not jump while objects move.
    if (page_for_view_ != IPoint{dx, dy} || page_for_zoom_ != doc.zoom || page_size_.x <= 0) {
      // The page takes a 4:3 shape around the design's extent from the origin:
      // b={-300,-100,300,100} gives h=300, 4v/3=133, so m=300 and n=225, and an 800x600 view gets
      // a page of 640x480.
      const int h = std::max(std::abs(b.left), std::abs(b.right));
      const int v = std::max(std::abs(b.top), std::abs(b.bottom));
      const int m = std::max(h, 4 * v / 3);
      const int n = h > 4 * v / 3 ? 3 * h / 4 : v;
      page_size_ = IPoint{std::max(dx / 20 + 2 * m, 400), std::max(dy / 20 + 2 * n, 300)};
      page_for_view_ = IPoint{dx, dy};
      page_for_zoom_ = doc.zoom;
    }
    // The page is centred on the document's origin.
    page = IRect{zpos.x - page_size_.x / 2, zpos.y - page_size_.y / 2, zpos.x - page_size_.x / 2 + page_size_.x,
                 zpos.y - page_size_.y / 2 + page_size_.y};
  }
  canvas = page;
  const uint32_t colour = HslToRgb(doc.bkcolor);
  const double gx = hrul ? hrul->g : 0, gy = vrul ? vrul->g : 0;
  const double ox = hrul ? hrul->off : 0, oy = vrul ? vrul->off : 0;
  Made now{dx, dy, page, gx, gy, ox, oy, colour, doc.transparent, doc.fixed != 0};
  // bi is kept when every input it was made from is unchanged.
  if (bi.buf && now.dx == made_.dx && now.dy == made_.dy && now.canvas == made_.canvas && now.gx == made_.gx &&
      now.gy == made_.gy && now.ox == made_.ox && now.oy == made_.oy && now.colour == made_.colour &&
      now.transparent == made_.transparent && now.fixed == made_.fixed)
    return true;
  // bi starts filled with the page colour, fully opaque.
  if (!CHECKED_T("bi.Create(dx,dy)", bi.Create(dx, dy, colour | kOpaque))) return false;
  if (!doc.transparent && gx >= 2) {
    // Each grid channel is four fifths of the background plus a fixed tint: a red of 255 gives
    // (1020+134)/5=230.
    const uint32_t grid = RGB_MAKE((4 * ((colour >> 16) & 255) + 134) / 5, (4 * ((colour >> 8) & 255) + 180) / 5,
                                   (4 * (colour & 255) + 202) / 5) | kOpaque;
    // Grid lines follow the ruler ticks; vertical lines need ticks at least 2 pixels apart,
    // horizontal ones need gy as well.
    for (double x = ox; x < dx; x += gx) CtlDraw::VLine(bi, static_cast<int>(x + 0.5), 0, dy, grid);
    if (gy >= 2)
      for (double y = oy; y < dy; y += gy) CtlDraw::HLine(bi, static_cast<int>(y + 0.5), 0, dx, grid);
  }
  if (doc.transparent && gx >= 2 && gy >= 2) {
    // Squares one minor tick wide, aligned with the rulers' ticks.
    const IRect c = IRect::Intersect(page, IRect{0, 0, dx, dy});
    for (int y = c.top; y < c.bottom; y++) {
      // floor, not truncation, keeps squares alternating left of or above the tick offset: -0.5
      // gives row -1, not 0.
      const long long row = static_cast<long long>(std::floor((y - oy) / gy));
      uint32_t* line = bi.Pixel(0, y);
      for (int x = c.left; x < c.right; x++) {
        const long long col = static_cast<long long>(std::floor((x - ox) / gx));
        line[x] = ((row + col) & 1) ? (RGB_MAKE(215, 230, 237) | kOpaque) : (RGB_MAKE(255, 255, 255) | kOpaque);
      }
    }
  }
  // The desk overwrites every pixel outside the page, so the fill, grid and checkers stay only on
  // the page.
  DrawDesk(bi, dx, dy);
  // Recorded only after bi was made in full.
  made_ = now;
  return true;
}

void MainView::DrawDesk(SImage& img, int dx, int dy) {
  const IRect c = canvas;
  // Above, level with and below the page.
  Band(img, 0, dx, 0, std::min(c.top, dy), RGB_MAKE(239, 239, 241), RGB_MAKE(214, 230, 237));
  // The sides level with the page get a ramp as tall as the page, so a row's colour follows its
  // place on the page even when the page is partly off-screen.
  if (c.bottom > 0 && c.top < dy) {
    const int y0 = std::max(c.top, 0), y1 = std::min(c.bottom, dy);
    SImage level;
    // When the ramp image cannot be made the sides keep what was drawn before.
    if (level.Create(1, c.Height(), 0)) {
      RampRect(level, 0, 0, 1, c.Height(), RGB_MAKE(214, 230, 237) | kOpaque, RGB_MAKE(134, 180, 202) | kOpaque,
               static_cast<float>(M_PI / 2), 1);
      for (int y = y0; y < y1; y++) {
        const uint32_t v = *level.Pixel(0, y - c.top);
        uint32_t* line = img.Pixel(0, y);
        for (int x = 0; x < std::min(c.left, dx); x++) line[x] = v;
        for (int x = std::max(c.right, 0); x < dx; x++) line[x] = v;
      }
    }
  }
  Band(img, 0, dx, std::max(c.bottom, 0), dy, RGB_MAKE(134, 180, 202), RGB_MAKE(230, 240, 244));
  // A shadow of 20 pixels around the page, fading out, rounded at the corners.
  constexpr int kShadow = 20;
  const int y0 = std::max(0, c.top - kShadow), y1 = std::min(dy, c.bottom + kShadow);
  const int x0 = std::max(0, c.left - kShadow), x1 = std::min(dx, c.right + kShadow);
  for (int y = y0; y < y1; y++) {
    uint32_t* line = img.Pixel(0, y);
    // i and j are the distances outside the page across and down; both are 0 inside it.
    const int j = y < c.top ? c.top - y : y >= c.bottom ? y - c.bottom + 1 : 0;
    for (int x = x0; x < x1; x++) {
      const int i = x < c.left ? c.left - x : x >= c.right ? x - c.right + 1 : 0;
      if (i == 0 && j == 0) continue;
      // The Euclidean distance rounds the shadow at the corners.
      const double d = std::sqrt(static_cast<double>(i * i + j * j)) + 0.5;
      if (d >= kShadow) continue;
      // Darkening is up to 70 of 255 next to the page and fades quadratically: i=1, j=0 gives
      // d=1.5 and k=59, so a channel of 200 becomes 153.
      const int k = static_cast<int>(70 * (1 - d / kShadow) * (1 - d / kShadow));
      uint32_t px = line[x];
      uint32_t out = kOpaque;
      // Each of the three colour channels is scaled by (255-k)/255; alpha stays opaque.
      for (int s = 0; s < 24; s += 8) out |= (((px >> s) & 255) * (255 - k) / 255) << s;
      line[x] = out;
    }
  }
}

// ---------------------------------------------------------------- mouse

bool MainView::OnMouse(const MouseEvent& e) {
  // A disabled view or one without a document consumes every event except the wheel, which passes
  // on.
  if (!enabled_ || !scene_) return e.kind != MouseKind::kWheel;
  switch (e.kind) {
    case MouseKind::kLeftDown:
      Press(e.pos);
      return true;
    case MouseKind::kMove:
      Move(e.pos, e.mods);
      return true;
    case MouseKind::kLeftUp:
      // A release without its press here (the press chose a menu item above the
      // canvas, or was the second of a double click) changes nothing: it must not
      // take the focus from the window that press opened.
      if (mouse != kIdle) Release(e.pos, e.mods);
      return true;
    case MouseKind::kLeftDouble:
      DoubleClick();
      return true;
    case MouseKind::kRightUp:
      CHECKED_T("menu->Create(this,pos)", ContextMenu(e.pos));
      return true;
    case MouseKind::kWheel:
      Wheel(e.pos, e.wheel, e.mods);
      return true;
    default:
      return false;
  }
}

void MainView::Press(IPoint p) {
  // A press ends a nudge burst first, committing its move.
  EndNudge();
  if (menu && menu->IsOpen()) menu->Close();
  PostMain(msg::kUCanvasPress);
  // Capture keeps moves and the release coming when the pointer leaves the view.
  SetCapture();
  press = cur = p;
  // Whether this press moves, bands or clicks is decided on the first move or on release.
  mouse = kPressed;
}

void MainView::Move(IPoint p, unsigned mods) {
  if (!tracking_) {
    // Leave tracking is asked for once per entry, so OnMouseLeave can hide the ruler markers.
    TrackLeave();
    tracking_ = true;
  }
  cur = p;
  LxScene& doc = *scene_;
  if (mouse == kPressed) {
    // A press on the selection drags it; elsewhere a click-select at the current point either
    // yields a selection to drag or, with none, starts a band.
    if (doc.IsOverSelection(press)) {
      mouse = kMoving;
    } else {
      doc.ClickSelect(p, (mods & mod::kCtrl) != 0, click_cycle_);
      mouse = doc.IsSel() ? kMoving : kBand;
    }
    if (mouse == kMoving && Snapper::Enabled()) BeginSnap();
  }
  if (mouse == kMoving && doc.IsSel()) {
    // The offset is snapped in document pixels, with a reach of kSnapPixels on screen (zoom 2: 3
    // document pixels), then passed back in view pixels.
    float dx = (cur.x - press.x) / doc.zoom, dy = (cur.y - press.y) / doc.zoom;
    // Alt held: this move goes where the pointer goes.
    if (snap_.Active() && !(mods & mod::kAlt)) snap_.Snap(dx, dy, kSnapPixels / doc.zoom);
    else snap_.HideGuides();
    doc.PreviewMove(dx * doc.zoom, dy * doc.zoom);
  } else if (mouse == kBand) {
    // The band's dashes follow the tick, and the invalid scene makes the band redraw.
    phase_ = tick;
    doc.Invalidate();
  }
  // The rulers mark the pointer anywhere over the view (a drag may take it outside).
  Markers(p, Inside(ClientRect(), p));
  // Over the selection the cursor shows that it can be moved.
  SetCursor(mouse == kMoving || (mouse == kIdle && doc.IsOverSelection(p)) ? Cursor::kMove : Cursor::kArrow);
  if (!doc.IsValid()) Invalidate();
}

void MainView::Release(IPoint p, unsigned mods) {
  LxScene& doc = *scene_;
  cur = p;
  // A release ends each state its own way: a band selects inside it, a drag commits, and a press
  // without a move is a click.
  if (mouse == kBand) {
    doc.SelectInRect(Normalised(press, cur));
  } else if (mouse == kMoving) {
    EndDrag();
  } else if (mouse == kPressed) {
    doc.ClickSelect(p, (mods & mod::kCtrl) != 0, click_cycle_);
  }
  mouse = kIdle;
  SetFocus();
  if (HasCapture()) ReleaseCapture();
  Invalidate();
  // The editor hears of both kinds of change whatever the press did.
  if (editor_) editor_->Changed(kChangeContent | kChangeSelection);
}

void MainView::EndDrag() {
  LxScene& doc = *scene_;
  // Commits only while a preview move is under way; snapping ends and its guides go.
  if (doc.editing) doc.Commit();
  snap_.End();
  doc.Invalidate();
}

void MainView::BeginSnap() {
  LxScene& doc = *scene_;
  const std::vector<Arrange::Box> moving = Arrange::Boxes(doc, true);
  // With nothing to move, snapping does not start.
  if (moving.empty()) return;
  IRect box = moving.front().r;
  for (const Arrange::Box& b : moving) box = LxObj::Union(box, b.r);
  std::vector<IRect> others;
  for (const Arrange::Box& b : Arrange::Boxes(doc, false)) others.push_back(b.r);
  // The page edges are snap targets only on a fixed canvas.
  snap_.Begin(box, std::move(others), doc.fixed ? std::optional<IRect>(Arrange::CanvasRect(doc)) : std::nullopt);
}

void MainView::DrawGuides(SImage& img) const {
  const float z = scene_ ? scene_->zoom : 1.0f;
  for (const Snapper::Guide& g : snap_.Guides()) {
    // Guides are in document pixels; each is scaled and moved to the view origin, and to+1 draws
    // the end pixel too.
    const int at = static_cast<int>(std::lround((g.vertical ? zpos_.x : zpos_.y) + g.at * z));
    const int base = g.vertical ? zpos_.y : zpos_.x;
    const int from = static_cast<int>(std::lround(base + g.from * z)), to = static_cast<int>(std::lround(base + g.to * z));
    if (g.vertical) CtlDraw::VLine(img, at, from, to + 1, kGuideColour);
    else CtlDraw::HLine(img, at, from, to + 1, kGuideColour);
    if (!g.gap) continue;
    // An equal gap's marker has small end ticks.
    for (int end : {from, to}) {
      // Each end tick is 7 pixels long, across the guide.
      if (g.vertical) CtlDraw::HLine(img, end, at - 3, at + 4, kGuideColour);
      else CtlDraw::VLine(img, end, at - 3, at + 4, kGuideColour);
    }
  }
}

void MainView::OnCaptureLost() {
  // The press ends where it is: a drag keeps what it previewed, a band selects.
  if (mouse == kMoving) EndDrag();
  mouse = kIdle;
  Stale();
}

void MainView::DoubleClick() {
  LxScene& doc = *scene_;
  const int texts = doc.CountSel(kKindText), shapes = doc.CountSel(kKindShape);
  // One text alone opens its text editing; no text or shape opens the style editor; any other mix
  // opens the fill style.
  if (texts == 1 && shapes == 0) RunCommand(CmdId(Cmd::kEditText));
  else if (texts + shapes == 0) RunCommand(CmdId(Cmd::kStyleEditor));
  else RunCommand(CmdId(Cmd::kStyleFill));
}

void MainView::Wheel(IPoint p, int delta, unsigned mods) {
  // A notch is 120 units; smaller deltas still count as one: 240 gives 2, 60 gives 1, -30 gives
  // -1.
  const int notches = delta / 120 != 0 ? delta / 120 : (delta > 0 ? 1 : -1);
  if (mods & mod::kCtrl) {
    // Ctrl zooms only through the main window's handler, when one is set.
    if (zoom_request) zoom_request(notches, p);
    return;
  }
  // Each notch scrolls half a scroll-bar step.
  const int by = notches * kStep / 2;
  if (mods & mod::kShift) ScrollBy(by, 0);
  else ScrollBy(0, by);
}

void MainView::ScrollBy(int dx, int dy) {
  if (!hscr || !vscr) return;
  const int hx = hscr->Pos(), vy = vscr->Pos();
  if (dx) hscr->SetPos(hx + dx);
  if (dy) vscr->SetPos(vy + dy);
  // The scroll bars may clamp, so only the positions really changed are applied.
  if (hscr->Pos() != hx || vscr->Pos() != vy) {
    // During a drag the press point moves with the design.
    press.x += hscr->Pos() - hx;
    press.y += vscr->Pos() - vy;
    if (mouse == kMoving && scene_->IsSel())
      scene_->PreviewMove(static_cast<float>(cur.x - press.x), static_cast<float>(cur.y - press.y));
    Stale();
  }
}

void MainView::AutoScroll() {
  if (mouse != kMoving && mouse != kBand) return;
  const int w = Width(), h = Height();
  // How far the pointer is outside the view, capped at 20 pixels a tick: cur.x=-35 gives -20 and a
  // scroll of +20, bringing more of the left side in.
  auto over = [](int v, int size) { return v < 0 ? std::max(v, -20) : v >= size ? std::min(v - size + 1, 20) : 0; };
  const int ox = over(cur.x, w), oy = over(cur.y, h);
  if (ox || oy) ScrollBy(-ox, -oy);
}

void MainView::KeepPointAt(IPoint at, float old_zoom) {
  if (!scene_ || !hscr || !vscr || old_zoom <= 0) return;
  const float z = scene_->zoom;
  // The document point under at, from the old scale and the old origin.
  const float docx = (at.x - zpos_.x) / old_zoom, docy = (at.y - zpos_.y) / old_zoom;
  // Ranges for the new scale first, then the origin that keeps the point.
  DrawToBuf(Width(), Height());
  // Position chosen so the origin plus docx*z lands on at: at.x=500, zpos_.x=400, old zoom 1, new
  // zoom 2, width 800 give docx=100 and position -100, so zpos_.x=300 and 300+200=500.
  hscr->SetPos(static_cast<int>(std::lround(at.x - docx * z - Width() / 2)));
  vscr->SetPos(static_cast<int>(std::lround(at.y - docy * z - Height() / 2)));
  Stale();
}

void MainView::Markers(IPoint p, bool show) {
  if (hrul) show ? hrul->Show(p.x) : hrul->Hide();
  if (vrul) show ? vrul->Show(p.y) : vrul->Hide();
}

void MainView::OnMouseLeave() {
  tracking_ = false;
  Markers(IPoint{}, false);
}

// ---------------------------------------------------------------- keys

void MainView::OnFocus(bool, Window*) {
  // Gaining or losing the focus ends a nudge burst.
  EndNudge();
  Stale();
}

bool MainView::TextKey(const KeyEvent& e) {
  LxScene& doc = *scene_;
  // Only a focused text takes keys here.
  LxText* t = doc.GetFocusText();
  if (!t) return false;
  int code = 0;
  switch (e.code) {
    case key::kBackspace: code = 8; break;
    case key::kDelete: code = 46; break;
    case key::kEnd: code = 35; break;
    case key::kHome: code = 36; break;
    case key::kLeft: code = 37; break;
    case key::kRight: code = 39; break;
    default: break;
  }
  if (code != 0) {
    if (code == 8 || code == 46) {
      // Deletions first take the typing burst's undo step; with no focused text left the key
      // counts as used.
      t = TypingStep();
      if (!t) return true;
    }
    // A result of 0 means the text took the key; otherwise the key goes on to the focus moves
    // below, or is not used.
    if (t->KeyInput(code, false) == 0) return true;
  }
  switch (e.code) {
    case key::kTab:
    case key::kEnter:
    case key::kPageDown:
    case key::kDown:
      // Tab, Enter, Page Down and Down move the focus to the next text; Page Up and Up move it
      // back.
      doc.FocusNext(true);
      return true;
    case key::kPageUp:
    case key::kUp:
      doc.FocusNext(false);
      return true;
    default:
      return false;
  }
}

bool MainView::OnKey(const KeyEvent& e) {
  if (!enabled_ || !scene_ || !e.down) return false;
  // Ctrl and Alt combinations are left to other handlers.
  if (e.Ctrl() || e.Alt()) return false;
  bool used = TextKey(e);
  // Arrow keys nudge the selection only when the focused text did not take them.
  if (!used && scene_->IsSel()) {
    const int d = e.Shift() ? 10 : 1;
    switch (e.code) {
      case key::kLeft: Nudge(-d, 0); used = true; break;
      case key::kRight: Nudge(d, 0); used = true; break;
      case key::kUp: Nudge(0, -d); used = true; break;
      case key::kDown: Nudge(0, d); used = true; break;
      default: break;
    }
  }
  if (!used) return false;
  // A used key restarts the selection frames' animation at 5.
  tick = 5;
  phase_ = 5;
  Stale();
  return true;
}

LxText* MainView::TypingStep() {
  LxScene& doc = *scene_;
  LxText* t = doc.GetFocusText();
  if (!t) return nullptr;
  // Typing is undone by bursts: one step for the presses that follow each other.
  WindowSystem* ws = WindowSystem::Get();
  const int64_t now = ws ? ws->Now() : 0;
  // A new undo step is taken for another text or after a pause over kBurstMs: presses at 1000 and
  // 1400 share one step, one at 2100 starts another; the low start value of typed_time_ makes the
  // first press take one.
  if ((typed_text_ != t || now - typed_time_ > kBurstMs) && editor_) editor_->Checkpoint();
  typed_text_ = t;
  typed_time_ = now;
  return doc.GetFocusText();
}

void MainView::OnChar(uint32_t cp) {
  // Control characters are left to OnKey.
  if (!enabled_ || !scene_ || cp < 32) return;
  LxText* t = TypingStep();
  if (!t) return;
  t->KeyInput(static_cast<int>(cp), true);
  tick = 5;
  phase_ = 5;
  Stale();
}

void MainView::Nudge(int dx, int dy) {
  LxScene& doc = *scene_;
  WindowSystem* ws = WindowSystem::Get();
  nudge_time_ = ws ? ws->Now() : 0;
  if (!nudging_ && Snapper::Enabled()) BeginSnap();
  nudging_ = true;
  // The burst's total offset is kept in document pixels and previewed from the burst's start, so
  // the undo step at EndNudge covers the whole burst.
  float x = nudge_x_ + dx, y = nudge_y_ + dy;
  // A nudge stops where an edge or centre lines up on its way.
  if (snap_.Active()) snap_.SnapStep(nudge_x_, nudge_y_, x, y);
  nudge_x_ = x;
  nudge_y_ = y;
  doc.PreviewMove(nudge_x_ * doc.zoom, nudge_y_ * doc.zoom);
  // Only the content changes here; the commit comes at EndNudge.
  if (editor_) editor_->Changed(kChangeContent);
}

void MainView::EndNudge() {
  if (!nudging_) return;
  nudging_ = false;
  // The total is cleared so the next burst starts from no offset.
  nudge_x_ = nudge_y_ = 0;
  if (scene_) EndDrag();
  Stale();
}

// ---------------------------------------------------------------- timer, messages

void MainView::OnTimer(int id) {
  if (id != kTimer || !enabled_ || !scene_) return;
  // tick runs 0..9.
  tick = (tick + 1) % 10;
  WindowSystem* ws = WindowSystem::Get();
  // A burst ends after kBurstMs without a nudge, committing it as one undo step.
  if (nudging_ && ws && ws->Now() - nudge_time_ >= kBurstMs) EndNudge();
  AutoScroll();
  // Only a selection's frames animate, so an unselected document is not repainted every tick.
  if (scene_->IsSel()) {
    phase_ = tick;
    Stale();
  }
}

intptr_t MainView::OnMessage(const Message& m) {
  if (m.what == msg::kUScroll) {
    Stale();
    return 0;
  }
  // Only item notices from this view's own menu, matched by its pointer, run a command.
  if (m.what == msg::kUMenuItem && menu && m.b == reinterpret_cast<intptr_t>(menu.get())) {
    return CHECKED_T("ContextCommand(wParam)", ContextCommand(static_cast<int>(m.a)));
  }
  return 0;
}

// ---------------------------------------------------------------- context menu

std::string MainView::ObjectLabel(const LxObj& o) {
  const char* kind = o.type == kKindGroup ? "Group" : o.type == kKindText ? "Text" : o.type == kKindShape ? "Shape" : "Bitmap";
  std::string name = o.objname;
  // An unnamed text is labelled by its text.
  if (name.empty()) name = o.type == kKindText ? static_cast<const LxText&>(o).text : "unnamed";
  std::string s = std::string(kind) + " " + name;
  const std::vector<uint32_t> cps = Utf8::Decode(s);
  // Labels longer than 20 code points keep 17 and "...": "Text Hello wonderful world" becomes
  // "Text Hello wonder...". Code points, not bytes, so no character is split.
  if (cps.size() > 20) {
    s.clear();
    for (size_t i = 0; i < 17; i++) s += Utf8::Encode(cps[i]);
    s += "...";
  }
  return s;
}

bool MainView::ContextMenu(IPoint at) {
  LxScene& doc = *scene_;
  if (menu && menu->IsOpen()) menu->Close();
  // Any open menu is closed and a new one is built each time.
  menu = std::make_unique<SMenu>();
  SMenu& m = *menu;
  bool ok = true;
  const CommandState st{&doc, this};
  // Items appear only when their command is enabled; after the first failure no more items are
  // added and ok stays false.
  auto add = [&](Cmd c, const char* label = nullptr) { ok = ok && Commands::AddIfEnabled(m, c, st, label); };
  auto sep = [&] { ok = ok && m.AddSeparator(); };
  if (!doc.IsSel()) {
    add(Cmd::kNewText);
    add(Cmd::kNewShape);
    add(Cmd::kImport);
  } else {
    const bool shape_or_text = doc.CountSel(kKindText) + doc.CountSel(kKindShape) > 0;
    // Either style command gets the same label.
    add(shape_or_text ? Cmd::kStyleFill : Cmd::kStyleEditor, "Edit Styles...");
    add(Cmd::kEditText);
    sep();
    add(Cmd::kDuplicate);
    add(Cmd::kDelete);
    add(Cmd::kGroup);
    add(Cmd::kUngroup);
    add(Cmd::kPathUnion);
    add(Cmd::kPathSubtract);
    add(Cmd::kPathIntersect);
    add(Cmd::kPathExclude);
    add(Cmd::kTextToShape);
    add(Cmd::kBringToFront);
    add(Cmd::kSendToBack);
    add(Cmd::kCenter);
  }
  // Tested first so the separator comes only with its item.
  if (Commands::Enabled(Cmd::kSaveStyle, st)) {
    sep();
    add(Cmd::kSaveStyle);
  }
  sep();
  add(Cmd::kImageOptions, "Background...");
  under.clear();
  doc.HitTest(at, under);
  if (!under.empty()) {
    sep();
    for (size_t i = 0; i < under.size(); i++)
      ok = ok && m.AddText(kFirstObject + static_cast<int>(i), ObjectLabel(*under[i]), "");
  }
  if (!doc.IsSel()) {
    sep();
    add(Cmd::kSelectAll);
  }
  return ok && m.CreateAt(this, ToDesktop(at));
}

bool MainView::ContextCommand(int id) {
  const int i = id - kFirstObject;
  // Ids in under's range select that object through the editor; any other id is run as a command.
  if (i >= 0 && i < static_cast<int>(under.size())) {
    LxObj* o = under[static_cast<size_t>(i)];
    if (editor_) editor_->Select([o](LxScene& d) { d.SelectObject(o); });
    Stale();
    return true;
  }
  RunCommand(id);
  return true;
}

// The command is posted to the parent and runs after this handler returns.
void MainView::RunCommand(int cmd) { PostMain(msg::kUCommand, cmd); }

}  // namespace ui
