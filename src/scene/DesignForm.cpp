// The readable design form (see DesignForm.h). Every record is written and read by one
// field list per record type, so that writer and reader cannot drift apart.
#include "scene/DesignForm.h"

#include <json/json.h>

#include <cfloat>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "frame/Archive.h"
#include "frame/FileUtil.h"
#include "raster/BitmapMan.h"
#include "scene/AppState.h"
#include "scene/LxBitmap.h"
#include "scene/LxScene.h"
#include "scene/LxShape.h"
#include "scene/LxText.h"

namespace {

// ---------------------------------------------------------------- field lists
// The style records are written and read through their own field lists (Fields) and
// the objects' lists of their records (ForEachBaseStyle, ForEachShapeStyle).

template <class O, class F>
void BaseFields(O& o, F& f) {
  // The functor f is a Writer when o is const and a Reader otherwise. Each style record becomes a
  // nested object under its name, in ForEachBaseStyle's order.
  f("name", o.objname);
  f("blend", o.blend);
  f("transform", o.transform);
  LxObj::ForEachBaseStyle([&](const char* name, auto member) { f.Record(name, o.*member); });
}

// The layers list's flags are read here and written only when set (WriteObject).
template <class F>
void FlagFields(LxObj& o, F& f) {
  // Only the readers call this. A missing key leaves the flag as constructed, so a version-1 file
  // reads as shown and unlocked.
  f("hidden", o.hidden);
  f("locked", o.locked);
}

// Whether some object of the tree carries a flag that the first version cannot hold.
bool HasFlags(const LxObj& o) {
  // Recurses through nested groups and stops at the first hidden or locked object.
  if (o.hidden || o.locked) return true;
  if (auto* g = dynamic_cast<const LxGroup*>(&o))
    for (const auto& c : g->objs)
      if (HasFlags(*c)) return true;
  return false;
}

template <class O, class F>
void ShapeFields(O& o, F& f) {
  // The shape's outline member src is written under "outline" as a points, tags and contours
  // object.
  f("opacity", o.opacity);
  f("blur", o.blur);
  f("embolden", o.embolden);
  f("outline", o.src);
  LxShape::ForEachShapeStyle([&](const char* name, auto member) { f.Record(name, o.*member); });
}

template <class O, class F>
void TextFields(O& o, F& f) {
  // Used only for texts, after ShapeFields, because a text is a shape with these extra fields.
  f("text", o.text);
  f("font", o.font);
  f("spacing", o.spacing);
  f("italic", o.italic);
  f("warpsize", o.warpsize);
  f("warporg", o.warporg);
  f("warp", o.warp);
}

template <class O, class F>
void BitmapFields(O& o, F& f) {
  // Each object is its own JSON object, so this "opacity" cannot clash with a shape's.
  f("bmid", o.bmid);
  f("cshift", o.cshift);
  f("opacity", o.opacity);
}

template <class O, class F>
void SettingsFields(O& o, F& f) {
  // Fields of the document itself, stored under "settings" apart from the object tree.
  f("fixed", o.fixed);
  f("cwidth", o.cwidth);
  f("cheight", o.cheight);
  f("units", o.units);
  f("resolution", o.resolution);
  f("bkcolor", o.bkcolor);
  f("transparent", o.transparent);
}

int Digit(char c) {
  // Maps the standard Base64 alphabet to 0..63. '=' and every other byte give -1, so Base64Decode
  // handles padding itself.
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// Strict Base64 (standard alphabet, '=' padding, no breaks); false for anything else.
bool Base64Decode(const std::string& text, std::vector<uint8_t>& out) {
  out.clear();
  // The length must be a whole number of quartets. Empty text is accepted and gives no bytes.
  if (text.size() % 4 != 0) return false;
  out.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    int d[4];
    int pad = 0;
    for (int j = 0; j < 4; j++) {
      const char c = text[i + static_cast<size_t>(j)];
      // '=' is accepted only in the third or fourth place of the last quartet. Elsewhere it
      // reaches Digit and fails.
      if (c == '=' && last && j >= 2) {
        d[j] = 0;
        pad++;
        continue;
      }
      if (pad) return false;  // data after padding
      d[j] = Digit(c);
      if (d[j] < 0) return false;
    }
    // Packs four 6-bit digits into 24 bits and keeps 3 bytes, or 2 with one '=' and 1 with two.
    const uint32_t n = (uint32_t(d[0]) << 18) | (uint32_t(d[1]) << 12) | (uint32_t(d[2]) << 6) | uint32_t(d[3]);
    out.push_back(static_cast<uint8_t>(n >> 16));
    if (pad < 2) out.push_back(static_cast<uint8_t>(n >> 8));
    if (pad < 1) out.push_back(static_cast<uint8_t>(n));
  }
  return true;
}

// ---------------------------------------------------------------- text layout

// Numbers: the shortest text that reads back as the same float, else the exact double.
void EmitNumber(double d, std::string& out) {
  // NaN and the infinities are written as bare tokens, which FromString's reader accepts through
  // allowSpecialFloats.
  if (std::isnan(d)) {
    out += "NaN";
    return;
  }
  if (std::isinf(d)) {
    out += d < 0 ? "-Infinity" : "Infinity";
    return;
  }
  if (d == 0 && std::signbit(d)) {
    out += "-0.0";  // "-0" would read back as the integer 0
    return;
  }
  char buf[64];
  const float f = static_cast<float>(d);
  // Values that came from a float (all of Writer's numbers go through Num) print as the float's
  // shortest text. For example, 0.1f prints as 0.1 and not as the 17-digit double. The strtod
  // check confirms that the text reads back as that float.
  if (static_cast<double>(f) == d) {
    auto r = std::to_chars(buf, buf + sizeof buf, f);
    if (static_cast<float>(std::strtod(std::string(buf, r.ptr).c_str(), nullptr)) == f) {
      out.append(buf, r.ptr);
      return;
    }
  }
  // Otherwise the shortest text that reads back as the same double.
  auto r = std::to_chars(buf, buf + sizeof buf, d);
  out.append(buf, r.ptr);
}

// Strings keep their UTF-8 bytes; quotes, backslashes and control bytes are escaped.
void EmitString(const std::string& s, std::string& out) {
  out += '"';
  for (unsigned char c : s) {
    // Bytes of 0x80 and above pass through unchanged, so multibyte UTF-8 stays as it is.
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == '\n') {
      out += "\\n";
    } else if (c < 0x20 || c == 0x7F) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  out += '"';
}

bool IsScalar(const Json::Value& v) { return !v.isArray() && !v.isObject(); }

// Objects one member a line ("format", "version", "kind" first, then by name); lists of
// numbers on one line, so that a diff shows which value changed.
void Emit(const Json::Value& v, int depth, std::string& out) {
  // Indentation is one space per level: members at depth+1, the closing bracket at depth.
  const std::string pad(static_cast<size_t>(depth + 1), ' '), end(static_cast<size_t>(depth), ' ');
  if (v.isObject()) {
    if (v.empty()) {
      out += "{}";
      return;
    }
    std::vector<std::string> names;
    // The fixed names come first, then the rest in getMemberNames order, so a member is never
    // emitted twice.
    for (const char* first : {"format", "version", "kind"})
      if (v.isMember(first)) names.push_back(first);
    for (const std::string& n : v.getMemberNames())
      if (n != "format" && n != "version" && n != "kind") names.push_back(n);
    out += "{\n";
    for (size_t i = 0; i < names.size(); i++) {
      out += pad;
      EmitString(names[i], out);
      out += ": ";
      Emit(v[names[i]], depth + 1, out);
      out += i + 1 < names.size() ? ",\n" : "\n";
    }
    out += end + "}";
  } else if (v.isArray()) {
    bool flat = true;
    // An empty array counts as flat and prints as "[]".
    for (const Json::Value& c : v) flat = flat && IsScalar(c);
    if (flat) {
      out += "[";
      for (Json::ArrayIndex i = 0; i < v.size(); i++) {
        if (i) out += ", ";
        Emit(v[i], depth + 1, out);
      }
      out += "]";
      return;
    }
    out += "[\n";
    for (Json::ArrayIndex i = 0; i < v.size(); i++) {
      out += pad;
      Emit(v[i], depth + 1, out);
      out += i + 1 < v.size() ? ",\n" : "\n";
    }
    out += end + "]";
  } else if (v.isString()) {
    EmitString(v.asString(), out);
  } else if (v.isBool()) {
    out += v.asBool() ? "true" : "false";
  } else if (v.type() == Json::intValue) {
    out += std::to_string(v.asInt64());
  } else if (v.type() == Json::uintValue) {
    out += std::to_string(v.asUInt64());
  } else if (v.type() == Json::realValue) {
    EmitNumber(v.asDouble(), out);
  } else {
    out += "null";
  }
}

// The chunks of a PNG lie within the data and end with IEND, so that the decoder never
// reads past the data.
bool PngChunksComplete(const std::vector<uint8_t>& d) {
  static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // The data must start with the fixed eight-byte signature.
  if (d.size() < 8 || std::memcmp(d.data(), kSignature, 8) != 0) return false;
  size_t p = 8;
  // Each chunk needs 12 fixed bytes (length, type and CRC) besides its data. Fewer than 12 left
  // without IEND means the data is cut short.
  while (d.size() - p >= 12) {
    // The chunk length is read as a big-endian 32-bit value.
    const uint64_t len = (uint64_t(d[p]) << 24) | (uint64_t(d[p + 1]) << 16) | (uint64_t(d[p + 2]) << 8) | d[p + 3];
    // The subtraction cannot underflow because the loop guarantees that 12 bytes remain. A length
    // past the end is rejected before p moves.
    if (len > d.size() - p - 12) return false;
    if (std::memcmp(&d[p + 4], "IEND", 4) == 0) return true;
    p += 12 + static_cast<size_t>(len);
  }
  return false;
}

// ---------------------------------------------------------------- writing

Json::Value Num(float v) { return Json::Value(static_cast<double>(v)); }

class Writer {
 public:
  // Each overload stores one member type under out_[k]; the field lists pick the overload by the
  // member's type.
  explicit Writer(Json::Value& out) : out_(out) {}

