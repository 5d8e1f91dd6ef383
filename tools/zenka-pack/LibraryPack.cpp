/*
 * Builds three packed library files from text sources: a shape list, a JSON array of styles and a
 * gradient list. Shape entries take their path data either from a tab-separated icon path table or
 * from the shape generators, then become outlined shapes grouped under categories. Styles are
 * wrapped into a design-form document, read back as shapes and moved into a style library. Each
 * packer stops at the first bad input, setting error to the file name plus, for line-based
 * sources, the line number. Each packer then packs its result and writes it through WriteOut.
 */
#include "LibraryPack.h"

#include <json/json.h>

#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "DesignSource.h"
#include "ShapeGen.h"
#include "geometry/SvgPath.h"
#include "fonts/FtLib.h"
#include "frame/FileUtil.h"
#include "geometry/CuShape.h"
#include "library/GradPresets.h"
#include "library/LxStyleLib.h"
#include "library/ShapeLib.h"
#include "raster/ColorConv.h"
#include "scene/DesignForm.h"
#include "scene/LxSceneHolder.h"
#include "scene/LxShape.h"

namespace {

// Strips spaces, tabs and carriage returns from both ends, so "  ab \r" gives "ab" and a line made
// only of such characters gives an empty string.
std::string Trim(const std::string& s) {
  const auto a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  const auto b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

// Splits on any run of whitespace, so repeated blanks never yield empty words: "gen  star 5" gives
// three words.
std::vector<std::string> Words(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> w;
  std::string x;
  while (in >> x) w.push_back(x);
  return w;
}

// Creates the folders before the last '/' first; a bare name such as "out.dat" has none to create.
bool WriteOut(const std::string& out, const std::vector<uint8_t>& bytes, std::string& error) {
  auto slash = out.rfind('/');
  if (slash != std::string::npos) FileUtil::MakeDirs(out.substr(0, slash));
  if (!FileUtil::WriteAtomic(out, bytes.data(), bytes.size())) {
    error = "cannot write " + out;
    return false;
  }
  return true;
}

}  // namespace

bool PackShapes(const std::string& list, const std::string& icons, const std::string& out, std::string& error) {
  // Icon table keyed by the text before the first tab; lines without a tab or starting with '#'
  // are skipped, and a repeated key keeps its last path.
  std::map<std::string, std::string> paths;
  {
    std::ifstream in(icons);
    if (!in) {
      error = "cannot read " + icons;
      return false;
    }
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == '#') continue;
      const auto tab = line.find('\t');
      if (tab != std::string::npos) paths[line.substr(0, tab)] = line.substr(tab + 1);
    }
  }
  std::ifstream in(list);
  if (!in) {
    error = "cannot read " + list;
    return false;
  }
  if (!FtLib::EnsureLibrary()) {
    error = "FreeType did not start";
    return false;
  }
  ShapeLib root;
  LxGroup* cat = nullptr;
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    // n counts every line, blank or comment, so the number in an error matches the file. A '#'
    // anywhere cuts off the rest of its line before trimming.
    n++;
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    line = Trim(line);
    if (line.empty()) continue;
    const std::string where = list + ":" + std::to_string(n) + ": ";
    // A category line opens a new group in the root, and entries go into the latest group; an
    // entry before the first category line fails below because cat is still null.
    if (line.starts_with("category ")) {
      cat = static_cast<LxGroup*>(root.NewObject(kKindGroup));
      cat->objname = Trim(line.substr(9));
      continue;
    }
    const auto bar = line.find('|');
    if (!cat || bar == std::string::npos) {
      error = where + "expected 'SOURCE ARGS | Name' after a category";
      return false;
    }
    const std::vector<std::string> words = Words(line.substr(0, bar));
    const std::string name = Trim(line.substr(bar + 1));
    std::string d;
    // "gen star 5 0.5 | Star" hands {star, 5, 0.5} to the generator, while "SET ICON | Name" looks
    // up the key "SET:ICON" in the icon table; any other word count is rejected.
    if (words.size() >= 2 && words[0] == "gen") {
      if (!GenerateShape({words.begin() + 1, words.end()}, d, error)) {
        error = where + error;
        return false;
      }
    } else if (words.size() == 2) {
      auto it = paths.find(words[0] + ":" + words[1]);
      if (it == paths.end()) {
        error = where + "no path data for " + words[0] + ":" + words[1] + " in " + icons;
        return false;
      }
      d = it->second;
    } else {
      error = where + "expected 'gen NAME NUMBERS' or 'SET ICON'";
      return false;
    }
    SvgPath path;
    LxOutline outline;
    // If neither call left a message, the path parsed but its outline came out empty, so the
    // generic text is used.
    if (!path.Parse(d, error) || !path.ToOutline(512, outline)) {
      error = where + (error.empty() ? "the path has no area" : error);
      return false;
    }
    auto* shape = static_cast<LxShape*>(cat->NewObject(kKindShape));
    shape->SetOutline(outline);
    shape->objname = name;
    // All shapes get the same scale and colour; only outline and name differ per entry.
    shape->transform = Matrix4::Scaling(100, 100);
    shape->grad.color = {145, 150, 95};
  }
  std::vector<uint8_t> bytes;
  if (!ShapeLib::Pack(root, bytes)) {
    error = "compression failed";
    return false;
  }
  return WriteOut(out, bytes, error);
}

