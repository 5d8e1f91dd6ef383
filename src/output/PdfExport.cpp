/*
 * Builds a one-page PDF in memory on a cairo PDF surface and writes it with an atomic file
 * replace. Bytes measures the design, builds a VectorLayout at PictureScale and draws it scaled
 * and centred onto the page. PrintSize turns the design's bounds and resolution into inches for
 * the single-argument Save. SavePicture instead paints one raster page at a given dpi.
 */
#include "output/PdfExport.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "frame/CallTrace.h"
#include "frame/FileUtil.h"
#include "frame/UserMessage.h"
#include "output/CairoSink.h"
#include "output/RasterExport.h"
#include "output/VectorLayout.h"
#include "raster/SImage.h"
#include "scene/LxScene.h"

namespace {

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  // Receives the PDF stream chunk by chunk; appending to a std::string is reported as success.
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// The scale the design's SVG is built at: its pictures get kPictureDpi on a page
// width_in wide, never fewer pixels than at scale 1 and never a side beyond the bound.
float PictureScale(const IRect& r, double width_in) {
  const double need = PdfExport::kPictureDpi * width_in / r.Width();
  const double most = static_cast<double>(PdfExport::kMaxPictureSide) / std::max(r.Width(), r.Height());
  // A 1000x800 rectangle on a 10-inch page needs 300*10/1000 = 3, under the bound 10000/1000 = 10,
  // so 3; the result never drops below 1.
  return static_cast<float>(std::max(1.0, std::min(need, most)));
}

// A one-page PDF document in memory, page_w x page_h points, drawn by draw.
bool MakePdf(double page_w, double page_h, const std::function<bool(cairo_t*)>& draw, std::string& out) {
  out.clear();
  cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(AppendBytes, &out, page_w, page_h);
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "Zenka Logo Designer");
  cairo_t* cr = cairo_create(surface);
  const bool drawn = draw(cr);
  cairo_destroy(cr);
  // Finishing before reading the status makes errors met while closing the document count. On any
  // failure out is cleared, so callers never see a partial PDF.
  cairo_surface_finish(surface);
  const bool ok = drawn && CHECKED_T("cairo_surface_status(pdf)==CAIRO_STATUS_SUCCESS",
                                     cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS);
  cairo_surface_destroy(surface);
  if (!ok) out.clear();
  return ok;
}

// Sizes must be finite and positive, and under 1e6 points once converted.
bool GoodSize(double v) { return std::isfinite(v) && v > 0 && v * PdfExport::kPointsPerInch < 1e6; }

}  // namespace

bool PdfExport::PrintSize(LxScene& scene, double& width_in, double& height_in) {
  width_in = height_in = 0;
  const IRect r = scene.ExportBounds(1);
  if (r.IsEmpty()) return false;
  // A resolution of 0 or less falls back to 72: 600x300 at 300 gives 2x1 inches.
  const double dpi = scene.resolution > 0 ? scene.resolution : 72;
  width_in = r.Width() / dpi;
  height_in = r.Height() / dpi;
  return true;
}

bool PdfExport::Bytes(LxScene& scene, double width_in, double height_in, std::string& out) {
  out.clear();
  const IRect r = scene.ExportBounds(1);
  if (r.IsEmpty()) {
    UserMessage::Show(RasterExport::kEmpty);
    return false;
  }
  if (!GoodSize(width_in) || !GoodSize(height_in)) {
    UserMessage::Show(kBadSize);
    return false;
  }
  VectorLayout layout(scene, PictureScale(r, width_in));
  const double w_pt = width_in * kPointsPerInch, h_pt = height_in * kPointsPerInch;
  const bool ok = MakePdf(w_pt, h_pt, [&](cairo_t* cr) {
    // The drawing fills the page, centred with its proportions kept.
    const double dw = layout.DrawnWidth(), dh = layout.DrawnHeight();
    // A 200x100 drawing on a 4x4-inch page (288 pt) gives k = 1.44 and a vertical offset of (288 -
    // 144) / 2 = 72 points.
    const double k = std::min(w_pt / dw, h_pt / dh);
    cairo_translate(cr, (w_pt - dw * k) / 2, (h_pt - dh * k) / 2);
    cairo_scale(cr, k, k);
    CairoSink sink(cr, IRect{0, 0, layout.DrawnWidth(), layout.DrawnHeight()});
    layout.Draw(sink);
    return true;
  }, out);
  scene.Invalidate();
  return ok;
}

bool PdfExport::SavePicture(const SImage& page, double dpi, const std::string& path) {
  if (!page.buf || page.w <= 0 || page.h <= 0 || !(dpi > 0)) return false;
  // The picture's bytes are those of a cairo image surface; cairo keeps its own copy.
  cairo_surface_t* img = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, page.w, page.h);
  if (cairo_surface_status(img) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(img);
    return false;
  }
  cairo_surface_flush(img);
  unsigned char* dst = cairo_image_surface_get_data(img);
  const int stride = cairo_image_surface_get_stride(img);
  // Rows are copied one by one because cairo's stride can exceed w*4; flush before writing and
  // mark_dirty after are what cairo requires for direct pixel access.
  for (int y = 0; y < page.h; y++)
    std::memcpy(dst + static_cast<size_t>(y) * stride, page.buf + static_cast<size_t>(y) * page.w,
                static_cast<size_t>(page.w) * 4);
  cairo_surface_mark_dirty(img);
  // Points per pixel: 600 pixels at 300 dpi make 600 x 0.24 = 144 points, two inches.
  const double k = kPointsPerInch / dpi;
  std::string pdf;
  const bool ok = MakePdf(page.w * k, page.h * k, [&](cairo_t* cr) {
    cairo_scale(cr, k, k);
    cairo_set_source_surface(cr, img, 0, 0);
    cairo_paint(cr);
    return true;
  }, pdf);
  cairo_surface_destroy(img);
  return ok && FileUtil::WriteAtomic(path, pdf.data(), pdf.size());
}

bool PdfExport::Save(LxScene& scene, const std::string& path, double width_in, double height_in) {
  std::string pdf;
  if (!Bytes(scene, width_in, height_in, pdf)) return false;
  if (!FileUtil::WriteAtomic(path, pdf.data(), pdf.size())) {
    UserMessage::Show("File could not be saved: " + path);
    return false;
  }
  return true;
}

bool PdfExport::Save(LxScene& scene, const std::string& path) {
  double w, h;
  // An empty design fails here with the empty message, before the page-size check in Bytes can be
  // reached.
  if (!PrintSize(scene, w, h)) {
    UserMessage::Show(RasterExport::kEmpty);
    return false;
  }
  return Save(scene, path, w, h);
}
