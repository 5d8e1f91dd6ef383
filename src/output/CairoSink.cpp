/*
 * Turns the vector-sink calls into cairo calls on one context. Path calls add to cairo's current
 * path while tracking the current point (which the quadratic-to-cubic conversion needs) and
 * whether a contour is open. A fill or bclip then takes the path through TakeShape, which closes
 * it and reports whether any coordinate was not finite. Gradient calls only record a geometry and
 * a stop list, which the next fillgrad turns into a cairo pattern. bclip saves the cairo state and
 * eclip restores it, the count kept in clips_.
 */
#include "output/CairoSink.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "frame/CallTrace.h"
#include "raster/SImage.h"

namespace {
bool Finite(std::initializer_list<float> v) {
  return std::all_of(v.begin(), v.end(), [](float f) { return std::isfinite(f); });
}
double Unit(float v) { return std::clamp(static_cast<double>(v), 0.0, 1.0); }
}  // namespace

void CairoSink::moveto(float x, float y) {
  // A new contour closes the one before it, so each subpath of a combined path is closed.
  if (open_) cairo_close_path(cr_);
  if (!Finite({x, y})) {
    spoiled_ = true;
    return;
  }
  cairo_move_to(cr_, x, y);
  open_ = true;
  cx_ = x;
  cy_ = y;
}

void CairoSink::lineto(float x, float y) {
  if (!Finite({x, y})) {
    spoiled_ = true;
    return;
  }
  cairo_line_to(cr_, x, y);
  cx_ = x;
  cy_ = y;
}

void CairoSink::conicto(float qx, float qy, float x, float y) {
  if (!Finite({qx, qy, x, y})) {
    spoiled_ = true;
    return;
  }
  // The quadratic as the cubic that draws it.
  cairo_curve_to(cr_, cx_ + 2.0 / 3 * (qx - cx_), cy_ + 2.0 / 3 * (qy - cy_), x + 2.0 / 3 * (qx - x),
                 y + 2.0 / 3 * (qy - y), x, y);
  cx_ = x;
  cy_ = y;
}

void CairoSink::cubicto(float c1x, float c1y, float c2x, float c2y, float x, float y) {
  if (!Finite({c1x, c1y, c2x, c2y, x, y})) {
    spoiled_ = true;
    return;
  }
  cairo_curve_to(cr_, c1x, c1y, c2x, c2y, x, y);
  cx_ = x;
  cy_ = y;
}

bool CairoSink::epath() {
  if (open_) cairo_close_path(cr_);
  open_ = false;
  return true;
}

void CairoSink::lingrad(float x1, float y1, float x2, float y2) {
  radial_ = false;
  g_[0] = x1, g_[1] = y1, g_[2] = x2, g_[3] = y2;
  stops_.clear();
}

void CairoSink::radgrad(float cx, float cy, float r) {
  radial_ = true;
  g_[0] = cx, g_[1] = cy, g_[2] = r, g_[3] = 0;
  stops_.clear();
}

void CairoSink::stop(float offset, float red, float green, float blue, float opacity) {
  // As in SVG, an offset before the previous one is taken as the previous one.
  double at = std::isfinite(offset) ? Unit(offset) : 0.0;
  if (!stops_.empty()) at = std::max(at, stops_.back().offset);
  stops_.push_back(Stop{at, Unit(red), Unit(green), Unit(blue), Unit(opacity)});
}

bool CairoSink::TakeShape(const IRect* rect) {
  // A given rectangle replaces whatever path was built and clears its spoiled mark, so it always
  // draws. Otherwise the built path is closed, and its spoiled mark is read and reset for the next
  // path.
  if (rect) {
    cairo_new_path(cr_);
    open_ = false;
    spoiled_ = false;
    cairo_rectangle(cr_, rect->left, rect->top, rect->Width(), rect->Height());
    return true;
  }
  if (open_) cairo_close_path(cr_);
  open_ = false;
  const bool drawable = !spoiled_;
  spoiled_ = false;
  return drawable;
}

void CairoSink::Fill(bool drawable) {
  if (drawable) cairo_fill(cr_);
  // The path is cleared even when nothing is painted, so a spoiled path cannot add to the next
  // fill.
  cairo_new_path(cr_);
}

