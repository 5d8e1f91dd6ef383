/*
 * Reads the styling of an SVG document. AddSheet turns style sheet text into simple rules, kept in
 * rules_ and sorted by weight, then by the order in which they were added. For gathers the
 * declarations for one libxml2 node, weakest first: its presentation attributes, then each
 * matching rule, then its style attribute. ParseColor, ParsePaint and ParseOpacity turn
 * declaration values into numbers, and ParsePaint relies on ParseColor for colours and fallbacks.
 * rules_ is the only state, so a sheet affects For only once it has been added.
 */
#include "output/SvgStyle.h"

#include <libxml/tree.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {

// Lower-cases ASCII letters only; the cast to unsigned char keeps bytes above 127 from reaching
// tolower as negative values.
std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The colour names of CSS that drawings use most; others read as not a colour.
struct NamedColor {
  const char* name;
  uint32_t rgb;
};
// Searched linearly by ParseColor against already lower-cased text, so every entry must be written
// in lower case; both spellings of grey are listed.
constexpr NamedColor kNamed[] = {
    {"black", 0x000000},       {"white", 0xffffff},     {"red", 0xff0000},        {"lime", 0x00ff00},
    {"green", 0x008000},       {"blue", 0x0000ff},      {"yellow", 0xffff00},     {"cyan", 0x00ffff},
    {"aqua", 0x00ffff},        {"magenta", 0xff00ff},   {"fuchsia", 0xff00ff},    {"gray", 0x808080},
    {"grey", 0x808080},        {"silver", 0xc0c0c0},    {"maroon", 0x800000},     {"olive", 0x808000},
    {"navy", 0x000080},        {"purple", 0x800080},    {"teal", 0x008080},       {"orange", 0xffa500},
    {"pink", 0xffc0cb},        {"brown", 0xa52a2a},     {"gold", 0xffd700},       {"darkgray", 0xa9a9a9},
    {"darkgrey", 0xa9a9a9},    {"lightgray", 0xd3d3d3}, {"lightgrey", 0xd3d3d3},  {"dimgray", 0x696969},
    {"dimgrey", 0x696969},     {"darkred", 0x8b0000},   {"darkgreen", 0x006400},  {"darkblue", 0x00008b},
    {"lightblue", 0xadd8e6},   {"skyblue", 0x87ceeb},   {"steelblue", 0x4682b4},  {"royalblue", 0x4169e1},
    {"orangered", 0xff4500},   {"tomato", 0xff6347},    {"coral", 0xff7f50},      {"salmon", 0xfa8072},
    {"crimson", 0xdc143c},     {"indigo", 0x4b0082},    {"violet", 0xee82ee},     {"tan", 0xd2b48c},
    {"beige", 0xf5f5dc},       {"ivory", 0xfffff0},     {"khaki", 0xf0e68c},      {"whitesmoke", 0xf5f5f5},
    {"gainsboro", 0xdcdcdc},   {"darkorange", 0xff8c00}, {"forestgreen", 0x228b22}, {"limegreen", 0x32cd32},
    {"turquoise", 0x40e0d0},   {"chocolate", 0xd2691e}, {"firebrick", 0xb22222},  {"goldenrod", 0xdaa520},
    {"slategray", 0x708090},   {"slategrey", 0x708090}, {"lightyellow", 0xffffe0}, {"midnightblue", 0x191970},
};

// std::from_chars accepts neither leading white space nor '+', so both are skipped here first;
// "inf" and "nan" parse but are refused by isfinite. On failure i may already have moved past the
// skipped characters.
bool Number(const std::string& s, size_t& i, double& v) {
  while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) i++;
  if (i < s.size() && s[i] == '+') i++;
  const auto [end, ec] = std::from_chars(s.data() + i, s.data() + s.size(), v);
  if (ec != std::errc() || !std::isfinite(v)) return false;
  i = static_cast<size_t>(end - s.data());
  return true;
}

// The value of one hex digit in either case ('C' gives 12), or -1 for any other character.
int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

