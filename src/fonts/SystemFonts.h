// The fonts installed on this system, reached through fontconfig. They stand in for
// the "Windows fonts" of the settings list: a face name, a weight, italic and a
// character set are matched to an installed scalable font whose file's bytes become
// the font data.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the settings list asks for.
struct SystemFontRequest {
  std::string face;   // family name as written in the settings ("Arial")
  int weight = 400;   // 400 or 700
  bool italic = false;
  int charset = 1;    // character-set number as stored in "cs1" (1 = default)
};

class SystemFonts {
 public:
  // Finds the installed font file that best serves the request (a substitute when the
  // family itself is missing). False when fontconfig finds nothing scalable.
  static bool Match(const SystemFontRequest& req, std::string& file, int& index);
  // Families of the installed scalable TrueType/OpenType fonts that cover the
  // character set, sorted, at most limit names.
  static std::vector<std::string> List(int charset, size_t limit = 10000);
  // The fontconfig language of a character-set number ("" for the default sets).
  static const char* LanguageOf(int charset);
  // On a first run (setting "wFonts"/"num" is 0) writes the default list: nine
  // families, each regular (style 0) and bold (style 2).
  static void WriteFirstRunDefaults();
};
