/*
 * Writes the files of a logo package into one folder, in the order FileNames gives. Write first
 * makes private copies of the design. It keeps the design as drawn, its objects without the fixed
 * canvas, a square-picture variant, and one-colour dark and light variants. Then it measures page
 * and content bounds and writes each file in turn. Pictures come from RenderFitted, which scales a
 * copy so its export rectangle fits a box and centres it in the image. A failure stops the loop
 * after one message. The files written before it stay, and Written lists them.
 */
#include "output/LogoPackage.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>

#include "frame/FileUtil.h"
#include "frame/UserMessage.h"
#include "output/IcoFile.h"
#include "output/LogoVariants.h"
#include "output/PdfExport.h"
#include "output/PngRowWriter.h"
#include "output/RasterExport.h"
#include "output/SvgExport.h"
#include "raster/ColorConv.h"
#include "raster/SImage.h"
#include "scene/LxScene.h"

namespace {

constexpr int kLarge = 1024;           // the long side of NAME.png and its variants
constexpr uint32_t kCharcoal = 0x16181D;  // behind the reversed logo when the design has no dark colour
// Relative luminance on Luminance's 0..1 scale. The design's darkest colour is used behind the
// reversed logo only when it is at or below this value; otherwise kCharcoal is used.
constexpr double kDarkEnough = 0.03;   // luminance of a colour dark enough to stand behind it

// A copy of doc's objects and settings to change freely.
std::unique_ptr<LxScene> CopyOf(LxScene& doc) {
  auto copy = std::make_unique<LxScene>();
  doc.CopyStateTo(*copy);
  copy->Invalidate();
  return copy;
}

// The top-level object named "mark" (any letter case), or null.
const LxObj* MarkOf(const LxScene& doc) {
  for (const auto& o : doc.objs) {
    std::string n = o->objname;
    // Compares a lower-cased copy, so "Mark" and "MARK" match too; the first match in list order
    // wins.
    std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (n == "mark") return o.get();
  }
  return nullptr;
}

std::string HexColour(uint32_t rgb) {
  char buf[8];
  // Only the low 24 bits are printed, so the result is always seven characters, e.g. 0xFF0000
  // gives "#ff0000".
  std::snprintf(buf, sizeof buf, "#%06x", rgb & 0xFFFFFF);
  return buf;
}

}  // namespace

const std::vector<std::string>& LogoPackage::FileNames() {
  static const std::vector<std::string> names = {
      "NAME.svg",           "NAME.pdf",     "NAME.png",     "favicon.ico",      "icon-192.png",
      "icon-512.png",       "apple-touch-icon.png",         "avatar-400.png",   "NAME-mono.svg",
      "NAME-mono.png",      "NAME-reverse.png",             "site.webmanifest", "README.txt"};
  return names;
}

std::string LogoPackage::SafeName(const std::string& name) {
  std::string out;
  // Each byte outside the kept set becomes one '-', so "My Logo!" gives "My-Logo-". Leading dots
  // are then stripped: "..x" gives "x", and ".." gives the empty string and so "logo".
  for (unsigned char c : name) out += (std::isalnum(c) || c == '-' || c == '_' || c == '.') ? char(c) : '-';
  while (!out.empty() && out[0] == '.') out.erase(0, 1);
  return out.empty() ? "logo" : out;
}

bool LogoPackage::ParseColour(const std::string& text, uint32_t& rgb) {
  std::string t = !text.empty() && text[0] == '#' ? text.substr(1) : text;
  // Exactly six hex digits are required, so stoul cannot throw and the value fits 24 bits:
  // "#1a2B3c" gives 0x1A2B3C. On failure rgb is left unchanged.
  if (t.size() != 6 || !std::all_of(t.begin(), t.end(), [](unsigned char c) { return std::isxdigit(c); }))
    return false;
  rgb = uint32_t(std::stoul(t, nullptr, 16));
  return true;
}

