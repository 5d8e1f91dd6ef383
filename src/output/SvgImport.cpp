/*
 * Reads SVG bytes with libxml2 into a tree of LxGroup and LxShape objects. `Walker::Run` first
 * indexes every id and style sheet, then walks the elements. Each element gets a State copied from
 * its parent's and updated by `Apply`: transform, inherited style, viewport and opacity. Shapes
 * become fill and stroke outlines built at `scale_` times document pixels for precision, and each
 * shape's transform scales them back. Gradients are fitted through SvgGradient. Features that are
 * not converted are recorded in `Result::dropped`, and the first fatal reason goes in
 * `Result::error`. Callers place the result with `ToDesign`, `Load` or `ReadCentred`.
 */
#include "output/SvgImport.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "frame/FileUtil.h"
#include "frame/UserMessage.h"
#include "geometry/PathBoolean.h"
#include "geometry/SvgPath.h"
#include "output/SvgGradient.h"
#include "output/SvgStyle.h"
#include "output/SvgText.h"
#include "raster/ColorConv.h"
#include "raster/FtHandle.h"
#include "scene/DesignForm.h"
#include "scene/LxGroup.h"
#include "scene/LxScene.h"
#include "scene/LxSceneHolder.h"
#include "scene/LxShape.h"

namespace {

using Affine = SvgPath::Affine;
using Paint = SvgStyle::Paint;

// `IsSvgElement` compares element namespaces with this URI, and `Href` uses the xlink URI to find
// the older href attribute.
constexpr const char* kSvgNs = "http://www.w3.org/2000/svg";
constexpr const char* kXlinkNs = "http://www.w3.org/1999/xlink";

// The computed values of the properties the importer draws with.
struct Computed {
  // The fill starts as colour 0 (black), while the stroke starts as the Paint default.
  Paint fill{Paint::Kind::kColor, 0, {}, Paint::Kind::kNone, 0};
  Paint stroke;
  // A miter limit of 4 is the SVG default. Width and opacities start at 1.
  double fill_opacity = 1, stroke_opacity = 1, stroke_width = 1, miter = 4;
  bool even_odd = false;
  SvgPath::Cap cap = SvgPath::Cap::kButt;
  SvgPath::Join join = SvgPath::Join::kMiter;
  uint32_t color = 0;
  std::vector<double> dashes;  // none: a solid stroke
  double dash_offset = 0;
  bool visible = true;
  SvgText::Font font;
  // Not inherited: reset for every element.
  double opacity = 1;
  // Reset together with opacity, so a hidden parent is handled by never walking its children
  // rather than by inheritance.
  bool display = true;
};

// One element's view of the document. `Apply` starts it as a copy of the parent's, so whatever it
// does not change is inherited.
struct State {
  Affine ctm;             // user space to document pixels
  Computed style;
  double vw = 100, vh = 100;  // the viewport, for percentages
  // The product of every enclosing group's and use's own opacity. Each shape multiplies it with
  // its own opacity.
  double group_opacity = 1;  // the opacities of the groups around
  // Compared with `SvgImport::kMaxDepth` to stop deep nesting.
  int depth = 0;
};

std::string Name(const xmlNode* n) { return reinterpret_cast<const char*>(n->name); }

bool IsSvgElement(const xmlNode* n) {
  if (n->type != XML_ELEMENT_NODE) return false;
  // Elements without a namespace are read as SVG too (hand-written files).
  return !n->ns || !n->ns->href || std::string(reinterpret_cast<const char*>(n->ns->href)) == kSvgNs;
}

std::string Attr(const xmlNode* n, const char* name) { return SvgStyle::Attr(n, name); }

// Tells an absent attribute from one that does not read, which `rect` needs for its rx and ry
// defaults.
bool HasAttr(const xmlNode* n, const char* name) {
  return xmlHasNsProp(n, reinterpret_cast<const xmlChar*>(name), nullptr) != nullptr;
}

std::string Href(const xmlNode* n) {
  // `xlink:href` is tried first, then the plain `href`.
  xmlChar* v = xmlGetNsProp(n, reinterpret_cast<const xmlChar*>("href"), reinterpret_cast<const xmlChar*>(kXlinkNs));
  if (!v) v = xmlGetNoNsProp(n, reinterpret_cast<const xmlChar*>("href"));
  if (!v) return {};
  std::string s(reinterpret_cast<const char*>(v));
  // libxml2 returns a copy from `xmlGetNsProp`, which must be freed here.
  xmlFree(v);
  s = SvgStyle::Trim(s);
  // Only a reference inside the document: files and addresses are never read.
  return s.size() > 1 && s[0] == '#' ? s.substr(1) : std::string();
}

// Skips spaces and commas and a leading '+', which `from_chars` does not accept, then reads one
// number and moves i past it. For example, " ,+3.5e2px" gives 350, with i left at "px". Infinities
// and NaN are refused.
bool Number(const std::string& s, size_t& i, double& v) {
  while (i < s.size() && (std::isspace(static_cast<unsigned char>(s[i])) || s[i] == ',')) i++;
  if (i < s.size() && s[i] == '+') i++;
  const auto [end, ec] = std::from_chars(s.data() + i, s.data() + s.size(), v);
  if (ec != std::errc() || !std::isfinite(v)) return false;
  i = static_cast<size_t>(end - s.data());
  return true;
}

std::vector<double> Numbers(const std::string& s) {
  std::vector<double> out;
  size_t i = 0;
  double v;
  while (out.size() < 2 * SvgPath::kMaxItems && Number(s, i, v)) out.push_back(v);
  return out;
}

// Which viewport side a percentage refers to. `kOther` uses the diagonal divided by √2.
enum class Axis { kX, kY, kOther };

// A length in pixels; percentages of the viewport's side (or of its normalised
// diagonal). false when text is not a length.
bool Length(const std::string& text, Axis axis, const State& st, double& out) {
  const std::string t = SvgStyle::Trim(text);
  size_t i = 0;
  double v;
  if (!Number(t, i, v)) return false;
  std::string unit = t.substr(i);
  for (char& c : unit) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  unit = SvgStyle::Trim(unit);
  const double fs = st.style.font.size;
  // Absolute units go through 96 pixels per inch. For example, "12pt" gives 16 and "1in" gives 96.
  // "em" uses the current font size, and "ex" is taken as half of it.
  if (unit.empty() || unit == "px") out = v;
  else if (unit == "pt") out = v * 4 / 3;
  else if (unit == "pc") out = v * 16;
  else if (unit == "mm") out = v * 96 / 25.4;
  else if (unit == "cm") out = v * 96 / 2.54;
  else if (unit == "in") out = v * 96;
  else if (unit == "em") out = v * fs;
  else if (unit == "ex") out = v * fs / 2;
  else if (unit == "%") {
    // For example, "50%" on X with a viewport 200 wide gives 100. With `kOther` in a 300 by 400
    // viewport the base is √((90000 + 160000)/2), about 354.
    const double base = axis == Axis::kX   ? st.vw
                        : axis == Axis::kY ? st.vh
                                           : std::sqrt((st.vw * st.vw + st.vh * st.vh) / 2);
    out = v * base / 100;
  } else {
    return false;
  }
  return std::isfinite(out);
}

double LengthAttr(const xmlNode* n, const char* name, Axis axis, const State& st, double fallback = 0) {
  double v;
  // A missing or unreadable attribute gives the fallback, which is 0 unless the caller passes
  // another value.
  return Length(Attr(n, name), axis, st, v) ? v : fallback;
}

// transform="..." into m (false for a list that does not read: the element is then
// drawn untransformed, as browsers do).
bool ParseTransform(const std::string& s, Affine& m) {
  Affine r;
  size_t i = 0;
  while (true) {
    while (i < s.size() && (std::isspace(static_cast<unsigned char>(s[i])) || s[i] == ',')) i++;
    // Each item is name(args). A missing bracket, an unknown name or a wrong argument count
    // rejects the whole list and leaves m unchanged.
    if (i >= s.size()) break;
    size_t p = s.find('(', i);
    if (p == std::string::npos) return false;
    const std::string name = SvgStyle::Trim(s.substr(i, p - i));
    const size_t e = s.find(')', p);
    if (e == std::string::npos) return false;
    const std::vector<double> a = Numbers(s.substr(p + 1, e - p - 1));
    i = e + 1;
    Affine t;
    const size_t n = a.size();
    if (name == "matrix" && n == 6) {
      t = {a[0], a[1], a[2], a[3], a[4], a[5]};
    } else if (name == "translate" && (n == 1 || n == 2)) {
      t.e = a[0];
      t.f = n == 2 ? a[1] : 0;
    } else if (name == "scale" && (n == 1 || n == 2)) {
      t.a = a[0];
      t.d = n == 2 ? a[1] : a[0];
    } else if (name == "rotate" && (n == 1 || n == 3)) {
      const double r0 = a[0] * M_PI / 180, c = std::cos(r0), sn = std::sin(r0);
      t = {c, sn, -sn, c, 0, 0};
      if (n == 3) {
        // A rotation about (cx, cy), folded into one matrix as translate(cx, cy) · rotate ·
        // translate(-cx, -cy).
        t.e = a[1] - c * a[1] + sn * a[2];
        t.f = a[2] - sn * a[1] - c * a[2];
      }
    } else if (name == "skewX" && n == 1) {
      t.c = std::tan(a[0] * M_PI / 180);
    } else if (name == "skewY" && n == 1) {
      t.b = std::tan(a[0] * M_PI / 180);
    } else {
      return false;
    }
    r = r.After(t);  // the later transform of the list applies first
  }
  m = r;
  return true;
}

// The viewBox map into a viewport of w x h at (x, y); false without a usable viewBox.
bool ViewBoxMap(const xmlNode* n, double x, double y, double w, double h, Affine& m, double* vbw = nullptr,
                double* vbh = nullptr) {
  const std::vector<double> vb = Numbers(Attr(n, "viewBox"));
  // A viewBox needs four numbers with a positive width and height. Otherwise there is no map, and
  // the caller keeps its ctm.
  if (vb.size() != 4 || !(vb[2] > 0) || !(vb[3] > 0)) return false;
  if (vbw) *vbw = vb[2];
  if (vbh) *vbh = vb[3];
  double sx = w / vb[2], sy = h / vb[3];
  std::string par = SvgStyle::Trim(Attr(n, "preserveAspectRatio"));
  // The "defer" prefix only concerns referenced images and is skipped.
  if (par.rfind("defer", 0) == 0) par = SvgStyle::Trim(par.substr(5));
  double tx = x - vb[0] * sx, ty = y - vb[1] * sy;
  // Except for "none", one uniform scale is used: the smaller for meet and the larger for slice.
  // The space left over is shared out by alignment. For example, a viewBox of 100 by 50 in 200 by
  // 200 with xMidYMid meet gives s = 2 and ty = 50.
  if (par.rfind("none", 0) != 0) {
    const bool slice = par.find("slice") != std::string::npos;
    const double s = slice ? std::max(sx, sy) : std::min(sx, sy);
    // The alignment is the first eight characters, such as "xMinYMax". An empty attribute means
    // the default, xMidYMid.
    std::string align = par.empty() ? "xMidYMid" : par.substr(0, 8);
    const double ex = w - vb[2] * s, ey = h - vb[3] * s;
    const double fx = align.find("xMid") != std::string::npos ? 0.5 : align.find("xMax") != std::string::npos ? 1 : 0;
    const double fy = align.find("YMid") != std::string::npos ? 0.5 : align.find("YMax") != std::string::npos ? 1 : 0;
    sx = sy = s;
    tx = x - vb[0] * s + ex * fx;
    ty = y - vb[1] * s + ey * fy;
  }
  m = {sx, 0, 0, sy, tx, ty};
  return true;
}

HslColor Hsl(uint32_t rgb) {
  return RgbToHsl(static_cast<float>((rgb >> 16) & 255), static_cast<float>((rgb >> 8) & 255),
                  static_cast<float>(rgb & 255));
}

// The document's walk: every element read into objects of the group it belongs to.
class Walker {
 public:
  // Walks one parsed document and writes into the caller's Result. `Run` must be called once,
  // while the document is still alive.
  Walker(xmlDoc* doc, SvgImport::Result& result) : doc_(doc), result_(result) {}

