// TemplateText: the user's own company name and tagline in a template.
//
// A template's texts have roles: a text object named "name" is the company name, one
// named "tagline" the tagline. A template that names neither falls back on the way it
// is set: the text of the largest glyph height is the name, the nearest text below it
// with smaller glyphs the tagline. Initials (up to three characters without a space,
// as in a monogram) take part in neither fallback and, like every text of no role,
// keep their text.
//
// A new text is fitted to the box its role's old text filled (its ink, at scale 1):
// set at the old glyph size when it fits; shrunk when it is wider, and wrapped onto
// two lines at a space when that gives clearly larger letters within the box's
// height; never set larger or wider than the old text. Two lines that are taller
// than the old text keep its bottom and grow upward (a tagline below stays clear);
// otherwise the text keeps the old text's vertical centre and its horizontal anchor: the centre for a text on the design's
// middle axis, the left edge for a text right of it (a name beside a mark), the right
// edge for one left of it; a tagline flush with the name's left or right edge stays
// flush, one centred under the name stays centred under the new name.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

class LxGroup;
class LxSceneHolder;
class LxText;

class TemplateText {
 public:
  struct Roles {
    LxText* name = nullptr;
    LxText* tagline = nullptr;
  };
  // The role texts of the design (either may be null).
  static Roles Find(LxGroup& root);

  // A name or tagline as the templates take it: control characters and bytes that
  // are not UTF-8 dropped, spaces at the ends trimmed, at most kMaxChars characters.
  static constexpr int kMaxChars = 80;
  static std::string Clean(const std::string& text);

  // Puts the name and the tagline into the design; an empty string leaves its role's
  // text as it is. Returns whether a text changed.
  static bool Apply(LxSceneHolder& design, const std::string& name, const std::string& tagline);

  // How a text is fitted; exposed for the tests.
  enum class Anchor { kCentre, kLeft, kRight };
  struct Fit {
    std::vector<std::string> lines;  // one, or two when wrapped
    float scale = 1;                 // of the old glyph size, at most 1
  };
  // The fitting of text, measured by measure (the ink width and height of a line at
  // the old glyph size), into a box box_w x box_h.
  template <class Measure>
  static Fit Choose(const std::string& text, float box_w, float box_h, bool may_wrap, Measure&& measure);

  // Text may pass the box's height by this factor (descenders and accents the old
  // text did not have, the second line); two lines are the taller line's height plus
  // this gap (of that height) apart.
  static constexpr float kHeightSlack = 1.3f;
  static constexpr float kLineGap = 0.25f;
  // Wrapping is chosen when its letters are this much larger than on one line.
  static constexpr float kWrapGain = 1.1f;
};

template <class Measure>
TemplateText::Fit TemplateText::Choose(const std::string& text, float box_w, float box_h, bool may_wrap,
                                       Measure&& measure) {
  auto fits = [&](float w, float h) {
    if (w <= 0 || h <= 0) return 1.0f;
    float k = 1.0f;
    if (w > box_w) k = box_w / w;
    if (h * k > box_h * kHeightSlack) k = box_h * kHeightSlack / h;
    return k;
  };
  Fit one;
  one.lines = {text};
  const auto [w1, h1] = measure(text);
  one.scale = fits(w1, h1);
  if (!may_wrap || one.scale >= 1.0f) return one;
  // Every break at a space, the two lines stacked: the one of the largest letters.
  auto trim = [](std::string s) {
    s.erase(0, std::min(s.size(), s.find_first_not_of(' ')));
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
  };
  Fit two;
  two.scale = 0;
  float widest = 0;  // of the two lines chosen, before scaling
  for (size_t at = text.find(' '); at != std::string::npos; at = text.find(' ', at + 1)) {
    const std::string a = trim(text.substr(0, at)), b = trim(text.substr(at + 1));
    if (a.empty() || b.empty()) continue;
    const auto [wa, ha] = measure(a);
    const auto [wb, hb] = measure(b);
    // Lines a pitch apart: the taller line's height and the gap.
    const float w = std::max(wa, wb), h = (2 + kLineGap) * std::max(ha, hb);
    const float k = fits(w, h);
    // The largest letters; of breaks that give the same, the more even lines.
    if (k > two.scale * 1.001f || (k > two.scale * 0.999f && w < widest)) {
      two = Fit{{a, b}, k};
      widest = w;
    }
  }
  return two.scale > one.scale * kWrapGain ? two : one;
}
