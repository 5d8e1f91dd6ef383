/*
 * Draws a ruler of document units beside the canvas. SetScale derives the major step, the minor
 * tick spacing g and the first tick's index and offset, then asks for a repaint. Show and Hide,
 * driven by OnMove and OnLeave, move a marker line. Draw paints the ramp, then the ticks and
 * labels, then the marker, then the bevel.
 */
#include "ui/canvas/Ruler.h"

#include <cmath>
#include <cstdio>

#include "scene/LxText.h"
#include "ui/controls/CtlDraw.h"

namespace ui {

// Picks whichever of 1, 2, 5 or 10 times a power of ten lies nearest to the document units that 60
// pixels span. At scale 1, c = 60 becomes 6 with e = 10; 6 is nearest 5, so the step is 50 units
// and g becomes 10 pixels.
double Ruler::MajorStep(float s) {
  double c = 60.0 / s, e = 1;
  while (c < 1) {
    c *= 10;
    e /= 10;
  }
  while (c > 10) {
    c *= 0.1;
    e *= 10;
  }
  if (std::fabs(2 - c) >= std::fabs(1 - c)) return e;
  if (std::fabs(2 - c) <= std::fabs(5 - c)) return 2 * e;
  if (std::fabs(5 - c) <= std::fabs(10 - c)) return 5 * e;
  return 10 * e;
}

std::string Ruler::Label(double value) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2f", value);
  std::string s = buf;
  if (s.find('.') != std::string::npos) {
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
  }
  // A small negative value such as -0.001 prints as "-0.00" and trims to "-0", which shows as "0".
  if (s.empty() || s == "-0") s = "0";
  return s;
}

bool Ruler::SetScale(float s, float o) {
  // g is 0 until the first call, so that first call always computes.
  if (s == scale && o == origin && g > 0) return false;
  scale = s;
  origin = o;
  step = MajorStep(s);
  g = step * s / 5;
  // k and off place the tick grid: origin 25 with g 10 gives k = 2 and off = 5.
  k = static_cast<long long>(std::floor(o / g));
  off = o - static_cast<double>(k) * g;
  if (Exists()) Invalidate();
  return true;
}

void Ruler::Show(int position) {
  if (position == marker) return;
  marker = position;
  if (Exists()) Invalidate();
}

void Ruler::Hide() { Show(-1); }

int Ruler::OnMove(unsigned, int x, int y) {
  // The vertical ruler's y runs kOffset ahead of the view, so the marker is kept in view pixels.
  Show(p1 == 1 ? y - kOffset : x);
  return 0;
}

int Ruler::OnLeave() {
  Hide();
  return 0;
}

void Ruler::Draw(SImage& dc, const IRect& r) {
  const bool vertical = p1 == 1;
  Ramp(dc, r, kTop, kBottom, vertical ? 0.0f : 90.0f);
  const int across = vertical ? r.Width() : r.Height();
  const int along = vertical ? r.Height() : r.Width();
  const int shift = vertical ? kOffset : 0;  // view pixel 0 lies here on the ruler
  // Ticks closer than half a pixel are not drawn at all.
  if (g > 0.5) {
    // Ticks from the first visible one; index i counts from the document origin.
    const long long first = static_cast<long long>(std::floor((-shift - origin) / g));
    // first is the lowest tick index at or before ruler pixel 0; ticks that still round below 0
    // are skipped.
    for (long long i = first;; i++) {
      const double at = origin + static_cast<double>(i) * g + shift;
      if (at >= along) break;
      const int p = static_cast<int>(at + 0.5);
      if (p < 0) continue;
      const long long index = vertical ? -i : i;
      // The C++ % operator keeps the sign, but every multiple of 5, negative ones too, gives 0.
      const bool major = index % 5 == 0;
      const int len = major ? across - 4 : across / 4;
      if (vertical) CtlDraw::HLine(dc, p, across - len, across, kTick | 0xFF000000u);
      else CtlDraw::VLine(dc, p, across - len, across, kTick | 0xFF000000u);
      if (!major) continue;
      const std::string text = Label(step * static_cast<double>(index) / 5);
      if (vertical) {
        // A quarter turn: the label is drawn across and turned to read upwards.
        SImage flat, turned;
        const int tw = static_cast<int>(g * 5) - 4, th = across - 6;
        if (tw < 8 || th < 6 || !flat.Create(tw, th, 0) || !turned.Create(th, tw, 0)) continue;
        Caption(flat, text, IRect{2, 0, tw, th}, LXT_LEFT, 0, kTick, "", -5.5f);
        for (int y = 0; y < th; y++)
          for (int x = 0; x < tw; x++) *turned.Pixel(y, tw - 1 - x) = *flat.Pixel(x, y);
        // The turned label ends one pixel above its tick.
        dc.Overlay(turned, IPoint{1, p - 1 - tw}, Blend::kOverlay);
      } else {
        Caption(dc, text, IRect{p + 2, 0, p + static_cast<int>(g * 5) - 2, across - 6}, LXT_LEFT, 0, kTick, "",
                -5.5f);
      }
    }
  }
  if (marker >= 0) {
    const int p = marker + shift;
    if (vertical) CtlDraw::HLine(dc, p, 0, across, kMarker | 0xFF000000u);
    else CtlDraw::VLine(dc, p, 0, across, kMarker | 0xFF000000u);
  }
  CtlDraw::Bevel(dc, r, 15, 2, 20);
}

}  // namespace ui
