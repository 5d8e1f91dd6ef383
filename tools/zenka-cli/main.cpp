// zenka-cli: the program's heart without a window. The commands and their usage are
// those of Help.cpp.
#include <cstdio>
#include <cstring>
#include <string>

#include "fonts/FtLib.h"
#include "ExportCommands.h"
#include "Help.h"
#include "LibraryCommands.h"
#include "frame/CallTrace.h"
#include "frame/FileUtil.h"
#include "frame/StBase.h"
#include "frame/UserMessage.h"
#include "output/SvgImport.h"
#include "output/SvgExport.h"
#include "raster/SImage.h"
#include "scene/LxBitmap.h"
#include "scene/LxScene.h"
#include "scene/LxShape.h"
#include "scene/LxText.h"

namespace {

// Returns 1 when the file cannot be decoded. Otherwise it prints the size, and "opaque" only when
// every pixel's alpha byte is 255.
int ImageInfo(const std::string& path) {
  SImage img;
  // The decoder's own message, when it shows one, says it all.
  bool told = false;
  // The sink is swapped only for the load and restored before any return. This shows the decoder's
  // message and records that it spoke, so a second generic message is not printed.
  UserMessage::Sink previous = UserMessage::SetSink([&told](const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
    told = true;
  });
  const bool ok = img.LoadFile(path);
  UserMessage::SetSink(previous);
  if (!ok) {
    if (!told) std::fprintf(stderr, "zenka-cli: %s: not a picture that can be read\n", path.c_str());
    return 1;
  }
  int opaque = 1;
  const uint8_t* p = reinterpret_cast<const uint8_t*>(img.buf);
  // Each pixel is four bytes with alpha last, so a 2x1 image checks bytes 3 and 7. The count is
  // widened to long before multiplying.
  for (long i = 0; i < static_cast<long>(img.w) * img.h; i++)
    if (p[i * 4 + 3] != 255) {
      opaque = 0;
      break;
    }
  std::printf("%s: %d x %d, %s\n", path.c_str(), img.w, img.h, opaque ? "opaque" : "with transparency");
  return 0;
}

const char* const kUnits[] = {"pixels", "inches", "cm"};

std::string Color(const HslColor& c) {
  char buf[64];
  // %g drops trailing zeros, so a hue of 120.0 prints as 120.
  std::snprintf(buf, sizeof buf, "hsl(%g,%g,%g)", static_cast<double>(c.hue), static_cast<double>(c.sat),
                static_cast<double>(c.lum));
  return buf;
}

// One line per object, indented by its depth.
void PrintTree(const LxObj& o, int depth) {
  static const char* const kModes[] = {"overlay", "knockout", "clipping", "intersection", "addition"};
  // "%*s" with an empty string prints depth*2 spaces, so top-level objects (depth 1) start two
  // spaces in.
  std::printf("%*s%s", depth * 2, "", LxObj::KindWord(o.type));
  if (!o.objname.empty()) std::printf(" \"%s\"", o.objname.c_str());
  if (auto* t = dynamic_cast<const LxText*>(&o)) std::printf(" text \"%s\" font \"%s\"", t->text.c_str(), t->font.c_str());
  if (auto* b = dynamic_cast<const LxBitmap*>(&o)) std::printf(" picture \"%s\"", b->bmid.c_str());
  const int mode = static_cast<int>(o.blend);
  // Only modes 1 to 4 are printed, so the name at index 0 never appears.
  if (mode > 0 && mode < 5) std::printf(" [%s]", kModes[mode]);
  std::printf("\n");
  if (auto* g = dynamic_cast<const LxGroup*>(&o))
    for (const auto& c : g->objs) PrintTree(*c, depth + 1);
}

// The fill and the enabled effects of a style.
std::string StyleText(const LxShape& s) {
  static const char* const kFills[] = {"solid", "linear", "radial"};
  std::string t = std::string("fill ") + (s.grad.fill >= 0 && s.grad.fill < 3 ? kFills[s.grad.fill] : "?") + " " +
                  Color(s.grad.color);
  const std::pair<const char*, int> effects[] = {
      {"stroke", s.stroke.enable},   {"drop-shadow", s.outshad.enable}, {"outer-glow", s.outglow.enable},
      {"inner-shadow", s.inshad.enable}, {"inner-glow", s.inglow.enable}, {"emboss", s.emboss.enable},
      {"gloss", s.glitter.enable},   {"reflection", s.reflect.enable}};
  // Only enabled effects are added, in this fixed order, for example "fill linear hsl(...),
  // stroke, gloss".
  for (const auto& e : effects)
    if (e.second) t += std::string(", ") + e.first;
  return t;
}

// Opens a project; JSON designs that do not parse fail silently in the program, so the
// tool names the file itself then.
bool OpenProject(LxScene& doc, const std::string& path) {
  if (SvgImport::OpenAny(doc, path)) return true;
  // Other failures are left to messages shown by OpenAny itself.
  if (FileUtil::LowerTail(path, 5) == ".json") UserMessage::Show("File could not be opened: " + path);
  return false;
}

int Info(const std::string& path) {
  FtLib::EnsureLibrary();
  LxScene doc;
  if (!OpenProject(doc, path)) return 1;
  std::printf("file: %s\n", path.c_str());
  std::printf("canvas: %d x %d%s, units %s, %d dpi\n", doc.cwidth, doc.cheight, doc.fixed ? " (fixed)" : "",
              doc.units >= 0 && doc.units < 3 ? kUnits[doc.units] : "?", doc.resolution);
  std::printf("background: %s%s\n", Color(doc.bkcolor).c_str(), doc.transparent ? " (transparent)" : "");
  std::printf("objects: %zu\n", doc.objs.size());
  for (const auto& c : doc.objs) PrintTree(*c, 1);
  // The style list is rebuilt from the objects before it is read.
  doc.RefreshStyleList();
  // The first four entries of the list are neither counted nor listed, so a list of 7 reports 3
  // styles.
  const size_t n = doc.stylelist.objs.size() - 4;
  std::printf("styles in use: %zu\n", n);
  for (size_t i = 4; i < doc.stylelist.objs.size(); i++)
    if (auto* s = dynamic_cast<const LxShape*>(doc.stylelist.objs[i].get()))
      std::printf("  %s\n", StyleText(*s).c_str());
  return 0;
}

int Svg(const std::string& in, const std::string& out) {
  // A nonzero result from InitFt leads to a call to EnsureLibrary.
  if (FtLib::InitFt() != 0) FtLib::EnsureLibrary();
  LxScene doc;
  if (!OpenProject(doc, in)) return 1;
  return SvgExport::Save(doc, out) ? 0 : 1;  // the writer has shown its message
}

// The format of OUT follows its extension: the readable design form for ".zkd",
// the project file otherwise.
int Convert(const std::string& in, const std::string& out) {
  FtLib::EnsureLibrary();
  LxScene doc;
  if (!OpenProject(doc, in)) return 1;
  return doc.Save(out) ? 0 : 1;  // Save has shown its message
}

}  // namespace