bool LogoPackage::RenderFitted(LxScene& doc, int w, int h, double box_w, double box_h, SImage& out) {
  doc.Invalidate();
  const IRect e = doc.ExportBounds(1);
  if (e.Width() <= 0 || e.Height() <= 0 || w <= 0 || h <= 0) return false;
  // The smaller ratio fits both sides. Bounds of 200x100 into a 64x64 box give k = min(0.32, 0.64)
  // = 0.32, about 64x32.
  double k = std::min(box_w / e.Width(), box_h / e.Height());
  doc.Invalidate();
  IRect r = doc.ExportBounds(float(k));
  // Strokes and effects do not all grow with the scale: one correction brings a
  // rectangle that came out larger than the box back into it.
  if (r.Width() > box_w + 0.5 || r.Height() > box_h + 0.5) {
    // The shrink is applied once, with half a pixel of rounding allowed; it is not repeated, so
    // the result can still be slightly larger than the box.
    k *= std::min(box_w / std::max(1, r.Width()), box_h / std::max(1, r.Height()));
    doc.Invalidate();
    r = doc.ExportBounds(float(k));
  }
  if (!out.Create(w, h, 0, 1)) return false;
  // Subtracting r's left and top moves the rectangle's corner to the centred offset. With w = h =
  // 64 and r = 64x32 at (3, -2), pos is (0 - 3, 16 + 2) = (-3, 18).
  const IPoint pos{(w - r.Width()) / 2 - r.left, (h - r.Height()) / 2 - r.top};
  return doc.ExportRender(out, pos, float(k)) == 0;
}

namespace {

bool WritePng(SImage& img, const std::string& path, bool alpha, uint32_t background) {
  AtomicFile file;
  // AtomicFile writes beside the target. Abandon on any writer failure leaves the old file in
  // place; only Commit replaces it.
  if (!file.Open(path)) return false;
  PngRowWriter writer(alpha);
  if (!writer.Begin(file.Stream(), img.w, img.h, 72) || !writer.WriteRows(img, background) || !writer.Finish()) {
    file.Abandon();
    return false;
  }
  return file.Commit();
}

bool WriteText(const std::string& path, const std::string& text) {
  return FileUtil::WriteAtomic(path, text.data(), text.size());
}

}  // namespace

