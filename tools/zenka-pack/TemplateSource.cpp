/*
 * Turns a template source file into a checked design, and packs a folder of them into one template
 * file. Read loads the shipped libraries once, then parses the JSON strictly and checks top-level
 * names. Resolve rewrites the conveniences of every object into readable-form members and rejects
 * any member the form would ignore. DesignSource then finishes colours and gradients, DesignForm
 * reads the result, and Renders checks that something visible is drawn. Pack runs Read over each
 * NN-slug file in name order and writes the packed result. The style library, the shape library
 * and the font library are shared state that LoadLibraries fills.
 */
#include "TemplateSource.h"

#include <json/json.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>
#include <vector>

#include "DesignSource.h"
#include "fonts/FtLib.h"
#include "frame/DataFiles.h"
#include "frame/FileUtil.h"
#include "library/Libraries.h"
#include "library/LxStyleLib.h"
#include "library/TemplateFile.h"
#include "raster/SImage.h"
#include "scene/DesignForm.h"
#include "scene/LxSceneHolder.h"
#include "scene/LxBitmap.h"
#include "scene/LxShape.h"
#include "scene/LxText.h"

namespace {

LxStyleLib& Styles() {
  // Built on first use. It stays empty until LoadLibraries loads the style file into it.
  static LxStyleLib lib;
  return lib;
}

bool ParseJson(const std::string& text, Json::Value& v, std::string& error) {
  Json::CharReaderBuilder builder;
  // Strict reading: a key given twice, or text after the JSON value, fails with the reader's
  // message.
  builder["rejectDupKeys"] = true;
  builder["failIfExtra"] = true;
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  std::string errors;
  if (reader->parse(text.data(), text.data() + text.size(), &v, &errors)) return true;
  error = errors;
  return false;
}

// The readable form of one object, as the design form writes it.
Json::Value ObjectJson(const LxObj& o) {
  LxSceneHolder holder;
  // Copies the object into a holder of its own, so it can be written without touching the library
  // or the caller. On a parse failure the result is a null value.
  std::unique_ptr<LxObj> copy = LxGroup::MakeObject(o.type);
  o.CopyTo(*copy);
  holder.objs.push_back(std::move(copy));
  Json::Value doc;
  std::string ignored;
  if (!ParseJson(DesignForm::ToString(holder), doc, ignored)) return Json::Value();
  return doc["root"]["objects"][0];
}

// The members of b laid over a: objects merge member by member, anything else is
// replaced.
void Overlay(Json::Value& a, const Json::Value& b) {
  for (const std::string& name : b.getMemberNames()) {
    // Example: a {"p":{"x":1,"y":2}} overlaid with b {"p":{"x":3}} gives {"p":{"x":3,"y":2}}.
    // Arrays and numbers from b replace a's values whole.
    if (a[name].isObject() && b[name].isObject()) Overlay(a[name], b[name]);
    else a[name] = b[name];
  }
}

const LxObj* FindLibraryShape(const std::string& where, std::string& error) {
  ShapeLib& lib = Libraries::slib;
  for (int c = 0; c < lib.CountCats(); c++) {
    const std::string cat = lib.CatName(c) + "/";
    // The first category whose name plus "/" starts where decides the result. If the shape is not
    // in that category, the search stops there with an error and no other category is tried.
    if (!where.starts_with(cat)) continue;
    const std::string name = where.substr(cat.size());
    for (int n = 0; n < lib.CountShapes(c); n++)
      if (lib.GetShape(c, n)->objname == name) return lib.GetShape(c, n);
    error = "no shape '" + name + "' in the shape library's category '" + lib.CatName(c) +
            "' (zenka-cli sheet shapes CATEGORY OUT.png shows them)";
    return nullptr;
  }
  error = "no shape category at the start of '" + where + "' (zenka-cli library shapes lists them)";
  return nullptr;
}

const LxObj* FindStyle(const std::string& name, std::string& error) {
  LxStyleLib& lib = Styles();
  // The search starts at index 1, so the entry at index 0 is never matched by name.
  for (size_t i = 1; i < lib.objs.size(); i++)
    if (lib.objs[i]->objname == name) return lib.objs[i].get();
  error = "no style '" + name + "' in the style library (zenka-cli library styles lists them)";
  return nullptr;
}

// "at": [x, y, width, height(, degrees clockwise)] as the 16 numbers of a transform.
bool AtTransform(const Json::Value& at, Json::Value& out) {
  if (!at.isArray() || (at.size() != 4 && at.size() != 5)) return false;
  double v[5] = {0, 0, 0, 0, 0};
  for (Json::ArrayIndex i = 0; i < at.size(); i++) {
    if (!at[i].isNumeric()) return false;
    v[i] = at[i].asDouble();
  }
  const double a = v[4] * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
  // Example: [10, 20, 100, 50] gives {100,0,0,0, 0,50,0,0, 0,0,1,0, 10,20,0,1}. With 90 degrees,
  // cos comes out near 6e-17, and the clamp below turns it into an exact 0. That gives {0,100,0,0,
  // −50,0,0,0, …}.
  const double m[16] = {v[2] * c, v[2] * s, 0, 0, -v[3] * s, v[3] * c, 0, 0, 0, 0, 1, 0, v[0], v[1], 0, 1};
  out = Json::Value(Json::arrayValue);
  for (double x : m) out.append(std::fabs(x) < 1e-9 ? 0.0 : x);
  return true;
}

// The members that the readable form knows for an object of the kind: those it writes
// for a fresh one, records with their fields.
const Json::Value& KnownMembers(const std::string& kind) {
  // Built once, on the first call, from the members written for default objects. Resolve rejects
  // unknown kinds before this point, so the shape fallback only serves "shape".
  static const Json::Value group = ObjectJson(LxGroup()), shape = ObjectJson(LxShape()), text = ObjectJson(LxText()),
                           bitmap = ObjectJson(LxBitmap());
  return kind == "group" ? group : kind == "text" ? text : kind == "bitmap" ? bitmap : shape;
}

// A member that the readable form would pass over (a misspelt one) is an error here.
bool CheckMembers(const Json::Value& o, const Json::Value& known, const std::string& where, std::string& error) {
  for (const std::string& name : o.getMemberNames()) {
    if (!known.isMember(name)) {
      error = where + ": unknown member \"" + name + "\"";
      return false;
    }
    // Recurses into records, so a misspelt field inside a record is caught too. Child objects are
    // skipped here because Resolve checks each one with its own kind.
    if (known[name].isObject() && o[name].isObject() && name != "objects" &&
        !CheckMembers(o[name], known[name], where + " \"" + name + "\"", error))
      return false;
  }
  return true;
}

// The conveniences of one object and of everything inside it.
bool Resolve(Json::Value& o, const std::string& where, std::string& error) {
  if (!o.isObject() || !o["kind"].isString()) {
    error = where + ": an object needs its \"kind\"";
    return false;
  }
  const Json::Value& name = o.get("name", Json::Value());
  const std::string kind = o["kind"].asString();
  const std::string here = where + " (" + kind + (name.isString() ? " \"" + name.asString() + "\"" : "") + ")";
  auto fail = [&](const std::string& why) {
    error = here + ": " + why;
    return false;
  };
  if (o.isMember("style")) {
    if (!o["style"].isString()) return fail("\"style\" names a style of the style library");
    const LxObj* style = FindStyle(o["style"].asString(), error);
    if (!style) return fail(error);
    const Json::Value records = ObjectJson(*style);
    // Rebuilds the object: first the style's base and shape style records (only those present in
    // the style's form), then the object's own members laid on top. Its own fields win one field
    // at a time, and "kind" comes back from mine.
    Json::Value mine = o;
    mine.removeMember("style");
    o = Json::Value(Json::objectValue);
    auto take = [&](const char* name, auto) {
      if (records.isMember(name)) o[name] = records[name];
    };
    LxObj::ForEachBaseStyle(take);
    LxShape::ForEachShapeStyle(take);
    Overlay(o, mine);
  }
  if (o.isMember("libshape")) {
    if (kind != "shape") return fail("only a shape takes \"libshape\"");
    if (o.isMember("outline")) return fail("give \"libshape\" or \"outline\", not both");
    if (!o["libshape"].isString()) return fail("\"libshape\" is \"Category/Shape\"");
    const LxObj* shape = FindLibraryShape(o["libshape"].asString(), error);
    if (!shape) return fail(error);
    if (shape->type != kKindShape) return fail("the library entry is not a single shape");
    o["outline"] = ObjectJson(*shape)["outline"];
    // Each convenience is removed once it has been rewritten, so CheckMembers below sees only
    // readable-form members.
    o.removeMember("libshape");
  }
  if (o.isMember("at")) {
    if (o.isMember("transform")) return fail("give \"at\" or \"transform\", not both");
    Json::Value m;
    if (!AtTransform(o["at"], m)) return fail("\"at\" is [x, y, width, height] or [x, y, width, height, degrees]");
    o["transform"] = m;
    o.removeMember("at");
  }
  if (kind == "text") {
    const Json::Value &text = o.get("text", Json::Value()), &font_name = o.get("font", Json::Value());
    if (!text.isString() || text.asString().empty()) return fail("a text needs its \"text\"");
    if (!font_name.isString()) return fail("a text needs its \"font\" (a face of zenka-cli library fonts)");
    const std::string font = font_name.asString();
    if (!FtLib::FontExists(font))
      return fail("the font '" + font + "' is not in the font library (zenka-cli library fonts lists the faces)");
  }
  if (kind != "group" && kind != "shape" && kind != "text" && kind != "bitmap") return fail("unknown kind");
  // This check runs after the rewrites on purpose. Before them, "style", "libshape" and "at" would
  // be reported as unknown.
  if (!CheckMembers(o, KnownMembers(kind), here, error)) return false;
  if (kind == "group" && o.isMember("objects")) {
    Json::Value& list = o["objects"];
    if (!list.isArray()) return fail("\"objects\" is a list");
    for (Json::ArrayIndex i = 0; i < list.size(); i++)
      if (!Resolve(list[i], here + " object " + std::to_string(i + 1), error)) return false;
  }
  return true;
}

// Whether the design draws anything at scale 1.
bool Renders(LxSceneHolder& doc) {
  // Invalidates before updating, so the update at identity matrices starts from fresh state. A
  // non-zero result from Update counts as a failure.
  doc.Invalidate();
  const Matrix4 m1;
  if (doc.Update(m1, m1, m1) != 0) return false;
  const IRect r = doc.ExportRect(1);
  if (r.IsEmpty() || r.Width() > 10000 || r.Height() > 10000) return false;
  SImage img;
  if (!img.Create(r.Width(), r.Height())) return false;
  // Shifts the drawing so the export rectangle's corner lands on the image origin.
  doc.Render(img, {-r.left, -r.top});
  // Invalidates again, so the state computed at scale 1 does not carry into the caller's next
  // update.
  doc.Invalidate();
  const uint8_t* p = reinterpret_cast<const uint8_t*>(img.buf);
  // Reads byte 3 of every four-byte pixel. Any non-zero value there means something was drawn.
  for (size_t i = 3; i < img.Size(); i += 4)
    if (p[i] != 0) return true;
  return false;
}

bool IsSourceName(const std::string& name) {
  // Example: "01-logo" plus the 4-character extension passes. The length rule needs more than 7
  // characters, that is, two digits, a dash, the 4-character tail and at least one slug character.
  return name.size() > 7 && std::isdigit(static_cast<unsigned char>(name[0])) &&
         std::isdigit(static_cast<unsigned char>(name[1])) && name[2] == '-' &&
         FileUtil::LowerTail(name, 4) == DesignForm::kExtension;
}

}  // namespace

