/*
 * Wraps fontconfig for the font library: one configuration is loaded on first use through a
 * function-local holder and destroyed at program exit. Match turns a request into a pattern, lets
 * fontconfig apply substitutes and defaults, and accepts the best match only if it is scalable,
 * returning its file and face index. List collects the distinct family names of scalable TrueType
 * or CFF fonts that cover a language. WriteFirstRunDefaults seeds the settings list that the font
 * library later reads.
 */
#include "fonts/SystemFonts.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdio>
#include <set>

#include "frame/Settings.h"

namespace {

struct FcHolder {
  FcConfig* config = nullptr;
  FcHolder() { config = FcInitLoadConfigAndFonts(); }
  ~FcHolder() {
    if (config) FcConfigDestroy(config);
  }
};

FcConfig* Config() {
  // Initialised once, on the first call. A failed load leaves config null, and every caller then
  // returns false or an empty list.
  static FcHolder holder;
  return holder.config;
}

}  // namespace

const char* SystemFonts::LanguageOf(int charset) {
  switch (charset) {
    case 238: return "cs";     // East Europe
    case 204: return "ru";     // Russian
    case 161: return "el";     // Greek
    case 177: return "he";     // Hebrew
    case 162: return "tr";     // Turkish
    case 178: return "ar";     // Arabic
    case 186: return "lt";     // Baltic
    case 136: return "zh-tw";  // Chinese BIG5
    case 134: return "zh-cn";  // GB2312
    case 129: return "ko";     // Hangul
    case 222: return "th";     // Thai
    case 128: return "ja";     // Shift JIS
    default: return "";        // ANSI and the default set
  }
}

bool SystemFonts::Match(const SystemFontRequest& req, std::string& file, int& index) {
  FcConfig* cfg = Config();
  if (!cfg || req.face.empty()) return false;
  FcPattern* pat = FcPatternCreate();
  FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(req.face.c_str()));
  // Only two weights are requested: 600 and above is bold, so 700 asks for bold and 400 for
  // regular.
  FcPatternAddInteger(pat, FC_WEIGHT, req.weight >= 600 ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pat, FC_SLANT, req.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pat, FC_SCALABLE, FcTrue);
  // The default character sets add no language, so coverage plays no part in the match.
  if (const char* lang = LanguageOf(req.charset); *lang)
    FcPatternAddString(pat, FC_LANG, reinterpret_cast<const FcChar8*>(lang));
  // Configuration and default substitution run on the pattern before FcFontMatch, as fontconfig
  // matching expects.
  FcConfigSubstitute(cfg, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult result;
  FcPattern* match = FcFontMatch(cfg, pat, &result);
  FcPatternDestroy(pat);
  if (!match) return false;
  bool ok = false;
  FcChar8* path = nullptr;
  FcBool scalable = FcFalse;
  // A best match that is not scalable is refused, even when it is a substitute.
  if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch &&
      FcPatternGetBool(match, FC_SCALABLE, 0, &scalable) == FcResultMatch && scalable) {
    // The path string belongs to match, so it is copied before match is destroyed.
    file = reinterpret_cast<const char*>(path);
    index = 0;
    // index was set to 0 first, so a match without an index gives 0.
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    ok = true;
  }
  FcPatternDestroy(match);
  return ok;
}

std::vector<std::string> SystemFonts::List(int charset, size_t limit) {
  std::vector<std::string> names;
  FcConfig* cfg = Config();
  if (!cfg) return names;
  FcPattern* pat = FcPatternCreate();
  FcPatternAddBool(pat, FC_SCALABLE, FcTrue);
  if (const char* lang = LanguageOf(charset); *lang)
    FcPatternAddString(pat, FC_LANG, reinterpret_cast<const FcChar8*>(lang));
  FcObjectSet* os = FcObjectSetBuild(FC_FAMILY, FC_FONTFORMAT, nullptr);
  FcFontSet* set = FcFontList(cfg, pat, os);
  FcObjectSetDestroy(os);
  FcPatternDestroy(pat);
  if (!set) return names;
  std::set<std::string> seen;
  // The limit counts distinct families, so with limit 0 the loop does not run.
  for (int i = 0; i < set->nfont && seen.size() < limit; i++) {
    FcChar8* family = nullptr;
    FcChar8* format = nullptr;
    if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family) != FcResultMatch) continue;
    if (FcPatternGetString(set->fonts[i], FC_FONTFORMAT, 0, &format) != FcResultMatch) continue;
    std::string fmt = reinterpret_cast<const char*>(format);
    if (fmt != "TrueType" && fmt != "CFF") continue;
    seen.insert(reinterpret_cast<const char*>(family));
  }
  FcFontSetDestroy(set);
  // std::set both removes duplicate families and sorts them.
  names.assign(seen.begin(), seen.end());
  return names;
}

void SystemFonts::WriteFirstRunDefaults() {
  if (Settings::GetInt("wFonts", "num", 0) != 0) return;
  static const char* const kFamilies[] = {"Arial", "Comic Sans MS", "Courier New",
                                          "Georgia", "Palatino Linotype", "Tahoma",
                                          "Times New Roman", "Trebuchet MS", "Verdana"};
  Settings::Batch batch;
  int n = 0;
  for (const char* family : kFamilies) {
    // Each family gets two sections, style 0 then 2, so 9 families fill wFont0 .. wFont17, which
    // the count of 18 below matches.
    for (int style : {0, 2}) {
      std::string sec = "wFont" + std::to_string(n++);
      Settings::WriteString(sec, "font", family);
      Settings::WriteInt(sec, "style", style);
      Settings::WriteInt(sec, "cs1", 1);
      Settings::WriteInt(sec, "cs2", -1);
    }
  }
  Settings::WriteInt("wFonts", "num", 18);
}