  bool Run();

 private:
  // Keeps only the first reason and returns false, so callers can write `return Fail(...)`.
  [[nodiscard]] bool Fail(const std::string& why) {
    if (result_.error.empty()) result_.error = why;
    return false;
  }
  void Index(xmlNode* n, int depth);
  void Apply(const xmlNode* n, const State& parent, State& st);
  bool Element(xmlNode* n, const State& parent, LxGroup& out);
  bool Children(xmlNode* n, const State& st, LxGroup& out);
  bool Use(xmlNode* n, const State& st, LxGroup& out);
  bool Shape(xmlNode* n, const State& st, LxGroup& out);
  // The shapes of one path: its fill and its stroke band.
  bool PaintPath(const SvgPath& path, const State& st, const std::string& name, LxGroup& out);
  bool Text(xmlNode* n, const State& st, LxGroup& out);
  bool BuildGeometry(xmlNode* n, const State& st, SvgPath& path);
  // A shape of outline (document pixels times scale_) painted with paint.
  bool Emit(LxOutline& outline, const Paint& paint, double paintOpacity, const State& st, const SvgPath& path,
            const std::string& name, LxGroup& out);
  const SvgGradient* Gradient(const std::string& id);
  void ReadGradient(const xmlNode* n, SvgGradient& g, int hops);

