/*
 * Turns hand-written JSON design sources into the readable design form, changing the Json::Value
 * tree in place. ExpandColors walks objects and arrays recursively and replaces each "#rrggbb"
 * string with an HSL triple rounded to two decimals. CompleteGradients is a separate pass that
 * fills a missing "style" and "opacs" into every "gd" object. The two passes are independent, so
 * they can be called in either order.
 */
#include "DesignSource.h"

#include <cctype>
#include <cmath>

#include "raster/ColorConv.h"

namespace {

// Each channel is rounded to two decimals: 210.1267 becomes 21012.67, then 21013, then 210.13.
Json::Value ColorArray(const HslColor& c) {
  Json::Value a(Json::arrayValue);
  a.append(std::round(c.hue * 100) / 100);
  a.append(std::round(c.sat * 100) / 100);
  a.append(std::round(c.lum * 100) / 100);
  return a;
}

}  // namespace

// "#rrggbb" as a colour of the program.
bool DesignSource::HexColor(const std::string& s, HslColor& c) {
  // Exactly seven characters are required, so a short form such as "#fff" is rejected.
  if (s.size() != 7 || s[0] != '#') return false;
  unsigned v = 0;
  for (size_t i = 1; i < 7; i++) {
    // Letters are lowercased first, so 'A'-'F' give the same digits as 'a'-'f'. For "#ff8000", v
    // is 0xff8000, and the channels 255, 128 and 0 go to RgbToHsl as floats.
    const char ch = static_cast<char>(std::tolower(static_cast<unsigned char>(s[i])));
    if (!std::isxdigit(static_cast<unsigned char>(ch))) return false;
    v = v * 16 + static_cast<unsigned>(ch <= '9' ? ch - '0' : ch - 'a' + 10);
  }
  c = RgbToHsl(static_cast<float>(v >> 16), static_cast<float>((v >> 8) & 255), static_cast<float>(v & 255));
  return true;
}

// Replaces every "#rrggbb" by its colour triple: a member's value becomes the array,
// an array element is spliced in as three numbers (gradient stops).
bool DesignSource::ExpandColors(Json::Value& v, std::string& error) {
  if (v.isObject()) {
    for (const auto& name : v.getMemberNames()) {
      Json::Value& m = v[name];
      HslColor c;
      // Any member string that begins with '#' must be a colour. If one is not, the walk stops
      // with an error, and members already visited stay converted.
      if (m.isString() && m.asString().starts_with("#")) {
        if (!HexColor(m.asString(), c)) {
          error = "not a colour: " + m.asString();
          return false;
        }
        m = ColorArray(c);
      } else if (!ExpandColors(m, error)) {
        return false;
      }
    }
  } else if (v.isArray()) {
    // The array is rebuilt because one element may become three: [0, "#ff0000"] becomes [0, h, s,
    // l].
    Json::Value out(Json::arrayValue);
    for (auto& e : v) {
      HslColor c;
      if (e.isString() && e.asString().starts_with("#")) {
        if (!HexColor(e.asString(), c)) {
          error = "not a colour: " + e.asString();
          return false;
        }
        for (const auto& x : ColorArray(c)) out.append(x);
      } else {
        if (!ExpandColors(e, error)) return false;
        out.append(e);
      }
    }
    // The array is replaced only after every element succeeds; on an error it keeps its old
    // elements, though nested ones may already be expanded.
    v = out;
  }
  return true;
}

// A gradient written without its interpolation or opacity stops is linear and opaque.
void DesignSource::CompleteGradients(Json::Value& v) {
  if (v.isObject()) {
    for (const auto& name : v.getMemberNames()) {
      Json::Value& m = v[name];
      // A "gd" object is completed but not walked further, so a "gd" nested inside another "gd" is
      // left as it is.
      if (name == "gd" && m.isObject()) {
        if (!m.isMember("style")) m["style"] = 0;
        if (!m.isMember("opacs")) {
          Json::Value o(Json::arrayValue), a(Json::arrayValue), b(Json::arrayValue);
          a.append(0);
          a.append(1);
          b.append(1);
          b.append(1);
          // The default opacity stops are [[0,1],[1,1]].
          o.append(a);
          o.append(b);
          m["opacs"] = o;
        }
      } else {
        CompleteGradients(m);
      }
    }
  } else if (v.isArray()) {
    for (auto& e : v) CompleteGradients(e);
  }
}
