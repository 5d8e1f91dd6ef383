/*
 * Shared fill painting: fill type 1 is a linear gradient, 2 is a radial gradient, and any other
 * value is the solid colour, both for raster masks and for vector sinks.
 */
#include "styles/Paint.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/VectorSink.h"
#include "raster/ColorConv.h"
#include "raster/Gradient.h"
#include "raster/LxAlpha.h"
#include "raster/SImage.h"

namespace paint {

uint32_t Argb(const HslColor& c, float opacity) {
  // Opacity 0.5 gives 127.5, truncated to 127. Values above 1 give 255 and values below 0 give 0.
  // The alpha goes into the top byte, above the colour bytes.
  const double a = std::clamp(static_cast<double>(opacity) * 255.0, 0.0, 255.0);
  return (static_cast<uint32_t>(a) << 24) | HslToRgb(c);
}

void ThroughMask(SImage& img, const LxAlpha& mask, IPoint pos, int fillType, const HslColor& colour,
                 const Gradient& g, Vec3f p0, Vec3f p1, float opacity, MaskMode mode) {
  if (fillType == 1 || fillType == 2) {
    RenderGradient(img, g, mask, pos, p0, p1, opacity, mode, fillType == 2);
  } else {
    mask.Compose(img, pos, Argb(colour, opacity), nullptr, mode);
  }
}

void Export(VectorSink* svg, const IRect* box, int fillType, const HslColor& colour, Gradient& g, Vec3f p0,
            Vec3f p1, float opacity) {
  if (fillType == 1 || fillType == 2) {
    std::vector<Gradient::ExportStop> stops;
    g.ExportStops(stops);
    if (fillType == 2) {
      // The radial radius is the full 3D distance from p0 to p1: p0=(0,0,0) and p1=(3,4,0) give 5.
      // The linear form uses only x and y.
      const float dx = p1.x - p0.x, dy = p1.y - p0.y, dz = p1.z - p0.z;
      svg->radgrad(p0.x, p0.y, std::sqrt(dx * dx + dy * dy + dz * dz));
    } else {
      svg->lingrad(p0.x, p0.y, p1.x, p1.y);
    }
    // Each stop holds its position, its opacity and then three colour components. The sink takes
    // the position, the colour and then the alpha.
    for (const auto& s : stops) svg->stop(s[0], s[2], s[3], s[4], opacity * s[1]);
    svg->fillgrad(box);
  } else {
    double rgb[3];
    // The solid colour goes to the sink as unit-range RGB rather than bytes.
    HslToRgbUnit(colour, rgb);
    svg->fillsolid(box, static_cast<float>(rgb[0]), static_cast<float>(rgb[1]), static_cast<float>(rgb[2]),
                   opacity);
  }
}

}  // namespace paint
