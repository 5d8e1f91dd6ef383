/*
 * Implements the platform backend on GTK 3. It opens a single main window holding one drawing
 * area, turns GDK input, focus, drop and close events into the window system's Native* calls, and
 * paints the window system's surface into that area. Impl holds all GTK state. The backend's
 * methods reach it through d_, and the static signal handlers reach it through their user-data
 * pointer or through the "zenka-backend" object data set on the window. Every blocking GTK call
 * (clipboard waits, file chooser, print dialog, printing, waiting for the window to map) sits
 * between EnterNested and LeaveNested, so queued work and timers are held back and then replayed.
 */
#include "platform/backends/gtk/GtkBackend.h"
#include "platform/backends/gtk/GtkScript.h"

#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cctype>
#include <cstring>
#include <set>

#include "frame/WebOpener.h"
#include "platform/api/DesktopFiles.h"
#include "platform/api/WindowSystem.h"

namespace plat {

namespace {

// Info ids handed to GTK with clipboard targets. Text and image ids lie below kTargetFormat, and
// custom format i gets kTargetFormat + i, so OnClipGet can map the id back to an index into
// ClipData::formats.
enum : guint { kTargetText = 1, kTargetImage = 2, kTargetFormat = 100 };

// Only Shift, Ctrl, Alt (Mod1) and buttons 1 to 3 are mapped; every other GDK state bit is
// dropped. For example, Shift+Ctrl with the left button held gives kShift|kCtrl|kLeftButton.
unsigned Mods(guint state) {
  unsigned m = 0;
  if (state & GDK_SHIFT_MASK) m |= mod::kShift;
  if (state & GDK_CONTROL_MASK) m |= mod::kCtrl;
  if (state & GDK_MOD1_MASK) m |= mod::kAlt;
  if (state & GDK_BUTTON1_MASK) m |= mod::kLeftButton;
  if (state & GDK_BUTTON2_MASK) m |= mod::kMiddleButton;
  if (state & GDK_BUTTON3_MASK) m |= mod::kRightButton;
  return m;
}

// Upper-casing first makes 'a' and 'A' both yield 'A'. Keypad digits give the same codes as the
// main row, and F1..F12 are taken as contiguous, so F5 gives kF1 + 4. Keys past F12 and all
// unlisted keys give kOther, which OnKey then retries through the keymap.
int KeyFromKeyval(guint kv) {
  // Letter keyvals come in lower and upper case, and the range test below only covers the
  // upper-case block.
  kv = gdk_keyval_to_upper(kv);
  if (kv >= GDK_KEY_A && kv <= GDK_KEY_Z) return 'A' + static_cast<int>(kv - GDK_KEY_A);
  if (kv >= GDK_KEY_0 && kv <= GDK_KEY_9) return '0' + static_cast<int>(kv - GDK_KEY_0);
  if (kv >= GDK_KEY_KP_0 && kv <= GDK_KEY_KP_9) return '0' + static_cast<int>(kv - GDK_KEY_KP_0);
  if (kv >= GDK_KEY_F1 && kv <= GDK_KEY_F12) return key::kF1 + static_cast<int>(kv - GDK_KEY_F1);
  switch (kv) {
    case GDK_KEY_BackSpace: return key::kBackspace;
    case GDK_KEY_Tab:
    // Shift+Tab arrives as ISO_Left_Tab, so it must map to Tab as well; the Shift state is
    // reported separately through Mods.
    case GDK_KEY_ISO_Left_Tab: return key::kTab;
    case GDK_KEY_Return:
    case GDK_KEY_KP_Enter: return key::kEnter;
    case GDK_KEY_Escape: return key::kEscape;
    case GDK_KEY_space: return key::kSpace;
    case GDK_KEY_Page_Up:
    case GDK_KEY_KP_Page_Up: return key::kPageUp;
    case GDK_KEY_Page_Down:
    case GDK_KEY_KP_Page_Down: return key::kPageDown;
    case GDK_KEY_End:
    case GDK_KEY_KP_End: return key::kEnd;
    case GDK_KEY_Home:
    case GDK_KEY_KP_Home: return key::kHome;
    case GDK_KEY_Left:
    case GDK_KEY_KP_Left: return key::kLeft;
    case GDK_KEY_Up:
    case GDK_KEY_KP_Up: return key::kUp;
    case GDK_KEY_Right:
    case GDK_KEY_KP_Right: return key::kRight;
    case GDK_KEY_Down:
    case GDK_KEY_KP_Down: return key::kDown;
    case GDK_KEY_Insert:
    case GDK_KEY_KP_Insert: return key::kInsert;
    case GDK_KEY_Delete:
    case GDK_KEY_KP_Delete: return key::kDelete;
    case GDK_KEY_Shift_L:
    case GDK_KEY_Shift_R: return key::kShift;
    case GDK_KEY_Control_L:
    case GDK_KEY_Control_R: return key::kCtrl;
    case GDK_KEY_Alt_L:
    case GDK_KEY_Alt_R:
    case GDK_KEY_Meta_L:
    case GDK_KEY_Meta_R: return key::kAlt;
    case GDK_KEY_KP_Add: return key::kAdd;
    case GDK_KEY_KP_Subtract: return key::kSubtract;
    default: return key::kOther;
  }
}

// Returns names from the CSS cursor set, for gdk_cursor_new_from_name. The return after the switch
// covers values outside the enum.
const char* CursorName(Cursor c) {
  switch (c) {
    case Cursor::kArrow: return "default";
    case Cursor::kHand: return "pointer";
    case Cursor::kIBeam: return "text";
    case Cursor::kSizeWE: return "ew-resize";
    case Cursor::kSizeNS: return "ns-resize";
    case Cursor::kSizeNWSE: return "nwse-resize";
    case Cursor::kMove: return "move";
    case Cursor::kBusy: return "wait";
  }
  return "default";
}

// "*.png" matches "LOGO.PNG" too.
std::string CaseFreePattern(const std::string& p) {
  std::string r;
  for (char c : p) {
    if (std::isalpha(static_cast<unsigned char>(c))) {
      r += '[';
      r += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      r += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      r += ']';
    } else {
      r += c;
    }
  }
  return r;
}

// Straight RGBA pixels of a premultiplied image, for GdkPixbuf.
GdkPixbuf* PixbufFromImage(const SImage& img) {
  // SImage pixels are 32-bit with alpha in the top byte and colour premultiplied by alpha. The
  // caller owns the returned reference, and the result is nullptr when the pixbuf cannot be
  // allocated.
  GdkPixbuf* pb = gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, img.w, img.h);
  if (!pb) return nullptr;
  guchar* px = gdk_pixbuf_get_pixels(pb);
  const int stride = gdk_pixbuf_get_rowstride(pb);
  for (int y = 0; y < img.h; y++) {
    // Rows are addressed through the pixbuf's rowstride, which may be wider than 4 * w.
    guchar* d = px + size_t(y) * stride;
    const uint32_t* s = img.buf + size_t(y) * img.w;
    for (int x = 0; x < img.w; x++) {
      uint32_t v = s[x];
      int a = v >> 24, r = (v >> 16) & 255, g = (v >> 8) & 255, b = v & 255;
      // Dividing by alpha undoes the premultiplication: a=128, r=64 gives 64*255/128 = 127. Alpha
      // 0 is skipped to avoid dividing by zero, and alpha 255 needs no change. std::min caps any
      // channel larger than its alpha at 255.
      if (a != 0 && a != 255) {
        r = std::min(255, r * 255 / a);
        g = std::min(255, g * 255 / a);
        b = std::min(255, b * 255 / a);
      }
      d[4 * x] = static_cast<guchar>(r);
      d[4 * x + 1] = static_cast<guchar>(g);
      d[4 * x + 2] = static_cast<guchar>(b);
      d[4 * x + 3] = static_cast<guchar>(a);
    }
  }
  return pb;
}

// A picture from outside the program: its size is checked before anything is made.
bool ImageFromPixbuf(GdkPixbuf* pb, SImage& out) {
  // Only 8-bit RGB pixbufs are accepted; any other layout returns false with out untouched.
  if (!pb || gdk_pixbuf_get_colorspace(pb) != GDK_COLORSPACE_RGB ||
      gdk_pixbuf_get_bits_per_sample(pb) != 8)
    return false;
  const int w = gdk_pixbuf_get_width(pb), h = gdk_pixbuf_get_height(pb);
  const int n = gdk_pixbuf_get_n_channels(pb);
  const bool alpha = gdk_pixbuf_get_has_alpha(pb);
  // The product is taken in 64 bits so a huge w*h cannot overflow before it is compared with
  // kMaxPixels. A pixbuf with alpha must have 4 channels. Four channels without the alpha flag are
  // read with alpha 255.
  if (w <= 0 || h <= 0 || int64_t(w) * h >= SImage::kMaxPixels || (n != 3 && n != 4) ||
      (alpha && n != 4))
    return false;
  SImage img;
  if (!img.Create(w, h, 0, 0)) return false;
  // Reads the pixbuf's pixels without asking it to copy them.
  const guchar* px = gdk_pixbuf_read_pixels(pb);
  const int stride = gdk_pixbuf_get_rowstride(pb);
  for (int y = 0; y < h; y++) {
    const guchar* s = px + size_t(y) * stride;
    uint32_t* d = img.buf + size_t(y) * w;
    for (int x = 0; x < w; x++, s += n) {
      uint32_t a = alpha ? s[3] : 255;
      // Premultiplies to match SImage: s[0]=200 with a=128 gives 100. Opaque sources (a=255) keep
      // their values.
      uint32_t r = s[0] * a / 255, g = s[1] * a / 255, b = s[2] * a / 255;
      d[x] = (a << 24) | (r << 16) | (g << 8) | b;
    }
  }
  // out is replaced only here, so on every failure path it keeps its previous contents.
  out = std::move(img);
  return true;
}

}  // namespace

