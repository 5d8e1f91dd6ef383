/*
 * Measure gathers the main window's current geometry into a LayoutReport. Json writes it as
 * indented text through local helpers for escaping, rectangles and lists, with each rectangle
 * given as left, top, width and height.
 */
#include "app/LayoutReport.h"

#include <cstdio>

#include "app/MainWnd.h"
#include "platform/api/WindowSystem.h"
#include "scene/AppState.h"
#include "scene/LxScene.h"

using plat::Window;
using plat::WindowKind;

LayoutReport LayoutReport::Measure(MainWnd& main, plat::WindowSystem& ws) {
  LayoutReport r;
  r.client = IPoint{main.Width(), main.Height()};
  const char* const names[3] = {"File", "Edit", "Help"};
  // names[n] labels bbar[n], so the names must keep the buttons' order.
  for (int n = 0; n < 3; n++) r.bar.push_back({names[n], "", main.bbar[n].Rect()});
  r.bar.push_back({"zoom", "", main.vscale.Rect()});
  r.bar.push_back({"zoom-in", "", main.scale1.Rect()});
  r.bar.push_back({"zoom-out", "", main.scale2.Rect()});
  const IRect v = main.view.Rect();
  // canvas is relative to the view, so it is shifted by the view's top-left into client pixels.
  r.canvas = main.view.canvas.Moved(v.left, v.top);
  if (LxScene* doc = main.view.Scene()) {
    const IPoint o = main.view.Origin();
    // The export bounds at the current zoom are offset by the view position plus its origin; with
    // no scene, design stays default.
    r.design = doc->ExportRect(doc->zoom).Moved(v.left + o.x, v.top + o.y);
  }
  for (Window* w : ws.ZOrder()) {
    if (w == ws.MainWindow() || !w->IsVisible()) continue;
    const char* kind = w->Kind() == WindowKind::kTool ? "tool" : w->Kind() == WindowKind::kDialog ? "dialog" : "menu";
    r.windows.push_back({w->Text(), kind, w->Rect()});
  }
  return r;
}

namespace {

std::string Quoted(const std::string& s) {
  std::string out = "\"";
  for (const unsigned char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

std::string Box(const IRect& r) {
  return "[" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.Width()) + "," +
         std::to_string(r.Height()) + "]";
}

std::string List(const std::vector<LayoutReport::Named>& items, bool kinds) {
  std::string out = "[";
  for (size_t i = 0; i < items.size(); i++) {
    const LayoutReport::Named& n = items[i];
    out += (i ? ",\n    " : "\n    ");
    out += kinds ? "{\"title\":" + Quoted(n.name) + ",\"kind\":" + Quoted(n.kind) : "{\"name\":" + Quoted(n.name);
    out += ",\"rect\":" + Box(n.rect) + "}";
  }
  // An empty list prints as []; otherwise the closing bracket goes on its own line, indented two
  // spaces.
  return out + (items.empty() ? "]" : "\n  ]");
}

}  // namespace

std::string LayoutReport::Json() const {
  return "{\n  \"client\":[" + std::to_string(client.x) + "," + std::to_string(client.y) + "],\n  \"bar\":" +
         List(bar, false) + ",\n  \"canvas\":" + Box(canvas) + ",\n  \"design\":" + Box(design) +
         ",\n  \"windows\":" + List(windows, true) + "\n}\n";
}
