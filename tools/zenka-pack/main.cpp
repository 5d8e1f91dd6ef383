// zenka-pack: builds the program's data files from the sources in content/.
//
//   zenka-pack fonts LIST NPM_CACHE OUT      the font library (data/stdfs.dat)
//   zenka-pack fonts-names LIST NPM_CACHE    print the display names of the listed faces
//   zenka-pack icons LIST SILK_DIR EXE_DIR OUT  the resource package (data/ires.dat); the
//                                            fonts for the drawn logos come from
//                                            EXE_DIR/data/stdfs.dat
//   zenka-pack app-icon SIZE EXE_DIR OUT     the application icon as a PNG file
//   zenka-pack shapes LIST ICONS OUT         the shape library (data/out7.dat)
//   zenka-pack styles SOURCE OUT             the style library (data/style.dat)
//   zenka-pack gradients SOURCE OUT          the gradient presets (data/gset.dat)
//   zenka-pack templates FOLDER OUT          a category of the template library
//                                            (data/templates/KEY.dat) from
//                                            content/templates/KEY
//   zenka-pack template-expand SRC OUT       one template source as the plain readable
//                                            design form, to look at with zenka-cli
// The templates take shapes, styles and fonts from the libraries in data/ beside
// this executable.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "FontPack.h"
#include "IconPack.h"
#include "LibraryPack.h"
#include "TemplateSource.h"
#include "frame/StBase.h"
#include "scene/DesignForm.h"
#include "scene/LxSceneHolder.h"

namespace {

int Usage() {
  std::fputs("usage: zenka-pack fonts LIST NPM_CACHE OUT\n"
             "       zenka-pack fonts-names LIST NPM_CACHE\n"
             "       zenka-pack icons LIST SILK_DIR EXE_DIR OUT\n"
             "       zenka-pack app-icon SIZE EXE_DIR OUT\n"
             "       zenka-pack shapes LIST ICONS OUT\n"
             "       zenka-pack styles SOURCE OUT\n"
             "       zenka-pack gradients SOURCE OUT\n"
             "       zenka-pack templates FOLDER OUT\n"
             "       zenka-pack template-expand SRC.zkd OUT.zkd\n", stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  std::string cmd = argv[1];
  if ((cmd == "templates" || cmd == "template-expand") && argc == 4) {
    StBase::exe_path = StBase::FindExePath();
    std::string error;
    bool ok;
    if (cmd == "templates") {
      ok = TemplateSource::Pack(argv[2], argv[3], error);
    } else {
      LxSceneHolder doc;
      ok = TemplateSource::Read(argv[2], doc, error);
      if (ok && !DesignForm::Write(doc, argv[3])) {
        error = std::string("cannot write ") + argv[3];
        ok = false;
      }
    }
    if (!ok) std::fprintf(stderr, "zenka-pack: %s\n", error.c_str());
    return ok ? 0 : 1;
  }
  if ((cmd == "fonts" && argc == 5) || (cmd == "fonts-names" && argc == 4)) {
    std::vector<FontListEntry> list;
    std::string error;
    if (!ReadFontList(argv[2], list, error)) {
      std::fprintf(stderr, "zenka-pack: %s\n", error.c_str());
      return 1;
    }
    std::vector<std::string> names;
    std::string out = cmd == "fonts" ? argv[4] : "";
    if (!PackFonts(list, argv[3], out, error, &names)) {
      std::fprintf(stderr, "zenka-pack: %s\n", error.c_str());
      return 1;
    }
    if (cmd == "fonts-names")
      for (const auto& n : names) std::printf("%s\n", n.c_str());
    return 0;
  }
  if (cmd == "icons" && argc == 6) {
    std::string error;
    if (!PackIcons(argv[2], argv[3], argv[4], argv[5], error)) {
      std::fprintf(stderr, "zenka-pack: %s\n", error.c_str());
      return 1;
    }
    return 0;
  }
  if (cmd == "app-icon" && argc == 5) {
    std::string error;
    if (!PackAppIcon(std::atoi(argv[2]), argv[3], argv[4], error)) {
      std::fprintf(stderr, "zenka-pack: %s\n", error.c_str());
      return 1;
    }
    return 0;
  }
  if ((cmd == "shapes" && argc == 5) || (cmd == "styles" && argc == 4) || (cmd == "gradients" && argc == 4)) {
    std::string error;
    const bool ok = cmd == "shapes"   ? PackShapes(argv[2], argv[3], argv[4], error)
                    : cmd == "styles" ? PackStyles(argv[2], argv[3], error)
                                      : PackGradients(argv[2], argv[3], error);
    if (!ok) {
      std::fprintf(stderr, "zenka-pack: %s\n", error.c_str());
      return 1;
    }
    return 0;
  }
  return Usage();
}