// --------------------------------------------------------------------------------

class GtkClip : public Clipboard {
 public:
  // The clipboard kept inside Impl; it uses d_ for the window that owns the selection and for the
  // nested-loop bracketing.
  explicit GtkClip(GtkBackend::Impl* d) : d_(d) {}
  bool Put(ClipData data) override;
  bool HasText() override;
  bool HasBitmap() override;
  bool HasFormat(const std::string& name) override;
  bool GetText(std::string& out) override;
  bool GetBitmap(SImage& out) override;
  bool GetFormat(const std::string& name, std::vector<uint8_t>& out) override;

  // own is what the last successful Put stored, and OnClipGet serves it to other programs. While
  // owner is true, every Has/Get call answers from own without going through a GTK wait.
  ClipData own;
  bool owner = false;
  // True only during gtk_clipboard_set_with_owner. Replacing content this program already owns
  // makes GTK call the old clear callback, and this flag stops OnClipClear from wiping the new
  // own.
  bool setting = false;

 private:
  // The CLIPBOARD selection, not PRIMARY.
  GtkClipboard* Board() { return gtk_clipboard_get(GDK_SELECTION_CLIPBOARD); }
  GtkBackend::Impl* d_;
};

// The desktop's recent list (GtkRecentManager), shared with other programs.
namespace {

// When the last entry was added (monotonic microseconds): GTK writes the list a
// moment after a change, which the program must wait for before it ends.
gint64 g_recent_added = 0;

// g_filename_to_uri needs an absolute path; a path it cannot convert is dropped silently. The type
// is chosen from the last four characters, so "json" matches names ending in ".json". mime.data()
// stays valid because mime lives until after gtk_recent_manager_add_full returns. app_exec uses
// the %f placeholder for the file.
void NoteRecentOnDesktop(const std::string& path) {
  gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
  if (!uri) return;
  // With the type given the entry is added at once (not after a query of the file).
  const std::string tail = path.size() >= 4 ? path.substr(path.size() - 4) : path;
  std::string mime = "application/octet-stream";
  if (tail == ".svg" || tail == ".SVG") mime = "image/svg+xml";
  else if (tail == ".zkd" || tail == "json") mime = "application/json";
  GtkRecentData data{};
  data.mime_type = mime.data();
  data.app_name = const_cast<gchar*>(g_get_application_name() ? g_get_application_name() : "zenka");
  data.app_exec = const_cast<gchar*>("zenka %f");
  gtk_recent_manager_add_full(gtk_recent_manager_get_default(), uri, &data);
  g_free(uri);
  g_recent_added = g_get_monotonic_time();
}

// Lets GTK write the list when an entry was added within the last half second.
void FlushRecent() {
  if (g_recent_added == 0) return;
  const gint64 until = g_recent_added + 500 * 1000;
  while (g_get_monotonic_time() < until) {
    if (!g_main_context_iteration(nullptr, FALSE)) g_usleep(10 * 1000);
  }
  g_recent_added = 0;
}

// gtk_recent_manager_get_items hands out a reference to each info and a new list, and both are
// released in the loop and after it. URIs that are not local files fail g_filename_from_uri and
// are skipped.
std::vector<std::string> DesktopRecentFiles(size_t max) {
  std::vector<std::pair<time_t, std::string>> found;
  GList* items = gtk_recent_manager_get_items(gtk_recent_manager_get_default());
  for (GList* i = items; i; i = i->next) {
    auto* info = static_cast<GtkRecentInfo*>(i->data);
    if (gchar* file = g_filename_from_uri(gtk_recent_info_get_uri(info), nullptr, nullptr)) {
      found.emplace_back(gtk_recent_info_get_modified(info), file);
      g_free(file);
    }
    gtk_recent_info_unref(info);
  }
  g_list_free(items);
  // Newest modification first. The stable sort keeps the manager's order among equal times, and
  // the loop below stops at max entries (none when max is 0).
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<std::string> list;
  for (const auto& f : found) {
    if (list.size() >= max) break;
    list.push_back(f.second);
  }
  return list;
}

}  // namespace

