// zenka-smoke: the window system on a real display, for the smoke test under Xvfb.
//
//   zenka-smoke [--pdf FILE]        the main window with owner-drawn children and a
//                                   floating tool window; reports on standard output
//   zenka-smoke --probe FILE X Y    prints "R G B" of a pixel of an XWD screenshot
//   zenka-smoke --png-probe FILE X Y  the same for a PNG file
//   zenka-smoke --to-png FILE OUT   converts an XWD screenshot to PNG
//   zenka-smoke --ui DATA_DIR       a dialog with every standard control, after copying a
//                                   design (UiSmoke.h)
//   zenka-smoke --paste DATA_DIR    pastes the clipboard's design and reports it
//
// Reports: "ready", "press <id>", "copied", "pasted text:<t>", "pasted bitmap:WxH:RRGGBB",
// "pasted format:<n>", "key <code>[ ctrl][ alt][ shift]", "wheel <delta>", "timer 3",
// "pdf done" / "pdf failed", "bye".
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/api/WindowSystem.h"
#include "platform/backends/gtk/GtkBackend.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "raster/ColorConv.h"
#include "UiSmoke.h"

using namespace plat;

namespace {

// Child ids. OnMessage compares the press message's first argument against kCopy and kPaste.
constexpr int kCopy = 1001;
constexpr int kPaste = 1002;
constexpr int kPanel = 1003;

// Flushes after every line so that a reader on a pipe sees each report straight away, not when the
// buffer fills or the program ends.
void Say(const std::string& s) {
  std::printf("%s\n", s.c_str());
  std::fflush(stdout);
}

// A window of one colour.
class Block : public Window {
 public:
  explicit Block(uint32_t c) : colour(c) {}
  ~Block() override { Destroy(); }
  uint32_t colour;

 protected:
  void OnPaint(SImage& img, const IRect&) override { img.Fill(colour); }
};

// A button: a coloured block that tells its parent when it is pressed.
class Button : public Block {
 public:
  using Block::Block;

 protected:
  // Posts to the parent instead of acting itself, so the main window handles both buttons in one
  // place. Every mouse event counts as handled.
  bool OnMouse(const MouseEvent& e) override {
    if (e.kind == MouseKind::kLeftDown) PostParent(msg::kUPress);
    return true;
  }
};

class MainWin : public Block {
 public:
  MainWin() : Block(RGB_MAKE(30, 60, 90)), copy(RGB_MAKE(200, 40, 40)), paste(RGB_MAKE(200, 200, 40)),
              panel(RGB_MAKE(220, 220, 220)), inner(RGB_MAKE(90, 30, 120)),
              tool(RGB_MAKE(250, 200, 0)), tool_child(RGB_MAKE(0, 120, 120)) {}
  // Destroys the tool window's child first, then the tool window, then the main window itself.
  ~MainWin() override {
    tool_child.Destroy();
    tool.Destroy();
    Destroy();
  }

  std::string pdf;
  Button copy, paste;
  Block panel, inner, tool, tool_child;
  int ticks = 0;

 protected:
  bool OnCreate() override {
    // && stops at the first failed creation. Both timers are still set, and the false result makes
    // Create fail.
    bool ok = copy.CreateChild(this, {20, 20, 120, 60}, kCopy) &&
              paste.CreateChild(this, {140, 20, 240, 60}, kPaste) &&
              panel.CreateChild(this, {20, 80, 240, 300}, kPanel) &&
              inner.CreateChild(&panel, {30, 30, 90, 90}, 1004);
    CreateParams p;
    p.kind = WindowKind::kTool;
    p.parent = this;
    p.rect = {200, 120, 400, 300};
    ok = ok && tool.Create(p) && tool_child.CreateChild(&tool, {20, 40, 180, 160}, 1005);
    // Timer 1 repeats and drives the three-tick report. Timer 2 is killed on its first tick, after
    // the screen report, the optional PDF and "ready".
    SetTimer(1, 100);
    SetTimer(2, 400);
    return ok;
  }

