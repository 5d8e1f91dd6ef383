// A colour ramp: colour stops and, independently, opacity stops along 0..1,
// interpolated linearly ("Linear") or smoothly ("Smooth"). Fills, strokes and the
// gloss paint it through a coverage mask; the SVG writer exports its stop list.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "frame/HslColor.h"
#include "frame/Types.h"
#include "raster/ComposeModes.h"

class ArchiveIn;
class ArchiveOut;
class LxAlpha;
class SImage;

struct GradStop {
  float position = 0;  // 0..1
  float opacity = 0;   // opacity stops only
  HslColor color;      // colour stops only
  int32_t sel = 0;     // the gradient editor's selection mark; never stored or compared
};

class Gradient {
 public:
  IRect rct;     // area of a preview drawing
  IPoint from;   // preview gradient line
  IPoint to;
  std::vector<GradStop> colors;
  std::vector<GradStop> opacs;
  int32_t style = 0;  // 0 "Linear", 1 "Smooth"

  // Appends a colour stop and an opacity stop at the same position.
  void AddStop(float position, float opacity, const HslColor& colour);

  // n premultiplied 0xAARRGGBB entries from the start colour to the end colour.
  // Fewer than two colour or opacity stops is a failed check ("nc>1", "no>1") and
  // fills nothing (returns false).
  bool BuildTable(uint32_t* table, int n, float opacity) const;

  // The stop list of vector export: (position, opacity, red, green, blue, 0), all
  // 0..1, at every stop position rounded to a whole percent. Sorts the stored lists.
  using ExportStop = std::array<float, 6>;
  bool ExportStops(std::vector<ExportStop>& list);

  bool operator==(const Gradient& o) const;
  bool operator!=(const Gradient& o) const { return !(*this == o); }

  void Write(ArchiveOut& ar) const;
  // Throws ArchiveError on a newer version, on fewer than two stops of a kind, on
  // counts the data cannot hold, and on a short read. Replaces both lists.
  void Read(ArchiveIn& ar);
};

// Paints g between p0 and p1 (z counts in the length only) through mask placed at
// pos with the given mode: linear, or radial with radius |p1 - p0|.
void RenderGradient(SImage& img, const Gradient& g, const LxAlpha& mask, IPoint pos, Vec3f p0,
                    Vec3f p1, float opacity, MaskMode mode, bool radial);
// Preview: fills g.rct (clipped) with the linear gradient from g.from to g.to, over.
void FillGradient(SImage& img, const Gradient& g);
// Control backgrounds: a two-colour ramp at an angle (radians) over a rectangle.
void RampRect(SImage& img, int x, int y, int w, int h, uint32_t c0, uint32_t c1, float angle,
              float curve);
// The gloss preview: lightens pixels toward white by the gradient's alpha along its
// preview line, through mask (placed at the image's origin).
void GlossShade(SImage& img, const Gradient& g, const LxAlpha& mask);