// Holds all GTK-side state of the backend. self is set in the GtkBackend constructor and gives
// access to ws_, Wake and ScheduleTimer.
struct GtkBackend::Impl {
  GtkBackend* self = nullptr;
  GtkWidget* window = nullptr;
  GtkWidget* area = nullptr;
  bool want_maximised = false;  // the program asked for a maximised main window
  // A source id of 0 means no source is pending. timer_due is the last due time asked for, with -1
  // meaning none, and it is kept so LeaveNested can reschedule it.
  guint idle_id = 0;
  guint timer_id = 0;
  int64_t timer_due = -1;
  int nested = 0;          // inside a nested main loop of a system dialog or a wait
  // Set when RunPending is reached while nested; the outermost LeaveNested then replays the wake.
  bool wake_missed = false;
  // Cache of GDK cursors indexed by the Cursor value, created on first use and released in the
  // destructor.
  GdkCursor* cursors[8] = {};
  Cursor cursor = Cursor::kArrow;
  // Hardware keycodes currently held, used to tell auto-repeat presses from first presses.
  std::set<guint> keys_down;
  // The fractional part of smooth scrolling not yet sent as wheel units.
  double wheel_rest = 0;
  GtkClip clip{this};
  // Owned references from the last accepted printer dialog, used by PrintToPrinter and released
  // when replaced or in the destructor.
  GtkPrintSettings* settings = nullptr;
  GtkPageSetup* page_setup = nullptr;
  PrintPage page;
  // The launcher in place before Create installed its own; the destructor puts it back.
  WebOpener::Launcher old_launcher;

  // May be null until the window system attaches; every handler checks it.
  WindowSystem* ws() { return self->ws_; }

  // A nested main loop runs no posted messages or timers of ours; input waits.
  void EnterNested() {
    // A counter, so nested waits can stack; each EnterNested must be paired with a LeaveNested
    // once the blocking call returns.
    nested++;
    if (ws()) ws()->HoldInput(true);
  }
  void LeaveNested() {
    nested--;
    if (ws()) ws()->HoldInput(false);
    // Only the outermost LeaveNested replays a missed wake: it posts the idle source again and
    // re-arms the timer at the saved due time.
    if (nested == 0 && wake_missed) {
      wake_missed = false;
      self->Wake();
      self->ScheduleTimer(timer_due);
    }
  }

  // The queue's turn, from the idle source or the timer; inside a backend's nested
  // wait it is only noted and comes when the wait ends.
  void RunPending() {
    if (nested) {
      wake_missed = true;
      return;
    }
    if (ws()) ws()->DispatchPending();
  }

  // idle_id is cleared before dispatching, so a Wake made during DispatchPending posts a fresh
  // source. Returning G_SOURCE_REMOVE makes each idle source run once.
  static gboolean OnIdle(gpointer p) {
    auto* d = static_cast<Impl*>(p);
    d->idle_id = 0;
    d->RunPending();
    return G_SOURCE_REMOVE;
  }

  // Same one-shot pattern as OnIdle, for the timer.
  static gboolean OnTimeout(gpointer p) {
    auto* d = static_cast<Impl*>(p);
    d->timer_id = 0;
    d->RunPending();
    return G_SOURCE_REMOVE;
  }

