// What sources written by hand in the readable design form may use beyond it (the
// style library's styles.json and the templates): colours written "#rrggbb" and
// gradients written without their interpolation or opacity stops.
#pragma once

#include <json/json.h>

#include <string>

#include "frame/HslColor.h"

class DesignSource {
 public:
  // "#rrggbb" as a colour of the program; false for any other text.
  static bool HexColor(const std::string& s, HslColor& c);
  // Replaces every "#rrggbb" by its colour triple: a member's value becomes the array,
  // an array element is spliced in as three numbers (gradient stops). False (with
  // error) for a text starting with '#' that is not a colour.
  static bool ExpandColors(Json::Value& v, std::string& error);
  // A gradient ("gd") written without "style" or "opacs" becomes linear and opaque.
  static void CompleteGradients(Json::Value& v);
};