  void operator()(const char* k, const int32_t& v) { out_[k] = v; }
  void operator()(const char* k, const Blend& v) { out_[k] = static_cast<int32_t>(v); }
  void operator()(const char* k, const float& v) { out_[k] = Num(v); }
  void operator()(const char* k, const std::string& v) { out_[k] = v; }
  // A colour is written as [hue, sat, lum], which ToColor reads back.
  void operator()(const char* k, const HslColor& c) { out_[k] = Color(c); }
  void operator()(const char* k, const Matrix4& m) {
    Json::Value a(Json::arrayValue);
    // Row by row: 16 numbers that Reader stores at m[i/4][i%4].
    for (const auto& row : m.m)
      for (float x : row) a.append(Num(x));
    out_[k] = a;
  }
  void operator()(const char* k, const GlossStyle::Shape& s) {
    Json::Value a(Json::arrayValue);
    // Each point is written as [x, y, z]. Reader accepts only exactly four of them.
    for (const Vec3f& p : s) {
      Json::Value q(Json::arrayValue);
      q.append(Num(p.x));
      q.append(Num(p.y));
      q.append(Num(p.z));
      a.append(q);
    }
    out_[k] = a;
  }
  void operator()(const char* k, const Gradient& g) {
    Json::Value v(Json::objectValue);
    v["style"] = g.style;
    Json::Value colors(Json::arrayValue), opacs(Json::arrayValue);
    // Each colour stop is written as [position, hue, sat, lum] and each opacity stop as [position,
    // opacity].
    for (const GradStop& s : g.colors) {
      Json::Value q(Json::arrayValue);
      q.append(Num(s.position));
      for (const Json::Value& c : Color(s.color)) q.append(c);
      colors.append(q);
    }
    for (const GradStop& s : g.opacs) {
      Json::Value q(Json::arrayValue);
      q.append(Num(s.position));
      q.append(Num(s.opacity));
      opacs.append(q);
    }
    v["colors"] = colors;
    v["opacs"] = opacs;
    out_[k] = v;
  }
  void operator()(const char* k, const LxOutline& ol) {
    Json::Value v(Json::objectValue), points(Json::arrayValue), tags(Json::arrayValue), contours(Json::arrayValue);
    // An empty outline writes three empty arrays, which Reader accepts as an empty outline.
    if (!ol.IsEmpty()) {
      for (int i = 0; i < ol.n_points; i++) {
        Json::Value p(Json::arrayValue);
        p.append(static_cast<Json::Int64>(ol.points[i].x));
        p.append(static_cast<Json::Int64>(ol.points[i].y));
        points.append(p);
        // Tags are written as byte values 0..255, the range Reader checks.
        tags.append(static_cast<uint8_t>(ol.tags[i]));
      }
      for (int c = 0; c < ol.n_contours; c++) contours.append(ol.contours[c]);
    }
    v["points"] = points;
    v["tags"] = tags;
    v["contours"] = contours;
    out_[k] = v;
  }
  // A style record: its fields by their names, the gloss colour whole.
  template <class S>
  void Record(const char* k, const S& s) {
    Json::Value v(Json::objectValue);
    Writer w(v);
    // A nested Writer on a fresh object writes the record's fields under their StyleField names.
    S::Fields([&](const StyleField& f, auto member) { w(f.name, s.*member); });
    out_[k] = v;
  }