  // Fills the whole allocation with the button-face colour first, so any part of the area not
  // covered by the surface (for example, right after the window grows) shows a plain colour.
  // PresentNow also calls this directly.
  static gboolean OnDraw(GtkWidget* w, cairo_t* cr, gpointer p) {
    auto* d = static_cast<Impl*>(p);
    const int aw = gtk_widget_get_allocated_width(w), ah = gtk_widget_get_allocated_height(w);
    uint32_t face = GetSysColor(SysColor::kButtonFace);
    cairo_set_source_rgb(cr, ((face >> 16) & 255) / 255.0, ((face >> 8) & 255) / 255.0,
                         (face & 255) / 255.0);
    cairo_rectangle(cr, 0, 0, aw, ah);
    cairo_fill(cr);
    if (!d->ws()) return TRUE;
    const SImage& s = d->ws()->Surface();
    if (!s.buf) return TRUE;
    // The surface's pixels as they are; RGB24 reads no alpha, so every window is
    // presented opaque.
    cairo_surface_t* cs = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(s.buf), CAIRO_FORMAT_RGB24, s.w, s.h, s.w * 4);
    cairo_set_source_surface(cr, cs, 0, 0);
    cairo_rectangle(cr, 0, 0, s.w, s.h);
    cairo_fill(cr);
    cairo_surface_destroy(cs);
    return TRUE;
  }

  // Passes the new size on to the window system; resizing the surface is its job, and MainSettled
  // compares the two sizes.
  static void OnSizeAllocate(GtkWidget*, GdkRectangle* a, gpointer p) {
    auto* d = static_cast<Impl*>(p);
    if (d->ws()) d->ws()->NativeResized(a->width, a->height);
  }

  // Rounds down rather than toward zero, so -0.5 becomes -1, not 0.
  static IPoint At(double x, double y) {
    return IPoint{static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))};
  }

  static gboolean OnMotion(GtkWidget*, GdkEventMotion* e, gpointer p) {
    auto* d = static_cast<Impl*>(p);
    if (d->ws()) d->ws()->NativeMouse(MouseKind::kMove, At(e->x, e->y), Mods(e->state));
    return TRUE;
  }

  // GDK's state describes the buttons before the event, so the event's own button bit is added on
  // press and removed on release to give the state after it. A left press with nothing held gives
  // kLeftDown with kLeftButton set. Buttons above 3 are ignored.
  static gboolean OnButton(GtkWidget*, GdkEventButton* e, gpointer p) {
    auto* d = static_cast<Impl*>(p);
    if (!d->ws()) return TRUE;
    // Double clicks are the window system's own; GDK's second and third presses
    // were already delivered as presses.
    if (e->type != GDK_BUTTON_PRESS && e->type != GDK_BUTTON_RELEASE) return TRUE;
    const bool down = e->type == GDK_BUTTON_PRESS;
    unsigned m = Mods(e->state);
    MouseKind k;
    unsigned bit;
    switch (e->button) {
      case 1:
        k = down ? MouseKind::kLeftDown : MouseKind::kLeftUp;
        bit = mod::kLeftButton;
        break;
      case 2:
        k = down ? MouseKind::kMiddleDown : MouseKind::kMiddleUp;
        bit = mod::kMiddleButton;
        break;
      case 3:
        k = down ? MouseKind::kRightDown : MouseKind::kRightUp;
        bit = mod::kRightButton;
        break;
      default:
        return TRUE;
    }
    m = down ? (m | bit) : (m & ~bit);
    // A press moves keyboard focus to the area.
    if (down && d->area) gtk_widget_grab_focus(d->area);
    d->ws()->NativeMouse(k, At(e->x, e->y), m);
    return TRUE;
  }

  // A discrete notch gives +120 upward and -120 downward. Smooth deltas are scaled by 120 and
  // negated, because GDK's positive y means down. Truncation leaves the fraction in wheel_rest:
  // three events of delta_y 0.004 give -0.48, -0.96 and -1.44, so only the third sends -1, keeping
  // -0.44. Zero results are not sent.
  static gboolean OnScroll(GtkWidget*, GdkEventScroll* e, gpointer p) {
    auto* d = static_cast<Impl*>(p);
    if (!d->ws()) return TRUE;
    int delta = 0;
    switch (e->direction) {
      case GDK_SCROLL_UP: delta = 120; break;
      case GDK_SCROLL_DOWN: delta = -120; break;
      case GDK_SCROLL_SMOOTH: {
        d->wheel_rest += -e->delta_y * 120.0;
        delta = static_cast<int>(d->wheel_rest);
        d->wheel_rest -= delta;
        break;
      }
      default: return TRUE;
    }
    if (delta != 0) d->ws()->NativeMouse(MouseKind::kWheel, At(e->x, e->y), Mods(e->state), delta);
    return TRUE;
  }

  // Files dropped from a file manager (a list of URIs): their local paths go to the
  // window system at the drop point. The drop is finished first, so that the source is
  // not kept waiting by what the program then asks.
  static void OnDragData(GtkWidget*, GdkDragContext* context, gint x, gint y, GtkSelectionData* data, guint,
                         guint time, gpointer p) {
    // Each URI that is not a local file is skipped. The drop reports failure to its source when no
    // path was found. x and y are in area coordinates.
    auto* d = static_cast<Impl*>(p);
    std::vector<std::string> paths;
    if (gchar** uris = gtk_selection_data_get_uris(data)) {
      for (gchar** u = uris; *u; u++)
        if (gchar* file = g_filename_from_uri(*u, nullptr, nullptr)) {
          paths.emplace_back(file);
          g_free(file);
        }
      g_strfreev(uris);
    }
    gtk_drag_finish(context, !paths.empty(), FALSE, time);
    if (d->ws() && !paths.empty()) DesktopFiles::Drop(IPoint{x, y}, paths);
  }

  // Ignores crossings into a child window and crossings caused by grabs, so only a real exit
  // reaches NativeLeave. Returning FALSE lets other handlers see the event too.
  static gboolean OnLeave(GtkWidget*, GdkEventCrossing* e, gpointer p) {
    auto* d = static_cast<Impl*>(p);
    if (d->ws() && e->detail != GDK_NOTIFY_INFERIOR && e->mode == GDK_CROSSING_NORMAL)
      d->ws()->NativeLeave();
    return FALSE;
  }

  // Connected to the window for both press and release. Returning TRUE always keeps GTK's default
  // key handling from running.
  static gboolean OnKey(GtkWidget*, GdkEventKey* e, gpointer p) {
    auto* d = static_cast<Impl*>(p);
    if (!d->ws()) return TRUE;
    const bool down = e->type == GDK_KEY_PRESS;
    int code = KeyFromKeyval(e->keyval);
    if (code == key::kOther) {
      // Shortcuts keep working with a layout of other letters: the key's symbol in
      // the first layout.
      guint kv = 0;
      // Translates the hardware keycode in group 0 with no modifiers, so a key whose symbol in the
      // active layout is not mapped still yields the letter or digit of the first layout.
      if (gdk_keymap_translate_keyboard_state(gdk_keymap_get_for_display(gdk_display_get_default()),
                                              e->hardware_keycode,
                                              static_cast<GdkModifierType>(0), 0, &kv, nullptr,
                                              nullptr, nullptr))
        code = KeyFromKeyval(kv);
    }
    const guint hw = e->hardware_keycode;
    bool repeat = false;
    if (down) {
      // insert fails when the keycode is already held, which marks an auto-repeat press.
      repeat = !d->keys_down.insert(hw).second;
    } else {
      d->keys_down.erase(hw);
    }
    const unsigned m = Mods(e->state);
    bool went_on = d->ws()->NativeKey(code, down, repeat, m);
    // Text is sent only when NativeKey returns true and neither Ctrl nor Alt is held. Control
    // characters, DEL and keyvals without a Unicode value (which give 0) are filtered out.
    if (down && went_on && !(m & (mod::kCtrl | mod::kAlt))) {
      gunichar ch = gdk_keyval_to_unicode(e->keyval);
      if (ch >= 32 && ch != 127) d->ws()->NativeText(ch);
    }
    return TRUE;
  }

  // On focus loss the held-keys set is cleared, because the releases will go to another window;
  // otherwise the next press of those keys would count as a repeat. Activity changes are not
  // reported while nested, when a system dialog takes focus. Returning FALSE keeps GTK's focus
  // handling.
  static gboolean OnFocus(GtkWidget*, GdkEventFocus* e, gpointer p) {
    auto* d = static_cast<Impl*>(p);
    if (!e->in) d->keys_down.clear();
    if (d->ws() && d->nested == 0) d->ws()->NativeActive(e->in != 0);
    return FALSE;
  }

  // Returning TRUE stops GTK from destroying the window; closing is left to the window system.
  static gboolean OnDelete(GtkWidget*, GdkEvent*, gpointer p) {
    auto* d = static_cast<Impl*>(p);
    if (d->ws()) d->ws()->NativeClose();
    return TRUE;
  }

  // Runs when the window is destroyed, including by CloseMain, which has already cleared the
  // pointers; afterwards every method sees no window.
  static void OnDestroyed(GtkWidget*, gpointer p) {
    auto* d = static_cast<Impl*>(p);
    d->window = nullptr;
    d->area = nullptr;
  }

  // --- clipboard callbacks ---

  static void OnClipGet(GtkClipboard*, GtkSelectionData* sd, guint info, gpointer owner) {
    // Impl is found through the object data that OpenMain sets on the window and CloseMain clears,
    // so a request that arrives after close gets nothing.
    auto* d = static_cast<Impl*>(g_object_get_data(G_OBJECT(owner), "zenka-backend"));
    if (!d) return;
    const ClipData& c = d->clip.own;
    if (info == kTargetText && c.text) {
      gtk_selection_data_set_text(sd, c.text->data(), static_cast<gint>(c.text->size()));
    } else if (info == kTargetImage && c.bitmap.buf) {
      if (GdkPixbuf* pb = PixbufFromImage(c.bitmap)) {
        gtk_selection_data_set_pixbuf(sd, pb);
        g_object_unref(pb);
      }
    } else if (info >= kTargetFormat && info - kTargetFormat < c.formats.size()) {
      const auto& f = c.formats[info - kTargetFormat];
      gtk_selection_data_set(sd, gdk_atom_intern(f.first.c_str(), FALSE), 8,
                             f.second.empty() ? reinterpret_cast<const guchar*>("") : f.second.data(),
                             static_cast<gint>(f.second.size()));
    }
  }

  static void OnClipClear(GtkClipboard*, gpointer owner) {
    auto* d = static_cast<Impl*>(g_object_get_data(G_OBJECT(owner), "zenka-backend"));
    // Ignored while Put is replacing content this program already owns.
    if (!d || d->clip.setting) return;
    // Another program took the clipboard.
    d->clip.owner = false;
    d->clip.own = ClipData{};
  }

  // --- printing ---

  struct CairoSink : StripSink {
    cairo_t* cr;
    bool Strip(const SImage& img, int x, int y) override {
      if (!img.buf) return true;
      // The page is recorded and rendered later: cairo gets its own copy of the strip.
      cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, img.w, img.h);
      if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return false;
      }
      cairo_surface_flush(s);
      unsigned char* dst = cairo_image_surface_get_data(s);
      const int stride = cairo_image_surface_get_stride(s);
      for (int row = 0; row < img.h; row++)
        std::memcpy(dst + size_t(row) * stride, img.buf + size_t(row) * img.w, size_t(img.w) * 4);
      cairo_surface_mark_dirty(s);
      cairo_set_source_surface(cr, s, x, y);
      cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
      cairo_rectangle(cr, x, y, img.w, img.h);
      cairo_fill(cr);
      cairo_surface_destroy(s);
      return true;
    }
  };

  // Carries the drawer to the draw-page handler and brings its result back in ok.
  struct PrintJob {
    const PageDrawer* draw;
    double dpi;
    bool ok = true;
  };

  // At 300 dpi the scale is 0.24, so 300 strip pixels become 72 points, one inch. save and restore
  // keep the scale from affecting the rest of the operation's drawing.
  static void OnDrawPage(GtkPrintOperation*, GtkPrintContext* ctx, gint, gpointer p) {
    auto* job = static_cast<PrintJob*>(p);
    cairo_t* cr = gtk_print_context_get_cairo_context(ctx);
    cairo_save(cr);
    // The operation works in points; the strips are in device pixels.
    cairo_scale(cr, 72.0 / job->dpi, 72.0 / job->dpi);
    CairoSink sink;
    sink.cr = cr;
    job->ok = (*job->draw)(sink);
    cairo_restore(cr);
  }

  // Always prints one page measured in points. The handler receives the address of the local job,
  // so the operation must be finished when run returns; asynchronous mode is not turned on here.
  // GTK's error is printed whatever the result. An error gives kFailed, a cancel or a drawer
  // returning false gives kCancelled, and anything else gives kDone.
  PrintResult Run(GtkPrintOperation* op, GtkPrintOperationAction action, double dpi,
                  const PageDrawer& draw) {
    PrintJob job{&draw, dpi};
    gtk_print_operation_set_n_pages(op, 1);
    gtk_print_operation_set_unit(op, GTK_UNIT_POINTS);
    g_signal_connect(op, "draw-page", G_CALLBACK(OnDrawPage), &job);
    GError* err = nullptr;
    EnterNested();
    GtkPrintOperationResult r = gtk_print_operation_run(
        op, action, window ? GTK_WINDOW(window) : nullptr, &err);
    LeaveNested();
    if (err) {
      std::fprintf(stderr, "printing: %s\n", err->message);
      g_error_free(err);
    }
    if (r == GTK_PRINT_OPERATION_RESULT_ERROR) return PrintResult::kFailed;
    if (r == GTK_PRINT_OPERATION_RESULT_CANCEL || !job.ok) return PrintResult::kCancelled;
    return PrintResult::kDone;
  }
};