  xmlDoc* doc_;
  SvgImport::Result& result_;
  // Holds every `<style>` sheet, gathered by `Index` before the walk, so its rules also reach
  // elements that come before the style element.
  SvgStyle css_;
  // `emplace` keeps the first element that has each id.
  std::map<std::string, xmlNode*> ids_;
  // Gradients read so far, by id, including ones with no stops. `Gradient` then returns null for
  // those without reading them again.
  std::map<std::string, SvgGradient> gradients_;
  std::vector<const xmlNode*> uses_;  // the <use> targets being copied
  // Counts elements and tspans together against `kMaxElements`.
  size_t elements_ = 0;
  double scale_ = 1;  // working outlines are document pixels times this
  double vw_ = 100, vh_ = 100;  // the outermost viewport, for gradients in user space
};

// Indexes every element, whatever its namespace, down to `kMaxDepth`. Deeper elements are neither
// indexed nor searched for styles.
void Walker::Index(xmlNode* n, int depth) {
  for (xmlNode* c = n; c; c = c->next) {
    if (c->type != XML_ELEMENT_NODE) continue;
    if (depth > SvgImport::kMaxDepth) return;
    const std::string id = Attr(c, "id");
    if (!id.empty()) ids_.emplace(id, c);
    if (IsSvgElement(c) && Name(c) == "style") {
      xmlChar* text = xmlNodeGetContent(c);
      if (text) {
        css_.AddSheet(reinterpret_cast<const char*>(text));
        xmlFree(text);
      }
    }
    Index(c->children, depth + 1);
  }
}

// The transform is read last, so a style can never change it. font-size is resolved against the
// parent's State, so "2em" doubles the inherited size.
void Walker::Apply(const xmlNode* n, const State& parent, State& st) {
  st = parent;
  Computed& s = st.style;
  s.opacity = 1;
  s.display = true;
  const SvgStyle::Declarations decls = css_.For(n);
  // font-size first: lengths in em depend on it.
  for (const auto& [name, value] : decls)
    if (name == "font-size") {
      double v;
      State p = parent;
      if (Length(value, Axis::kOther, p, v) && v > 0) s.font.size = std::min(v, 1e5);
    }
  for (const auto& [name, value] : decls) {
    // "inherit" needs no work, because st already holds the parent's value.
    if (value == "inherit") continue;
    double v;
    if (name == "fill") {
      (void)SvgStyle::ParsePaint(value, s.fill);
    } else if (name == "stroke") {
      (void)SvgStyle::ParsePaint(value, s.stroke);
    } else if (name == "color") {
      uint32_t rgb;
      if (SvgStyle::ParseColor(value, rgb)) s.color = rgb;
    } else if (name == "fill-opacity") {
      if (SvgStyle::ParseOpacity(value, v)) s.fill_opacity = v;
    } else if (name == "stroke-opacity") {
      if (SvgStyle::ParseOpacity(value, v)) s.stroke_opacity = v;
    } else if (name == "opacity") {
      if (SvgStyle::ParseOpacity(value, v)) s.opacity = v;
    } else if (name == "stroke-width") {
      // Lengths from here on use st, whose font size has already been updated in the first pass,
      // so em widths follow this element's font.
      if (Length(value, Axis::kOther, st, v) && v >= 0) s.stroke_width = std::min(v, 1e6);
    } else if (name == "stroke-miterlimit") {
      size_t i = 0;
      // A miter limit below 1, or one that does not read, keeps the inherited value.
      if (Number(value, i, v) && v >= 1) s.miter = v;
    } else if (name == "fill-rule") {
      s.even_odd = value == "evenodd";
    } else if (name == "stroke-linejoin") {
      s.join = value == "round" ? SvgPath::Join::kRound : value == "bevel" ? SvgPath::Join::kBevel : SvgPath::Join::kMiter;
    } else if (name == "stroke-linecap") {
      s.cap = value == "round" ? SvgPath::Cap::kRound : value == "square" ? SvgPath::Cap::kSquare : SvgPath::Cap::kButt;
    } else if (name == "display") {
      s.display = value != "none";
    } else if (name == "visibility") {
      // Any other value (hidden, collapse) hides the element. Because each element reads the
      // property again, a child can become visible again.
      s.visible = value == "visible";
    } else if (name == "font-family") {
      s.font.family = value;
    } else if (name == "font-weight") {
      // The keywords map to 700 or 400 without regard to the parent. Otherwise a number is clamped
      // to 100–900, and anything unreadable gives 400.
      s.font.weight = value == "bold" || value == "bolder" ? 700 : value == "normal" || value == "lighter" ? 400 : 0;
      if (s.font.weight == 0) {
        size_t i = 0;
        s.font.weight = Number(value, i, v) ? static_cast<int>(std::clamp(v, 100.0, 900.0)) : 400;
      }
    } else if (name == "font-style") {
      s.font.italic = value == "italic" || value == "oblique";
    } else if (name == "text-anchor") {
      // The anchor codes are 0 for start, 1 for middle and 2 for end.
      s.font.anchor = value == "middle" ? 1 : value == "end" ? 2 : 0;
    } else if (name == "filter" && value != "none") {
      // These are only recorded as dropped. The element itself is still drawn, without the effect.
      result_.dropped.insert("filters");
    } else if (name == "mask" && value != "none") {
      result_.dropped.insert("masks");
    } else if (name == "clip-path" && value != "none") {
      result_.dropped.insert("clip paths");
    } else if (name == "stroke-dasharray") {
      // Splits the value on spaces, commas, tabs and newlines, reading at most 64 lengths. For
      // example, "5,3" gives [5, 3], and "none" gives an empty list, which means a solid stroke.
      s.dashes.clear();
      size_t i = 0;
      while (value != "none" && i < value.size() && s.dashes.size() < 64) {
        while (i < value.size() && (std::isspace(static_cast<unsigned char>(value[i])) || value[i] == ',')) i++;
        const size_t e = value.find_first_of(" ,\t\n", i);
        const std::string token = value.substr(i, e == std::string::npos ? std::string::npos : e - i);
        i = e == std::string::npos ? value.size() : e;
        if (token.empty()) continue;
        if (!Length(token, Axis::kOther, st, v) || v < 0) {
          s.dashes.clear();  // a list that does not read draws a solid stroke
          break;
        }
        s.dashes.push_back(v);
      }
    } else if (name == "stroke-dashoffset") {
      if (Length(value, Axis::kOther, st, v)) s.dash_offset = v;
    }
  }
  const std::string tr = Attr(n, "transform");
  Affine t;
  // Element coordinates go through t first and then through the parent's map. An unreadable list
  // leaves the parent's ctm, which was copied above.
  if (!tr.empty() && ParseTransform(tr, t)) st.ctm = parent.ctm.After(t);
}

bool Walker::Children(xmlNode* n, const State& st, LxGroup& out) {
  // The first failure ends the walk, and with it the whole import.
  for (xmlNode* c = n->children; c; c = c->next)
    if (!Element(c, st, out)) return false;
  return true;
}

bool Walker::Element(xmlNode* n, const State& parent, LxGroup& out) {
  if (n->type != XML_ELEMENT_NODE) return true;
  // Every element node counts, SVG or not, before any other check, so the limit also bounds the
  // elements that are skipped.
  if (++elements_ > SvgImport::kMaxElements)
    return Fail("more than " + std::to_string(SvgImport::kMaxElements) + " elements");
  if (parent.depth >= SvgImport::kMaxDepth)
    return Fail("elements nested more than " + std::to_string(SvgImport::kMaxDepth) + " deep");
  if (!IsSvgElement(n)) return true;  // editors' own elements
  const std::string name = Name(n);
  // Elements that are not converted. Only those that draw directly are reported. Patterns, clip
  // paths, masks and filters are reported where they are used, by the paint fallback in `Emit` or
  // by the properties in `Apply`.
  static const std::map<std::string, const char*> kDropped = {
      {"image", "images"},         {"foreignObject", "foreign objects"}, {"pattern", "patterns"},
      {"filter", "filters"},       {"mask", "masks"},                   {"clipPath", "clip paths"},
      {"marker", "markers"},       {"video", "media"},                  {"audio", "media"},
      {"textPath", "text on paths"},
  };
  if (const auto it = kDropped.find(name); it != kDropped.end()) {
    // Definitions of them are left out silently; only what would have been drawn counts.
    if (name == "image" || name == "foreignObject" || name == "video" || name == "audio")
      result_.dropped.insert(it->second);
    return true;
  }
  // Definitions and elements that draw nothing. Their content is reached only through `Index`
  // (ids, styles), `Use` or `Gradient`.
  static const char* const kSilent[] = {"defs",   "symbol",         "linearGradient", "radialGradient", "style",
                                        "title",  "desc",           "metadata",       "script",         "animate",
                                        "set",    "animateTransform", "animateMotion", "cursor",         "view"};
  if (std::any_of(std::begin(kSilent), std::end(kSilent), [&name](const char* s) { return name == s; })) return true;

  State st;
  Apply(n, parent, st);
  // The depth is set after `Apply`, because `Apply` copies the parent's State, depth included.
  st.depth = parent.depth + 1;
  if (!st.style.display) return true;

  if (name == "g" || name == "a" || name == "svg" || name == "switch") {
    if (name == "svg") {
      // A nested viewport: its own size and viewBox (the outermost one is placed by Run).
      const double x = LengthAttr(n, "x", Axis::kX, parent), y = LengthAttr(n, "y", Axis::kY, parent);
      const double w = LengthAttr(n, "width", Axis::kX, parent, parent.vw);
      const double h = LengthAttr(n, "height", Axis::kY, parent, parent.vh);
      if (!(w > 0) || !(h > 0)) return true;
      Affine vb;
      double vbw = w, vbh = h;
      if (ViewBoxMap(n, x, y, w, h, vb, &vbw, &vbh)) {
        st.ctm = st.ctm.After(vb);
      } else {
        // Without a viewBox the viewport is only moved to (x, y), and percentages refer to its own
        // w by h.
        st.ctm = st.ctm.After(Affine{1, 0, 0, 1, x, y});
      }
      st.vw = vbw;
      st.vh = vbh;
    }
    // The group's own opacity moves into `group_opacity` and is reset, so each shape below carries
    // the product of its ancestors' opacities.
    st.group_opacity = parent.group_opacity * st.style.opacity;
    st.style.opacity = 1;
    auto group = std::make_unique<LxGroup>();
    group->objname = Attr(n, "id");
    if (name == "switch") {
      // Only the first SVG child element is drawn. No conditional attributes are checked.
      for (xmlNode* c = n->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && IsSvgElement(c)) {
          if (!Element(c, st, *group)) return false;
          break;
        }
    } else if (!Children(n, st, *group)) {
      return false;
    }
    if (group->objs.empty()) return true;
    // An unnamed group with a single object is unwrapped, and an empty one is dropped.
    if (group->objs.size() == 1 && group->objname.empty()) {
      out.objs.push_back(std::move(group->objs.front()));
    } else {
      out.objs.push_back(std::move(group));
    }
    return true;
  }
  if (name == "use") return Use(n, st, out);
  if (name == "text") return Text(n, st, out);
  return Shape(n, st, out);
}

bool Walker::Use(xmlNode* n, const State& st, LxGroup& out) {
  const std::string id = Href(n);
  const auto it = ids_.find(id);
  // References are only looked up among the indexed ids. An id that `Index` did not reach counts
  // as missing.
  if (id.empty() || it == ids_.end()) return true;  // a reference leading nowhere draws nothing
  xmlNode* target = it->second;
  // A <use> that copies itself or one of the elements around it draws nothing.
  if (std::find(uses_.begin(), uses_.end(), target) != uses_.end()) return true;
  for (const xmlNode* up = n; up; up = up->parent)
    if (up == target) return true;
  State inner = st;
  const double x = LengthAttr(n, "x", Axis::kX, st), y = LengthAttr(n, "y", Axis::kY, st);
  // x and y are applied inside the use's own transform, which is already in `st.ctm`.
  inner.ctm = st.ctm.After(Affine{1, 0, 0, 1, x, y});
  inner.group_opacity = st.group_opacity * st.style.opacity;
  inner.style.opacity = 1;
  uses_.push_back(target);
  bool ok = true;
  auto group = std::make_unique<LxGroup>();
  // A symbol is drawn only through a use. Its viewBox is fitted into the use's width and height,
  // which default to the current viewport.
  if (IsSvgElement(target) && Name(target) == "symbol") {
    const double w = LengthAttr(n, "width", Axis::kX, st, st.vw), h = LengthAttr(n, "height", Axis::kY, st, st.vh);
    State sym;
    // The symbol's own style and transform apply on top of the use's.
    Apply(target, inner, sym);
    sym.depth = inner.depth + 1;
    Affine vb;
    double vbw = w, vbh = h;
    if (ViewBoxMap(target, 0, 0, w, h, vb, &vbw, &vbh)) sym.ctm = sym.ctm.After(vb);
    sym.vw = vbw;
    sym.vh = vbh;
    sym.group_opacity = inner.group_opacity * sym.style.opacity;
    sym.style.opacity = 1;
    if (sym.style.display) ok = Children(target, sym, *group);
  } else {
    // The target is walked as if it were a child of the use, so it counts against the element and
    // depth limits again.
    ok = Element(target, inner, *group);
  }
  // The target is popped before the failure check, so the stack stays balanced on every return
  // after the push.
  uses_.pop_back();
  if (!ok) return false;
  if (group->objs.size() == 1) out.objs.push_back(std::move(group->objs.front()));
  else if (!group->objs.empty()) out.objs.push_back(std::move(group));
  return true;
}

bool Walker::BuildGeometry(xmlNode* n, const State& st, SvgPath& path) {
  const std::string name = Name(n);
  if (name == "path") {
    // Coordinates are in the element's user space. False is returned only when a size limit is
    // exceeded.
    const std::string d = Attr(n, "d");
    if (d.size() > SvgImport::kMaxPathChars)
      return Fail("path data longer than " + std::to_string(SvgImport::kMaxPathChars) + " characters");
    std::string error;
    // A parse error fails the import only when the item limit is exceeded. Other errors keep what
    // was read before them.
    if (!path.Parse(d, error) && path.Items().size() > SvgPath::kMaxItems) return Fail(error);
    return true;  // a path is drawn up to its first error
  }
  if (name == "rect") {
    const double x = LengthAttr(n, "x", Axis::kX, st), y = LengthAttr(n, "y", Axis::kY, st);
    const double w = LengthAttr(n, "width", Axis::kX, st), h = LengthAttr(n, "height", Axis::kY, st);
    // A rectangle with no width or height leaves the path empty, and `Shape` then draws nothing.
    if (!(w > 0) || !(h > 0)) return true;
    // -1 marks a radius that is absent or unreadable. A single given radius is used for both, and
    // each is clamped to half its side. For example, rx = 10 alone on a rectangle 15 wide gives rx
    // = 7.5 and ry = 10, or half the height if that is smaller.
    double rx = -1, ry = -1;
    if (HasAttr(n, "rx")) rx = LengthAttr(n, "rx", Axis::kX, st, -1);
    if (HasAttr(n, "ry")) ry = LengthAttr(n, "ry", Axis::kY, st, -1);
    if (rx < 0 && ry >= 0) rx = ry;
    if (ry < 0 && rx >= 0) ry = rx;
    rx = std::clamp(rx, 0.0, w / 2);
    ry = std::clamp(ry, 0.0, h / 2);
    if (rx > 0 && ry > 0) {
      // The path goes clockwise from the top edge, with four quarter arcs of sweep 1.
      path.MoveTo(x + rx, y);
      path.LineTo(x + w - rx, y);
      path.ArcTo(rx, ry, 0, false, true, x + w, y + ry);
      path.LineTo(x + w, y + h - ry);
      path.ArcTo(rx, ry, 0, false, true, x + w - rx, y + h);
      path.LineTo(x + rx, y + h);
      path.ArcTo(rx, ry, 0, false, true, x, y + h - ry);
      path.LineTo(x, y + ry);
      path.ArcTo(rx, ry, 0, false, true, x + rx, y);
    } else {
      path.MoveTo(x, y);
      path.LineTo(x + w, y);
      path.LineTo(x + w, y + h);
      path.LineTo(x, y + h);
    }
    path.ClosePath();
    return true;
  }
  if (name == "circle" || name == "ellipse") {
    const double cx = LengthAttr(n, "cx", Axis::kX, st), cy = LengthAttr(n, "cy", Axis::kY, st);
    double rx, ry;
    if (name == "circle") {
      rx = ry = LengthAttr(n, "r", Axis::kOther, st);
    } else {
      rx = LengthAttr(n, "rx", Axis::kX, st, -1);
      ry = LengthAttr(n, "ry", Axis::kY, st, -1);
      // A missing radius takes the other one, and two missing radii draw nothing.
      if (rx < 0) rx = ry;
      if (ry < 0) ry = rx;
    }
    if (!(rx > 0) || !(ry > 0)) return true;
    // Four quarter arcs, clockwise from the rightmost point.
    path.MoveTo(cx + rx, cy);
    path.ArcTo(rx, ry, 0, false, true, cx, cy + ry);
    path.ArcTo(rx, ry, 0, false, true, cx - rx, cy);
    path.ArcTo(rx, ry, 0, false, true, cx, cy - ry);
    path.ArcTo(rx, ry, 0, false, true, cx + rx, cy);
    path.ClosePath();
    return true;
  }
  if (name == "line") {
    // A line encloses no area, so only its stroke appears. `Emit` skips the fill outline, which
    // has no area.
    path.MoveTo(LengthAttr(n, "x1", Axis::kX, st), LengthAttr(n, "y1", Axis::kY, st));
    path.LineTo(LengthAttr(n, "x2", Axis::kX, st), LengthAttr(n, "y2", Axis::kY, st));
    return true;
  }
  if (name == "polyline" || name == "polygon") {
    const std::string pts = Attr(n, "points");
    if (pts.size() > SvgImport::kMaxPathChars)
      return Fail("point list longer than " + std::to_string(SvgImport::kMaxPathChars) + " characters");
    const std::vector<double> v = Numbers(pts);
    if (v.size() / 2 > SvgPath::kMaxItems) return Fail("point list of more than " + std::to_string(SvgPath::kMaxItems) + " points");
    // Values are read in pairs, so an odd last value is ignored. A polygon closes once it has at
    // least two points.
    for (size_t i = 0; i + 1 < v.size(); i += 2) {
      if (i == 0) path.MoveTo(v[0], v[1]);
      else path.LineTo(v[i], v[i + 1]);
    }
    if (name == "polygon" && v.size() >= 4) path.ClosePath();
    return true;
  }
  return true;  // an element this importer does not know draws nothing
}

bool Walker::Shape(xmlNode* n, const State& st, LxGroup& out) {
  SvgPath path;
  if (!BuildGeometry(n, st, path)) return false;
  // Visibility is checked after the geometry, so a path over the limits still fails the import
  // even when hidden.
  if (path.Empty() || !st.style.visible) return true;
  std::string name = Attr(n, "id");
  if (name.empty()) name = Name(n);
  // A path of more points than a shape holds becomes several shapes, whole contours
  // each.
  const size_t limit = size_t(LxOutline::kMaxCount);
  // A path over `LxOutline::kMaxCount` points is split, and each part is painted with the same
  // style and name.
  if (path.PointCount() <= limit) return PaintPath(path, st, name, out);
  for (const SvgPath& part : path.Split(limit))
    if (!PaintPath(part, st, name, out)) return false;
  return true;
}

bool Walker::PaintPath(const SvgPath& path, const State& st, const std::string& name, LxGroup& out) {
  const Computed& s = st.style;
  // The fill is emitted before the stroke, so the stroke lies above it in the group's order.
  if (s.fill.kind != Paint::Kind::kNone) {
    // Maps user space to document pixels times `scale_`.
    Affine m = Affine{scale_, 0, 0, scale_, 0, 0}.After(st.ctm);
    LxOutline outline;
    if (path.Fill(m, outline)) {
      if (s.even_odd && outline.n_contours > 1) {
        // The program fills by the non-zero rule: the even-odd region is made into
        // contours that fill alike by either rule.
        outline.flags |= FT_OUTLINE_EVEN_ODD_FILL;
        PathBoolean op(PathBoolean::Op::kUnion);
        op.Add(outline);
        LxOutline merged;
        if (op.Compute(merged) == PathBoolean::Result::kDone) outline = std::move(merged);
        outline.flags &= ~FT_OUTLINE_EVEN_ODD_FILL;
      }
      if (!Emit(outline, s.fill, s.fill_opacity, st, path, name, out)) return false;
    }
  }
  if (s.stroke.kind != Paint::Kind::kNone && s.stroke_width > 0) {
    // The band is built in user space and then transformed, so that a stretched
    // element's stroke stretches with it.
    const Affine& c = st.ctm;
    // k is the ctm's mean scale. The stroke is built at `scale_`·k, and then its linear part is
    // divided by k. For example, `scale(4,1)` gives k = 2: points are built at 2·`scale_`, then x
    // is multiplied by 2 and y by 0.5, so x ends at 4 and y at 1 times `scale_`.
    const double k = std::sqrt(std::fabs(c.Det()));
    // A ctm that collapses space to a line or a point draws no stroke.
    if (!(k > 1e-9)) return true;
    LxOutline band;
    const SvgPath dashed = s.dashes.empty() ? SvgPath() : path.Dashed(s.dashes, s.dash_offset);
    // When dashing leaves nothing, the whole path is stroked.
    const SvgPath& line = dashed.Empty() ? path : dashed;
    if (line.Stroke(scale_ * k, s.stroke_width, s.cap, s.join, s.miter, band)) {
      const double a = c.a / k, b = c.b / k, cc = c.c / k, d = c.d / k;
      // The band's points are in 64ths, so the translation is scaled by 64 as well as by `scale_`.
      const double e = c.e * scale_ * 64, f = c.f * scale_ * 64;
      for (int i = 0; i < band.n_points; i++) {
        const double x = static_cast<double>(band.points[i].x), y = static_cast<double>(band.points[i].y);
        band.points[i].x = static_cast<FT_Pos>(std::lround(a * x + cc * y + e));
        band.points[i].y = static_cast<FT_Pos>(std::lround(b * x + d * y + f));
      }
      if (!Emit(band, s.stroke, s.stroke_opacity, st, path, name + " stroke", out)) return false;
    }
  }
  return true;
}

bool Walker::Emit(LxOutline& outline, const Paint& paint, double paintOpacity, const State& st,
                  const SvgPath& path, const std::string& name, LxGroup& out) {
  // `FixOrientation` runs before the area test, and an outline with no area adds no shape.
  outline.FixOrientation();
  if (!outline.HasArea()) return true;
  auto shape = std::make_unique<LxShape>();
  shape->SetOutline(outline);
  float hw = 1, hh = 1;
  bool degenerate = false;
  const Matrix4 norm = shape->Normalization(&hw, &hh, &degenerate);
  if (degenerate) return true;
  const float inv = static_cast<float>(1.0 / scale_);
  // `Normalization` maps the outline into its unit box with half extents hw and hh. The shape's
  // transform undoes that and scales by 1/`scale_`, so the shape lands in document pixels.
  shape->transform = norm.InverseAffine() * Matrix4::Scaling(inv, inv);
  shape->objname = name.substr(0, 200);
  // Element and group opacity go on the shape. The paint's own opacity goes on the fill.
  shape->opacity = static_cast<float>(st.group_opacity * st.style.opacity);
  FillStyle& fill = shape->grad;
  fill.opacity = static_cast<float>(paintOpacity);
  Paint p = paint;
  if (p.kind == Paint::Kind::kUrl) {
    const SvgGradient* g = Gradient(p.url);
    if (g) {
      // The gradient's space: the element's user space, or its bounding box in it.
      Affine gs = g->transform;
      // In bounding-box units the unit square is stretched over the path's bounds in user space,
      // and then the gradient's own transform is applied.
      if (!g->user_space) {
        double x0, y0, x1, y1;
        path.Bounds(x0, y0, x1, y1);
        // A box with no width or height adds no shape.
        if (!(x1 > x0) || !(y1 > y0)) return true;  // a box of no size: the paint is none
        gs = Affine{x1 - x0, 0, 0, y1 - y0, x0, y0}.After(g->transform);
      }
      // Document pixels into the unit box: the inverse of the shape's transform.
      const Matrix4 toUnit = shape->transform.InverseAffine();
      // Matrix4 keeps the translation in row 3. Its linear part is read here in the same order
      // that SvgPath's Affine uses.
      const Affine unit{toUnit.m[0][0], toUnit.m[0][1], toUnit.m[1][0], toUnit.m[1][1], toUnit.m[3][0], toUnit.m[3][1]};
      // The chain is gradient space, then user space, then document pixels, then the unit box, so
      // `Fit` gets coordinates that are local to the shape.
      if (!g->Fit(unit.After(st.ctm).After(gs), hw, hh, fill)) return true;
    } else {
      // A reference that is not a usable gradient falls back to the paint's fallback. With no
      // fallback, no shape is added.
      p.kind = p.fallback;
      p.rgb = p.fallback_rgb;
      if (p.kind == Paint::Kind::kNone) return true;
      // "patterns" is reported only when no id was given or the id names an element that exists. A
      // reference to a missing id is not reported.
      if (p.url.empty() || ids_.count(p.url)) result_.dropped.insert("patterns");
    }
  }
  if (p.kind == Paint::Kind::kColor || p.kind == Paint::Kind::kCurrent) {
    fill.fill = 0;
    // `currentColor` takes the inherited `color` property.
    fill.color = Hsl(p.kind == Paint::Kind::kColor ? p.rgb : st.style.color);
  }
  shape->Invalidate();
  out.objs.push_back(std::move(shape));
  return true;
}

void Walker::ReadGradient(const xmlNode* n, SvgGradient& g, int hops) {
  // What the referenced gradient gives comes first; this one's own attributes and stops
  // override it.
  const std::string href = Href(n);
  // The referenced gradient is read first, and this element's attributes then override it. 16 hops
  // stop cycles. `radial` is restored because an element keeps its own kind.
  if (!href.empty() && hops < 16) {
    const auto it = ids_.find(href);
    if (it != ids_.end() && IsSvgElement(it->second) &&
        (Name(it->second) == "linearGradient" || Name(it->second) == "radialGradient")) {
      const bool radial = g.radial;
      ReadGradient(it->second, g, hops + 1);
      g.radial = radial;
    }
  }
  // A unit viewport of 1 by 1. Plain numbers and absolute units in gradient attributes go through
  // `Length` with this State.
  State unit;  // fractions and percentages of the bounding box or the viewport
  unit.vw = unit.vh = 1;
  auto num = [&](const char* a, Axis axis, double& v) {
    if (!HasAttr(n, a)) return;
    const std::string t = SvgStyle::Trim(Attr(n, a));
    double x;
    if (!t.empty() && t.back() == '%') {
      size_t i = 0;
      // A percentage is a fraction of the box in bounding-box units. In user space it is a share
      // of the outermost viewport. For example, "50%" on X with `vw_` = 200 gives 100.
      // `gradientUnits` is read before any of these calls.
      if (Number(t, i, x)) v = x / 100 * (g.user_space ? (axis == Axis::kX ? vw_ : axis == Axis::kY ? vh_ : std::sqrt((vw_ * vw_ + vh_ * vh_) / 2)) : 1);
    } else if (Length(t, axis, unit, x)) {
      v = x;
    }
  };
  if (HasAttr(n, "gradientUnits")) g.user_space = Attr(n, "gradientUnits") == "userSpaceOnUse";
  if (HasAttr(n, "gradientTransform")) {
    Affine t;
    // An unreadable transform keeps the one inherited through href.
    if (ParseTransform(Attr(n, "gradientTransform"), t)) g.transform = t;
  }
  if (HasAttr(n, "spreadMethod")) {
    const std::string s = Attr(n, "spreadMethod");
    // Any value other than reflect or repeat means pad.
    g.spread = s == "reflect" ? SvgGradient::Spread::kReflect
               : s == "repeat" ? SvgGradient::Spread::kRepeat
                               : SvgGradient::Spread::kPad;
  }
  if (g.radial) {
    num("cx", Axis::kX, g.cx);
    num("cy", Axis::kY, g.cy);
    num("r", Axis::kOther, g.r);
  } else {
    num("x1", Axis::kX, g.x1);
    num("y1", Axis::kY, g.y1);
    num("x2", Axis::kX, g.x2);
    num("y2", Axis::kY, g.y2);
  }
  std::vector<SvgGradient::Stop> stops;
  for (const xmlNode* c = n->children; c; c = c->next) {
    if (!IsSvgElement(c) || Name(c) != "stop") continue;
    SvgGradient::Stop s;
    std::string off = SvgStyle::Trim(Attr(c, "offset"));
    size_t i = 0;
    double v = 0;
    // The offset is a number or a percentage, clamped to 0..1. For example, "40%" gives 0.4.
    if (Number(off, i, v)) s.offset = std::clamp(i < off.size() && off[i] == '%' ? v / 100 : v, 0.0, 1.0);
    // `current` holds the color this stop has declared so far. `stop-color: currentColor` uses it,
    // or 0 when none has come yet.
    uint32_t current = 0;
    for (const auto& [name, value] : css_.For(c)) {
      double op;
      if (name == "stop-color") {
        if (value == "currentColor") s.rgb = current;
        else (void)SvgStyle::ParseColor(value, s.rgb);
      } else if (name == "stop-opacity" && SvgStyle::ParseOpacity(value, op)) {
        s.opacity = op;
      } else if (name == "color") {
        (void)SvgStyle::ParseColor(value, current);
      }
    }
    // Offsets may not go down. For example, 0.6 followed by 0.3 gives two stops at 0.6. At most
    // 256 stops are kept.
    if (!stops.empty()) s.offset = std::max(s.offset, stops.back().offset);
    if (stops.size() < 256) stops.push_back(s);
  }
  // A gradient with no stops of its own keeps those it inherited through href.
  if (!stops.empty()) g.stops = std::move(stops);
}

const SvgGradient* Walker::Gradient(const std::string& id) {
  // A cached gradient with no stops counts as absent.
  if (const auto it = gradients_.find(id); it != gradients_.end()) return it->second.stops.empty() ? nullptr : &it->second;
  const auto it = ids_.find(id);
  // Ids that do not name a gradient are not cached. `Emit` then uses the paint's fallback.
  if (it == ids_.end() || !IsSvgElement(it->second)) return nullptr;
  const std::string name = Name(it->second);
  if (name != "linearGradient" && name != "radialGradient") return nullptr;
  SvgGradient g;
  g.radial = name == "radialGradient";
  ReadGradient(it->second, g, 0);
  // The address stays valid for the Walker's life, because map nodes never move.
  const SvgGradient& kept = gradients_.emplace(id, std::move(g)).first->second;
  return kept.stops.empty() ? nullptr : &kept;
}

bool Walker::Text(xmlNode* n, const State& st, LxGroup& out) {
  if (!st.style.visible) return true;
  // Glyphs are placed in the text's user space through `st.ctm` and built at `scale_`, like
  // shapes.
  SvgText text(st.style.font, st.ctm, scale_);
  auto group = std::make_unique<LxGroup>();
  group->objname = Attr(n, "id");
  // The runs: the text's own characters and those of its tspans, each where its x, y,
  // dx and dy put it.
  std::function<bool(xmlNode*, const State&)> runs = [&](xmlNode* e, const State& es) -> bool {
    const std::vector<double> xs = Numbers(Attr(e, "x")), ys = Numbers(Attr(e, "y"));
    const std::vector<double> dxs = Numbers(Attr(e, "dx")), dys = Numbers(Attr(e, "dy"));
    // Only the first value of each list is used, so a list of per-character positions places the
    // run as a whole.
    text.Position(xs.empty() ? nullptr : &xs[0], ys.empty() ? nullptr : &ys[0], dxs.empty() ? 0 : dxs[0],
                  dys.empty() ? 0 : dys[0]);
    for (xmlNode* c = e->children; c; c = c->next) {
      if (c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) {
        std::string run(reinterpret_cast<const char*>(c->content ? c->content : reinterpret_cast<const xmlChar*>("")));
        SvgPath glyphs;
        if (!text.Add(run, es.style.font, glyphs)) {
          result_.dropped.insert("text without a usable font");
          continue;
        }
        if (glyphs.Empty()) continue;
        LxOutline outline;
        if (es.style.fill.kind != Paint::Kind::kNone &&
            glyphs.Fill(Affine{scale_, 0, 0, scale_, 0, 0}.After(es.ctm), outline)) {
          // Each run's fill becomes a shape named by its first 40 characters. Text strokes are not
          // drawn.
          if (!Emit(outline, es.style.fill, es.style.fill_opacity, es, glyphs, run.substr(0, 40), *group)) return false;
        }
      } else if (c->type == XML_ELEMENT_NODE && IsSvgElement(c) && Name(c) == "tspan") {
        if (++elements_ > SvgImport::kMaxElements)
          return Fail("more than " + std::to_string(SvgImport::kMaxElements) + " elements");
        State ts;
        Apply(c, es, ts);
        // The tspan's style applies, but its transform and opacity do not.
        ts.ctm = es.ctm;  // a tspan has no transform of its own
        ts.style.opacity = es.style.opacity;
        // The depth before the increment is compared, and the limit failure ends the import.
        if (ts.depth++ > SvgImport::kMaxDepth) return Fail("text nested too deep");
        if (ts.style.display && !runs(c, ts)) return false;
      }
    }
    return true;
  };
  if (!runs(n, st)) return false;
  // `Finish` runs once after every run. The group is then unwrapped like the groups in `Element`.
  text.Finish(*group);
  if (group->objs.empty()) return true;
  if (group->objs.size() == 1) out.objs.push_back(std::move(group->objs.front()));
  else out.objs.push_back(std::move(group));
  return true;
}

bool Walker::Run() {
  xmlNode* root = xmlDocGetRootElement(doc_);
  // The root must be an `svg` element in the SVG namespace or in none.
  if (!root || !IsSvgElement(root) || Name(root) != "svg") return Fail("the document is not an SVG picture");
  // Ids and style sheets are gathered before anything is drawn, so references and CSS rules may
  // point forward.
  Index(root, 0);
  State st;
  // The document's size: width and height, else the viewBox's, else 100 x 100.
  const std::vector<double> vb = Numbers(Attr(root, "viewBox"));
  const bool hasVb = vb.size() == 4 && vb[2] > 0 && vb[3] > 0;
  st.vw = hasVb ? vb[2] : 100;
  st.vh = hasVb ? vb[3] : 100;
  // Sides given in percent count as missing; a missing side follows the viewBox's
  // proportions when the other is given.
  double w = 0, h = 0;
  auto side = [&](const char* a, Axis axis, double& v) {
    const std::string t = SvgStyle::Trim(Attr(root, a));
    double x;
    if (!t.empty() && t.back() != '%' && Length(t, axis, st, x) && x > 0) v = x;
  };
  side("width", Axis::kX, w);
  side("height", Axis::kY, h);
  // For example, width="200" with a viewBox of 100 by 50 and no height gives a height of 100.
  if (w > 0 && !(h > 0)) h = w * st.vh / st.vw;
  else if (h > 0 && !(w > 0)) w = h * st.vw / st.vh;
  else if (!(w > 0)) {
    w = st.vw;
    h = st.vh;
  }
  // A side of more than 100000 pixels fails the import.
  if (!(w > 0) || !(h > 0) || w > 100000 || h > 100000) return Fail("the picture's size is out of range");
  result_.width = w;
  result_.height = h;
  vw_ = st.vw;
  vh_ = st.vh;
  // The longest side is brought near 8192 working units. For example, 100 gives 81.92 and 16 gives
  // 512. The result is clamped to 1..1024, so 4 gives 1024 and 20000 gives 1.
  scale_ = std::clamp(8192.0 / std::max(w, h), 1.0, 1024.0);
  Affine vbm;
  // The root's viewBox maps into w by h. Without one, user units are pixels.
  if (ViewBoxMap(root, 0, 0, w, h, vbm)) st.ctm = vbm;
  State top;
  // `Apply` runs after the viewBox is set, so the root's own transform works inside the viewBox
  // map.
  Apply(root, st, top);
  top.depth = 1;
  top.group_opacity = top.style.opacity;
  top.style.opacity = 1;
  result_.group = std::make_unique<LxGroup>();
  return Children(root, top, *result_.group);
}

// The reason as a sentence of the message.
std::string Sentence(std::string reason) {
  // For example, "the file could not be read" becomes "The file could not be read.".
  if (!reason.empty()) reason[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(reason[0])));
  return reason + ".";
}

