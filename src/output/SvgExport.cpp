#include "output/SvgExport.h"

#include <algorithm>

#include "frame/CallTrace.h"
#include "output/SvgEx.h"
#include "raster/ColorConv.h"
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
  scene.Invalidate();
  Matrix4 m1 = scale == 1 ? Matrix4() : Matrix4::Scaling(scale, scale);
  CHECKED_RC_T("LxGroup::Update(m1,m1,m1)", scene.LxGroup::Update(m1, m1, m1));
  IRect R = scene.ExportRect(scale);
  const IRect shown = R;
  const int longest = std::max(R.Width(), R.Height());
  if (longest > kMaxDrawnSide) {
    // Drawn smaller, shown at the full size.
    scale *= static_cast<float>(kMaxDrawnSide) / static_cast<float>(longest);
    m1 = Matrix4::Scaling(scale, scale);
    scene.Invalidate();
    CHECKED_RC_T("LxGroup::Update(m1,m1,m1)", scene.LxGroup::Update(m1, m1, m1));
    R = scene.ExportRect(scale);
  }
  const Matrix4 t0 = Matrix4::Translation(static_cast<float>(-R.left), static_cast<float>(-R.top));
  const Matrix4 m0 = scale == 1 ? t0 : m1 * t0;
  CHECKED_RC_T("LxGroup::Update(m0,m0,m0)", scene.LxGroup::Update(m0, m0, m0));
  CHECKED_RC_T("LxGroup::ResetClips()", scene.LxGroup::ResetClips());
  CHECKED_T("LxGroup::UpdateClips()", (scene.UpdateClips(), true));
  out = SvgEx(R.Width(), R.Height());
  if (shown != R) out.SetDisplaySize(shown.Width(), shown.Height());
  SvgEx& svg = out;
  if (!scene.transparent) {
    double rgb[3];
    HslToRgbUnit(scene.bkcolor, rgb);
    svg.fillrect(0, 0, static_cast<float>(R.Width()), static_cast<float>(R.Height()), static_cast<float>(rgb[0]),
                 static_cast<float>(rgb[1]), static_cast<float>(rgb[2]), 1.0f);
  }
  CHECKED_RC_T("LxGroup::Export(NULL,&svg)", scene.LxGroup::Export(&svg));
}
