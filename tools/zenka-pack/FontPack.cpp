/*
 * Reads a font list and packs the listed font files into one compressed library file. ReadFontList
 * turns each non-comment line into a FontListEntry that keeps its line number. PackFonts reads
 * each file, opens it with FreeType to get its display name, and rejects a repeated name. It
 * writes the count, then each face's base name, byte count and bytes to an ArchiveOut, which
 * Container::Pack compresses before an atomic write. The first bad entry stops the work with a
 * message that names its line.
 */
#include "FontPack.h"

#include <fstream>
#include <map>
#include <sstream>

#include "fonts/FaceOpen.h"
#include "frame/Archive.h"
#include "frame/Container.h"
#include "frame/FileUtil.h"

bool ReadFontList(const std::string& listPath, std::vector<FontListEntry>& out, std::string& error) {
  std::ifstream in(listPath);
  if (!in) {
    error = "cannot read " + listPath;
    return false;
  }
  std::string line;
  // n counts every line of the file, blank and comment lines included, so the numbers in messages
  // match the file.
  int n = 0;
  while (std::getline(in, line)) {
    n++;
    auto hash = line.find('#');
    // Text after '#' is dropped; a line left empty is skipped at the next check.
    if (hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    FontListEntry e;
    if (!(words >> e.origin)) continue;
    std::string extra;
    // There must be exactly three words, and the origin must be "deb" or "npm"; a fourth word is
    // an error.
    if (!(words >> e.package >> e.path) || (words >> extra) || (e.origin != "deb" && e.origin != "npm")) {
      error = listPath + ":" + std::to_string(n) + ": expected 'deb PACKAGE PATH' or 'npm PACKAGE@VERSION PATH'";
      return false;
    }
    // Any ".." is refused, even one inside a file name such as "a..b".
    if (e.path.find("..") != std::string::npos) {
      error = listPath + ":" + std::to_string(n) + ": a path may not climb out of its package";
      return false;
    }
    e.line = n;
    out.push_back(e);
  }
  return true;
}

bool PackFonts(const std::vector<FontListEntry>& list, const std::string& npmCache,
               const std::string& outPath, std::string& error, std::vector<std::string>* names) {
  FT_Library lib;
  if (FT_Init_FreeType(&lib)) {
    error = "FreeType does not start";
    return false;
  }
  ArchiveOut ar;
  // The count written first equals the number of faces written only when all entries succeed;
  // otherwise nothing is written at all.
  ar.WriteInt(static_cast<int32_t>(list.size()));
  std::map<std::string, std::string> seen;  // display name -> file
  bool ok = true;
  for (const auto& e : list) {
    // A deb path is used as it is; an npm path becomes npmCache/PACKAGE@VERSION/PATH.
    std::string file = e.origin == "deb" ? e.path : npmCache + "/" + e.package + "/" + e.path;
    std::vector<uint8_t> bytes;
    // An empty file counts as unreadable.
    if (!FileUtil::ReadWhole(file, bytes) || bytes.empty()) {
      error = "line " + std::to_string(e.line) + ": cannot read " + file +
              (e.origin == "deb" ? " (is " + e.package + " installed? run scripts/deps.sh)"
                                 : " (run scripts/deps.sh to fetch the font packages)");
      ok = false;
      break;
    }
    FT_Face face;
    if (OpenMemoryFace(lib, bytes.data(), bytes.size(), &face)) {
      error = "line " + std::to_string(e.line) + ": not a font FreeType can open: " + file;
      ok = false;
      break;
    }
    std::string display = FaceDisplayName(face);
    // The face is needed only for its name; the archive stores the raw bytes.
    FT_Done_Face(face);
    if (auto it = seen.find(display); it != seen.end()) {
      error = "two faces are named \"" + display + "\": " + it->second + " and " + file;
      ok = false;
      break;
    }
    seen[display] = file;
    if (names) names->push_back(display);
    auto slash = file.rfind('/');
    // The base name drops the folders and the last extension: "/a/b/Sans.ttf" gives "Sans".
    // Because dot > 0 is required, ".ttf" alone keeps its whole name.
    std::string base = file.substr(slash == std::string::npos ? 0 : slash + 1);
    if (auto dot = base.rfind('.'); dot != std::string::npos && dot > 0) base.erase(dot);
    ar.WriteString(base);
    ar.WriteInt(static_cast<int32_t>(bytes.size()));
    ar.WriteBytes(bytes.data(), bytes.size());
  }
  FT_Done_FreeType(lib);
  if (!ok) return false;
  // An empty outPath only checks the list; names is still filled.
  if (outPath.empty()) return true;
  std::vector<uint8_t> packed;
  if (!Container::Pack(ar.Data().data(), ar.Size(), file_magic::kFonts, FileKind::Fonts, packed)) {
    error = "compression failed";
    return false;
  }
  auto slash = outPath.rfind('/');
  // The parent folder is created before the atomic write.
  if (slash != std::string::npos) FileUtil::MakeDirs(outPath.substr(0, slash));
  if (!FileUtil::WriteAtomic(outPath, packed.data(), packed.size())) {
    error = "cannot write " + outPath;
    return false;
  }
  return true;
}