  static Json::Value Color(const HslColor& c) {
    Json::Value a(Json::arrayValue);
    a.append(Num(c.hue));
    a.append(Num(c.sat));
    a.append(Num(c.lum));
    return a;
  }

 private:
  Json::Value& out_;
};

const char* KindName(int kind) {
  // Kinds not listed give nullptr, and WriteObject leaves such children out.
  switch (kind) {
    case kKindGroup: return "group";
    case kKindText: return "text";
    case kKindShape: return "shape";
    case kKindBitmap: return "bitmap";
    default: return nullptr;
  }
}

Json::Value WriteObject(const LxObj& o, bool root) {
  Json::Value v(Json::objectValue);
  Writer w(v);
  // The root is written as a group whatever its type, since ReadDocument reads it with
  // ReadGroupInto.
  v["kind"] = root ? "group" : KindName(o.type);
  BaseFields(o, w);
  // Flags are written only when set, so a document without them matches the first version's form.
  if (o.hidden) v["hidden"] = true;
  if (o.locked) v["locked"] = true;
  if (auto* g = dynamic_cast<const LxGroup*>(&o)) {
    Json::Value list(Json::arrayValue);
    for (const auto& c : g->objs)
      if (!c->empty && KindName(c->type)) list.append(WriteObject(*c, false));
    v["objects"] = list;
  } else if (auto* s = dynamic_cast<const LxShape*>(&o)) {
    ShapeFields(*s, w);
    // LxText derives from LxShape, so a text gets the shape fields first and then its own.
    if (auto* t = dynamic_cast<const LxText*>(&o)) TextFields(*t, w);
  } else if (auto* b = dynamic_cast<const LxBitmap*>(&o)) {
    BitmapFields(*b, w);
  }
  return v;
}

// A picture: the PNG, and the exact picture record when the PNG does not give back the
// stored (premultiplied) pixels bit for bit.
Json::Value WritePicture(const BitmapEntry& e) {
  Json::Value v(Json::objectValue);
  v["id"] = e.id;
  const SImage& img = e.img[0];
  SImage copy;
  std::string png;
  bool exact = false;
  // The PNG is encoded from a copy of the stored image.
  if (img.Copy(&copy) && copy.Enc64Png(png)) {
    v["png"] = png;
    std::vector<uint8_t> data;
    SImage back;
    // Decodes the PNG through the same steps as ReadPicture and compares every byte. Any
    // difference, or any failure, counts as not exact.
    exact = Base64Decode(png, data) && PngChunksComplete(data) && back.LoadPng(data.data(), data.size()) && back.w == img.w &&
            back.h == img.h && std::memcmp(back.buf, img.buf, img.Size()) == 0;
  }
  // Both "png" and "raw" can be present. ReadPicture takes "raw" first, so the stored pixels come
  // back unchanged.
  if (!exact) {
    ArchiveOut ar;
    img.Write(ar);
    v["raw"] = raster::Base64(ar.Data().data(), ar.Size());
  }
  return v;
}

// ---------------------------------------------------------------- reading

// Numbers of the form become floats only when they fit one.
bool ToFloat(const Json::Value& v, float& out) {
  if (!v.isNumeric()) return false;
  const double d = v.asDouble();
  // Infinities and NaN pass, which matches what EmitNumber writes. A finite value beyond float
  // range, such as 1e39, is refused instead of turning into infinity.
  if (std::isfinite(d) && std::fabs(d) > FLT_MAX) return false;
  out = static_cast<float>(d);
  return true;
}

bool ToColor(const Json::Value& v, HslColor& c) {
  return v.isArray() && v.size() == 3 && ToFloat(v[0], c.hue) && ToFloat(v[1], c.sat) && ToFloat(v[2], c.lum);
}

class Reader {
 public:
  // A missing key leaves the member untouched, so defaults stay. A present key of the wrong form
  // clears ok, but reading goes on, and callers test ok once at the end.
  explicit Reader(const Json::Value& in) : in_(in) {}
  bool ok = true;