// Returning no input makes libxml2 load nothing for any external entity or DTD.
xmlParserInputPtr RefuseExternal(const char*, const char*, xmlParserCtxtPtr) { return nullptr; }

}  // namespace

// Judged by the file name alone, not by the contents.
bool SvgImport::IsSvgPath(const std::string& path) { return FileUtil::LowerTail(path, 4) == ".svg"; }

bool SvgImport::LooksLikeSvg(const std::string& text) {
  size_t i = 0;
  // Only the first 64 KiB are scanned, after an optional UTF-8 byte order mark.
  const size_t n = std::min(text.size(), size_t(64 * 1024));
  if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) i = 3;
  while (i < n) {
    while (i < n && std::isspace(static_cast<unsigned char>(text[i]))) i++;
    if (i >= n || text[i] != '<') return false;
    // "<svg" must be followed by a character that is not a letter or digit. "<svg " or "<svg>"
    // passes, but "<svgx" or "<svg" at the very end does not.
    if (text.compare(i, 4, "<svg") == 0) return i + 4 < text.size() && !std::isalnum(static_cast<unsigned char>(text[i + 4]));
    // Comments, processing instructions and declarations such as DOCTYPE are skipped. A
    // declaration ends at its first '>'. Any other content before the svg element gives false.
    const char* close = text.compare(i, 4, "<!--") == 0 ? "-->" : text.compare(i, 2, "<?") == 0 ? "?>" : text.compare(i, 2, "<!") == 0 ? ">" : nullptr;
    if (!close) return false;
    const size_t e = text.find(close, i + 2);
    if (e == std::string::npos) return false;
    i = e + std::char_traits<char>::length(close);
  }
  return false;
}

