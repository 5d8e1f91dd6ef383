/*
 * Runs the export, web and package commands. Each one takes IN from argv[2] and OUT from argv[3]
 * and checks every later option against what the output allows. Only then does it open the design
 * through OpenDesign and hand it to the matching writer. A refused option ends with 2 through
 * BadOption before any file is read; a design that does not open or a writer that fails gives 1,
 * and success gives 0.
 */
#include "ExportCommands.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fonts/FtLib.h"
#include "frame/FileUtil.h"
#include "frame/UserMessage.h"
#include "output/SvgImport.h"
#include "output/LogoPackage.h"
#include "output/PdfExport.h"
#include "output/RasterExport.h"
#include "output/SvgExport.h"
#include "output/WebExport.h"
#include "scene/LxScene.h"

namespace {

bool OpenDesign(LxScene& doc, const std::string& path) {
  // FreeType is readied before the design is read; a nonzero InitFt result leads to EnsureLibrary.
  if (FtLib::InitFt() != 0) FtLib::EnsureLibrary();
  if (SvgImport::OpenAny(doc, path)) return true;
  // Only a path whose lowered last five characters are ".json" gets a message here; for any other
  // failure the function just returns false.
  if (FileUtil::LowerTail(path, 5) == ".json") UserMessage::Show("File could not be opened: " + path);
  return false;
}

RasterExport::Hooks StderrProgress() {
  RasterExport::Hooks hooks;
  // Each report is one line on standard error, for example "saving: 40%".
  hooks.progress = [](int percent) { std::fprintf(stderr, "saving: %d%%\n", percent); };
  return hooks;
}

// A decimal number (no hexadecimal, infinity or NaN spellings) within lo..hi; whole
// when whole is set.
bool Number(const char* text, double lo, double hi, double& out, bool whole = false) {
  // Every character must come from the allowed set, so spellings strtod would accept, such as
  // "0x1A", "inf" or "nan", are refused before parsing; with whole set, "50.5" and "1e2" fail too.
  for (const char* p = text; *p; p++)
    if (!std::strchr(whole ? "0123456789+-" : "0123456789.eE+-", *p)) return false;
  char* end = nullptr;
  out = std::strtod(text, &end);
  // end must have moved and must stop at the terminator. An empty text leaves end == text and
  // fails, and "1-2" stops at the second '-' and fails. "0.5" gives 0.5, which lies inside
  // 0.01..100 for --scale.
  return end != text && *end == 0 && out >= lo && out <= hi;
}

// Refuses an option: what was given and what is allowed.
int BadOption(const std::string& option, const char* allowed) {
  // For example "zenka-cli: --quality 5: the quality is a whole number from 10 to 100"; 2 is the
  // wrong-arguments status.
  std::fprintf(stderr, "zenka-cli: %s: %s\n", option.c_str(), allowed);
  return 2;
}

}  // namespace