  void operator()(const char* k, int32_t& x) {
    // The comma expression assigns only after isInt has passed.
    if (const Json::Value* v = Find(k)) Check(v->isInt() && (x = v->asInt(), true));
  }
  void operator()(const char* k, bool& x) {
    if (const Json::Value* v = Find(k)) Check(v->isBool() && (x = v->asBool(), true));
  }
  void operator()(const char* k, Blend& x) {
    // The blend is read as its integer code, starting from the current value so that a missing key
    // keeps it.
    int32_t code = static_cast<int32_t>(x);
    (*this)(k, code);
    x = static_cast<Blend>(code);
  }
  void operator()(const char* k, float& x) {
    if (const Json::Value* v = Find(k)) Check(ToFloat(*v, x));
  }
  void operator()(const char* k, std::string& x) {
    if (const Json::Value* v = Find(k)) Check(v->isString() && (x = v->asString(), true));
  }
  void operator()(const char* k, HslColor& x) {
    if (const Json::Value* v = Find(k)) Check(ToColor(*v, x));
  }
  void operator()(const char* k, Matrix4& m) {
    const Json::Value* v = Find(k);
    if (!v) return;
    if (!Check(v->isArray() && v->size() == 16)) return;
    // Elements are assigned one by one. If one fails, ok turns false and the caller drops the
    // object, so a half-read matrix is never used.
    for (Json::ArrayIndex i = 0; i < 16; i++) Check(ToFloat((*v)[i], m.m[i / 4][i % 4]));
  }
  void operator()(const char* k, GlossStyle::Shape& s) {
    const Json::Value* v = Find(k);
    if (!v) return;
    if (!Check(v->isArray() && v->size() == 4)) return;
    for (Json::ArrayIndex i = 0; i < 4; i++) {
      const Json::Value& p = (*v)[i];
      Check(p.isArray() && p.size() == 3 && ToFloat(p[0], s[i].x) && ToFloat(p[1], s[i].y) && ToFloat(p[2], s[i].z));
    }
  }
  void operator()(const char* k, Gradient& g) {
    const Json::Value* v = Find(k);
    if (!v) return;
    if (!Check(v->isObject())) return;
    // The const operator[] gives a null value for a missing member, so an absent key fails the
    // checks below.
    const Json::Value &st = (*v)["style"], &colors = (*v)["colors"], &opacs = (*v)["opacs"];
    // A gradient holds at least two stops of each kind, as in the archive.
    if (!Check(st.isInt() && colors.isArray() && colors.size() >= 2 && opacs.isArray() && opacs.size() >= 2)) return;
    // Stops are read into temporaries, and g changes only after every stop has passed (the swaps
    // at the end).
    std::vector<GradStop> c(colors.size()), o(opacs.size());
    for (Json::ArrayIndex i = 0; i < colors.size(); i++) {
      const Json::Value& q = colors[i];
      HslColor col;
      if (!Check(q.isArray() && q.size() == 4 && ToFloat(q[0], c[i].position) && ToFloat(q[1], col.hue) &&
                 ToFloat(q[2], col.sat) && ToFloat(q[3], col.lum)))
        return;
      c[i].color = col;
    }
    for (Json::ArrayIndex i = 0; i < opacs.size(); i++) {
      const Json::Value& q = opacs[i];
      if (!Check(q.isArray() && q.size() == 2 && ToFloat(q[0], o[i].position) && ToFloat(q[1], o[i].opacity)))
        return;
    }
    g.style = st.asInt();
    g.colors.swap(c);
    g.opacs.swap(o);
  }
  // The outline goes through the archive reader, which checks the contour ends and tags.
  void operator()(const char* k, LxOutline& ol) {
    const Json::Value* v = Find(k);
    if (!v) return;
    if (!Check(v->isObject())) return;
    const Json::Value &points = (*v)["points"], &tags = (*v)["tags"], &contours = (*v)["contours"];
    // The two-byte count fields cap points and contours at 32767. Contours without points are
    // refused.
    if (!Check(points.isArray() && tags.isArray() && contours.isArray() && tags.size() == points.size() &&
               points.size() <= 32767 && contours.size() <= 32767 && (points.size() > 0 || contours.size() == 0)))
      return;
    // The outline's archive bytes are rebuilt: version, point count, contour count, coordinates,
    // tag bytes and contour ends. This lets LxOutline::Load apply its own checks to the values.
    ArchiveOut ar;
    ar.WriteUInt(LxOutline::kVersion);
    const auto count = [&ar](Json::ArrayIndex n) {
      // Counts are written low byte first, in two bytes.
      const uint8_t b[2] = {static_cast<uint8_t>(n), static_cast<uint8_t>(n >> 8)};
      ar.WriteBytes(b, 2);
    };
    count(points.size());
    count(contours.size());
    for (const Json::Value& p : points) {
      if (!Check(p.isArray() && p.size() == 2 && p[0].isInt() && p[1].isInt())) return;
      ar.WriteInt(p[0].asInt());
      ar.WriteInt(p[1].asInt());
    }
    for (const Json::Value& t : tags) {
      if (!Check(t.isInt() && t.asInt() >= 0 && t.asInt() <= 255)) return;
      const uint8_t b = static_cast<uint8_t>(t.asInt());
      ar.WriteBytes(&b, 1);
    }
    for (const Json::Value& c : contours) {
      if (!Check(c.isInt() && c.asInt() >= 0 && c.asInt() <= 32767)) return;
      count(static_cast<Json::ArrayIndex>(c.asInt()));
    }
    ol.Free();
    try {
      ArchiveIn in(ar.Data().data(), ar.Size());
      // Remaining() == 0 means Load consumed exactly the bytes that were built.
      Check(ol.Load(in) && in.Remaining() == 0);
    } catch (const ArchiveError&) {
      Check(false);
    }
  }
  template <class S>
  void Record(const char* k, S& s) {
    const Json::Value* v = Find(k);
    if (!v) return;
    if (!Check(v->isObject())) return;
    // A nested Reader over the record object; its ok folds into this one.
    Reader r(*v);
    S::Fields([&](const StyleField& f, auto member) { r(f.name, s.*member); });
    Check(r.ok);
  }

