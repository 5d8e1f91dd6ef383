// Builds the font library file from a list of font files.
#pragma once

#include <string>
#include <vector>

struct FontListEntry {
  std::string origin;  // "deb" or "npm"
  std::string package; // Debian package, or npm package@version
  std::string path;    // absolute for deb, inside the package for npm
  int line = 0;
};

// Reads the list; false with a message in error on a malformed line.
bool ReadFontList(const std::string& listPath, std::vector<FontListEntry>& out, std::string& error);

// Packs the faces: each entry named by its file's base name, the faces' display names
// must be distinct. npmCache holds one folder per "package@version" with the
// package's files. An empty outPath only checks. Returns false with a message in error.
bool PackFonts(const std::vector<FontListEntry>& list, const std::string& npmCache,
               const std::string& outPath, std::string& error, std::vector<std::string>* names = nullptr);
