#include "library/TemplateText.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "frame/Utf8.h"
#include "scene/LxSceneHolder.h"
#include "scene/LxText.h"
#include "scene/ObjFactory.h"

namespace {

struct Placed {
  LxText* text;
  LxGroup* parent;
};

void Collect(LxGroup& g, std::vector<Placed>& out) {
  for (auto& o : g.objs) {
    if (o->type == kKindText) {
      if (auto* t = dynamic_cast<LxText*>(o.get())) out.push_back({t, &g});
    } else if (o->type == kKindGroup) {
      if (auto* sub = dynamic_cast<LxGroup*>(o.get())) Collect(*sub, out);
    }
  }
}

// The bounds of every object that is not a text (the marks), after an update.
void Marks(const LxGroup& g, std::vector<IRect>& out) {
  for (const auto& o : g.objs) {
    if (o->type == kKindGroup) {
      if (const auto* sub = dynamic_cast<const LxGroup*>(o.get())) Marks(*sub, out);
    } else if (o->type != kKindText && !o->rect.IsEmpty()) {
      out.push_back(o->rect);
    }
  }
}

// The size of the letters: the height the text's frame maps the face's height to.
float GlyphHeight(const LxText& t) { return std::hypot(t.transform.m[1][0], t.transform.m[1][1]); }

// The ink box of a text in document pixels (its control box at scale 1).
struct Box {
  float l = 0, t = 0, r = 0, b = 0;
  float W() const { return r - l; }
  float H() const { return b - t; }
  float Cx() const { return (l + r) / 2; }
  float Cy() const { return (t + b) / 2; }
  bool Empty() const { return !(r > l && b > t); }
};

Box Ink(LxText& text) {
  const Matrix4 id;
  text.Invalidate();
  Box box;
  if (text.Update(id, id, id) == 0 && !text.empty && !text.ol.IsEmpty()) {
    const FT_BBox cb = text.ol.GetCBox();
    box = Box{cb.xMin / 64.0f, cb.yMin / 64.0f, cb.xMax / 64.0f, cb.yMax / 64.0f};
  }
  text.Invalidate();
  return box;
}

// Initials (up to three characters without a space, as in a monogram) have no role.
bool HasRole(const LxText& t) {
  const int n = Utf8::Count(t.text);
  return n > 3 || (n == 3 && t.text.find(' ') != std::string::npos && t.text.find_first_not_of(' ') != std::string::npos);
}

// Sets the text s in place of t's, fitted to t's old ink box and anchored as it was.
// A text bent around a circle keeps its circle and the arc it spans: a longer text
// gets smaller letters, and the warp's amount is set so that the circle's radius
// (which follows the letters' size) stays as it was.
Box PutOnCircle(LxText& t, LxText& probe, const std::string& s, const Box& old) {
  probe.warp = 0;
  const float before = Ink(probe).W();
  probe.text = s;
  const float after = Ink(probe).W();
  const float k = after > before && after > 0 ? before / after : 1.0f;
  t.text = s;
  if (k < 1) {
    // The radius in the face's units is (B + 1) x its height, B = 100 e^(-10 amount).
    const float B = 100.0f * std::exp(-10.0f * t.warpsize);
    const float B2 = (B + 1) / k - 1;
    t.warpsize = std::clamp(-std::log(B2 / 100.0f) / 10.0f, -10.0f, 10.0f);
    t.transform = t.transform * Matrix4::Scaling(k, k);
  }
  const Box now = Ink(t);
  t.transform = t.transform * Matrix4::Translation(old.Cx() - now.Cx(), old.Cy() - now.Cy());
  t.Invalidate();
  return Ink(t);
}

// centre: where a centred text's middle goes (its old middle when NaN). Returns the
// new ink box of the lines.
Box Put(LxText& t, LxGroup& parent, const std::string& s, TemplateText::Anchor anchor, float centre) {
  const Box old = Ink(t);
  if (std::isnan(centre)) centre = old.Cx();
  if (old.Empty()) {
    t.text = s;
    t.Invalidate();
    return Ink(t);
  }
  std::unique_ptr<LxObj> scratch = ObjFactory::Copy(t);
  auto* probe = dynamic_cast<LxText*>(scratch.get());
  if (!probe) return old;
  if (t.warp == 1 || t.warp == 2) return PutOnCircle(t, *probe, s, old);
  auto measure = [probe](const std::string& line) {
    probe->text = line;
    const Box b = Ink(*probe);
    return std::pair<float, float>{b.W(), b.H()};
  };
  const TemplateText::Fit fit = TemplateText::Choose(s, old.W(), old.H(), t.warp == 0, measure);

  std::vector<LxText*> lines{&t};
  if (fit.lines.size() == 2) {
    std::unique_ptr<LxObj> second = ObjFactory::Copy(t);
    auto* text = dynamic_cast<LxText*>(second.get());
    if (!text) return old;
    if (!text->objname.empty()) text->objname += " 2";
    for (size_t i = 0; i < parent.objs.size(); i++)
      if (parent.objs[i].get() == &t) {
        parent.objs.insert(parent.objs.begin() + static_cast<std::ptrdiff_t>(i + 1), std::move(second));
        break;
      }
    lines.push_back(text);
  }
  std::vector<Box> boxes;
  float tallest = 0;
  for (size_t i = 0; i < lines.size(); i++) {
    lines[i]->text = fit.lines[i];
    lines[i]->transform = lines[i]->transform * Matrix4::Scaling(fit.scale, fit.scale);
    boxes.push_back(Ink(*lines[i]));
    tallest = std::max(tallest, boxes.back().H());
  }
  // Lines a pitch apart, tops aligned on it, around the old middle; two lines taller
  // than the old text keep its bottom.
  const float pitch = (1 + TemplateText::kLineGap) * tallest;
  const float total = lines.size() > 1 ? pitch + tallest : boxes[0].H();
  float y = lines.size() > 1 && total > old.H() ? old.b - total : old.Cy() - total / 2;
  Box all{1e30f, 1e30f, -1e30f, -1e30f};
  for (size_t i = 0; i < lines.size(); i++) {
    const Box& b = boxes[i];
    const float dx = anchor == TemplateText::Anchor::kLeft    ? old.l - b.l
                     : anchor == TemplateText::Anchor::kRight ? old.r - b.r
                                                              : centre - b.Cx();
    lines[i]->transform = lines[i]->transform * Matrix4::Translation(dx, y - b.t);
    lines[i]->Invalidate();
    all = Box{std::min(all.l, b.l + dx), std::min(all.t, y), std::max(all.r, b.r + dx), std::max(all.b, y + b.H())};
    y += pitch;
  }
  return all;
}

}  // namespace