// --------------------------------------------------------------------------------
// clipboard

bool GtkClip::Put(ClipData data) {
  // Takes ownership of the data, then lists the targets it can serve. Text targets all share
  // kTargetText, image targets (writable only) share kTargetImage, and two custom formats get info
  // ids 100 and 101.
  own = std::move(data);
  GtkTargetList* list = gtk_target_list_new(nullptr, 0);
  if (own.text) gtk_target_list_add_text_targets(list, kTargetText);
  if (own.bitmap.buf) gtk_target_list_add_image_targets(list, kTargetImage, TRUE);
  for (size_t i = 0; i < own.formats.size(); i++)
    gtk_target_list_add(list, gdk_atom_intern(own.formats[i].first.c_str(), FALSE), 0,
                        static_cast<guint>(kTargetFormat + i));
  gint n = 0;
  GtkTargetEntry* targets = gtk_target_table_new_from_list(list, &n);
  bool ok = false;
  // Owning the selection needs the window as the owner object; with no window, Put fails.
  if (d_->window) {
    setting = true;
    ok = gtk_clipboard_set_with_owner(Board(), targets, static_cast<guint>(n),
                                      GtkBackend::Impl::OnClipGet, GtkBackend::Impl::OnClipClear,
                                      G_OBJECT(d_->window)) != FALSE;
    setting = false;
    // An empty target list asks a clipboard manager to keep every target after this program exits.
    if (ok) gtk_clipboard_set_can_store(Board(), nullptr, 0);
  }
  gtk_target_table_free(targets, n);
  gtk_target_list_unref(list);
  owner = ok;
  // On failure nothing is held: owner is false and own is reset.
  if (!ok) own = ClipData{};
  return ok;
}

// When this program owns the clipboard, the answer comes from own; otherwise GTK's blocking query
// runs inside a nested loop. HasBitmap and HasFormat follow the same pattern.
bool GtkClip::HasText() {
  if (owner) return own.text.has_value();
  d_->EnterNested();
  bool r = gtk_clipboard_wait_is_text_available(Board()) != FALSE;
  d_->LeaveNested();
  return r;
}

bool GtkClip::HasBitmap() {
  if (owner) return own.bitmap.buf != nullptr;
  d_->EnterNested();
  bool r = gtk_clipboard_wait_is_image_available(Board()) != FALSE;
  d_->LeaveNested();
  return r;
}

bool GtkClip::HasFormat(const std::string& name) {
  if (owner) {
    for (const auto& f : own.formats)
      if (f.first == name) return true;
    return false;
  }
  d_->EnterNested();
  bool r = gtk_clipboard_wait_is_target_available(Board(), gdk_atom_intern(name.c_str(), FALSE)) !=
           FALSE;
  d_->LeaveNested();
  return r;
}

bool GtkClip::GetText(std::string& out) {
  if (owner) {
    if (!own.text) return false;
    out = *own.text;
    return true;
  }
  d_->EnterNested();
  gchar* t = gtk_clipboard_wait_for_text(Board());
  d_->LeaveNested();
  if (!t) return false;
  out = t;
  g_free(t);
  return true;
}

// Local content is copied, and the method fails when no bitmap was put. Foreign images pass
// through ImageFromPixbuf, which may reject them.
bool GtkClip::GetBitmap(SImage& out) {
  if (owner) return own.bitmap.buf && own.bitmap.Copy(&out);
  d_->EnterNested();
  GdkPixbuf* pb = gtk_clipboard_wait_for_image(Board());
  d_->LeaveNested();
  if (!pb) return false;
  bool ok = ImageFromPixbuf(pb, out);
  g_object_unref(pb);
  return ok;
}

// A length of -1 from GTK means the transfer failed. Data over kMaxFormatBytes is refused and out
// stays unchanged. A zero-length result succeeds with an empty out.
bool GtkClip::GetFormat(const std::string& name, std::vector<uint8_t>& out) {
  if (owner) {
    for (const auto& f : own.formats) {
      if (f.first != name) continue;
      out = f.second;
      return true;
    }
    return false;
  }
  d_->EnterNested();
  GtkSelectionData* sd =
      gtk_clipboard_wait_for_contents(Board(), gdk_atom_intern(name.c_str(), FALSE));
  d_->LeaveNested();
  if (!sd) return false;
  gint len = gtk_selection_data_get_length(sd);
  bool ok = len >= 0 && static_cast<size_t>(len) <= kMaxFormatBytes;
  if (ok) {
    const guchar* p = gtk_selection_data_get_data(sd);
    out.assign(p, p + len);
  }
  gtk_selection_data_free(sd);
  return ok;
}

// --------------------------------------------------------------------------------