 private:
  const Json::Value* Find(const char* k) const {
    // Returns nullptr when the key is missing, which every operator treats as "keep the current
    // value".
    const Json::Value* v = in_.find(k, k + std::strlen(k));
    return v;
  }
  bool Check(bool good) {
    // ok only ever turns false, so one bad field fails the whole record.
    if (!good) ok = false;
    return good;
  }
  const Json::Value& in_;
};

bool ReadGroupInto(LxGroup& g, const Json::Value& v, int depth);

std::unique_ptr<LxObj> ReadObject(const Json::Value& v, int depth) {
  // Values that are not objects, or that lack a string kind, give nullptr, and that fails the
  // enclosing group.
  if (!v.isObject() || !v["kind"].isString()) return nullptr;
  const std::string kind = v["kind"].asString();
  Reader r(v);
  if (kind == "group") {
    auto g = std::make_unique<LxGroup>();
    // ReadGroupInto receives depth+1, so each nested group counts toward LxGroup::kMaxNesting.
    if (!ReadGroupInto(*g, v, depth + 1)) return nullptr;
    return g;
  }
  if (kind == "shape" || kind == "text") {
    std::unique_ptr<LxShape> s = kind == "text" ? std::make_unique<LxText>() : std::make_unique<LxShape>();
    BaseFields(*s, r);
    FlagFields(*s, r);
    ShapeFields(*s, r);
    if (auto* t = dynamic_cast<LxText*>(s.get())) TextFields(*t, r);
    if (!r.ok) return nullptr;
    // Invalidate runs after reading so that the object's derived data is rebuilt from the fields
    // just read.
    s->Invalidate();
    return s;
  }
  if (kind == "bitmap") {
    auto b = std::make_unique<LxBitmap>();
    BaseFields(*b, r);
    FlagFields(*b, r);
    BitmapFields(*b, r);
    if (!r.ok) return nullptr;
    b->Invalidate();
    return b;
  }
  // An unknown kind fails the whole read, although writing skips such objects.
  return nullptr;
}

// The base record and the children of a group value into g.
bool ReadGroupInto(LxGroup& g, const Json::Value& v, int depth) {
  // The root is read at depth 1. A group deeper than kMaxNesting fails the whole document.
  if (depth > LxGroup::kMaxNesting || !v.isObject()) return false;
  if (!v["kind"].isString() || v["kind"].asString() != "group") return false;
  Reader r(v);
  BaseFields(g, r);
  FlagFields(g, r);
  if (!r.ok) return false;
  const Json::Value& list = v["objects"];
  // A group without an "objects" list reads as empty.
  if (list.isNull()) return true;
  if (!list.isArray()) return false;
  for (const Json::Value& item : list) {
    auto o = ReadObject(item, depth);
    if (!o) return false;
    // As after reading a project: texts without characters are dropped.
    if (o->type == kKindText && o->HasEmptyText()) continue;
    g.objs.push_back(std::move(o));
  }
  return true;
}

// A picture value into the bitmap store. The pixels are decoded once and handed over, so
// a large picture is never held twice.
bool ReadPicture(const Json::Value& v) {
  if (!v.isObject() || !v["id"].isString()) return false;
  const Json::Value &png = v["png"], &raw = v["raw"];
  SImage img;
  std::vector<uint8_t> data;
  // "raw" is tried first because it is exact. "png" is used only when no raw record is present.
  if (raw.isString()) {
    if (!Base64Decode(raw.asString(), data)) return false;
    try {
      ArchiveIn in(data.data(), data.size());
      if (!img.Read(in) || in.Remaining() != 0) return false;
    } catch (const ArchiveError&) {
      return false;
    }
  } else if (png.isString()) {
    if (!Base64Decode(png.asString(), data) || !PngChunksComplete(data) || !img.LoadPng(data.data(), data.size()))
      return false;
  } else {
    return false;
  }
  // Frees the decoded bytes before the image moves into the store.
  std::vector<uint8_t>().swap(data);
  return App().bitman.AddPicture(v["id"].asString(), std::move(img));
}

bool ReadDocument(LxSceneHolder& doc, const Json::Value& root) {
  // Settings and pictures are read before the tree.
  if (!root.isObject() || !root["format"].isString() || root["format"].asString() != DesignForm::kFormat)
    return false;
  const Json::Value& version = root["version"];
  // Any version from 1 up to the current one is accepted.
  if (!version.isInt() || version.asInt() < 1 || version.asInt() > DesignForm::kVersion) return false;
  const Json::Value& settings = root["settings"];
  if (!settings.isNull()) {
    if (!settings.isObject()) return false;
    Reader r(settings);
    SettingsFields(doc, r);
    if (!r.ok) return false;
  }
  const Json::Value& pictures = root["pictures"];
  if (!pictures.isNull()) {
    if (!pictures.isArray()) return false;
    for (const Json::Value& p : pictures)
      if (!ReadPicture(p)) return false;
  }
  // The root must itself be a group value, and its fields go into doc directly.
  if (!ReadGroupInto(doc, root["root"], 1)) return false;
  // The root is always shown.
  doc.hidden = doc.locked = false;
  return true;
}

}  // namespace