bool PackStyles(const std::string& source, const std::string& out, std::string& error) {
  std::vector<uint8_t> text;
  if (!FileUtil::ReadWhole(source, text)) {
    error = "cannot read " + source;
    return false;
  }
  Json::Value styles;
  Json::CharReaderBuilder builder;
  std::string errors;
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  const char* p = reinterpret_cast<const char*>(text.data());
  if (!reader->parse(p, p + text.size(), &styles, &errors) || !styles.isArray()) {
    error = source + ": " + (errors.empty() ? "expected an array of styles" : errors);
    return false;
  }
  if (!DesignSource::ExpandColors(styles, error)) {
    error = source + ": " + error;
    return false;
  }
  DesignSource::CompleteGradients(styles);
  // "glossPreset": n takes the gloss of the style editor's preset n.
  std::vector<int> presets;
  // presets keeps one entry per array element in array order, 0 for a non-object or a missing or
  // non-integer glossPreset; the key is removed so the design form never receives it.
  for (auto& st : styles) {
    presets.push_back(st.isObject() && st["glossPreset"].isInt() ? st["glossPreset"].asInt() : 0);
    if (st.isObject()) st.removeMember("glossPreset");
  }
  Json::Value doc(Json::objectValue);
  doc["format"] = DesignForm::kFormat;
  doc["version"] = DesignForm::kVersion;
  doc["root"]["kind"] = "group";
  doc["root"]["objects"] = styles;
  // Every element is tagged as a shape so the document reads as one group of shapes.
  for (auto& s : doc["root"]["objects"]) s["kind"] = "shape";
  if (!FtLib::EnsureLibrary()) {
    error = "FreeType did not start";
    return false;
  }
  LxSceneHolder holder;
  if (!DesignForm::FromString(holder, Json::writeString(Json::StreamWriterBuilder(), doc))) {
    error = source + ": a style does not read as a shape of the readable design form";
    return false;
  }
  LxStyleLib lib;
  CuShape square;
  square.RoundedSquare(1000, 500);
  auto first = std::make_unique<LxShape>();
  first->objname = LxStyleLib::kFirstName;
  first->SetOutline(square);
  lib.objs.push_back(std::move(first));
  // Holder object i is paired with presets[i], so gloss assignment follows the order in which the
  // form read the styles; a preset of 0 or less leaves the gloss as written. Every style gets the
  // same rounded square outline and is moved out of the holder into the library after the first
  // entry.
  for (size_t i = 0; i < holder.objs.size(); i++) {
    auto& o = holder.objs[i];
    if (i < presets.size() && presets[i] > 0) {
      o->glitter.ApplyPreset(presets[i]);
      o->glitter.enable = 1;
    }
    static_cast<LxShape&>(*o).SetOutline(square);
    lib.objs.push_back(std::move(o));
  }
  std::vector<uint8_t> bytes;
  if (!lib.Pack(bytes)) {
    error = "compression failed";
    return false;
  }
  return WriteOut(out, bytes, error);
}

bool PackGradients(const std::string& source, const std::string& out, std::string& error) {
  std::ifstream in(source);
  if (!in) {
    error = "cannot read " + source;
    return false;
  }
  GradPresets presets;
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    n++;
    if (line.empty() || line[0] == '#') continue;
    const std::string where = source + ":" + std::to_string(n) + ": ";
    std::vector<std::string> parts;
    std::istringstream fields(line);
    // Splits at '|' and trims each field; exactly three fields are accepted, so a '|' inside a
    // name makes the line fail.
    for (std::string f; std::getline(fields, f, '|');) parts.push_back(Trim(f));
    if (parts.size() != 3 || parts[0].empty() || (parts[1] != "linear" && parts[1] != "smooth")) {
      error = where + "expected 'Name | linear or smooth | stops'";
      return false;
    }
    Gradient gd;
    // Only the two checked words reach here: "smooth" maps to style 1, "linear" to 0.
    gd.style = parts[1] == "smooth" ? 1 : 0;
    std::istringstream stops(parts[2]);
    // Stops are split at ';' and each reads "position #rrggbb" with an optional opacity defaulting
    // to 1: "0 #ff0000; 1 #0000ff 0.5" gives two stops, the second at half opacity.
    for (std::string s; std::getline(stops, s, ';');) {
      const auto w = Words(s);
      HslColor c;
      if (w.size() < 2 || w.size() > 3 || !DesignSource::HexColor(w[1], c)) {
        error = where + "expected 'position #rrggbb [opacity]', not '" + Trim(s) + "'";
        return false;
      }
      gd.AddStop(std::stof(w[0]), w.size() == 3 ? std::stof(w[2]) : 1.0f, c);
    }
    // An empty stop field adds no stops and is rejected here as well.
    if (gd.colors.size() < 2) {
      error = where + "a gradient needs two stops";
      return false;
    }
    presets.Add(gd, parts[0]);
  }
  std::vector<uint8_t> bytes;
  if (!presets.Pack(bytes)) {
    error = "compression failed";
    return false;
  }
  return WriteOut(out, bytes, error);
}