  intptr_t OnMessage(const Message& m) override {
    // Messages other than presses return 0 without any report.
    if (m.what != msg::kUPress) return 0;
    Say("press " + std::to_string(m.a));
    Clipboard& clip = WindowSystem::Get()->Clip();
    if (m.a == kCopy) {
      copy.colour = RGB_MAKE(40, 200, 40);
      copy.Invalidate();
      ClipData d;
      d.text = "zenka smoke text";
      // A 4x4 blue bitmap: pasting it back reports "pasted bitmap:4x4:0000ff".
      d.bitmap.Create(4, 4, ARGB_MAKE(255, 0, 0, 255));
      d.formats.push_back({"ZNK-CLP", {'Z', 'N', 'K', 1, 2}});
      Say(clip.Put(std::move(d)) ? "copied" : "copy failed");
    } else if (m.a == kPaste) {
      std::vector<uint8_t> bytes;
      std::string text;
      SImage img;
      // The private format wins, then a picture, then text.
      if (clip.HasFormat("ZNK-CLP") && clip.GetFormat("ZNK-CLP", bytes)) {
        Say("pasted format:" + std::to_string(bytes.size()));
      } else if (clip.HasBitmap() && clip.GetBitmap(img)) {
        char hex[8];
        // Prints the first pixel without its alpha as six lowercase hex digits.
        std::snprintf(hex, sizeof hex, "%06x", *img.Pixel(0, 0) & 0xFFFFFFu);
        Say("pasted bitmap:" + std::to_string(img.w) + "x" + std::to_string(img.h) + ":" + hex);
      } else if (clip.GetText(text)) {
        Say("pasted text:" + text);
      } else {
        Say("pasted nothing");
      }
    }
    return 0;
  }

  bool OnKeyPreview(const KeyEvent& e) override {
    if (e.code == key::kEscape) {
      // Escape ends Run with code 0, which main returns.
      WindowSystem::Get()->Quit(0);
      return true;
    }
    // Modifier keys pressed alone pass on unreported. Other keys are reported with the modifiers
    // held.
    if (e.code == key::kCtrl || e.code == key::kAlt || e.code == key::kShift) return false;
    Say("key " + std::to_string(e.code) + (e.Ctrl() ? " ctrl" : "") + (e.Alt() ? " alt" : "") +
        (e.Shift() ? " shift" : ""));
    return true;
  }

  bool OnMouse(const MouseEvent& e) override {
    if (e.kind == MouseKind::kWheel) Say("wheel " + std::to_string(e.wheel));
    return true;
  }

  void OnTimer(int id) override {
    // ticks counts only timer 1. On the third tick it reports "timer 3" and stops the timer.
    if (id == 1 && ++ticks == 3) {
      Say("timer 3");
      KillTimer(1);
    }
    if (id == 2) {
      KillTimer(2);
      ScreenInfo s = WindowSystem::Get()->Screen();
      Say("screen " + std::to_string(s.width) + "x" + std::to_string(s.height) + " dpi " +
          std::to_string(s.dpi) + " mm " + std::to_string(s.width_mm) + "x" +
          std::to_string(s.height_mm));
      // Runs only when --pdf gave a file. It prints a 200x100 page at 72 dpi from two 200x50
      // strips: blue on top, red below.
      if (!pdf.empty()) {
        PrintResult r = WindowSystem::Get()->PrintPdf(
            pdf, PrintPage{200, 100, 72, ""}, "Zenka Document", [](StripSink& sink) {
              SImage strip;
              for (int i = 0; i < 2; i++) {
                if (!strip.Create(200, 50, ARGB_MAKE(255, 255 * i, 0, 255 * (1 - i)))) return false;
                if (!sink.Strip(strip, 0, 50 * i)) return false;
              }
              return true;
            });
        Say(r == PrintResult::kDone ? "pdf done" : "pdf failed");
      }
      // "ready" always follows the screen line and any PDF line.
      Say("ready");
    }
  }

