// LayoutReport: where the main window's parts and the windows over it are now, in
// main-window client pixels, as a script's "dump-layout" writes it:
//   {"client":[W,H], "bar":[{"name":..., "rect":[x,y,w,h]}...], "canvas":[x,y,w,h],
//    "design":[x,y,w,h], "windows":[{"title":..., "kind":"tool"|"dialog"|"menu",
//    "rect":[x,y,w,h]}...]}
// "bar" holds the File, Edit and Help buttons and the zoom controls; "canvas" is the
// page as drawn now and "design" the bounds of the design on it; "windows" the shown
// top-level windows over the main window, bottom to top.
#pragma once

#include <string>
#include <vector>

#include "frame/Types.h"

class MainWnd;

namespace plat {
class WindowSystem;
}

struct LayoutReport {
  struct Named {
    std::string name;
    std::string kind;  // windows only
    IRect rect;
  };
  IPoint client;
  std::vector<Named> bar;
  IRect canvas;
  IRect design;
  std::vector<Named> windows;

  static LayoutReport Measure(MainWnd& main, plat::WindowSystem& ws);
  std::string Json() const;
};