bool SvgImport::Read(const std::string& bytes, Result& out, const std::string& name) {
  out = Result{};
  if (bytes.size() > kMaxBytes) {
    out.error = "the file is larger than " + std::to_string(kMaxBytes >> 20) + " MB";
    return false;
  }
  // FtHandle must be started before the walk, which builds outlines and glyphs.
  if (!FtHandle::Ensure()) {
    out.error = "the outline library did not start";
    return false;
  }
  // No network, no DTD, no entity substitution: nothing outside the bytes is read.
  const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOCDATA;
  // While the document is read, every external entity or DTD it names is refused.
  const xmlExternalEntityLoader loader = xmlGetExternalEntityLoader();
  // The external entity loader is a global libxml2 setting, so it is replaced only for this parse
  // and then restored.
  xmlSetExternalEntityLoader(RefuseExternal);
  xmlDoc* doc = xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr, options);
  xmlSetExternalEntityLoader(loader);
  if (!doc) {
    out.error = "the file is not well-formed XML";
    return false;
  }
  bool ok = false;
  {
    // The Walker lives in its own block so that it is destroyed before the document it points into
    // is freed.
    Walker walker(doc, out);
    ok = walker.Run();
  }
  xmlFreeDoc(doc);
  if (!ok) {
    // On failure the partial group is thrown away, and a generic reason is set if none was given.
    out.group.reset();
    if (out.error.empty()) out.error = "the picture could not be read";
    return false;
  }
  // A given name replaces the root svg element's id on the result group.
  if (!name.empty()) out.group->objname = name;
  return true;
}

