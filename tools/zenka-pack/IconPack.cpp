/*
 * Builds the packed icon resource file and the single application icon PNG. PackIcons reads lines
 * of "NAME silk FILE" or "NAME logo WIDTH HEIGHT TEXT". It takes silk icons as raw file bytes,
 * draws logos with DrawLogo, and packs the name and PNG pairs with ResMan::Pack. Both entry points
 * first call LoadBuildFonts, because the logo text needs the build's font library, and both
 * release it with FtLib::FreeFt before returning. DrawLogo renders a badge, a "Z" and optional
 * text into an SImage, and EncodePng turns that image into PNG bytes.
 */
#include "IconPack.h"

#include <png.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "fonts/FtLib.h"
#include "frame/FileUtil.h"
#include "frame/StBase.h"
#include "geometry/CuShape.h"
#include "library/ResMan.h"
#include "scene/LxText.h"

namespace {

// The copy is unpremultiplied, so the caller's picture keeps its premultiplied pixels. The first
// libpng call, with a null buffer, only measures the size; the second writes into a buffer of that
// size.
bool EncodePng(const SImage& picture, std::vector<uint8_t>& out) {
  SImage img;
  picture.Copy(&img);
  img.Unpremultiply();
  png_image p{};
  p.version = PNG_IMAGE_VERSION;
  p.width = static_cast<png_uint_32>(img.w);
  p.height = static_cast<png_uint_32>(img.h);
  p.format = PNG_FORMAT_BGRA;
  png_alloc_size_t size = 0;
  if (!png_image_write_to_memory(&p, nullptr, &size, 0, img.buf, 0, nullptr)) return false;
  out.resize(size);
  return png_image_write_to_memory(&p, out.data(), &size, 0, img.buf, 0, nullptr) != 0;
}

// The program's badge: a glossy blue rounded square holding a "Z", then the text (none:
// the badge alone, the application icon).
bool DrawLogo(int w, int h, const std::string& text, std::vector<uint8_t>& png) {
  SImage img;
  img.Create(w, h);
  const Matrix4 id;
  // The badge is 6 px smaller than the height, leaving room for its shadow. With h = 32, the side
  // is 26 and the centre is (16,16).
  const float side = h - 6.0f;
  LxShape badge;
  CuShape rs;
  rs.RoundedSquare(1000, 600);
  badge.SetOutline(rs);
  badge.transform = Matrix4::Scaling(side, side) * Matrix4::Translation(h / 2.0f, h / 2.0f);
  badge.grad.fill = 1;
  badge.grad.gd = Gradient();
  badge.grad.gd.AddStop(0, 1, {140, 200, 150});
  badge.grad.gd.AddStop(1, 1, {150, 220, 80});
  badge.glitter.enable = 1;
  badge.glitter.ApplyPreset(3);
  badge.outshad.enable = 1;
  badge.outshad.distance = 1;
  badge.outshad.size = 1;
  // Each object is updated with identity matrices before Render draws it.
  badge.Update(id, id, id);
  badge.Render(img, {0, 0});
  LxText z;
  z.text = "Z";
  z.font = "Montserrat Black Regular";
  z.SetColor({0, 0, 240}, 1);
  // The "Z" is 0.8 of the badge side and shares its centre.
  z.transform = Matrix4::Scaling(side * 0.8f, side * 0.8f) * Matrix4::Translation(h / 2.0f, h / 2.0f);
  z.Update(id, id, id);
  z.Render(img, {0, 0});
  if (text.empty()) return EncodePng(img, png);
  LxText t;
  t.text = text;
  t.font = "Montserrat Bold";
  t.align = LXT_LEFT | LXT_VCENTER_OUTLINE;
  t.SetColor({150, 200, 60}, 1);
  // The text starts 4 px right of the badge square (x = h + 4), is centred at h/2, and is scaled
  // to 0.55 h.
  t.transform = Matrix4::Scaling(h * 0.55f, h * 0.55f) * Matrix4::Translation(h + 4.0f, h / 2.0f);
  t.Update(id, id, id);
  // Narrow enough for the picture.
  if (t.rect.right > w - 2) {
    // The text is shrunk to end at w - 2. With w = 200 and h = 40, it starts at 44; a right edge
    // of 250 gives k = 154/206, about 0.75. Invalidate makes the next Update measure the text
    // again.
    const float k = (w - 2 - (h + 4.0f)) / (t.rect.right - (h + 4.0f));
    t.transform = Matrix4::Scaling(h * 0.55f * k, h * 0.55f * k) * Matrix4::Translation(h + 4.0f, h / 2.0f);
    t.Invalidate();
    t.Update(id, id, id);
  }
  t.Render(img, {0, 0});
  return EncodePng(img, png);
}

// The font library of the build whose executables lie in exeDir: its data files are
// read there, not from a user's copies.
bool LoadBuildFonts(const std::string& exeDir, std::string& error) {
  StBase::exe_path = exeDir;
  // The last argument of 1 replaces any ZENKA_DATA_DIR already set in the environment.
  setenv("ZENKA_DATA_DIR", (exeDir + "/data").c_str(), 1);
  // InitFt returns 0 on success.
  if (FtLib::InitFt() == 0) return true;
  error = "the font library did not load from " + exeDir + "/data/" + FtLib::kLibraryFile;
  return false;
}

}  // namespace

