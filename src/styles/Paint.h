// Painting with a fill type, as the fill and the stroke do: a solid colour, a linear
// gradient or a radial gradient, through a coverage mask or into a vector sink.
#pragma once

#include <cstdint>

#include "frame/HslColor.h"
#include "frame/Types.h"
#include "raster/ComposeModes.h"

class Gradient;
class LxAlpha;
class SImage;
class VectorSink;

namespace paint {

// Paints through mask placed at pos with the given mode: fill type 1 linear and 2 radial gradient from p0 to p1, otherwise the
// solid colour with alpha trunc(opacity * 255).
void ThroughMask(SImage& img, const LxAlpha& mask, IPoint pos, int fillType, const HslColor& colour,
                 const Gradient& g, Vec3f p0, Vec3f p1, float opacity, MaskMode mode);

// Fills the sink's current path, or the rectangle when box is given, with the
// solid colour or the gradient (its stops at opacity * stop opacity).
void Export(VectorSink* svg, const IRect* box, int fillType, const HslColor& colour, Gradient& g, Vec3f p0,
            Vec3f p1, float opacity);

// Colour bytes of an HslColor with the alpha byte trunc(opacity * 255).
uint32_t Argb(const HslColor& c, float opacity);

}  // namespace paint