// Only the two ends lose white space: "  a b " gives "a b", and text that is all white space gives
// "".
std::string SvgStyle::Trim(const std::string& s) {
  size_t a = 0, b = s.size();
  while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) a++;
  while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) b--;
  return s.substr(a, b - a);
}

// Exact, case-sensitive comparison; For uses it to pick which attributes count as styling.
bool SvgStyle::IsProperty(const std::string& n) {
  static const char* const kProps[] = {
      "fill",        "fill-opacity",      "fill-rule",       "stroke",      "stroke-width", "stroke-opacity",
      "stroke-linejoin", "stroke-linecap", "stroke-miterlimit", "opacity",  "color",        "display",
      "visibility",  "font-family",       "font-size",       "font-weight", "font-style",   "text-anchor",
      "stop-color",  "stop-opacity",      "filter",          "mask",        "clip-path",    "stroke-dasharray",
      "font", "stroke-dashoffset",
  };
  return std::any_of(std::begin(kProps), std::end(kProps), [&n](const char* p) { return n == p; });
}

// Appends to out without clearing it, so repeated names stay in order and the later one comes
// last. Each piece between semicolons is split at its first colon; a piece without a colon, or
// with an empty name or value, is dropped. For example, "Fill : red !important; x" adds only
// ("fill", "red").
void SvgStyle::ParseDeclarations(const std::string& text, Declarations& out) {
  size_t i = 0;
  while (i < text.size()) {
    size_t semi = text.find(';', i);
    if (semi == std::string::npos) semi = text.size();
    const std::string decl = text.substr(i, semi - i);
    // When no semicolon was found, semi is text.size(), so this ends the loop.
    i = semi + 1;
    const size_t colon = decl.find(':');
    if (colon == std::string::npos) continue;
    const std::string name = Lower(Trim(decl.substr(0, colon)));
    std::string value = Trim(decl.substr(colon + 1));
    const size_t bang = value.find('!');
    if (bang != std::string::npos) value = Trim(value.substr(0, bang));
    if (!name.empty() && !value.empty()) out.emplace_back(name, value);
  }
}

// rgb is written only on success and keeps its old value when false is returned.
bool SvgStyle::ParseColor(const std::string& text, uint32_t& rgb) {
  const std::string t = Lower(Trim(text));
  if (t.size() == 4 && t[0] == '#') {
    int v[3];
    for (int k = 0; k < 3; k++)
      if ((v[k] = Hex(t[size_t(k) + 1])) < 0) return false;
    // Multiplying by 17 repeats the digit: "#f80" gives 0xff, 0x88 and 0x00, that is 0xff8800.
    rgb = uint32_t(v[0] * 17) << 16 | uint32_t(v[1] * 17) << 8 | uint32_t(v[2] * 17);
    return true;
  }
  if (t.size() == 7 && t[0] == '#') {
    uint32_t r = 0;
    for (size_t k = 1; k < 7; k++) {
      const int h = Hex(t[k]);
      if (h < 0) return false;
      r = r << 4 | uint32_t(h);
    }
    rgb = r;
    return true;
  }
  // Only three components are read; an alpha value, the closing parenthesis and anything after the
  // third number are not checked.
  if (t.rfind("rgb(", 0) == 0 || t.rfind("rgba(", 0) == 0) {
    size_t i = t.find('(') + 1;
    uint32_t r = 0;
    for (int k = 0; k < 3; k++) {
      double v;
      if (!Number(t, i, v)) return false;
      if (i < t.size() && t[i] == '%') {
        // A percentage is scaled to 0..255 and then clamped and rounded: "rgb(50%,0,100)" gives
        // 128, 0 and 100, that is 0x800064.
        v = v * 255 / 100;
        i++;
      }
      r = r << 8 | uint32_t(std::lround(std::clamp(v, 0.0, 255.0)));
      while (i < t.size() && (std::isspace(static_cast<unsigned char>(t[i])) || t[i] == ',')) i++;
    }
    rgb = r;
    return true;
  }
  for (const NamedColor& n : kNamed)
    if (t == n.name) {
      rgb = n.rgb;
      return true;
    }
  return false;
}

