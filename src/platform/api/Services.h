// What the window system offers besides windows: the screen, the fixed system
// colours, message boxes, file choosers, the clipboard and printing.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "raster/SImage.h"

namespace plat {

class Window;

// The primary screen: size in pixels, horizontal logical DPI and physical size in
// millimetres (what StBase::SetScreen records).
struct ScreenInfo {
  int width = 1024;
  int height = 768;
  int dpi = 96;
  int width_mm = 271;
  int height_mm = 203;
};

// --- system colours ---

enum class SysColor {
  kButtonFace,
  kButtonText,
  kGrayText,
  kButtonShadow,      // the darker edge of a raised button
  kButtonHighlight,   // the lighter edge
  kButtonDarkShadow,
  kButtonLight,
  kWindow,
  kWindowText,
  kActiveCaption,
  kInactiveCaption,
  kCaptionText,
  kInactiveCaptionText,
  kHighlight,         // selected items
  kHighlightText,
};
// The colour as RGB_MAKE (alpha 0). The values are fixed, the same everywhere.
uint32_t GetSysColor(SysColor c);

// --- message boxes ---

enum class Buttons { kOk, kOkCancel, kYesNo, kYesNoCancel };
// Answers: the number of the button chosen.
namespace answer {
enum : int { kOk = 1, kCancel = 2, kYes = 6, kNo = 7 };
}
// Shows text with the buttons and returns the answer. The user interface installs
// its own dialog.
using MessageBoxHook = std::function<int(Window* owner, const std::string& text,
                                         const std::string& caption, Buttons buttons)>;

// --- file choosers ---

struct FileFilter {
  std::string name;                   // "PNG (*.png)"
  std::vector<std::string> patterns;  // "*.png"
  friend bool operator==(const FileFilter&, const FileFilter&) = default;
};
// Reads the chooser notation: description and pattern pairs separated by "|", the
// patterns of one pair separated by ";" (spaces around them ignored), the list ended
// by "||". "Zenka Project File (*.zenka)|*.zenka; *.qv8||" gives one filter with two
// patterns. A description without patterns is dropped.
std::vector<FileFilter> ParseFilters(const std::string& text);

struct FileRequest {
  bool save = false;               // a save chooser, else an open chooser
  bool pick_folder = false;        // a chooser of a folder (may make one); filters unused
  std::string title;
  std::vector<FileFilter> filters;
  std::string default_ext;         // without the dot; "" or "*.*" for none
  bool overwrite_prompt = false;   // save: ask before replacing an existing file
  bool must_exist = false;         // open: the file must exist
  std::string folder;              // where the chooser starts; "" for the current one
  std::string name;                // the name it proposes
};

// --- clipboard ---

// What the program puts on the clipboard, every part optional. Bitmaps are SImage
// pixels (premultiplied; the program puts opaque ones); private formats are bytes
// under a name that only this program reads.
struct ClipData {
  std::optional<std::string> text;  // UTF-8
  SImage bitmap;                    // empty: none
  std::vector<std::pair<std::string, std::vector<uint8_t>>> formats;
};

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // Replaces the clipboard's contents. From then on the clipboard holds its own copy.
  virtual bool Put(ClipData data) = 0;
  virtual bool HasText() = 0;
  virtual bool HasBitmap() = 0;
  virtual bool HasFormat(const std::string& name) = 0;
  // Each returns false, leaving the output alone, when the clipboard lacks the part.
  virtual bool GetText(std::string& out) = 0;
  virtual bool GetBitmap(SImage& out) = 0;
  // Data offered under a private name comes from outside the program: the reader
  // checks it like a file. Blocks larger than kMaxFormatBytes are refused.
  virtual bool GetFormat(const std::string& name, std::vector<uint8_t>& out) = 0;
  static constexpr size_t kMaxFormatBytes = size_t(256) << 20;
};

// --- printing ---

// The printable area of a page in device pixels and the device resolution.
struct PrintPage {
  int width = 0;
  int height = 0;
  double dpi = 0;
  std::string printer;  // the printer's name (informative)
};

// Receives the image of a page in strips: pixel (0, 0) of a strip lands at (x, y) of
// the printable area. Strips are opaque (flattened over the page's background).
class StripSink {
 public:
  virtual ~StripSink() = default;
  virtual bool Strip(const SImage& img, int x, int y) = 0;
};
// Draws one page by sending strips; returns false to abandon the job.
using PageDrawer = std::function<bool(StripSink& sink)>;

enum class PrintResult { kDone, kCancelled, kFailed };

}  // namespace plat
