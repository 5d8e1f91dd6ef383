// The holder's records: the document record of project files and clipboard blocks,
// the legacy scene versions 0 to 9, the JSON form of shape designs.
#include <json/json.h>

#include "frame/Archive.h"
#include "frame/CallTrace.h"
#include "raster/BitmapMan.h"
#include "scene/AppState.h"
#include "scene/LegacyRecord.h"
#include "scene/LxSceneHolder.h"
#include "scene/LxShape.h"

namespace {

// A legacy style block whose shape id equals this carries an outline of its own at its end.
constexpr int32_t kLegacyOutlineId = 4096;

// Legacy numbers that older versions stored as integers.
float ReadNumber(ArchiveIn& ar, bool asFloat) { return asFloat ? ar.ReadFloat() : static_cast<float>(ar.ReadInt()); }

// The style block of a legacy object record; false for an unknown block version or an
// outline that does not read.
bool ReadLegacyStyle(ArchiveIn& ar, LegacyRecord& r) {
  // The block version decides the layout: from 1 the font is a plain string, from 2 an extra
  // integer follows it, and from 3 the two scales are floats.
  const int32_t v = ar.ReadInt();
  if (v < 0 || v > 3) return false;
  r.shapeid = ar.ReadInt();
  r.text = ar.ReadString();
  ar.ReadFloat();  // width factor of the block (the object record's is used)
  r.scaley = ReadNumber(ar, v > 2);
  r.scalex = ReadNumber(ar, v > 2);
  r.spacing = ar.ReadFloat();
  r.rotation = ar.ReadFloat();
  // Fields that are read without being kept only move the reader past them.
  ar.ReadInt();
  r.flip = ar.ReadInt();
  ar.ReadInt();
  r.rotate = ar.ReadInt();
  r.fillcolor = ar.ReadColor();
  r.strokeon = ar.ReadInt();
  r.shadowon = ar.ReadInt();
  r.shadowsize = ar.ReadInt();
  r.strokeopacity = ar.ReadFloat();
  r.strokewidth = ar.ReadFloat();
  r.strokecolor = ar.ReadColor();
  r.shadowangle = ar.ReadInt();
  r.shadowdist = ar.ReadInt();
  r.shadowopacity = ar.ReadFloat();
  r.shadowcolor = ar.ReadColor();
  r.gradon = ar.ReadInt();
  r.gradangle = ar.ReadInt();
  r.grad1 = ar.ReadColor();
  r.grad2 = ar.ReadColor();
  r.gradop1 = ar.ReadFloat();
  r.gradop2 = ar.ReadFloat();
  if (v >= 1) {
    r.font = ar.ReadString();
  } else {
    // Version 0 stores the font as a length followed by that many bytes, with byte i stored
    // shifted up by i (modulo 256), so subtracting i gives it back. Need is asked for all n bytes
    // before the string is sized.
    const int32_t n = ar.ReadInt();
    if (n < 0) return false;
    ar.Need(static_cast<size_t>(n));
    r.font.resize(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; i++) {
      uint8_t b = 0;
      ar.ReadExact(&b, 1);
      r.font[static_cast<size_t>(i)] = static_cast<char>(static_cast<uint8_t>(b - i));
    }
  }
  if (v > 1) ar.ReadInt();
  if (r.shapeid == kLegacyOutlineId && !r.outline.Load(ar)) return false;
  return true;
}

// A shape object of the JSON form.
std::unique_ptr<LxShape> JsonShape(const Json::Value& v) {
  auto s = std::make_unique<LxShape>();
  if (!s->LoadJson(v)) return nullptr;
  return s;
}

bool JsonReadGroup(LxGroup& g, const Json::Value& value, int depth);

// One object value into g; false fails the whole read.
bool JsonReadObject(LxGroup& g, const Json::Value& v, int depth) {
  if (!v.isObject()) return false;
  const Json::Value& typ = v["typ"];
  // A missing typ reads as 0, an integer as itself, and any other value as 1000, which lands in
  // the unknown branch below.
  const int kind = typ.isNull() ? 0 : (typ.isInt() ? typ.asInt() : 1000);
  if (kind == 0 || kind == -1) {
    auto child = std::make_unique<LxGroup>();
    if (!JsonReadGroup(*child, v, depth + 1)) return false;
    g.objs.push_back(std::move(child));
    return true;
  }
  // An unknown kind is reported and skipped, so the rest of the design still loads.
  if (kind != 1 && kind != 2) {
    CHECKED_T("o!=NULL", false);
    return true;
  }
  // A shape with a pattern becomes a group: the shape itself at the bottom, then each pattern
  // shape above it, blended by intersection.
  const Json::Value& pat = v["pat"];
  if (!pat.isNull()) {
    if (!pat.isObject()) return false;
    auto group = std::make_unique<LxGroup>();
    auto base = JsonShape(v);
    if (!base) return false;
    group->objs.push_back(std::move(base));
    const Json::Value& list = pat["g"].isObject() ? pat["g"]["obj"] : Json::Value::nullSingleton();
    // A missing or empty list is only reported; the group then holds the base shape alone.
    CHECKED_T("pat.size()>0", list.isArray() && list.size() > 0);
    if (list.isArray())
      for (const auto& item : list) {
        auto s = JsonShape(item);
        if (!s) return false;
        s->blend = Blend::kIntersection;
        group->objs.push_back(std::move(s));
      }
    // The object's own box takes precedence over the pattern's. With neither, the group keeps its
    // default transform. Missing coordinates count as 0.
    const Json::Value& bb = v["bb"].isObject() ? v["bb"] : pat["bb"];
    if (bb.isObject()) {
      const Json::Value &v0 = bb["v0"], &v1 = bb["v1"];
      if (!v0.isObject() || !v1.isObject()) return false;
      auto num = [](const Json::Value& o, const char* k) { return o[k].isNumeric() ? o[k].asFloat() : 0.0f; };
      const float x0 = num(v0, "x"), y0 = num(v0, "y"), x1 = num(v1, "x"), y1 = num(v1, "y");
      // The group is scaled by the box's size and moved to its centre: v0 (10,20) and v1 (30,60)
      // give a scaling of 20 by 40 and a move to (20,40).
      group->transform = Matrix4::Scaling(x1 - x0, y1 - y0) * Matrix4::Translation((x0 + x1) / 2, (y0 + y1) / 2);
    }
    g.objs.push_back(std::move(group));
    return true;
  }
  auto s = JsonShape(v);
  if (!s) return false;
  g.objs.push_back(std::move(s));
  return true;
}

bool JsonReadGroup(LxGroup& g, const Json::Value& value, int depth) {
  // LoadJson starts at depth 1 and each nested group adds one; a tree deeper than kMaxNesting
  // fails the whole read. A missing obj list makes an empty group.
  if (depth > LxGroup::kMaxNesting || !value.isObject()) return false;
  const Json::Value& list = value["obj"];
  if (list.isNull()) return true;
  if (!list.isArray()) return false;
  for (const auto& item : list)
    if (!JsonReadObject(g, item, depth)) return false;
  return true;
}

}  // namespace