bool TemplateSource::LoadLibraries(std::string& error) {
  static bool loaded = false;
  // The flag is set only after every library has loaded, so a failed attempt is tried again on the
  // next call.
  if (loaded) return true;
  if (!FtLib::EnsureLibrary()) {
    error = "FreeType did not start";
    return false;
  }
  if (!Libraries::slib.Read(DataFiles::ShippedPath(ShapeLib::kFileName))) {
    error = "the shape library did not load from " + DataFiles::ShippedPath(ShapeLib::kFileName);
    return false;
  }
  if (!Styles().LoadFile(DataFiles::ShippedPath(LxStyleLib::kFileName))) {
    error = "the style library did not load from " + DataFiles::ShippedPath(LxStyleLib::kFileName);
    return false;
  }
  // The font file is read only when no fonts are loaded yet. A non-zero return from ReadLib means
  // failure.
  if (FtLib::n_fonts == 0 && FtLib::ReadLib(0, DataFiles::ShippedPath("stdfs.dat"), nullptr) != 0) {
    error = "the font library did not load from " + DataFiles::ShippedPath("stdfs.dat");
    return false;
  }
  loaded = true;
  return true;
}

bool TemplateSource::Read(const std::string& path, LxSceneHolder& doc, std::string& error) {
  if (!LoadLibraries(error)) return false;
  std::vector<uint8_t> bytes;
  if (!FileUtil::ReadWhole(path, bytes)) {
    error = "cannot read " + path;
    return false;
  }
  Json::Value v;
  if (!ParseJson(std::string(bytes.begin(), bytes.end()), v, error) || !v.isObject()) {
    error = path + ": not a JSON object: " + error;
    return false;
  }
  for (const std::string& name : v.getMemberNames())
    if (name != "format" && name != "version" && name != "settings" && name != "pictures" && name != "root" &&
        name != "objects") {
      error = path + ": unknown member \"" + name + "\"";
      return false;
    }
  // Missing "format" and "version" are filled with the design form's own values.
  if (!v.isMember("format")) v["format"] = DesignForm::kFormat;
  if (!v.isMember("version")) v["version"] = DesignForm::kVersion;
  if (v.isMember("objects")) {
    if (v.isMember("root")) {
      error = path + ": give \"root\" or \"objects\", not both";
      return false;
    }
    v["root"]["kind"] = "group";
    // Top-level "objects" are wrapped into a root group.
    v["root"]["objects"] = v["objects"];
    v.removeMember("objects");
  }
  // Colours are expanded after Resolve, so colours brought in by a style or a library shape get
  // expanded too.
  if (!Resolve(v["root"], "root", error) || !DesignSource::ExpandColors(v, error)) {
    error = path + ": " + error;
    return false;
  }
  DesignSource::CompleteGradients(v);
  // Writes the resolved JSON and reads it back through the design form. A member with the wrong
  // type shows up here.
  if (!DesignForm::FromString(doc, Json::writeString(Json::StreamWriterBuilder(), v))) {
    error = path + ": does not read as the readable design form (a member of a wrong type or an unknown one?)";
    return false;
  }
  if (!Renders(doc)) {
    error = path + ": the design draws nothing (or is larger than 10000 pixels)";
    return false;
  }
  return true;
}