GtkBackend::GtkBackend() : d_(std::make_unique<Impl>()) { d_->self = this; }

// The program name is set before gtk_init_check so the app id is in place before GTK starts.
// Returns null when GTK cannot start, for example without a display.
std::unique_ptr<GtkBackend> GtkBackend::Create(int* argc, char*** argv, const char* app_id) {
  if (app_id) g_set_prgname(app_id);
  if (!gtk_init_check(argc, argv)) return nullptr;
  std::unique_ptr<GtkBackend> b(new GtkBackend());
  Impl* d = b->d_.get();
  // Web pages open through the desktop's handler for the address.
  d->old_launcher = WebOpener::SetLauncher([d](const std::vector<std::string>& a) {
    if (a.size() == 2 && a[0] == "xdg-open" && d->window) {
      GError* err = nullptr;
      gboolean ok = gtk_show_uri_on_window(GTK_WINDOW(d->window), a[1].c_str(), GDK_CURRENT_TIME, &err);
      if (err) g_error_free(err);
      return ok != FALSE;
    }
    return WebOpener::SpawnDetached(a);
  });
  return b;
}

// Order matters. Pending recent entries are written first. The launcher that points at Impl is put
// back, and the idle and timer sources are removed so their callbacks never run with a freed Impl.
// The owned clipboard is cleared while Impl can still answer. Then the window, cursors and print
// objects are released.
GtkBackend::~GtkBackend() {
  FlushRecent();
  WebOpener::SetLauncher(std::move(d_->old_launcher));
  if (d_->idle_id) g_source_remove(d_->idle_id);
  if (d_->timer_id) g_source_remove(d_->timer_id);
  if (d_->clip.owner) gtk_clipboard_clear(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD));
  CloseMain();
  for (GdkCursor*& c : d_->cursors)
    if (c) g_object_unref(c);
  if (d_->settings) g_object_unref(d_->settings);
  if (d_->page_setup) g_object_unref(d_->page_setup);
}

// Monotonic time in milliseconds, the unit ScheduleTimer expects.
int64_t GtkBackend::Now() { return g_get_monotonic_time() / 1000; }

// Only one main window exists; a second call returns false. Sizes are raised to at least 1.
// Pointer, scroll and drop signals attach to the area, keys, focus and close to the window. The
// desktop recent list is connected here, not in Create.
bool GtkBackend::OpenMain(int w, int h, const std::string& title) {
  if (d_->window) return false;
  GtkWidget* win = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkWidget* area = gtk_drawing_area_new();
  d_->window = win;
  d_->area = area;
  g_object_set_data(G_OBJECT(win), "zenka-backend", d_.get());
  gtk_window_set_title(GTK_WINDOW(win), title.c_str());
  gtk_window_set_default_size(GTK_WINDOW(win), std::max(1, w), std::max(1, h));
  gtk_widget_set_can_focus(area, TRUE);
  gtk_widget_add_events(area, GDK_POINTER_MOTION_MASK | GDK_BUTTON_PRESS_MASK |
                                  GDK_BUTTON_RELEASE_MASK | GDK_SCROLL_MASK |
                                  GDK_SMOOTH_SCROLL_MASK | GDK_LEAVE_NOTIFY_MASK |
                                  GDK_ENTER_NOTIFY_MASK | GDK_KEY_PRESS_MASK |
                                  GDK_KEY_RELEASE_MASK | GDK_FOCUS_CHANGE_MASK);
  gtk_container_add(GTK_CONTAINER(win), area);
  Impl* d = d_.get();
  g_signal_connect(area, "draw", G_CALLBACK(Impl::OnDraw), d);
  g_signal_connect(area, "size-allocate", G_CALLBACK(Impl::OnSizeAllocate), d);
  g_signal_connect(area, "motion-notify-event", G_CALLBACK(Impl::OnMotion), d);
  g_signal_connect(area, "button-press-event", G_CALLBACK(Impl::OnButton), d);
  g_signal_connect(area, "button-release-event", G_CALLBACK(Impl::OnButton), d);
  g_signal_connect(area, "scroll-event", G_CALLBACK(Impl::OnScroll), d);
  g_signal_connect(area, "leave-notify-event", G_CALLBACK(Impl::OnLeave), d);
  DesktopFiles::SetRecentStore({NoteRecentOnDesktop, DesktopRecentFiles});
  // Files can be dropped on the window.
  gtk_drag_dest_set(area, GTK_DEST_DEFAULT_ALL, nullptr, 0, GDK_ACTION_COPY);
  gtk_drag_dest_add_uri_targets(area);
  g_signal_connect(area, "drag-data-received", G_CALLBACK(Impl::OnDragData), d);
  // Keys go to the window first, so that GTK's own keys (Tab, F10) never act.
  g_signal_connect(win, "key-press-event", G_CALLBACK(Impl::OnKey), d);
  g_signal_connect(win, "key-release-event", G_CALLBACK(Impl::OnKey), d);
  g_signal_connect(win, "focus-in-event", G_CALLBACK(Impl::OnFocus), d);
  g_signal_connect(win, "focus-out-event", G_CALLBACK(Impl::OnFocus), d);
  g_signal_connect(win, "delete-event", G_CALLBACK(Impl::OnDelete), d);
  g_signal_connect(win, "destroy", G_CALLBACK(Impl::OnDestroyed), d);
  return true;
}

// Detaching the object data before destruction means clipboard callbacks arriving later find no
// Impl. Clearing the pointers first means OnDestroyed changes nothing.
void GtkBackend::CloseMain() {
  if (!d_->window) return;
  FlushRecent();
  if (d_->clip.owner) {
    // The clipboard keeps what the program put there only while the window lives.
    d_->clip.owner = false;
  }
  GtkWidget* w = d_->window;
  d_->window = nullptr;
  d_->area = nullptr;
  g_object_set_data(G_OBJECT(w), "zenka-backend", nullptr);
  gtk_widget_destroy(w);
}

void GtkBackend::SetMainTitle(const std::string& title) {
  if (d_->window) gtk_window_set_title(GTK_WINDOW(d_->window), title.c_str());
}

// The minimum is put on the area, so window decorations are not counted in it.
void GtkBackend::SetMainMinSize(int w, int h) {
  if (d_->area) gtk_widget_set_size_request(d_->area, std::max(1, w), std::max(1, h));
}

// Showing maps the window, maximises it when asked, and gives the area focus. want_maximised is
// what MainSettled waits for.
void GtkBackend::ShowMain(bool show, bool maximised) {
  if (!d_->window) return;
  if (!show) {
    gtk_widget_hide(d_->window);
    return;
  }
  gtk_widget_show_all(d_->window);
  d_->want_maximised = maximised;
  if (maximised) gtk_window_maximize(GTK_WINDOW(d_->window));
  gtk_window_present(GTK_WINDOW(d_->window));
  gtk_widget_grab_focus(d_->area);
  // A window manager maps the window a moment later; what is drawn before that never
  // shows. Wait for it (a second at most), so that a note painted at once during the
  // work that follows start-up is seen.
  GdkWindow* gw = gtk_widget_get_window(d_->window);
  if (!gw) return;
  const gint64 until = g_get_monotonic_time() + 1000000;
  d_->EnterNested();
  // Loops without blocking, sleeping 1 ms when idle, until the window is no longer withdrawn or
  // one second has passed. Nesting keeps queued work from running during the wait.
  while ((gdk_window_get_state(gw) & GDK_WINDOW_STATE_WITHDRAWN) && g_get_monotonic_time() < until) {
    if (!g_main_context_iteration(nullptr, FALSE)) g_usleep(1000);
  }
  d_->LeaveNested();
}