std::string TemplateText::Clean(const std::string& text) {
  std::string out;
  int n = 0;
  for (uint32_t c : Utf8::Decode(text)) {
    if (c < 0x20 || (c >= 0x7F && c < 0xA0) || c == Utf8::kReplacement) continue;
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;  // no leading or doubled spaces
    if (n == kMaxChars) break;
    Utf8::Append(out, c);
    n++;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

TemplateText::Roles TemplateText::Find(LxGroup& root) {
  std::vector<Placed> all;
  Collect(root, all);
  Roles roles;
  for (const Placed& p : all) {
    if (!roles.name && p.text->objname == "name") roles.name = p.text;
    if (!roles.tagline && p.text->objname == "tagline") roles.tagline = p.text;
  }
  if (roles.name || roles.tagline) return roles;
  for (const Placed& p : all)
    if (HasRole(*p.text) && (!roles.name || GlyphHeight(*p.text) > GlyphHeight(*roles.name))) roles.name = p.text;
  if (!roles.name) return roles;
  const Box top = Ink(*roles.name);
  float nearest = 0;
  for (const Placed& p : all) {
    if (p.text == roles.name || !HasRole(*p.text) || GlyphHeight(*p.text) >= GlyphHeight(*roles.name)) continue;
    const Box b = Ink(*p.text);
    if (b.Empty() || b.t < top.Cy()) continue;
    const float below = b.t - top.b;
    if (!roles.tagline || below < nearest) {
      roles.tagline = p.text;
      nearest = below;
    }
  }
  return roles;
}

bool TemplateText::Apply(LxSceneHolder& design, const std::string& name_text, const std::string& tagline_text) {
  const std::string name = Clean(name_text), tagline = Clean(tagline_text);
  if (name.empty() && tagline.empty()) return false;
  const Roles roles = Find(design);
  std::vector<Placed> all;
  Collect(design, all);
  const Matrix4 m1;
  design.Invalidate();
  (void)design.Update(m1, m1, m1);
  const IRect E = design.ExportRect(1);
  std::vector<IRect> marks;
  Marks(design, marks);
  design.Invalidate();
  const float axis = (static_cast<float>(E.left) + static_cast<float>(E.right)) / 2;
  const float near = 0.06f * static_cast<float>(E.Width());
  // The name first: a tagline centred under it stays centred under the new name.
  // A text beside a mark keeps the edge that faces it; others their place on the
  // design's middle axis, or the edge nearer to it.
  auto anchor_of = [&](const Box& b) {
    for (const IRect& m : marks) {
      const float overlap = std::min(b.b, float(m.bottom)) - std::max(b.t, float(m.top));
      if (overlap < 0.3f * b.H()) continue;
      if (float(m.right) <= b.l + 1) return Anchor::kLeft;
      if (float(m.left) >= b.r - 1) return Anchor::kRight;
    }
    return std::fabs(b.Cx() - axis) <= near ? Anchor::kCentre : b.Cx() > axis ? Anchor::kLeft : Anchor::kRight;
  };
  auto parent_of = [&](LxText* t) -> LxGroup* {
    for (const Placed& p : all)
      if (p.text == t) return p.parent;
    return nullptr;
  };
  bool changed = false;
  Box old_name, new_name;
  if (roles.name) old_name = new_name = Ink(*roles.name);
  if (roles.name && !name.empty()) {
    new_name = Put(*roles.name, *parent_of(roles.name), name, anchor_of(old_name), NAN);
    changed = true;
  }
  if (roles.tagline && !tagline.empty()) {
    // Set flush with the name's left or right edge, it stays so; centred under it, it
    // stays centred under the new name.
    const Box b = Ink(*roles.tagline);
    const float near_name = 0.02f * std::max(old_name.W(), b.W());
    const bool with_name = roles.name != nullptr;
    const bool left = with_name && std::fabs(b.l - old_name.l) <= near_name;
    const bool right = with_name && !left && std::fabs(b.r - old_name.r) <= near_name;
    const bool under_name = with_name && !left && !right && std::fabs(b.Cx() - old_name.Cx()) <= near_name;
    const Anchor anchor = left ? Anchor::kLeft : right ? Anchor::kRight : under_name ? Anchor::kCentre : anchor_of(b);
    Put(*roles.tagline, *parent_of(roles.tagline), tagline, anchor, under_name ? new_name.Cx() : NAN);
    changed = true;
  }
  design.Invalidate();
  return changed;
}