int main(int argc, char** argv) {
  StBase::exe_path = StBase::FindExePath();
  // Without a window the fatal report is printed and the tool fails.
  FatalReport::SetPresenter([](const std::string& text) -> ReportAnswer {
    std::fprintf(stderr, "Fatal Error\n%s\n", text.c_str());
    std::fflush(stderr);
    FileUtil::RemovePendingTemporaries();
    std::_Exit(70);
  });
  FileUtil::RemoveTemporariesOnSignals();
  // From here on, every message shown goes to stderr as one line.
  UserMessage::SetSink([](const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); });

  if (argc < 2) return CliUsageError(nullptr);
  const std::string cmd = argv[1];
  if (cmd == "--help" || cmd == "-h") {
    PrintCliHelp(stdout);
    return 0;
  }
  // --version is the command version.
  const CliCommand* command = FindCliCommand(cmd == "--version" ? "version" : cmd);
  if (!command) {
    // Only a word longer than "-" that starts with '-' is called an option; a lone "-" is an
    // unknown command.
    if (cmd.size() > 1 && cmd[0] == '-') std::fprintf(stderr, "zenka-cli: unknown option %s\n", cmd.c_str());
    else std::fprintf(stderr, "zenka-cli: unknown command '%s'\n", cmd.c_str());
    return CliUsageError(nullptr);
  }
  // A "--help" or "-h" anywhere after the command wins over everything else. For example,
  // "zenka-cli info -h" prints the help for info.
  for (int i = 2; i < argc; i++)
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      PrintCommandHelp(*command, stdout);
      return 0;
    }
  // Because the command's name is checked, "--version" prints here too; "version" with extra
  // arguments falls through to the usage error.
  if (std::strcmp(command->name, "version") == 0 && argc == 2) {
    std::printf("zenka-cli %s\n", ZENKA_VERSION_TEXT);
    return 0;
  }
  // "help nosuch" is a usage error for help, and "help a b" falls through to the usage error at
  // the end.
  if (cmd == "help" && argc <= 3) {
    const CliCommand* about = argc == 3 ? FindCliCommand(argv[2]) : nullptr;
    if (argc == 3 && !about) return CliUsageError(command);
    if (about) PrintCommandHelp(*about, stdout);
    else PrintCliHelp(stdout);
    return 0;
  }
  // Each command needs its exact argument count, and any other count reaches the final usage
  // error. library, sheet and template check their own arguments.
  if (cmd == "image-info" && argc == 3) return ImageInfo(argv[2]);
  if (cmd == "info" && argc == 3) return Info(argv[2]);
  if (cmd == "svg" && argc == 4) return Svg(argv[2], argv[3]);
  if (cmd == "convert" && argc == 4) return Convert(argv[2], argv[3]);
  if (cmd == "export" && argc >= 4) return ExportCommand(argc, argv);
  if (cmd == "web" && argc >= 4) return WebCommand(argc, argv);
  if (cmd == "package" && argc >= 4) return PackageCommand(argc, argv);
  if (cmd == "library") return LibraryCommand(argc, argv);
  if (cmd == "sheet") return SheetCommand(argc, argv);
  if (cmd == "template") return TemplateCommand(argc, argv);
  return CliUsageError(command);
}