// The result is built in p and copied to out only on success, so out is left unchanged when false
// is returned.
bool SvgStyle::ParsePaint(const std::string& text, Paint& out) {
  const std::string t = Trim(text);
  const std::string low = Lower(t);
  Paint p;
  if (low == "none" || low == "transparent") {
    p.kind = Paint::Kind::kNone;
  } else if (low == "currentcolor") {
    p.kind = Paint::Kind::kCurrent;
  } else if (low.rfind("url(", 0) == 0) {
    const size_t close = t.find(')');
    if (close == std::string::npos) return false;
    // The reference runs from after "url(" to the first ')'; the original case in t is kept so ids
    // keep their case, while the keyword tests use low.
    std::string ref = Trim(t.substr(4, close - 4));
    if (ref.size() >= 2 && (ref[0] == '"' || ref[0] == '\'')) ref = ref.substr(1, ref.size() - 2);
    p.kind = Paint::Kind::kUrl;
    // Only references inside the document count; any other leads nowhere.
    p.url = !ref.empty() && ref[0] == '#' ? ref.substr(1) : std::string();
    // The text after ')' is the fallback, for example "url(#g) red" gives url "g" with fallback
    // 0xff0000; "none" or text that is not a colour leaves the fallback as kNone.
    const std::string rest = Lower(Trim(t.substr(close + 1)));
    if (rest == "currentcolor") p.fallback = Paint::Kind::kCurrent;
    else if (!rest.empty() && rest != "none" && ParseColor(rest, p.fallback_rgb)) p.fallback = Paint::Kind::kColor;
  } else if (ParseColor(t, p.rgb)) {
    p.kind = Paint::Kind::kColor;
  } else {
    return false;
  }
  out = p;
  return true;
}

// "50%" gives 0.5, "1.5" gives 1 and "-0.2" gives 0; any text after the number or the percent sign
// is ignored.
bool SvgStyle::ParseOpacity(const std::string& text, double& out) {
  const std::string t = Trim(text);
  size_t i = 0;
  double v;
  if (!Number(t, i, v)) return false;
  if (i < t.size() && t[i] == '%') v /= 100;
  out = std::clamp(v, 0.0, 1.0);
  return true;
}

// Comments are removed before any brace is looked at; an unclosed comment drops the rest of the
// text.
void SvgStyle::AddSheet(const std::string& cssText) {
  // Comments out.
  std::string css;
  for (size_t i = 0; i < cssText.size();) {
    if (cssText.compare(i, 2, "/*") == 0) {
      const size_t e = cssText.find("*/", i + 2);
      i = e == std::string::npos ? cssText.size() : e + 2;
    } else {
      css.push_back(cssText[i++]);
    }
  }
  size_t i = 0;
  while (i < css.size() && rules_.size() < kMaxRules) {
    const size_t open = css.find('{', i);
    if (open == std::string::npos) break;
    const std::string selectors = Trim(css.substr(i, open - i));
    // A block of an at-rule (@media ...) is skipped whole, with its inner blocks.
    size_t close = open + 1;
    int depth = 1;
    while (close < css.size() && depth > 0) {
      if (css[close] == '{') depth++;
      else if (css[close] == '}') depth--;
      close++;
    }
    // close is one past the '}', so "a{x}" gives open 1, close 4 and a body of length 1. When '{'
    // is the last character the subtraction wraps around, and the guard turns it into an empty
    // body.
    const std::string body = css.substr(open + 1, close - open - 2 < css.size() ? close - open - 2 : 0);
    i = close;
    // A skipped block has already been consumed, because i moved past it.
    if (selectors.empty() || selectors[0] == '@') continue;
    Declarations decls;
    ParseDeclarations(body, decls);
    size_t s = 0;
    // A trailing comma yields an empty selector, which is skipped; s then passes size() and the
    // loop ends.
    while (s <= selectors.size()) {
      size_t comma = selectors.find(',', s);
      if (comma == std::string::npos) comma = selectors.size();
      const std::string sel = Trim(selectors.substr(s, comma - s));
      s = comma + 1;
      // Simple selectors only: element, .class, #id, element.class, element#id.
      if (sel.empty() || sel.find_first_of(" >+~:[*") != std::string::npos) continue;
      Rule r;
      size_t k = 0;
      while (k < sel.size() && sel[k] != '.' && sel[k] != '#') k++;
      r.element = Lower(sel.substr(0, k));
      bool ok = true;
      // After the element name, at most one .class and one #id are read; an empty name such as
      // "a." or a repeated part rejects the selector.
      while (ok && k < sel.size()) {
        const char kind = sel[k++];
        size_t e = k;
        while (e < sel.size() && sel[e] != '.' && sel[e] != '#') e++;
        const std::string name = sel.substr(k, e - k);
        if (name.empty()) ok = false;
        else if (kind == '.' && r.cls.empty()) r.cls = name;
        else if (kind == '#' && r.id.empty()) r.id = name;
        else ok = false;  // two classes: not read
        k = e;
      }
      if (!ok) continue;
      // An id counts 100, a class 10 and an element 1, so "rect.big" weighs 11, ".x" weighs 10 and
      // "#a" weighs 100.
      r.weight = (r.id.empty() ? 0 : 100) + (r.cls.empty() ? 0 : 10) + (r.element.empty() ? 0 : 1);
      // order counts every rule added over all sheets, so rules of equal weight keep their source
      // order after sorting.
      r.order = rules_.size();
      // Each selector of a comma list gets its own copy of the same declarations.
      r.decls = decls;
      rules_.push_back(std::move(r));
      if (rules_.size() >= kMaxRules) break;
    }
  }
  // The whole list is sorted again after each sheet, so rules from later sheets fall in among
  // earlier ones by weight.
  std::stable_sort(rules_.begin(), rules_.end(),
                   [](const Rule& a, const Rule& b) { return a.weight != b.weight ? a.weight < b.weight : a.order < b.order; });
}