bool DesignForm::IsDesignPath(const std::string& path) {
  const std::string ext = kExtension;
  // Compares the last ext.size() characters of path, as LowerTail returns them, with kExtension.
  return FileUtil::LowerTail(path, ext.size()) == ext;
}

std::string DesignForm::ToString(const LxSceneHolder& doc) {
  Json::Value root(Json::objectValue);
  root["format"] = kFormat;
  // Version 1 readers know nothing of hidden and locked objects: they would draw them.
  root["version"] = HasFlags(doc) ? kVersion : kFirstVersion;
  Json::Value settings(Json::objectValue);
  Writer w(settings);
  SettingsFields(doc, w);
  root["settings"] = settings;
  std::vector<std::string> ids;
  doc.CollectPictures(ids);
  Json::Value pictures(Json::arrayValue);
  // Each collected id is looked up in the store, and only entries with at least one image are
  // written. The break keeps to the first matching entry.
  for (const std::string& id : ids)
    for (size_t i = 0; i < App().bitman.Count(); i++)
      if (const BitmapEntry* e = App().bitman.Entry(i); e && e->id == id && e->imgs > 0) {
        pictures.append(WritePicture(*e));
        break;
      }
  root["pictures"] = pictures;
  root["root"] = WriteObject(doc, true);

  std::string out;
  Emit(root, 0, out);
  // The text ends with a newline.
  return out + "\n";
}