// An explicit size replaces maximising, so MainSettled stops waiting for the maximised state.
void GtkBackend::ResizeMain(int w, int h) {
  if (!d_->window) return;
  d_->want_maximised = false;
  gtk_window_unmaximize(GTK_WINDOW(d_->window));
  gtk_window_resize(GTK_WINDOW(d_->window), std::max(1, w), std::max(1, h));
}

// The image argument is not read; the rectangle is only queued for redraw, and OnDraw later reads
// the current surface.
void GtkBackend::Present(const SImage&, const IRect& r) {
  if (d_->area) gtk_widget_queue_draw_area(d_->area, r.left, r.top, r.Width(), r.Height());
}

void GtkBackend::PresentNow() {
  // GTK draws on its frame clock, which long work would hold up: the surface goes to
  // the window's frame at once.
  if (!d_->area || !gtk_widget_is_drawable(d_->area)) return;
  // The area's GdkWindow may be shared with the toplevel, so the whole allocation is redrawn at
  // its offset, and OnDraw's area-relative coordinates are shifted by it.
  GdkWindow* gw = gtk_widget_get_window(d_->area);
  if (!gw) return;
  GtkAllocation a;
  gtk_widget_get_allocation(d_->area, &a);
  const cairo_rectangle_int_t r{a.x, a.y, a.width, a.height};
  cairo_region_t* region = cairo_region_create_rectangle(&r);
  GdkDrawingContext* dc = gdk_window_begin_draw_frame(gw, region);
  cairo_t* cr = gdk_drawing_context_get_cairo_context(dc);
  cairo_translate(cr, a.x, a.y);
  Impl::OnDraw(d_->area, cr, d_.get());
  gdk_window_end_draw_frame(gw, dc);
  cairo_region_destroy(region);
  // Flushes so the display receives the frame without waiting for the main loop.
  gdk_display_flush(gdk_window_get_display(gw));
}

// The kind is always remembered, even with no window. Each GDK cursor is made once per kind; when
// the theme lacks the named cursor, the left pointer is used instead.
void GtkBackend::SetCursor(Cursor c) {
  d_->cursor = c;
  if (!d_->area) return;
  GdkWindow* gw = gtk_widget_get_window(d_->area);
  if (!gw) return;
  GdkCursor*& gc = d_->cursors[static_cast<int>(c)];
  if (!gc) {
    GdkDisplay* disp = gdk_window_get_display(gw);
    gc = gdk_cursor_new_from_name(disp, CursorName(c));
    if (!gc) gc = gdk_cursor_new_for_display(disp, GDK_LEFT_PTR);
  }
  gdk_window_set_cursor(gw, gc);
}

void GtkBackend::Wake() {
  // At most one idle source is pending at a time. Default priority means it runs alongside input
  // events rather than only when nothing else is pending.
  if (!d_->idle_id) d_->idle_id = g_idle_add_full(G_PRIORITY_DEFAULT, Impl::OnIdle, d_.get(), nullptr);
}

// A live timer already set for the same due time is kept. A negative due time cancels the timer. A
// past due time fires at once: with due = Now() + 250, the timeout is 250 ms.
void GtkBackend::ScheduleTimer(int64_t due) {
  if (d_->timer_id && due == d_->timer_due) return;
  if (d_->timer_id) {
    g_source_remove(d_->timer_id);
    d_->timer_id = 0;
  }
  d_->timer_due = due;
  if (due < 0) return;
  int64_t delay = std::max<int64_t>(0, due - Now());
  d_->timer_id = g_timeout_add(static_cast<guint>(delay), Impl::OnTimeout, d_.get());
}

// A scripted turn takes priority; otherwise one blocking main-loop iteration runs. It always
// returns true.
bool GtkBackend::WaitEvents() {
  if (ScriptTurn()) return true;
  g_main_context_iteration(nullptr, TRUE);
  return true;
}

// True only once the window is mapped, the window system is attached, any requested maximising has
// taken effect, and the surface size equals the area's allocation.
bool GtkBackend::MainSettled() {
  if (!d_->window || !gtk_widget_get_mapped(d_->window) || !ws_) return false;
  if (d_->want_maximised) {
    GdkWindow* gw = gtk_widget_get_window(d_->window);
    if (!gw || !(gdk_window_get_state(gw) & GDK_WINDOW_STATE_MAXIMIZED)) return false;
  }
  const SImage& s = ws_->Surface();
  return s.w == gtk_widget_get_allocated_width(d_->area) && s.h == gtk_widget_get_allocated_height(d_->area);
}

void GtkBackend::PollEvents() {
  // At most 1000 iterations, so a steady stream of events cannot keep this loop running forever.
  for (int i = 0; i < 1000 && g_main_context_pending(nullptr); i++)
    g_main_context_iteration(nullptr, FALSE);
}

// Uses the primary monitor, or the first one if none is marked primary; with none, the default
// ScreenInfo is returned. GDK reports a resolution of -1 when it is unset, which gives 96 dpi.
ScreenInfo GtkBackend::Screen() {
  ScreenInfo s;
  GdkDisplay* disp = gdk_display_get_default();
  if (!disp) return s;
  GdkMonitor* m = gdk_display_get_primary_monitor(disp);
  if (!m && gdk_display_get_n_monitors(disp) > 0) m = gdk_display_get_monitor(disp, 0);
  if (!m) return s;
  GdkRectangle g;
  gdk_monitor_get_geometry(m, &g);
  s.width = g.width;
  s.height = g.height;
  double res = gdk_screen_get_resolution(gdk_screen_get_default());
  s.dpi = res > 0 ? static_cast<int>(std::lround(res)) : 96;
  s.width_mm = gdk_monitor_get_width_mm(m);
  s.height_mm = gdk_monitor_get_height_mm(m);
  // When the monitor reports no physical size, it is derived from pixels and dpi: 1920 pixels at
  // 96 dpi gives 508 mm.
  if (s.width_mm <= 0 || s.height_mm <= 0) {
    s.width_mm = static_cast<int>(std::lround(s.width * 25.4 / s.dpi));
    s.height_mm = static_cast<int>(std::lround(s.height * 25.4 / s.dpi));
  }
  return s;
}

Clipboard& GtkBackend::Clip() { return d_->clip; }

