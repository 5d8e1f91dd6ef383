/*
 * Builds one page of the style editor for its form id, and applies the rules by which some of its
 * fields depend on others. A key is either "styles.<record>.<field>", resolved by KeyField through
 * the base and shape style records, or one of the object's own keys, whose ranges come from
 * kOwnRanges. Build lays the rows out from top to bottom through Row and Slider, which pass them
 * to ZvForm's NewRow and AddCtrl. React runs after a field changes, whether the user changed it or
 * Refresh reloaded it. It enables or disables the dependent fields, keeps the gloss preview in
 * step with its sliders, and applies the gloss presets.
 */
#include "ui/styleeditor/StylePage.h"

#include "fonts/FtLib.h"
#include "frame/CallTrace.h"
#include "scene/LxScene.h"
#include "scene/LxShape.h"
#include "styles/StyleParam.h"

namespace ui {

namespace {

// K("outshad", "size") gives "styles.outshad.size".
std::string K(const char* rec, const char* field) { return std::string("styles.") + rec + "." + field; }

// The record type of a pointer to an object's style record.
template <class C, class R>
R RecordOf(R C::*);

// The ranges of the sliders whose keys are the objects' own numbers, not fields of a
// style record: the shape's opacity and spread, the text's properties. They lie within
// what LxShape::Settle and LxText::Settle keep of a file's values.
struct OwnRange {
  // The full key, compared exactly.
  const char* key;
  int lo, hi;
};
// KeyRange searches this table only when KeyField finds no field for the key.
constexpr OwnRange kOwnRanges[] = {
    {"styles.general.opacity", 0, 100},
    {"styles.general.embolden", -100, 100},
    {"text.bold", -100, 100},
    {"text.italic", -100, 100},
    {"text.spacing", -20, 100},
    {"text.warp1", 0, 100},
    {"text.warp2", -100, 100},
};

}  // namespace

std::optional<StyleField> StylePage::KeyField(const std::string& key) {
  // Only a key with exactly three parts that starts with "styles" can name a record field;
  // "text.bold" and "presets" give none.
  const std::vector<std::string> parts = LxObj::SplitKey(key);
  if (parts.size() != 3 || parts[0] != "styles") return std::nullopt;
  std::optional<StyleField> field;
  // The lambda is called once for each style record, with the record's group name and a pointer to
  // the member. The first record whose group matches and whose FindField knows the field wins, and
  // later calls leave the result alone.
  auto find = [&](const char* group, auto member) {
    // RecordOf is only declared: decltype uses it without evaluating it, to get the record type
    // from the member pointer.
    if (!field && parts[1] == group) field = decltype(RecordOf(member))::FindField(parts[2]);
  };
  LxObj::ForEachBaseStyle(find);
  LxShape::ForEachShapeStyle(find);
  return field;
}

bool StylePage::KeyRange(const std::string& key, int& lo, int& hi) {
  // When the key names a field, the answer is the field's own KeyRange, even when that is false,
  // and kOwnRanges is not searched.
  if (const std::optional<StyleField> f = KeyField(key)) return f->KeyRange(lo, hi);
  for (const OwnRange& r : kOwnRanges) {
    // Example: "text.spacing" gives lo = -20 and hi = 100.
    if (key != r.key) continue;
    lo = r.lo;
    hi = r.hi;
    return true;
  }
  return false;
}

// The name shown in the dialog's page list; an unknown id gives an empty string.
const char* StylePage::PageName(int id) {
  switch (id) {
    case fGeneral: return "General";
    case fText: return "Text";
    case fGrad: return "Shape Fill";
    case fOutShad: return "Drop Shadow";
    case fOutGlow: return "Outer Glow";
    case fInShad: return "Inner Shadow";
    case fInGlow: return "Inner Glow";
    case fEmboss: return "Emboss";
    case fStroke: return "Stroke";
    case fGlitter: return "Gloss";
    case fReflect: return "Reflection";
    default: return "";
  }
}

// units is the row's height in row units. The width w goes to AddCtrl, where a value below 1 fills
// the row.
void StylePage::Row(std::unique_ptr<FcCtrl> c, int w, const std::string& key, int units) {
  NewRow(units);
  AddCtrl(std::move(c), w, key);
}

void StylePage::Slider(const char* label, const std::string& key) {
  int lo = 0, hi = 0;
  // If the key has no range, the check reports it, and the slider is built with lo and hi both 0.
  CHECKED_T("KeyRange(key,lo,hi)", KeyRange(key, lo, hi));
  Row(std::make_unique<FcSlider>(label, lo, hi), 0, key);
}

// The order of the calls is the order of the rows on the page. Each control reads its initial
// value from the document in AddCtrl.
void StylePage::Build() {
  const std::vector<std::string> fills{"Solid Color", "Linear Gradient", "Radial Gradient"};
  switch (id_) {
    case fGeneral:
      Row(std::make_unique<FcComboBox>("Composition:", std::vector<std::string>{"Overlay (Default)", "Knockout Mask",
                                                                                "Clipping Mask", "Intersection", "Addition"}),
          0, K("general", "blend"));
      Slider("Opacity, (%d%%)", K("general", "opacity"));
      Slider("Shape Spread, (%d%%)", K("general", "embolden"));
      Row(std::make_unique<FcEditLine>("Object ID:"), 0, K("general", "objname"));
      break;
    case fText: {
      Row(std::make_unique<FcEditLine>("Text:"), 0, "text.text");
      std::vector<std::string> fonts;
      // The font list holds at most 999 entries.
      for (int i = 0; i < FtLib::n_fonts && i < 999; i++) fonts.push_back(FtLib::FontName(i));
      Row(std::make_unique<FcComboBox>("Font:", fonts, true), 0, "text.font");
      Slider("Bold, (%d%%)", "text.bold");
      Slider("Italic, (%d%%)", "text.italic");
      Slider("Char Spacing, (%d%%)", "text.spacing");
      Row(std::make_unique<FcComboBox>("Warp:", std::vector<std::string>{"None", "Circle Inside", "Circle Outside",
                                                                         "Arc Lower", "Arc Upper", "Bulge", "Arch"}),
          100, "text.warp0");
      Slider("Warp Size, (%d%%)", "text.warp1");
      Slider("Warp Origin, (%d%%)", "text.warp2");
      break;
    }
    case fGrad:
      Row(std::make_unique<FcComboBox>("Fill Type:", fills), 0, K("gradient", "fill"));
      Row(std::make_unique<FcColorSel>("Solid Color:", false), 80, K("gradient", "color"));
      Slider("Opacity, (%d%%)", K("gradient", "opacity"));
      Slider("Angle, (%d')", K("gradient", "angle"));
      Row(std::make_unique<FcColorSel>("Gradient:", true), 0, K("gradient", "gd"));
      Slider("Scale, (%d%%)", K("gradient", "scale"));
      Slider("Origin (H), (%d%%)", K("gradient", "horg"));
      Slider("Origin (V), (%d%%)", K("gradient", "vorg"));
      break;
    case fOutShad:
      Row(std::make_unique<FcCheckBox>("Enable Shadow"), 0, K("outshad", "enable"));
      Row(std::make_unique<FcColorSel>("Color:", false), 60, K("outshad", "color"));
      Slider("Opacity, (%d%%)", K("outshad", "opacity"));
      Slider("Size, (%d%%)", K("outshad", "size"));
      Slider("Spread, (%d%%)", K("outshad", "spread"));
      Slider("Distance, (%d%%)", K("outshad", "distance"));
      Slider("Angle, (%d')", K("outshad", "angle"));
      break;
    case fOutGlow:
      Row(std::make_unique<FcCheckBox>("Enable Glow"), 0, K("outglow", "enable"));
      Row(std::make_unique<FcColorSel>("Color:", false), 60, K("outglow", "color"));
      Slider("Opacity, (%d%%)", K("outglow", "opacity"));
      Slider("Size, (%d%%)", K("outglow", "size"));
      Slider("Spread, (%d%%)", K("outglow", "spread"));
      break;
    case fInShad:
      Row(std::make_unique<FcCheckBox>("Enable Inner Shadow"), 0, K("inshad", "enable"));
      Slider("Opacity, (%d%%)", K("inshad", "opacity"));
      Slider("Size, (%d%%)", K("inshad", "size"));
      Slider("Choke, (%d%%)", K("inshad", "choke"));
      Row(std::make_unique<FcColorSel>("Color:", false), 60, K("inshad", "color"));
      Slider("Distance, (%d%%)", K("inshad", "distance"));
      Slider("Angle, (%d')", K("inshad", "angle"));
      break;
    case fInGlow:
      Row(std::make_unique<FcCheckBox>("Enable Inner Glow"), 0, K("inglow", "enable"));
      Slider("Opacity, (%d%%)", K("inglow", "opacity"));
      Slider("Size, (%d%%)", K("inglow", "size"));
      Slider("Choke, (%d%%)", K("inglow", "choke"));
      Row(std::make_unique<FcComboBox>("Style:", std::vector<std::string>{"Edge", "Center"}), 70, K("inglow", "style"));
      Row(std::make_unique<FcColorSel>("Color:", false), 70, K("inglow", "color"));
      break;
    case fEmboss:
      Row(std::make_unique<FcCheckBox>("Enable Emboss"), 0, K("emboss", "enable"));
      Slider("Depth, (%d%%)", K("emboss", "depth"));
      Slider("Size, (%d)", K("emboss", "size"));
      Slider("Soften, (%d)", K("emboss", "soften"));
      Slider("Angle, (%d')", K("emboss", "angle"));
      Row(std::make_unique<FcComboBox>("Contour:", std::vector<std::string>{"Linear", "Exponent", "Logarithm", "U-shape",
                                                                            "W-shape", "Sine", "Stairs", "Gaussian"}),
          100, K("emboss", "contour"));
      break;
    case fStroke:
      Row(std::make_unique<FcCheckBox>("Enable Stroke"), 0, K("stroke", "enable"));
      Row(std::make_unique<FcComboBox>("Style:", std::vector<std::string>{"Center", "Outside", "Inside"}), 80, K("stroke", "style"));
      Slider("Opacity, (%d%%)", K("stroke", "opacity"));
      Slider("Size, (%d%%)", K("stroke", "size"));
      Row(std::make_unique<FcComboBox>("Fill Type:", fills), 0, K("stroke", "fill"));
      Row(std::make_unique<FcColorSel>("Solid Color:", false), 80, K("stroke", "color"));
      Row(std::make_unique<FcColorSel>("Gradient:", true), 0, K("stroke", "gd"));
      Slider("Gradient Angle, (%d')", K("stroke", "gangle"));
      Slider("Gradient Scale, (%d%%)", K("stroke", "gscale"));
      break;
    case fGlitter:
      Row(std::make_unique<FcCheckBox>("Enable Gloss"), 0, K("glitter", "enable"));
      Slider("Opacity, (%d%%)", K("glitter", "opacity"));
      Row(std::make_unique<FcComboBox>("Shape Presets:", std::vector<std::string>{"Custom", "Line 1", "Line 2", "Arc 1",
                                                                                  "Arc 2", "Wave 1", "Wave 2", "Zigzag"}),
          0, "presets");
      Slider("Angle, (%d')", K("glitter", "rotate"));
      // The shape editor takes four row units of height.
      Row(std::make_unique<FcGloss>(), 0, K("glitter", "shape"), 4);
      Slider("Gradient, (%d%%)", K("glitter", "grad"));
      Slider("Gradient Angle, (%d')", K("glitter", "grada"));
      // The preset combo starts at "Custom" (0) whatever the document holds for "presets".
      if (FcCtrl* c = FindCtrl("presets")) c->SetValue(0);
      break;
    case fReflect:
      Row(std::make_unique<FcCheckBox>("Enable Reflections"), 0, K("reflect", "enable"));
      Slider("Opacity, (%d%%)", K("reflect", "opacity"));
      Slider("Distance, (%d%%)", K("reflect", "pos"));
      Slider("Size, (%d%%)", K("reflect", "size"));
      break;
    default:
      break;
  }
}

// name is the last part of the key, or the whole key when it has no dot. by_user is false when the
// call comes from Refresh.
void StylePage::React(const std::string& name, ParamValue v, bool by_user) {
  auto is = [&](const char* n) { return style_param::Is(name, n); };
  switch (id_) {
    case fOutShad:
      // Turning "enable" off greys out every other field of the effect; its own check box stays
      // active.
      if (is("enable")) EnableList("color,opacity,size,spread,distance,angle", v != 0);
      break;
    case fOutGlow:
      if (is("enable")) EnableList("color,opacity,size,spread", v != 0);
      break;
    case fInShad:
      if (is("enable")) EnableList("opacity,size,choke,color,distance,angle", v != 0);
      break;
    case fInGlow:
      if (is("enable")) EnableList("color,opacity,size,choke,style", v != 0);
      break;
    case fEmboss:
      if (is("enable")) EnableList("depth,size,soften,angle,contour", v != 0);
      break;
    case fReflect:
      if (is("enable")) EnableList("opacity,pos,size", v != 0);
      break;
    case fGrad:
      // v follows the Fill Type list: 0 solid, 1 linear, 2 radial. For v = 2, scale, origins and
      // gradient are enabled, while angle and solid colour are disabled.
      if (is("fill")) {
        EnableList("scale,horg,vorg,gd", v > 0);
        EnableList("angle", v == 1);
        EnableList("color", v == 0);
        EnableList("opacity", true);
      }
      break;
    case fStroke:
      if (is("enable") || is("fill")) {
        // A change to either field reads both current values, because the enabled set depends on
        // the two together.
        const bool e = GetField("enable") != 0;
        const ParamValue f = GetField("fill");
        EnableList("style,opacity,size,fill", e);
        EnableList("color", e && f == 0);
        EnableList("gangle", e && f == 1);
        // Example: enabled with fill 1 enables the gradient angle, the gradient and its scale, and
        // disables the solid colour.
        EnableList("gd,gscale", e && f != 0);
      }
      break;
    case fText:
      if (is("warp0")) {
        EnableList("warp1,warp2", GetField("warp0") > 0);
        // Only a warp chosen by the user resets its size and origin; SetField also writes the new
        // values to the document.
        if (by_user) {
          SetField("warp1", 75);
          SetField("warp2", 0);
        }
      }
      break;
    case fGlitter: {
      // On this page the control built for the "shape" key is the FcGloss made in Build.
      auto* gloss = static_cast<FcGloss*>(FindCtrl("shape"));
      if (is("enable")) EnableList("opacity,presets,rotate,shape,grad,grada", v != 0);
      if (gloss && (is("grada") || is("grad") || is("opacity"))) {
        if (is("grada")) gloss->gloss.grada = static_cast<float>(v);
        if (is("grad")) gloss->gloss.grad = static_cast<float>(v) / 100.0f;
        // The preview mirrors the sliders: grad 50 becomes 0.5, and opacity 50 becomes lum 120.
        if (is("opacity")) gloss->gloss.color.lum = static_cast<float>(v) * 2.4f;
        gloss->gbtn.Invalidate();
        // A user edit of these sliders no longer matches any preset, so the combo returns to
        // "Custom".
        if (by_user)
          if (FcCtrl* p = FindCtrl("presets")) p->SetValue(0);
      }
      if (is("shape") && by_user)
        if (FcCtrl* p = FindCtrl("presets")) p->SetValue(0);
      // Only the seven named presets apply; choosing "Custom" (0) changes nothing.
      if (is("presets") && by_user && v >= 1 && v <= 7 && Doc()) {
        GlossStyle g;
        g.ApplyPreset(static_cast<int>(v));
        // The preset's values as the keys carry them, in the order the fields show.
        for (const char* field : {"shape", "opacity", "rotate", "grad", "grada"}) {
          ParamValue pv = 0;
          g.GetParam(field, pv);
          Doc()->SetParam(K("glitter", field), pv);
        }
        // Refresh reloads every dotted key and calls React with by_user false, which leaves the
        // preset combo alone.
        Refresh();
        if (FcCtrl* p = FindCtrl("presets")) p->SetValue(v);
      }
      break;
    }
    default:
      break;
  }
}

}  // namespace ui
