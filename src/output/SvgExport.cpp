/*
 * Builds an SvgEx from a VectorLayout of the scene at the given scale. It then either writes the
 * SVG to a file or returns its text, and marks the scene invalid afterwards.
 */
#include "output/SvgExport.h"

#include "frame/CallTrace.h"
#include "output/SvgEx.h"
#include "output/VectorLayout.h"
#include "scene/LxScene.h"

bool SvgExport::Save(LxScene& scene, const std::string& path) {
  SvgEx svg(0, 0);
  Build(scene, svg);
  const bool ok = svg.write(path);
  scene.Invalidate();
  return ok;
}

std::string SvgExport::Text(LxScene& scene) { return Text(scene, 1); }

std::string SvgExport::Text(LxScene& scene, float scale) {
  SvgEx svg(0, 0);
  Build(scene, svg, scale);
  scene.Invalidate();
  return svg.Text();
}

void SvgExport::Build(LxScene& scene, SvgEx& out, float scale) {
  VectorLayout layout(scene, scale);
  // The writer is replaced once the layout knows the drawn size, because the size passed to the
  // constructor is not known earlier.
  out = SvgEx(layout.DrawnWidth(), layout.DrawnHeight());
  if (layout.Reduced()) out.SetDisplaySize(layout.ShownWidth(), layout.ShownHeight());
  layout.Draw(out);
}