bool LogoPackage::Write(LxScene& doc, const std::string& folder, const Options& o) {
  // Cleared first, so after a failed call Written lists only that call's files.
  written_.clear();
  const std::string name = SafeName(o.name);
  const std::string dir = folder.empty() ? "." : folder;
  auto path_of = [&](const std::string& file) { return dir + "/" + file; };
  auto fail = [&](const std::string& file) {
    UserMessage::Show("File could not be saved: " + path_of(file));
    return false;
  };

  // The design as it is, and its bounds without a fixed canvas (the icons are fitted to
  // what is drawn, not to the page around it).
  std::unique_ptr<LxScene> plain = CopyOf(doc);
  plain->transparent = 1;
  std::unique_ptr<LxScene> drawn = CopyOf(doc);
  // Without the fixed canvas the bounds are those of the drawn objects; the icons, the square
  // picture and the reversed picture are fitted to these.
  drawn->fixed = 0;
  drawn->Invalidate();
  const IRect content = drawn->ExportBounds(1);
  plain->Invalidate();
  const IRect page = plain->ExportBounds(1);
  if (content.Width() <= 0 || content.Height() <= 0 || page.Width() <= 0 || page.Height() <= 0) {
    UserMessage::Show(RasterExport::kEmpty);
    return false;
  }
  // fail("") reports the folder path itself, with a trailing "/".
  if (!FileUtil::MakeDirs(dir)) return fail("");

  // The square pictures show the mark alone when the design is far from square.
  std::unique_ptr<LxScene> square = CopyOf(*drawn);
  const double aspect = double(content.Width()) / content.Height();
  // 1.25 and 0.8 are reciprocals, so wide and tall designs are treated alike. A 300x200 design
  // (1.5) with a "mark" object gets the mark alone in its square pictures.
  if ((aspect > 1.25 || aspect < 0.8) && MarkOf(doc)) {
    const LxObj* mark = MarkOf(doc);
    // The mark's position in doc's list is used as its position in the copy's list; the object is
    // moved out before the list is cleared.
    const size_t at = size_t(std::find_if(doc.objs.begin(), doc.objs.end(),
                                          [&](const auto& p) { return p.get() == mark; }) -
                             doc.objs.begin());
    auto kept = std::move(square->objs[at]);
    square->objs.clear();
    square->objs.push_back(std::move(kept));
    square->Invalidate();
  }

  const HslColor darkest = LogoVariants::Darkest(doc);
  const uint32_t dark_rgb = HslToRgb(darkest);
  const uint32_t background = o.background_set ? o.background : HslToRgb(doc.bkcolor);
  std::unique_ptr<LxScene> mono = CopyOf(doc);
  mono->transparent = 1;
  LogoVariants::MakeMono(*mono, darkest);
  std::unique_ptr<LxScene> light = CopyOf(doc);
  LogoVariants::MakeMono(*light, HslColor{0, 0, 240});
  light->fixed = 0;
  // Decided once, before the loop, so the README's and manifest's colours and the reversed picture
  // all derive from the same darkest colour.
  const uint32_t behind = LogoVariants::Luminance(dark_rgb) <= kDarkEnough ? dark_rgb : kCharcoal;

  // The long side of a large picture is kLarge.
  auto large = [](const IRect& r, int& w, int& h) {
    const double a = double(r.Width()) / r.Height();
    // A 300x200 rectangle (a = 1.5) gives 1024 x round(682.7) = 1024x683; a 200x300 one gives
    // 683x1024. Each side is at least 1.
    w = a >= 1 ? kLarge : std::max(1, int(std::lround(kLarge * a)));
    h = a >= 1 ? std::max(1, int(std::lround(kLarge / a))) : kLarge;
  };
  int large_w, large_h, light_w, light_h;
  large(page, large_w, large_h);
  large(content, light_w, light_h);

  // A square of side s, the design fitted with the margin m (a share of s) on each side.
  auto square_png = [&](int s, double m, SImage& img) {
    // The margin is taken on both sides: s = 192 with m = 0.06 leaves a box of 192 x 0.88 =
    // 168.96.
    return RenderFitted(*square, s, s, s * (1 - 2 * m), s * (1 - 2 * m), img);
  };

  const auto& files = FileNames();
  int step = 0;
  auto next = [&](const std::string& file) {
    // The percentage is of files already finished. For 13 files, the fourth (step 3) reports
    // 100*3/13 = 23.
    if (o.progress) o.progress(100 * step / int(files.size()), file);
    step++;
  };
  auto done = [&](const std::string& file) { written_.push_back(path_of(file)); };
  auto named = [&](std::string file) {
    // The rfind at position 0 is a prefix test: "NAME-mono.svg" becomes name + "-mono.svg", while
    // "favicon.ico" is unchanged.
    if (file.rfind("NAME", 0) == 0) file = name + file.substr(4);
    return file;
  };

  for (const std::string& entry : files) {
    const std::string file = named(entry);
    const std::string path = path_of(file);
    next(file);
    bool ok = true;
    if (entry == "NAME.svg") {
      ok = SvgExport::Save(*plain, path);
      // Failures of the SVG and PDF writers return directly, without fail, since they show their
      // own message.
      if (!ok) return false;  // the writer has named the file
    } else if (entry == "NAME.pdf") {
      // The print file at the design's print size; the writer names a file it cannot save.
      std::unique_ptr<LxScene> print = CopyOf(doc);
      if (!PdfExport::Save(*print, path)) return false;
    } else if (entry == "NAME.png") {
      SImage img;
      ok = RenderFitted(*plain, large_w, large_h, large_w, large_h, img) && WritePng(img, path, true, 0);
    } else if (entry == "favicon.ico") {
      SImage i16, i32, i48;
      std::vector<uint8_t> bytes;
      // The boxes of 16, 31 and 46 leave margins of 0, 0.5 and 1 pixel on each side. The 48-pixel
      // image is stored as PNG, the two smaller ones as bitmaps.
      ok = RenderFitted(*square, 16, 16, 16, 16, i16) && RenderFitted(*square, 32, 32, 31, 31, i32) &&
           RenderFitted(*square, 48, 48, 46, 46, i48) &&
           IcoFile::Encode({{&i16, false}, {&i32, false}, {&i48, true}}, bytes) &&
           FileUtil::WriteAtomic(path, bytes.data(), bytes.size());
    } else if (entry == "icon-192.png" || entry == "icon-512.png") {
      const int s = entry == "icon-192.png" ? 192 : 512;
      SImage img;
      ok = square_png(s, 0.06, img) && WritePng(img, path, true, 0);
    } else if (entry == "apple-touch-icon.png") {
      SImage img;
      // Unlike the app icons, this one is opaque: the wider 12% margin is filled with the chosen
      // background.
      ok = square_png(180, 0.12, img) && WritePng(img, path, false, background);
    } else if (entry == "avatar-400.png") {
      // Avatars are often cut to a circle: the design's corners stay inside it.
      square->Invalidate();
      const IRect sq = square->ExportBounds(1);
      const double a = double(sq.Width()) / std::max(1, sq.Height());
      const double diameter = 400 * 0.86, most = 400 * 0.8;
      // These formulas give the rectangle of aspect a whose diagonal is the circle's 344-pixel
      // diameter, capped at 320. For a = 1 both sides are 344/√2 ≈ 243; for a = 2 they are ≈ 307.7
      // x 153.8.
      const double bw = std::min(most, diameter * a / std::sqrt(1 + a * a));
      const double bh = std::min(most, diameter / std::sqrt(1 + a * a));
      SImage img;
      ok = RenderFitted(*square, 400, 400, bw, bh, img) && WritePng(img, path, false, background);
    } else if (entry == "NAME-mono.svg") {
      ok = SvgExport::Save(*mono, path);
      if (!ok) return false;
    } else if (entry == "NAME-mono.png") {
      SImage img;
      ok = RenderFitted(*mono, large_w, large_h, large_w, large_h, img);
      // Where shapes of the one colour overlap, rounding can stray by a step: the
      // picture keeps the design's alpha and has exactly one colour.
      if (ok) LogoVariants::Tint(img, dark_rgb);
      // Tint overwrites every pixel's colour from its alpha, so the PNG holds dark_rgb only.
      ok = ok && WritePng(img, path, true, 0);
    } else if (entry == "NAME-reverse.png") {
      SImage img;
      // The image is larger than the box by 102 pixels (1024/10) on each side. The background
      // colour then shows as a border; a square design gives 1228x1228.
      const int m = kLarge / 10;
      ok = RenderFitted(*light, light_w + 2 * m, light_h + 2 * m, light_w, light_h, img) &&
           WritePng(img, path, false, behind);
    } else if (entry == "site.webmanifest") {
      // name comes from SafeName (letters, digits, '.', '-', '_'), so it needs no escaping inside
      // the JSON strings.
      const std::string json = "{\n  \"name\": \"" + name + "\",\n  \"short_name\": \"" + name +
                               "\",\n  \"icons\": [\n"
                               "    {\"src\": \"icon-192.png\", \"sizes\": \"192x192\", \"type\": \"image/png\"},\n"
                               "    {\"src\": \"icon-512.png\", \"sizes\": \"512x512\", \"type\": \"image/png\"}\n"
                               "  ],\n  \"theme_color\": \"" + HexColour(dark_rgb) +
                               "\",\n  \"background_color\": \"" + HexColour(background) +
                               "\",\n  \"display\": \"standalone\"\n}\n";
      ok = WriteText(path, json);
    } else if (entry == "README.txt") {
      std::string t = "Logo package: " + name + "\n\n";
      auto line = [&](const std::string& f, const std::string& what) {
        // Pads file names to a 24-character column; longer names get a single space.
        t += f + std::string(f.size() < 24 ? 24 - f.size() : 1, ' ') + what + "\n";
      };
      line(name + ".svg", "the logo as a vector file, transparent: web pages, further design work");
      line(name + ".pdf", "the print file: printers, stationery, signs (sharp at any size)");
      line(name + ".png", "the logo at 1024 pixels on the long side, transparent: documents, slides");
      line("favicon.ico", "site icon at 16, 32 and 48 pixels: the browser tab, bookmarks");
      line("icon-192.png", "app icon for phones' home screens (named in site.webmanifest)");
      line("icon-512.png", "app icon for splash screens and app stores (named in site.webmanifest)");
      line("apple-touch-icon.png", "180 pixel home-screen icon for phones and tablets, opaque");
      line("avatar-400.png", "square profile picture for social networks, safe to cut to a circle");
      line(name + "-mono.svg", "the logo in one colour (" + HexColour(dark_rgb) + "): stamps, embroidery, engraving");
      line(name + "-mono.png", "the same as a transparent picture");
      line(name + "-reverse.png", "the logo in white on a dark background: dark pages, merchandise");
      line("site.webmanifest", "the web app manifest naming the app icons");
      t += "\nIn the <head> of a page:\n\n"
           "<link rel=\"icon\" href=\"/favicon.ico\" sizes=\"48x48\">\n"
           "<link rel=\"icon\" href=\"/" + name + ".svg\" type=\"image/svg+xml\">\n"
           "<link rel=\"apple-touch-icon\" href=\"/apple-touch-icon.png\">\n"
           "<link rel=\"manifest\" href=\"/site.webmanifest\">\n";
      ok = WriteText(path, t);
    }
    // A failure here shows the message with the failing path and stops; the files already written
    // stay and are listed in Written.
    if (!ok) return fail(file);
    done(file);
  }
  // Reports completion once after the last file, with an empty file name.
  if (o.progress) o.progress(100, "");
  return true;
}
