// One object record of an old project version (scene versions 0 to 9), as the project
// reader hands it to ImportLegacy.
#pragma once

#include <cstdint>
#include <string>

#include "frame/HslColor.h"
#include "geometry/LxOutline.h"

struct LegacyRecord {
  // the object record
  float x = 0, y = 0;          // position
  float size = 0, wfactor = 1;  // text size and width factor
  int32_t kind = 0;
  // its style block
  int32_t shapeid = 0;
  std::string text;  // the text of a text line; a shape's name
  float scaley = 1, scalex = 1;
  float spacing = 0;  // character spacing
  float rotation = 0;  // in turns
  int32_t flip = 0;    // 1 mirror horizontally, 2 vertically
  int32_t rotate = 0;  // the rotation applies only when non-zero
  HslColor fillcolor;
  int32_t strokeon = 0;
  int32_t shadowon = 0;
  int32_t shadowsize = 0;
  float strokeopacity = 1;
  float strokewidth = 0;
  HslColor strokecolor;
  int32_t shadowangle = 0;  // degrees
  int32_t shadowdist = 0;
  float shadowopacity = 1;
  HslColor shadowcolor;
  int32_t gradon = 0;
  int32_t gradangle = 0;  // degrees
  HslColor grad1, grad2;
  float gradop1 = 1, gradop2 = 1;
  std::string font;
  LxOutline outline;  // the shape's geometry when shapeid is 4096
};
