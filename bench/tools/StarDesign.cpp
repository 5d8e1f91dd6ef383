// Writes the export benchmark's design in the readable design form: an 8 x 8 grid of
// five-pointed stars on a fixed 1024 x 1024 canvas, each with a three-stop linear
// gradient fill, a 4-pixel stroke, a drop shadow and an outer glow. The geometry and
// colours follow the SVG scenes the other renderers draw, so that the timings compare
// like with like.
//
//   zenka-star-design [--simple] OUT.zkd
//
// --simple leaves out the shadow and the glow (the scene logo-simple.svg).
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "fonts/FtLib.h"
#include "geometry/CuShape.h"
#include "raster/ColorConv.h"
#include "scene/DesignForm.h"
#include "scene/LxScene.h"
#include "scene/LxShape.h"

namespace {

constexpr int kSize = 1024, kGrid = 8;
constexpr double kCell = kSize / kGrid, kOuter = 50.0, kInner = kOuter * 0.382;

HslColor FromHsv(double h, double s, double v) {
  h = std::fmod(h, 1.0) * 6.0;
  const int i = static_cast<int>(h) % 6;
  const double f = h - std::floor(h), p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  const double rgb[6][3] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
  return RgbToHsl(static_cast<float>(std::round(rgb[i][0] * 255)), static_cast<float>(std::round(rgb[i][1] * 255)),
                  static_cast<float>(std::round(rgb[i][2] * 255)));
}

std::unique_ptr<LxShape> Star(int i, bool effects) {
  const int row = i / kGrid, col = i % kGrid;
  const double cx = (col + 0.5) * kCell, cy = (row + 0.5) * kCell + 4, rot = (i * 7) % 72;
  double px[10], py[10], x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (int k = 0; k < 10; k++) {
    const double r = k % 2 ? kInner : kOuter, a = (rot - 90 + k * 36) * M_PI / 180;
    px[k] = cx + r * std::cos(a);
    py[k] = cy + r * std::sin(a);
    x0 = std::min(x0, px[k]), x1 = std::max(x1, px[k]);
    y0 = std::min(y0, py[k]), y1 = std::max(y1, py[k]);
  }
  // Outlines count y upwards, the scene downwards: the points are mirrored about the
  // star's middle so that the star stands as the scene draws it.
  auto up = [&](int k) { return static_cast<float>(y0 + y1 - py[k]); };
  CuShape outline;
  outline.MoveTo(static_cast<float>(px[0]), up(0));
  for (int k = 1; k < 10; k++) outline.LineTo(static_cast<float>(px[k]), up(k));
  outline.Close();

  auto s = std::make_unique<LxShape>();
  s->SetOutline(outline);
  // The outline is kept in a unit box; the transform gives it its size and place,
  // in document coordinates centred on the canvas.
  s->transform = Matrix4::Scaling(static_cast<float>(x1 - x0), static_cast<float>(y1 - y0)) *
                 Matrix4::Translation(static_cast<float>((x0 + x1) / 2 - kSize / 2),
                                      static_cast<float>((y0 + y1) / 2 - kSize / 2));
  s->objname = "star " + std::to_string(i + 1);

  const double h = i / 64.0;
  s->grad.fill = 1;
  s->grad.angle = static_cast<float>(((i * 23) % 180) * M_PI / 180);
  s->grad.gd.colors.clear();
  s->grad.gd.opacs.clear();
  s->grad.gd.AddStop(0.0f, 1.0f, FromHsv(h, 0.55, 1.0));
  s->grad.gd.AddStop(0.5f, 1.0f, FromHsv(h + 0.08, 0.85, 0.9));
  s->grad.gd.AddStop(1.0f, 1.0f, FromHsv(h + 0.16, 0.95, 0.55));

  s->stroke.enable = 1;
  s->stroke.style = 0;  // centred on the edge, as the scene strokes it
  // The stroke band is g * size / 320 pixels wide for an object g pixels across.
  s->stroke.size = static_cast<float>(4 * 320 / ((x1 - x0 + y1 - y0) / 2));
  s->stroke.color = FromHsv(h + 0.5, 0.8, 0.35);

  s->outshad.enable = effects ? 1 : 0;
  s->outshad.color = HslColor{0, 0, 0};
  s->outshad.opacity = 0.75f;
  s->outshad.size = 8;  // a blur of about two standard deviations of 4 pixels
  s->outshad.distance = 6;
  s->outshad.angle = static_cast<float>(M_PI / 4);

  s->outglow.enable = effects ? 1 : 0;
  s->outglow.color = RgbToHsl(255, 122, 0);
  s->outglow.opacity = 0.75f;
  s->outglow.size = 10;  // about the reach of a 3-pixel growth blurred by 3.5
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  const bool simple = argc == 3 && std::string(argv[1]) == "--simple";
  if (argc != 2 && !simple) {
    std::fprintf(stderr, "usage: zenka-star-design [--simple] OUT.zkd\n");
    return 2;
  }
  const char* out = argv[argc - 1];
  if (!FtLib::EnsureLibrary()) return 1;
  LxScene doc;
  doc.fixed = 1;
  doc.cwidth = kSize;
  doc.cheight = kSize;
  doc.bkcolor = RgbToHsl(0xf4, 0xf1, 0xea);
  for (int i = 0; i < kGrid * kGrid; i++) doc.objs.push_back(Star(i, !simple));
  if (!DesignForm::Write(doc, out)) {
    std::fprintf(stderr, "could not write %s\n", out);
    return 1;
  }
  return 0;
}
