#include "output/SvgExport.h"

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

std::string SvgExport::Text(LxScene& scene) {
  SvgEx svg(0, 0);
  Build(scene, svg);
  scene.Invalidate();
  return svg.Text();
}

void SvgExport::Build(LxScene& scene, SvgEx& out) {
  scene.Invalidate();
  const Matrix4 m1;
  CHECKED_RC_T("LxGroup::Update(m1,m1,m1)", scene.LxGroup::Update(m1, m1, m1));
  const IRect R = scene.ExportRect(1);
  const Matrix4 m0 = Matrix4::Translation(static_cast<float>(-R.left), static_cast<float>(-R.top));
  CHECKED_RC_T("LxGroup::Update(m0,m0,m0)", scene.LxGroup::Update(m0, m0, m0));
  CHECKED_RC_T("LxGroup::ResetClips()", scene.LxGroup::ResetClips());
  CHECKED_T("LxGroup::UpdateClips()", (scene.UpdateClips(), true));
  out = SvgEx(R.Width(), R.Height());
  SvgEx& svg = out;
  if (!scene.transparent) {
    double rgb[3];
    HslToRgbUnit(scene.bkcolor, rgb);
    svg.fillrect(0, 0, static_cast<float>(R.Width()), static_cast<float>(R.Height()), static_cast<float>(rgb[0]),
                 static_cast<float>(rgb[1]), static_cast<float>(rgb[2]), 1.0f);
  }
  CHECKED_RC_T("LxGroup::Export(NULL,&svg)", scene.LxGroup::Export(&svg));
}