bool SvgImport::ReadFile(const std::string& path, Result& out) {
  std::vector<uint8_t> bytes;
  out = Result{};
  if (!FileUtil::ReadWhole(path, bytes)) {
    out.error = "the file could not be read";
    return false;
  }
  // The group takes the file's stem as its name.
  return Read(std::string(bytes.begin(), bytes.end()), out, FileUtil::Stem(path));
}

std::string SvgImport::DroppedText(const std::set<std::string>& dropped) {
  if (dropped.empty()) return {};
  std::string list;
  // `std::set` makes the list sorted and free of duplicates. For example, {"filters", "images"}
  // gives "...: filters, images.".
  for (const std::string& d : dropped) list += (list.empty() ? "" : ", ") + d;
  return "Parts of the SVG picture that the program cannot edit were left out: " + list + ".";
}

bool SvgImport::ToDesign(Result& read, LxSceneHolder& doc) {
  if (!read.group) return false;
  // Whole pixels: a side a hair above a whole number (16.03) keeps that number.
  const int w = std::max(1, static_cast<int>(std::ceil(read.width - 0.05)));
  const int h = std::max(1, static_cast<int>(std::ceil(read.height - 0.05)));
  doc.fixed = 1;
  doc.cwidth = w;
  doc.cheight = h;
  doc.units = 0;
  doc.transparent = 1;
  // The canvas is centred on the document's origin.
  read.group->Transform(Matrix4::Translation(static_cast<float>(-(w / 2)), static_cast<float>(-(h / 2))));
  // A picture of nothing the program draws (only images, say) is an empty design.
  if (!read.group->objs.empty()) doc.objs.push_back(std::move(read.group));
  return true;
}

