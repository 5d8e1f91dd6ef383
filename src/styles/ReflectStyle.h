// The reflection: a faded mirror image of the object below it.
#pragma once

#include <string>

#include "frame/Types.h"
#include "styles/StyleParam.h"

class ArchiveIn;
class ArchiveOut;

class ReflectStyle {
 public:
  static constexpr int32_t kVersion = 1;

  int32_t enable = 0;
  float opacity = 0.25f;
  float size = 0.5f;
  float pos = 0;  // distance: key value / 400
  IRect rect;     // the reflection's own device rectangle, set while updating

  // Get answers the enable flag for a known field (0 for an unknown one).
  int GetParam(const std::string& field, ParamValue& v);
  bool SetParam(const std::string& field, ParamValue v);
  bool IsEqual(const ReflectStyle& o) const;
  void Write(ArchiveOut& ar) const;
  int Read(ArchiveIn& ar);
};
