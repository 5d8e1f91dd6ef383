#include "ExportCommands.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "fonts/FtLib.h"
#include "frame/FileUtil.h"
#include "frame/UserMessage.h"
#include "output/RasterExport.h"
#include "output/SvgExport.h"
#include "output/WebExport.h"
#include "scene/LxScene.h"

namespace {

bool OpenDesign(LxScene& doc, const std::string& path) {
  if (FtLib::InitFt() != 0) FtLib::EnsureLibrary();
  if (doc.Open(path)) return true;
  if (FileUtil::LowerTail(path, 5) == ".json") UserMessage::Show("File could not be opened: " + path);
  return false;
}

RasterExport::Hooks StderrProgress() {
  RasterExport::Hooks hooks;
  hooks.progress = [](int percent) { std::fprintf(stderr, "saving: %d%%\n", percent); };
  return hooks;
}

bool Number(const char* text, double lo, double hi, double& out) {
  char* end = nullptr;
  out = std::strtod(text, &end);
  return end != text && *end == 0 && out >= lo && out <= hi;
}

}  // namespace

int ExportCommand(int argc, char** argv) {
  if (argc < 4) return 2;
  const std::string in = argv[2], out = argv[3];
  double scale = 1, quality = -1;
  int transparent = -1;
  for (int i = 4; i < argc; i++) {
    const std::string a = argv[i];
    if (a == "--scale" && i + 1 < argc && Number(argv[i + 1], 0.01, 100, scale)) i++;
    else if (a == "--quality" && i + 1 < argc && Number(argv[i + 1], 10, 100, quality)) i++;
    else if (a == "--transparent") transparent = 1;
    else if (a == "--opaque") transparent = 0;
    else {
      std::fprintf(stderr, "zenka-cli: unknown or bad option %s\n", a.c_str());
      return 2;
    }
  }
  LxScene doc;
  if (!OpenDesign(doc, in)) return 1;
  if (transparent >= 0) doc.transparent = transparent;
  if (FileUtil::LowerTail(out, 4) == ".svg") return SvgExport::Save(doc, out) ? 0 : 1;
  RasterExport job;
  job.jpeg_quality = static_cast<int>(quality);
  return job.SaveRaster(doc, out, static_cast<float>(scale), StderrProgress()) ? 0 : 1;
}

int WebCommand(int argc, char** argv) {
  if (argc < 4) return 2;
  const std::string in = argv[2], out = argv[3];
  double density = 2;
  for (int i = 4; i < argc; i++) {
    const std::string a = argv[i];
    if (a == "--density" && i + 1 < argc && Number(argv[i + 1], 1, 4, density)) {
      i++;
    } else {
      std::fprintf(stderr, "zenka-cli: unknown or bad option %s\n", a.c_str());
      return 2;
    }
  }
  WebExport::Format format;
  if (!WebExport::FormatFor(out, format)) {
    UserMessage::Show("File extension is not valid: " + out);
    return 1;
  }
  LxScene doc;
  if (!OpenDesign(doc, in)) return 1;
  WebExport::Result r;
  if (!WebExport::Save(doc, format, static_cast<int>(density), out, r, StderrProgress())) return 1;
  if (format != WebExport::Format::kSvg) std::printf("%s\n\n%s\n", r.code.c_str(), r.note.c_str());
  return 0;
}