// ---------------------------------------------------------------- document record

void LxSceneHolder::StoreDocument(ArchiveOut& ar) {
  // The order here is the one LoadDocument reads back: tag, version, settings, pictures, then the
  // tree.
  ar.WriteInt(kTag);
  ar.WriteInt(kDocVersion);
  ar.WriteInt(fixed);
  ar.WriteInt(cwidth);
  ar.WriteInt(cheight);
  ar.WriteInt(units);
  ar.WriteInt(resolution);
  ar.WriteColor(bkcolor);
  ar.WriteInt(transparent);
  std::vector<std::string> ids;
  // Only the pictures that objects in the tree name are written, each once.
  CollectPictures(ids);
  App().bitman.Write(ar, ids);
  Store(ar);
}

bool LxSceneHolder::LoadDocument(ArchiveIn& ar) { return LoadDocument(ar, App().bitman); }

bool LxSceneHolder::LoadDocument(ArchiveIn& ar, BitmapMan& store) {
  // A holder that already has objects is refused before anything is read.
  if (!CHECKED_T("objs.size()==0", objs.empty())) return false;
  if (ar.ReadInt() != kTag) return false;
  const int32_t version = ar.ReadInt();
  // Newer or negative versions are refused. Older ones go through the legacy reader and then the
  // same Settle.
  if (version > kDocVersion || version < 0) return false;
  if (version < kDocVersion) return LoadLegacy(ar, version) && Settle(store);
  fixed = ar.ReadInt();
  int32_t size[2];
  ar.ReadExact(size, sizeof size);
  cwidth = size[0];
  cheight = size[1];
  units = ar.ReadInt();
  resolution = ar.ReadInt();
  bkcolor = ar.ReadColor();
  transparent = ar.ReadInt();
  if (!store.Read(ar)) return false;
  if (!Load(ar)) return false;
  // The root is always shown.
  hidden = locked = false;
  // Settle clamps what was read; a canvas outside its limits or a failing object refuses the whole
  // document.
  return Settle(store);
}

// The header grows with the version: from 2 it holds the canvas, and from 4 three more values that
// are skipped.
bool LxSceneHolder::LoadLegacy(ArchiveIn& ar, int32_t version) {
  bkcolor = ar.ReadColor();
  const int32_t count = ar.ReadInt();
  ar.ReadInt();
  if (version > 1) {
    fixed = ar.ReadInt();
    cwidth = ar.ReadInt();
    cheight = ar.ReadInt();
  }
  if (version > 3) {
    ar.ReadInt();
    ar.ReadInt();
    ar.ReadFloat();
  }
  // Every record reads far more than one byte, so a count beyond the data ends in an
  // archive error long before the loop would.
  for (int32_t i = 0; i < count; i++) {
    LegacyRecord r;
    const int32_t rv = ar.ReadInt();
    // Record version 1 stores position, size and width factor as floats; version 0 stores them as
    // integers.
    if (rv < 0 || rv > 1) return false;
    if (!ReadLegacyStyle(ar, r)) return false;
    ar.ReadString();
    r.x = ReadNumber(ar, rv >= 1);
    r.y = ReadNumber(ar, rv >= 1);
    r.size = ReadNumber(ar, rv >= 1);
    r.wfactor = ReadNumber(ar, rv >= 1);
    r.kind = ar.ReadInt();
    // Texts without characters and pictures are dropped; kinds other than text, shape and group
    // are reported and dropped.
    if ((r.kind == kKindText && r.text.empty()) || r.kind == kKindBitmap) continue;
    if (r.kind != kKindText && r.kind != kKindShape && r.kind != kKindGroup) {
      CHECKED_T("o!=NULL", false);
      continue;
    }
    // The remaining records are created through NewObject and filled from the record by
    // ImportLegacy.
    if (LxObj* o = NewObject(r.kind)) o->ImportLegacy(r);
  }
  return true;
}

bool LxSceneHolder::LoadJson(const Json::Value& value) { return JsonReadGroup(*this, value, 1); }