bool PackIcons(const std::string& list, const std::string& silkDir, const std::string& exeDir,
               const std::string& out, std::string& error) {
  std::ifstream in(list);
  if (!in) {
    error = "cannot read " + list;
    return false;
  }
  if (!LoadBuildFonts(exeDir, error)) return false;
  std::vector<std::pair<std::string, std::vector<uint8_t>>> files;
  std::string line;
  int n = 0;
  bool ok = true;
  // The loop ends at the first bad line, because ok is tested before each read.
  while (ok && std::getline(in, line)) {
    n++;
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string name, kind;
    if (!(words >> name)) continue;
    const std::string where = list + ":" + std::to_string(n) + ": ";
    std::vector<uint8_t> bytes;
    if (!(words >> kind)) {
      error = where + "a source is missing";
      ok = false;
    } else if (kind == "silk") {
      std::string file;
      words >> file;
      if (file.find('/') != std::string::npos || !FileUtil::ReadWhole(silkDir + "/" + file, bytes)) {
        error = where + "cannot read " + silkDir + "/" + file + " (is famfamfam-silk installed?)";
        ok = false;
      }
    } else if (kind == "logo") {
      int w = 0, h = 0;
      std::string text;
      words >> w >> h;
      // TEXT is the rest of the line and may contain spaces, as in "logo 120 32 My Title". A width
      // or height that fails to parse stays 0 and is rejected below.
      std::getline(words >> std::ws, text);
      // Both sizes must be 16 to 2000, and TEXT is required. A drawing failure gets the same
      // message.
      if (w < 16 || h < 16 || w > 2000 || h > 2000 || text.empty() || !DrawLogo(w, h, text, bytes)) {
        error = where + "expected 'logo WIDTH HEIGHT TEXT'";
        ok = false;
      }
    } else {
      error = where + "unknown source '" + kind + "'";
      ok = false;
    }
    if (ok) files.emplace_back(name, std::move(bytes));
  }
  // The fonts are released whether or not every line succeeded.
  FtLib::FreeFt();
  if (!ok) return false;
  std::vector<uint8_t> packed;
  if (!ResMan::Pack(files, packed)) {
    error = "compression failed";
    return false;
  }
  auto slash = out.rfind('/');
  if (slash != std::string::npos) FileUtil::MakeDirs(out.substr(0, slash));
  if (!FileUtil::WriteAtomic(out, packed.data(), packed.size())) {
    error = "cannot write " + out;
    return false;
  }
  return true;
}

bool PackAppIcon(int size, const std::string& exeDir, const std::string& out, std::string& error) {
  // The size must be from 16 to 1024 pixels.
  if (size < 16 || size > 1024) {
    error = "an icon size from 16 to 1024 pixels";
    return false;
  }
  if (!LoadBuildFonts(exeDir, error)) return false;
  std::vector<uint8_t> png;
  // The badge fills the square but for the room its shadow takes.
  const bool ok = DrawLogo(size, size, "", png);
  FtLib::FreeFt();
  // A drawing failure and a write failure both report "cannot write".
  if (!ok || !FileUtil::WriteAtomic(out, png.data(), png.size())) {
    error = "cannot write " + out;
    return false;
  }
  return true;
}