void CairoSink::fillgrad(const IRect* rect) {
  const bool drawable = TakeShape(rect);
  const bool finite = std::all_of(std::begin(g_), std::end(g_), [](double v) { return std::isfinite(v); });
  if (stops_.empty() || !finite) {
    // A gradient without stops paints nothing.
    Fill(false);
    return;
  }
  // A radial gradient whose radius is zero, negative or NaN, or a linear one whose ends coincide,
  // has no direction to spread the stops along.
  const bool degenerate = radial_ ? !(g_[2] > 0) : (g_[0] == g_[2] && g_[1] == g_[3]);
  if (degenerate || stops_.size() == 1) {
    // An empty gradient vector paints the last stop's colour, as in SVG.
    const Stop& s = stops_.back();
    cairo_set_source_rgba(cr_, s.r, s.g, s.b, s.a);
    Fill(drawable);
    return;
  }
  // The radial pattern grows from a zero-radius circle at the centre, so offset 0 is the centre
  // and offset 1 the rim.
  cairo_pattern_t* p = radial_ ? cairo_pattern_create_radial(g_[0], g_[1], 0, g_[0], g_[1], g_[2])
                               : cairo_pattern_create_linear(g_[0], g_[1], g_[2], g_[3]);
  for (const Stop& s : stops_) cairo_pattern_add_color_stop_rgba(p, s.offset, s.r, s.g, s.b, s.a);
  // PAD continues the end stops' colours beyond the vector, as SVG's default spread does.
  cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
  cairo_set_source(cr_, p);
  // cairo_set_source takes its own reference, so the pattern lives on as the source after this
  // release.
  cairo_pattern_destroy(p);
  Fill(drawable);
}

void CairoSink::fillsolid(const IRect* rect, float red, float green, float blue, float opacity) {
  const bool drawable = TakeShape(rect);
  cairo_set_source_rgba(cr_, Unit(red), Unit(green), Unit(blue), std::isfinite(opacity) ? Unit(opacity) : 0.0);
  Fill(drawable);
}

void CairoSink::fillrect(float x0, float y0, float x1, float y1, float red, float green, float blue,
                         float opacity) {
  // Unlike the path calls, a non-finite corner drops only the rectangle and leaves the current
  // path and its spoiled mark alone.
  if (!Finite({x0, y0, x1, y1})) return;
  cairo_new_path(cr_);
  cairo_rectangle(cr_, x0, y0, x1 - x0, y1 - y0);
  cairo_set_source_rgba(cr_, Unit(red), Unit(green), Unit(blue), std::isfinite(opacity) ? Unit(opacity) : 0.0);
  Fill(true);
}

bool CairoSink::image(SImage& picture, int x, int y) {
  if (!CHECKED_T("pic.buf!=NULL", picture.buf != nullptr && picture.w > 0 && picture.h > 0)) return false;
  // Only the part on the page is kept: the page holds its own copy of those pixels,
  // cairo's image layout being the premultiplied blue-green-red-alpha words of SImage.
  const IRect r = IRect::Intersect(IRect{x, y, x + picture.w, y + picture.h}, area_);
  if (r.IsEmpty()) return true;
  cairo_surface_t* img = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, r.Width(), r.Height());
  if (!CHECKED_T("cairo_image_surface_create(pic)", cairo_surface_status(img) == CAIRO_STATUS_SUCCESS)) {
    cairo_surface_destroy(img);
    return false;
  }
  // Flushing before writing the data directly, and marking it dirty after, is the order cairo
  // requires for direct access to an image surface.
  cairo_surface_flush(img);
  unsigned char* dst = cairo_image_surface_get_data(img);
  const int stride = cairo_image_surface_get_stride(img);
  // Rows are copied one at a time because cairo's stride may be wider than a picture row.
  for (int row = 0; row < r.Height(); row++)
    std::memcpy(dst + static_cast<size_t>(row) * stride,
                picture.buf + static_cast<size_t>(r.top - y + row) * picture.w + (r.left - x),
                static_cast<size_t>(r.Width()) * 4);
  cairo_surface_mark_dirty(img);
  cairo_new_path(cr_);
  // The source is placed at r's corner so the surface's first pixel lands where picture pixel
  // (r.left, r.top) belongs.
  cairo_set_source_surface(cr_, img, r.left, r.top);
  cairo_rectangle(cr_, r.left, r.top, r.Width(), r.Height());
  cairo_fill(cr_);
  cairo_surface_destroy(img);
  return true;
}

void CairoSink::bclip() {
  const bool drawable = TakeShape(nullptr);
  cairo_save(cr_);
  clips_++;
  // A clip to an empty rectangle hides everything until the matching eclip.
  if (!drawable) {
    // Nothing of the group shows.
    cairo_new_path(cr_);
    cairo_rectangle(cr_, 0, 0, 0, 0);
  }
  cairo_clip(cr_);
}

void CairoSink::eclip() {
  cairo_new_path(cr_);
  // An eclip without a matching bclip only clears the path; the counter keeps saves and restores
  // paired.
  if (clips_ == 0) return;
  clips_--;
  cairo_restore(cr_);
}
