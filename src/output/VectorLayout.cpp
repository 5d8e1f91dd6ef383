/*
 * Lays a scene out for vector export. The constructor updates every object at the asked scale and
 * measures the export rectangle. If the rectangle is too large, it lowers the scale and measures
 * again. Finally it translates the objects so the rectangle starts at (0, 0) and recomputes the
 * clips. Draw then paints the background and exports the objects into a sink.
 */
#include "output/VectorLayout.h"

#include <algorithm>

#include "frame/CallTrace.h"
#include "geometry/VectorSink.h"
#include "raster/ColorConv.h"
#include "scene/LxScene.h"

VectorLayout::VectorLayout(LxScene& scene, float scale) : scene_(scene) {
  scene.Invalidate();
  Matrix4 m1 = scale == 1 ? Matrix4() : Matrix4::Scaling(scale, scale);
  CHECKED_RC_T("LxGroup::Update(m1,m1,m1)", scene.LxGroup::Update(m1, m1, m1));
  IRect R = scene.ExportRect(scale);
  shown_ = R;
  const int longest = std::max(R.Width(), R.Height());
  // For example, 12288 pixels wide at scale 1 is drawn at scale 0.5, about 6144 pixels, while
  // shown_ keeps 12288.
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
  // The objects are updated again with the translation, so drawn coordinates start at the
  // rectangle's corner; the clips are rebuilt afterwards from the new positions.
  CHECKED_RC_T("LxGroup::Update(m0,m0,m0)", scene.LxGroup::Update(m0, m0, m0));
  CHECKED_RC_T("LxGroup::ResetClips()", scene.LxGroup::ResetClips());
  CHECKED_T("LxGroup::UpdateClips()", (scene.UpdateClips(), true));
  drawn_ = R;
}

void VectorLayout::Draw(VectorSink& sink) {
  // The background colour is stored as HSL and converted to RGB in 0..1 for the sink.
  if (!scene_.transparent) {
    double rgb[3];
    HslToRgbUnit(scene_.bkcolor, rgb);
    sink.fillrect(0, 0, static_cast<float>(DrawnWidth()), static_cast<float>(DrawnHeight()),
                  static_cast<float>(rgb[0]), static_cast<float>(rgb[1]), static_cast<float>(rgb[2]), 1.0f);
  }
  CHECKED_RC_T("LxGroup::Export(NULL,&svg)", scene_.LxGroup::Export(&sink));
}