namespace {

// Compares whole white-space-separated tokens: "big  red" contains "red" but not "re".
bool HasClass(const std::string& list, const std::string& cls) {
  size_t i = 0;
  while (i < list.size()) {
    while (i < list.size() && std::isspace(static_cast<unsigned char>(list[i]))) i++;
    size_t e = i;
    while (e < list.size() && !std::isspace(static_cast<unsigned char>(list[e]))) e++;
    if (e > i && list.compare(i, e - i, cls) == 0 && e - i == cls.size()) return true;
    i = e;
  }
  return false;
}

}  // namespace

// xmlGetNoNsProp returns a copy that the caller must free, so its text is copied into the string
// before xmlFree.
std::string SvgStyle::Attr(const xmlNode* node, const char* name) {
  xmlChar* v = xmlGetNoNsProp(node, reinterpret_cast<const xmlChar*>(name));
  if (!v) return {};
  std::string s(reinterpret_cast<const char*>(v));
  xmlFree(v);
  return s;
}

SvgStyle::Declarations SvgStyle::For(const xmlNode* node) const {
  Declarations out;
  // Attributes come in document order and only known property names are kept; each value is read
  // again by name through Attr.
  for (const xmlAttr* a = node->properties; a; a = a->next) {
    const std::string name(reinterpret_cast<const char*>(a->name));
    if (!IsProperty(name)) continue;
    out.emplace_back(name, Trim(Attr(node, name.c_str())));
  }
  if (!rules_.empty()) {
    const std::string element(reinterpret_cast<const char*>(node->name));
    const std::string cls = Attr(node, "class"), id = Attr(node, "id");
    // rules_ is sorted by ascending weight, so the declarations of stronger rules come later in
    // out.
    for (const Rule& r : rules_) {
      if (!r.element.empty() && r.element != element) continue;
      if (!r.cls.empty() && !HasClass(cls, r.cls)) continue;
      if (!r.id.empty() && r.id != id) continue;
      out.insert(out.end(), r.decls.begin(), r.decls.end());
    }
  }
  const std::string style = Attr(node, "style");
  // The style attribute is parsed last, making its declarations the strongest.
  if (!style.empty()) ParseDeclarations(style, out);
  return out;
}
