/*
 * Renders a printed page into a white image through a strip sink and writes it as PDF or PNG.
 * PageImage copies each strip to its place. Render forces the page opaque and picks the writer.
 */
#include "platform/api/PageFile.h"

#include <png.h>

#include "output/PdfExport.h"

namespace plat {

namespace {

// Places strips on a white page.
class PageImage : public StripSink {
 public:
  explicit PageImage(SImage& page) : page_(page) {}
  bool Strip(const SImage& img, int x, int y) override {
    // An empty strip succeeds without drawing; a page image without pixels fails the drawing.
    if (!img.buf) return true;
    if (!page_.buf) return false;
    img.Copy(page_, IPoint{x, y});
    return true;
  }

 private:
  SImage& page_;
};

}  // namespace

PrintResult PageFile::Render(const PrintPage& page, const PageDrawer& draw, const std::string& path, bool pdf,
                             SImage& img) {
  if (!img.Create(page.width, page.height, ARGB_MAKE(255, 255, 255, 255))) return PrintResult::kFailed;
  PageImage sink(img);
  // A drawer returning false counts as cancelled, and nothing is written.
  if (!draw(sink)) return PrintResult::kCancelled;
  // Printed strips are opaque; so is the page.
  for (size_t i = 0, n = size_t(img.w) * size_t(img.h); i < n; i++) img.buf[i] |= 0xFF000000u;
  if (!path.empty()) {
    if (pdf ? !PdfExport::SavePicture(img, page.dpi, path) : !WritePng(path, img)) return PrintResult::kFailed;
  }
  return PrintResult::kDone;
}

bool PageFile::WritePng(const std::string& path, const SImage& img) {
  if (!img.buf || img.w <= 0 || img.h <= 0) return false;
  png_image pi{};
  pi.version = PNG_IMAGE_VERSION;
  pi.width = static_cast<png_uint_32>(img.w);
  pi.height = static_cast<png_uint_32>(img.h);
  pi.format = PNG_FORMAT_BGRA;
  // Rows are passed as w * 4 bytes with no padding.
  int ok = png_image_write_to_file(&pi, path.c_str(), 0, img.buf, img.w * 4, nullptr);
  png_image_free(&pi);
  return ok != 0;
}

}  // namespace plat