std::unique_ptr<LxGroup> SvgImport::ReadCentred(const std::string& bytes, const std::string& shownName) {
  Result read;
  if (!Read(bytes, read, FileUtil::Stem(shownName))) {
    // Failures and dropped features are told to the user here, so callers only need to check for
    // null.
    UserMessage::Show("File could not be opened: " + shownName + "\n" + Sentence(read.error));
    return nullptr;
  }
  if (!read.dropped.empty()) UserMessage::Show(DroppedText(read.dropped));
  if (read.group->objs.empty()) return nullptr;  // nothing to place
  // The picture is centred on its exact size, not on the rounded canvas size that `ToDesign` uses.
  read.group->Transform(Matrix4::Translation(static_cast<float>(-read.width / 2), static_cast<float>(-read.height / 2)));
  return std::move(read.group);
}

bool SvgImport::Load(Result& read, LxScene& doc) {
  LxSceneHolder fresh;
  if (!ToDesign(read, fresh)) return false;
  // The document takes a design through its readable form, as it opens one from a file.
  const std::string text = DesignForm::ToString(fresh);
  // The design goes through its text form and `OpenBytes`, the same route as opening a saved
  // design. The name given here is the one the scene is opened under.
  return doc.OpenBytes(reinterpret_cast<const uint8_t*>(text.data()), text.size(), "picture.zkd");
}

bool SvgImport::OpenAny(LxScene& doc, const std::string& path) {
  // Any path not named .svg is opened as a design. For an SVG, read failures and dropped features
  // are told to the user before loading.
  if (!IsSvgPath(path)) return doc.Open(path);
  Result read;
  if (!ReadFile(path, read)) {
    UserMessage::Show("File could not be opened: " + path + "\n" + Sentence(read.error));
    return false;
  }
  if (!read.dropped.empty()) UserMessage::Show(DroppedText(read.dropped));
  return Load(read, doc);
}