// A scripted answer is returned without showing anything. Filters are skipped when choosing a
// folder. Only an accepted dialog with a local filename gives a path; a cancel gives nullopt.
std::optional<std::string> GtkBackend::ChooseFile(Window*, const FileRequest& r) {
  if (std::optional<std::string> answer; ScriptedFile(r, answer)) return answer;
  GtkFileChooserNative* fc = gtk_file_chooser_native_new(
      r.title.c_str(), d_->window ? GTK_WINDOW(d_->window) : nullptr,
      r.pick_folder ? GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER
      : r.save ? GTK_FILE_CHOOSER_ACTION_SAVE
               : GTK_FILE_CHOOSER_ACTION_OPEN,
      r.pick_folder ? "_Select" : r.save ? "_Save" : "_Open", "_Cancel");
  GtkFileChooser* ch = GTK_FILE_CHOOSER(fc);
  for (const FileFilter& f : r.pick_folder ? std::vector<FileFilter>{} : r.filters) {
    GtkFileFilter* gf = gtk_file_filter_new();
    gtk_file_filter_set_name(gf, f.name.c_str());
    for (const std::string& p : f.patterns) gtk_file_filter_add_pattern(gf, CaseFreePattern(p).c_str());
    gtk_file_chooser_add_filter(ch, gf);
  }
  if (r.save) gtk_file_chooser_set_do_overwrite_confirmation(ch, r.overwrite_prompt);
  if (!r.folder.empty()) gtk_file_chooser_set_current_folder(ch, r.folder.c_str());
  if (r.save && !r.name.empty()) gtk_file_chooser_set_current_name(ch, r.name.c_str());
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(fc), TRUE);
  d_->EnterNested();
  gint resp = gtk_native_dialog_run(GTK_NATIVE_DIALOG(fc));
  d_->LeaveNested();
  std::optional<std::string> out;
  if (resp == GTK_RESPONSE_ACCEPT) {
    if (gchar* name = gtk_file_chooser_get_filename(ch)) {
      out = std::string(name);
      g_free(name);
    }
  }
  g_object_unref(fc);
  return out;
}

int GtkBackend::MessageBox(Window*, const std::string& text, const std::string& caption,
                           Buttons buttons) {
  // The program shows its own message boxes; without one the safest answer is given.
  std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
  switch (buttons) {
    case Buttons::kOk: return answer::kOk;
    case Buttons::kYesNo: return answer::kNo;
    default: return answer::kCancel;
  }
}

// The dialog starts from the last accepted settings and page setup. The settings getter returns a
// new reference but the page setup getter does not, so only the page setup is referenced before
// being stored. Responses other than OK give kCancelled.
PrintResult GtkBackend::ChoosePrinter(Window*, PrintPage& page) {
  if (PrintResult answer; ScriptedPrinter(page, answer)) return answer;
  GtkWidget* dlg = gtk_print_unix_dialog_new("Print", d_->window ? GTK_WINDOW(d_->window) : nullptr);
  GtkPrintUnixDialog* pd = GTK_PRINT_UNIX_DIALOG(dlg);
  if (d_->settings) gtk_print_unix_dialog_set_settings(pd, d_->settings);
  if (d_->page_setup) gtk_print_unix_dialog_set_page_setup(pd, d_->page_setup);
  gtk_print_unix_dialog_set_embed_page_setup(pd, TRUE);
  d_->EnterNested();
  gint resp = gtk_dialog_run(GTK_DIALOG(dlg));
  d_->LeaveNested();
  PrintResult r = PrintResult::kCancelled;
  if (resp == GTK_RESPONSE_OK) {
    GtkPrintSettings* s = gtk_print_unix_dialog_get_settings(pd);  // a new reference
    GtkPageSetup* ps = gtk_print_unix_dialog_get_page_setup(pd);
    GtkPrinter* pr = gtk_print_unix_dialog_get_selected_printer(pd);
    if (s && ps) {
      if (d_->settings) g_object_unref(d_->settings);
      if (d_->page_setup) g_object_unref(d_->page_setup);
      d_->settings = s;
      d_->page_setup = GTK_PAGE_SETUP(g_object_ref(ps));
      // A resolution of 0 or less means unset and becomes 300. The page size is in device pixels:
      // 8.5 inches at 300 dpi gives 2550.
      double dpi = gtk_print_settings_get_resolution(s);
      if (dpi <= 0) dpi = 300;
      page.dpi = dpi;
      page.width = static_cast<int>(gtk_page_setup_get_page_width(ps, GTK_UNIT_INCH) * dpi);
      page.height = static_cast<int>(gtk_page_setup_get_page_height(ps, GTK_UNIT_INCH) * dpi);
      page.printer = pr ? gtk_printer_get_name(pr) : "";
      // Stored so PrintToPrinter prints at this dpi with these settings.
      d_->page = page;
      r = PrintResult::kDone;
    } else {
      if (s) g_object_unref(s);
      r = PrintResult::kFailed;
    }
  }
  gtk_widget_destroy(dlg);
  return r;
}

// Needs a printer chosen earlier through ChoosePrinter; without one it fails. With use_full_page
// off, drawing starts at the printable area rather than at the paper edge.
PrintResult GtkBackend::PrintToPrinter(const std::string& job, const PageDrawer& draw) {
  if (PrintResult done; ScriptedPrint(draw, done)) return done;
  if (!d_->settings || !d_->page_setup || d_->page.dpi <= 0) return PrintResult::kFailed;
  GtkPrintOperation* op = gtk_print_operation_new();
  gtk_print_operation_set_job_name(op, job.c_str());
  gtk_print_operation_set_print_settings(op, d_->settings);
  gtk_print_operation_set_default_page_setup(op, d_->page_setup);
  gtk_print_operation_set_use_full_page(op, FALSE);
  PrintResult r = d_->Run(op, GTK_PRINT_OPERATION_ACTION_PRINT, d_->page.dpi, draw);
  g_object_unref(op);
  return r;
}

// Builds a paper exactly the page's size in points, so 2480 pixels at 300 dpi become 595.2 points.
// With zero margins and the full page in use, pixel (0,0) falls on the paper corner. The stored
// printer settings are neither used nor changed.
PrintResult GtkBackend::PrintToPdf(const std::string& path, const PrintPage& page,
                                   const std::string& job, const PageDrawer& draw) {
  GtkPrintOperation* op = gtk_print_operation_new();
  gtk_print_operation_set_job_name(op, job.c_str());
  gtk_print_operation_set_export_filename(op, path.c_str());
  GtkPaperSize* paper = gtk_paper_size_new_custom("zenka-page", "Zenka page",
                                                  page.width * 72.0 / page.dpi,
                                                  page.height * 72.0 / page.dpi, GTK_UNIT_POINTS);
  GtkPageSetup* setup = gtk_page_setup_new();
  gtk_page_setup_set_paper_size(setup, paper);
  gtk_page_setup_set_top_margin(setup, 0, GTK_UNIT_POINTS);
  gtk_page_setup_set_bottom_margin(setup, 0, GTK_UNIT_POINTS);
  gtk_page_setup_set_left_margin(setup, 0, GTK_UNIT_POINTS);
  gtk_page_setup_set_right_margin(setup, 0, GTK_UNIT_POINTS);
  gtk_print_operation_set_default_page_setup(op, setup);
  gtk_print_operation_set_use_full_page(op, TRUE);
  PrintResult r = d_->Run(op, GTK_PRINT_OPERATION_ACTION_EXPORT, page.dpi, draw);
  g_object_unref(setup);
  gtk_paper_size_free(paper);
  g_object_unref(op);
  return r;
}

}  // namespace plat