bool DesignForm::FromString(LxSceneHolder& doc, const std::string& text) {
  // Reading only goes into an empty document, so objects are never mixed with existing ones.
  if (!doc.objs.empty()) return false;
  Json::CharReaderBuilder builder;
  // The stack limit bounds how deeply the parser nests. Duplicate keys and text after the value
  // are refused.
  builder["stackLimit"] = kStackLimit;
  builder["allowSpecialFloats"] = true;
  builder["failIfExtra"] = true;
  builder["rejectDupKeys"] = true;
  builder["collectComments"] = false;
  Json::Value root;
  std::string errors;
  try {
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    if (!reader->parse(text.data(), text.data() + text.size(), &root, &errors)) return false;
    // Settle runs with the bitmap store only after the whole tree has been read.
    return ReadDocument(doc, root) && doc.Settle(App().bitman);
  } catch (const std::exception&) {  // the parser's nesting limit, value type errors
    return false;
  }
}

bool DesignForm::Write(const LxSceneHolder& doc, const std::string& path) {
  const std::string text = ToString(doc);
  // WriteAtomic writes the whole text to path at once.
  return FileUtil::WriteAtomic(path, text.data(), text.size());
}

bool DesignForm::Read(LxSceneHolder& doc, const std::string& path) {
  std::vector<uint8_t> bytes;
  if (!FileUtil::ReadWhole(path, bytes)) return false;
  // The file's bytes are taken as the text unchanged, with no decoding step.
  return FromString(doc, std::string(bytes.begin(), bytes.end()));
}
