// The styling of an SVG document as the importer reads it: presentation attributes,
// simple rules of <style> elements (element, .class, #id and element.class selectors,
// comma lists; anything else is skipped) and style attributes, in that order of
// strength, with a rule's weight deciding among rules; and the values: colours, paints
// and opacities.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

typedef struct _xmlNode xmlNode;

class SvgStyle {
 public:
  using Declarations = std::vector<std::pair<std::string, std::string>>;

  // A paint: none, a colour, the current colour or a reference to a gradient (with the
  // colour that stands in when the reference leads nowhere).
  struct Paint {
    enum class Kind { kNone, kColor, kCurrent, kUrl };
    Kind kind = Kind::kNone;
    uint32_t rgb = 0;  // 0xRRGGBB
    std::string url;   // the id, without '#'
    Kind fallback = Kind::kNone;
    uint32_t fallback_rgb = 0;
  };

  // Adds the rules of a <style> element's text. Rules beyond kMaxRules are ignored.
  static constexpr size_t kMaxRules = 10000;
  void AddSheet(const std::string& css);
  bool HasRules() const { return !rules_.empty(); }

  // The declarations that apply to node, weakest first: its presentation attributes,
  // the matching rules (by weight, then in order), its style attribute.
  Declarations For(const xmlNode* node) const;

  // "a: b; c: d" into pairs (names in lower case, values trimmed, "!important" dropped).
  static void ParseDeclarations(const std::string& text, Declarations& out);
  // #rgb, #rrggbb, rgb(...) with numbers or percentages, the named colours; false for
  // anything else.
  static bool ParseColor(const std::string& text, uint32_t& rgb);
  // A paint value; false when it is not one (the property then keeps its value).
  static bool ParsePaint(const std::string& text, Paint& out);
  // A number or a percentage, clamped to 0..1; false when it is not one.
  static bool ParseOpacity(const std::string& text, double& out);
  // Whether name is one of the properties this importer reads from attributes.
  static bool IsProperty(const std::string& name);

  static std::string Trim(const std::string& s);
  // The attribute without a namespace of that name ("" when it has none).
  static std::string Attr(const xmlNode* node, const char* name);

 private:
  struct Rule {
    std::string element;  // empty: any
    std::string cls;      // empty: any
    std::string id;       // empty: any
    int weight = 0;
    size_t order = 0;
    Declarations decls;
  };
  std::vector<Rule> rules_;
};