bool TemplateSource::Pack(const std::string& folder, const std::string& out, std::string& error) {
  std::vector<std::string> names;
  std::error_code ec;
  // With the error code given, a folder that cannot be opened yields no entries and no exception,
  // so the result is a file with no templates.
  for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = e.path().filename().string();
    // Other files are ignored, but a design file with a badly formed name stops the whole pack.
    if (FileUtil::LowerTail(name, 4) != DesignForm::kExtension) continue;
    if (!IsSourceName(name)) {
      error = folder + "/" + name + ": name a template NN-slug.zkd (two digits give its place)";
      return false;
    }
    names.push_back(name);
  }
  // The two leading digits make name order equal to template order.
  std::sort(names.begin(), names.end());
  std::vector<std::unique_ptr<LxSceneHolder>> designs;
  for (const std::string& name : names) {
    designs.push_back(std::make_unique<LxSceneHolder>());
    // The first file that fails stops the pack, and its error is returned.
    if (!Read(folder + "/" + name, *designs.back(), error)) return false;
  }
  std::vector<uint8_t> bytes;
  if (!TemplateFile::Pack(designs, bytes)) {
    error = "compression failed";
    return false;
  }
  FileUtil::MakeDirs(FileUtil::Folder(out));
  if (!FileUtil::WriteAtomic(out, bytes.data(), bytes.size())) {
    error = "cannot write " + out;
    return false;
  }
  return true;
}