  void OnClose() override {
    // Reports "bye" before destroying the main window.
    Say("bye");
    Destroy();
  }
};

// Reads four bytes at the offset as a big-endian number. The caller must make sure they are in
// range.
uint32_t Be32(const std::vector<uint8_t>& b, size_t at) {
  return (uint32_t(b[at]) << 24) | (uint32_t(b[at + 1]) << 16) | (uint32_t(b[at + 2]) << 8) | b[at + 3];
}

// Reads a TrueColor ZPixmap XWD file of 24 or 32 bits per pixel.
bool ReadXwd(const std::string& path, SImage& img) {
  std::ifstream f(path, std::ios::binary);
  std::vector<uint8_t> b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  // Every header field read below ends by byte 80, so at least 100 bytes cover them.
  if (b.size() < 100) return false;
  // XWD header fields are 32-bit big-endian: header size at 0, pixmap format at 8, width at 16 and
  // height at 20.
  const uint32_t header = Be32(b, 0), format = Be32(b, 8), w = Be32(b, 16), h = Be32(b, 20);
  const uint32_t order = Be32(b, 28), bpp = Be32(b, 44), bpl = Be32(b, 48);
  const uint32_t rmask = Be32(b, 56), gmask = Be32(b, 60), bmask = Be32(b, 64), ncolors = Be32(b, 76);
  // Format 2 is ZPixmap. The 20000 limit bounds the size of the image allocated below.
  if (format != 2 || (bpp != 32 && bpp != 24) || w == 0 || h == 0 || w > 20000 || h > 20000) return false;
  // Pixel data starts after the header and the colour map, whose entries take 12 bytes each.
  const size_t data = size_t(header) + size_t(ncolors) * 12;
  // Rejects files too short to hold every row, and rows too narrow to hold w pixels.
  if (data + size_t(bpl) * h > b.size() || bpl < w * (bpp / 8)) return false;
  // Shifts the masked value down to the mask's lowest set bit. For example, mask 0xFF0000 applied
  // to 0x123456 gives 0x12. A zero mask gives 0.
  auto channel = [](uint32_t v, uint32_t mask) {
    if (!mask) return 0u;
    int shift = 0;
    while (!((mask >> shift) & 1)) shift++;
    return ((v & mask) >> shift) & 255u;
  };
  if (!img.Create(int(w), int(h))) return false;
  for (uint32_t y = 0; y < h; y++) {
    for (uint32_t x = 0; x < w; x++) {
      const uint8_t* p = &b[data + size_t(y) * bpl + size_t(x) * (bpp / 8)];
      uint32_t v = 0;
      for (uint32_t k = 0; k < bpp / 8; k++)
        v |= order == 0 ? uint32_t(p[k]) << (8 * k) : uint32_t(p[k]) << (8 * (bpp / 8 - 1 - k));
      *img.Pixel(int(x), int(y)) = ARGB_MAKE(255, channel(v, rmask), channel(v, gmask), channel(v, bmask));
    }
  }
  return true;
}

int Probe(const SImage& img, const char* xs, const char* ys) {
  // atoi gives 0 for arguments that are not numbers.
  const uint32_t* p = img.Pixel(std::atoi(xs), std::atoi(ys));
  // Pixel returns null for a point outside the image, and that makes exit code 2.
  if (!p) return 2;
  std::printf("%u %u %u\n", (*p >> 16) & 255, (*p >> 8) & 255, *p & 255);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 4 && args[0] == "--probe") {
    SImage img;
    // args skips the program name, so argv[3] and argv[4] are the X and Y arguments.
    return ReadXwd(args[1], img) ? Probe(img, argv[3], argv[4]) : 2;
  }
  if (args.size() == 4 && args[0] == "--png-probe") {
    SImage img;
    return img.LoadPng(args[1]) ? Probe(img, argv[3], argv[4]) : 2;
  }
  if (args.size() == 3 && args[0] == "--to-png") {
    SImage img;
    return ReadXwd(args[1], img) && HeadlessBackend::WritePng(args[2], img) ? 0 : 2;
  }

  // --ui and --paste return before the GTK backend below is created, and receive argc and argv for
  // their own use.
  if (args.size() == 2 && args[0] == "--ui") return smoke::RunUi(args[1], &argc, &argv);
  if (args.size() == 2 && args[0] == "--paste") return smoke::RunPaste(args[1], &argc, &argv);

  std::unique_ptr<GtkBackend> backend = GtkBackend::Create(&argc, &argv);
  if (!backend) {
    std::fprintf(stderr, "zenka-smoke: no display\n");
    // No display gives its own exit code, distinct from the 1 and 2 used for other failures.
    return 77;
  }
  int code = 0;
  {
    // ws and main live in this block, so both are gone before main returns. main is declared after
    // ws, so it is destroyed first.
    WindowSystem ws(*backend);
    MainWin main;
    if (args.size() == 2 && args[0] == "--pdf") main.pdf = args[1];
    CreateParams p;
    p.kind = WindowKind::kMain;
    p.rect = {0, 0, 480, 320};
    p.text = "Zenka Smoke";
    // A failed creation returns 1 straight from inside the block.
    if (!main.Create(p)) return 1;
    // Run returns the code passed to Quit, which is 0 when Escape is pressed.
    code = ws.Run();
  }
  return code;
}