int ExportCommand(int argc, char** argv) {
  if (argc < 4) return 2;
  const std::string in = argv[2], out = argv[3];
  // Both quality and transparent stay -1 when their options are absent; a transparent of -1 leaves
  // the design's own setting untouched.
  double scale = 1, quality = -1;
  int transparent = -1;
  const bool svg = FileUtil::LowerTail(out, 4) == ".svg";
  const bool pdf = FileUtil::LowerTail(out, 4) == ".pdf";
  const std::string tail = FileUtil::LowerTail(out, 5);
  // ".jpeg" needs five characters, so tail is taken apart from the four-character checks; "A.JPG"
  // counts too, because LowerTail lowers the case.
  const bool jpeg = tail == ".jpeg" || FileUtil::LowerTail(out, 4) == ".jpg";
  for (int i = 4; i < argc; i++) {
    const std::string a = argv[i];
    // An option in last place gets "" as its value, which Number refuses, so a trailing "--scale"
    // is reported and argv is not read past its end.
    const char* value = i + 1 < argc ? argv[i + 1] : "";
    if (a == "--scale") {
      if (svg) return BadOption(a, "an SVG file is written at the design's size; --scale is for PNG, JPEG and WebP");
      if (pdf)
        return BadOption(a, "a PDF page is the design's print size at its resolution; --scale is for PNG, JPEG and WebP");
      if (!Number(value, 0.01, 100, scale)) return BadOption(a + " " + value, "the scale is a number from 0.01 to 100");
      i++;
    } else if (a == "--quality") {
      if (!jpeg) return BadOption(a, "--quality is for JPEG files only");
      if (!Number(value, 10, 100, quality, true))
        return BadOption(a + " " + value, "the quality is a whole number from 10 to 100");
      i++;
    } else if (a == "--transparent") {
      // When both --transparent and --opaque are given, the later one wins.
      transparent = 1;
    } else if (a == "--opaque") {
      transparent = 0;
    } else {
      return BadOption(a, "the options are --scale, --quality, --transparent and --opaque");
    }
  }
  LxScene doc;
  if (!OpenDesign(doc, in)) return 1;
  if (transparent >= 0) doc.transparent = transparent;
  if (svg) return SvgExport::Save(doc, out) ? 0 : 1;
  if (pdf) return PdfExport::Save(doc, out) ? 0 : 1;
  RasterExport job;
  // An absent --quality passes -1 on to the job.
  job.jpeg_quality = static_cast<int>(quality);
  return job.SaveRaster(doc, out, static_cast<float>(scale), StderrProgress()) ? 0 : 1;
}

int WebCommand(int argc, char** argv) {
  if (argc < 4) return 2;
  const std::string in = argv[2], out = argv[3];
  double density = 2;
  for (int i = 4; i < argc; i++) {
    const std::string a = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : "";
    // Every option must be --density with a value after it; a repeated --density keeps its last
    // value.
    if (a != "--density") return BadOption(a, "the only option is --density");
    if (!Number(value, 1, 4, density, true))
      return BadOption(a + " " + value, "the density is a whole number from 1 to 4");
    i++;
  }
  WebExport::Format format;
  // The format comes from OUT's extension alone and is checked before the design is opened.
  if (!WebExport::FormatFor(out, format)) {
    UserMessage::Show("File extension is not valid: " + out);
    return 1;
  }
  LxScene doc;
  if (!OpenDesign(doc, in)) return 1;
  WebExport::Result r;
  if (!WebExport::Save(doc, format, static_cast<int>(density), out, r, StderrProgress())) return 1;
  // For any format but SVG, the HTML code and the note go to standard output with a blank line
  // between them.
  if (format != WebExport::Format::kSvg) std::printf("%s\n\n%s\n", r.code.c_str(), r.note.c_str());
  return 0;
}

int PackageCommand(int argc, char** argv) {
  if (argc < 4) return 2;
  const std::string in = argv[2], out = argv[3];
  LogoPackage::Options options;
  // The files are named after IN's stem unless --name is given.
  options.name = FileUtil::Stem(in);
  for (int i = 4; i < argc; i++) {
    const std::string a = argv[i];
    // Both options take a value, so an option in last place is refused before anything is read
    // past argv.
    if (i + 1 >= argc) return BadOption(a, "the options are --name NAME and --background COLOUR");
    const std::string value = argv[++i];
    if (a == "--name") {
      // A name passes only when SafeName returns it unchanged, so any character SafeName would
      // alter refuses the whole name.
      if (value.empty() || LogoPackage::SafeName(value) != value)
        return BadOption(a + " " + value, "the name is letters, digits, '.', '-' and '_', not beginning with a dot");
      options.name = value;
    } else if (a == "--background") {
      if (!LogoPackage::ParseColour(value, options.background))
        return BadOption(a + " " + value, "the background is a colour written #rrggbb");
      options.background_set = true;
    } else {
      return BadOption(a, "the options are --name NAME and --background COLOUR");
    }
  }
  LxScene doc;
  if (!OpenDesign(doc, in)) return 1;
  // Only reports that name a file are printed.
  options.progress = [](int percent, const std::string& file) {
    if (!file.empty()) std::fprintf(stderr, "package: %d%% %s\n", percent, file.c_str());
  };
  LogoPackage package;
  if (!package.Write(doc, out, options)) return 1;
  for (const std::string& path : package.Written()) std::printf("%s\n", path.c_str());
  return 0;
}
