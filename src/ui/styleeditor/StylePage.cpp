#include "ui/styleeditor/StylePage.h"

#include "fonts/FtLib.h"
#include "scene/LxScene.h"
#include "styles/StyleParam.h"

namespace ui {

namespace {

std::string K(const char* rec, const char* field) { return std::string("styles.") + rec + "." + field; }

}  // namespace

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

void StylePage::Row(std::unique_ptr<FcCtrl> c, int w, const std::string& key, int units) {
  NewRow(units);
  AddCtrl(std::move(c), w, key);
}

void StylePage::Slider(const char* label, int v1, int v2, const std::string& key) {
  Row(std::make_unique<FcSlider>(label, v1, v2), 0, key);
}

void StylePage::Build() {
  const std::vector<std::string> fills{"Solid Color", "Linear Gradient", "Radial Gradient"};
  switch (id_) {
    case fGeneral:
      Row(std::make_unique<FcComboBox>("Composition:", std::vector<std::string>{"Overlay (Default)", "Knockout Mask",
                                                                                "Clipping Mask", "Intersection", "Addition"}),
          0, K("general", "blend"));
      Slider("Opacity, (%d%%)", 0, 100, K("general", "opacity"));
      Slider("Shape Spread, (%d%%)", -100, 100, K("general", "embolden"));
      Row(std::make_unique<FcEditLine>("Object ID:"), 0, K("general", "objname"));
      break;
    case fText: {
      Row(std::make_unique<FcEditLine>("Text:"), 0, "text.text");
      std::vector<std::string> fonts;
      for (int i = 0; i < FtLib::n_fonts && i < 999; i++) fonts.push_back(FtLib::FontName(i));
      Row(std::make_unique<FcComboBox>("Font:", fonts, true), 0, "text.font");
      Slider("Bold, (%d%%)", -100, 100, "text.bold");
      Slider("Italic, (%d%%)", -100, 100, "text.italic");
      Slider("Char Spacing, (%d%%)", -20, 100, "text.spacing");
      Row(std::make_unique<FcComboBox>("Warp:", std::vector<std::string>{"None", "Circle Inside", "Circle Outside",
                                                                         "Arc Lower", "Arc Upper", "Bulge", "Arch"}),
          100, "text.warp0");
      Slider("Warp Size, (%d%%)", 0, 100, "text.warp1");
      Slider("Warp Origin, (%d%%)", -100, 100, "text.warp2");
      break;
    }
    case fGrad:
      Row(std::make_unique<FcComboBox>("Fill Type:", fills), 0, K("gradient", "fill"));
      Row(std::make_unique<FcColorSel>("Solid Color:", false), 80, K("gradient", "color"));
      Slider("Opacity, (%d%%)", 0, 100, K("gradient", "opacity"));
      Slider("Angle, (%d')", 0, 360, K("gradient", "angle"));
      Row(std::make_unique<FcColorSel>("Gradient:", true), 0, K("gradient", "gd"));
      Slider("Scale, (%d%%)", 50, 150, K("gradient", "scale"));
      Slider("Origin (H), (%d%%)", -100, 100, K("gradient", "horg"));
      Slider("Origin (V), (%d%%)", -100, 100, K("gradient", "vorg"));
      break;
    case fOutShad:
      Row(std::make_unique<FcCheckBox>("Enable Shadow"), 0, K("outshad", "enable"));
      Row(std::make_unique<FcColorSel>("Color:", false), 60, K("outshad", "color"));
      Slider("Opacity, (%d%%)", 0, 100, K("outshad", "opacity"));
      Slider("Size, (%d%%)", 0, 100, K("outshad", "size"));
      Slider("Spread, (%d%%)", 0, 100, K("outshad", "spread"));
      Slider("Distance, (%d%%)", 0, 100, K("outshad", "distance"));
      Slider("Angle, (%d')", 0, 360, K("outshad", "angle"));
      break;
    case fOutGlow:
      Row(std::make_unique<FcCheckBox>("Enable Glow"), 0, K("outglow", "enable"));
      Row(std::make_unique<FcColorSel>("Color:", false), 60, K("outglow", "color"));
      Slider("Opacity, (%d%%)", 0, 100, K("outglow", "opacity"));
      Slider("Size, (%d%%)", 0, 100, K("outglow", "size"));
      Slider("Spread, (%d%%)", 0, 100, K("outglow", "spread"));
      break;
    case fInShad:
      Row(std::make_unique<FcCheckBox>("Enable Inner Shadow"), 0, K("inshad", "enable"));
      Slider("Opacity, (%d%%)", 0, 100, K("inshad", "opacity"));
      Slider("Size, (%d%%)", 0, 100, K("inshad", "size"));
      Slider("Choke, (%d%%)", 0, 100, K("inshad", "choke"));
      Row(std::make_unique<FcColorSel>("Color:", false), 60, K("inshad", "color"));
      Slider("Distance, (%d%%)", 0, 100, K("inshad", "distance"));
      Slider("Angle, (%d')", 0, 360, K("inshad", "angle"));
      break;
    case fInGlow:
      Row(std::make_unique<FcCheckBox>("Enable Inner Glow"), 0, K("inglow", "enable"));
      Slider("Opacity, (%d%%)", 0, 100, K("inglow", "opacity"));
      Slider("Size, (%d%%)", 0, 100, K("inglow", "size"));
      Slider("Choke, (%d%%)", 0, 100, K("inglow", "choke"));
      Row(std::make_unique<FcComboBox>("Style:", std::vector<std::string>{"Edge", "Center"}), 70, K("inglow", "style"));
      Row(std::make_unique<FcColorSel>("Color:", false), 70, K("inglow", "color"));
      break;
    case fEmboss:
      Row(std::make_unique<FcCheckBox>("Enable Emboss"), 0, K("emboss", "enable"));
      Slider("Depth, (%d%%)", 0, 150, K("emboss", "depth"));
      Slider("Size, (%d)", 1, 10, K("emboss", "size"));
      Slider("Soften, (%d)", 1, 10, K("emboss", "soften"));
      Slider("Angle, (%d')", 0, 360, K("emboss", "angle"));
      Row(std::make_unique<FcComboBox>("Contour:", std::vector<std::string>{"Linear", "Exponent", "Logarithm", "U-shape",
                                                                            "W-shape", "Sine", "Stairs", "Gaussian"}),
          100, K("emboss", "contour"));
      break;
    case fStroke:
      Row(std::make_unique<FcCheckBox>("Enable Stroke"), 0, K("stroke", "enable"));
      Row(std::make_unique<FcComboBox>("Style:", std::vector<std::string>{"Center", "Outside", "Inside"}), 80, K("stroke", "style"));
      Slider("Opacity, (%d%%)", 0, 100, K("stroke", "opacity"));
      Slider("Size, (%d%%)", 1, 100, K("stroke", "size"));
      Row(std::make_unique<FcComboBox>("Fill Type:", fills), 0, K("stroke", "fill"));
      Row(std::make_unique<FcColorSel>("Solid Color:", false), 80, K("stroke", "color"));
      Row(std::make_unique<FcColorSel>("Gradient:", true), 0, K("stroke", "gd"));
      Slider("Gradient Angle, (%d')", 0, 360, K("stroke", "gangle"));
      Slider("Gradient Scale, (%d%%)", 50, 150, K("stroke", "gscale"));
      break;
    case fGlitter:
      Row(std::make_unique<FcCheckBox>("Enable Gloss"), 0, K("glitter", "enable"));
      Slider("Opacity, (%d%%)", 0, 100, K("glitter", "opacity"));
      Row(std::make_unique<FcComboBox>("Shape Presets:", std::vector<std::string>{"Custom", "Line 1", "Line 2", "Arc 1",
                                                                                  "Arc 2", "Wave 1", "Wave 2", "Zigzag"}),
          0, "presets");
      Slider("Angle, (%d')", -180, 180, K("glitter", "rotate"));
      Row(std::make_unique<FcGloss>(), 0, K("glitter", "shape"), 4);
      Slider("Gradient, (%d%%)", 0, 100, K("glitter", "grad"));
      Slider("Gradient Angle, (%d')", 0, 360, K("glitter", "grada"));
      if (FcCtrl* c = FindCtrl("presets")) c->SetValue(0);
      break;
    case fReflect:
      Row(std::make_unique<FcCheckBox>("Enable Reflections"), 0, K("reflect", "enable"));
      Slider("Opacity, (%d%%)", 0, 100, K("reflect", "opacity"));
      Slider("Distance, (%d%%)", -100, 100, K("reflect", "pos"));
      Slider("Size, (%d%%)", 0, 100, K("reflect", "size"));
      break;
    default:
      break;
  }
}

void StylePage::React(const std::string& name, ParamValue v, bool by_user) {
  auto is = [&](const char* n) { return style_param::Is(name, n); };
  switch (id_) {
    case fOutShad:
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
      if (is("fill")) {
        EnableList("scale,horg,vorg,gd", v > 0);
        EnableList("angle", v == 1);
        EnableList("color", v == 0);
        EnableList("opacity", true);
      }
      break;
    case fStroke:
      if (is("enable") || is("fill")) {
        const bool e = GetField("enable") != 0;
        const ParamValue f = GetField("fill");
        EnableList("style,opacity,size,fill", e);
        EnableList("color", e && f == 0);
        EnableList("gangle", e && f == 1);
        EnableList("gd,gscale", e && f != 0);
      }
      break;
    case fText:
      if (is("warp0")) {
        EnableList("warp1,warp2", GetField("warp0") > 0);
        if (by_user) {
          SetField("warp1", 75);
          SetField("warp2", 0);
        }
      }
      break;
    case fGlitter: {
      auto* gloss = static_cast<FcGloss*>(FindCtrl("shape"));
      if (is("enable")) EnableList("opacity,presets,rotate,shape,grad,grada", v != 0);
      if (gloss && (is("grada") || is("grad") || is("opacity"))) {
        if (is("grada")) gloss->gloss.grada = static_cast<float>(v);
        if (is("grad")) gloss->gloss.grad = static_cast<float>(v) / 100.0f;
        if (is("opacity")) gloss->gloss.color.lum = static_cast<float>(v) * 2.4f;
        gloss->gbtn.Invalidate();
        if (by_user)
          if (FcCtrl* p = FindCtrl("presets")) p->SetValue(0);
      }
      if (is("shape") && by_user)
        if (FcCtrl* p = FindCtrl("presets")) p->SetValue(0);
      if (is("presets") && by_user && v >= 1 && v <= 7 && Doc()) {
        GlossStyle g;
        g.ApplyPreset(static_cast<int>(v));
        // The preset's values as the keys carry them, in the order the fields show.
        for (const char* field : {"shape", "opacity", "rotate", "grad", "grada"}) {
          ParamValue pv = 0;
          g.GetParam(field, pv);
          Doc()->SetParam(K("glitter", field), pv);
        }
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
