#include "output/RasterExport.h"

#include <jpeglib.h>
#include <png.h>
#include <webp/encode.h>

#include <cmath>
#include <csetjmp>
#include <cstdio>

#include "frame/CallTrace.h"
#include "frame/FileUtil.h"
#include "frame/Settings.h"
#include "frame/UserMessage.h"
#include "raster/ColorConv.h"
#include "raster/SImage.h"
#include "scene/LxScene.h"

struct ExportTarget {
  AtomicFile file;
};

namespace {

struct JpegError {
  jpeg_error_mgr mgr;
  jmp_buf jump;
};

void JpegFail(j_common_ptr cinfo) { longjmp(reinterpret_cast<JpegError*>(cinfo->err)->jump, 1); }

}  // namespace

int RasterExport::TypeOf(const std::string& p, bool transparent) {
  const std::string t3 = FileUtil::LowerTail(p, 3), t4 = FileUtil::LowerTail(p, 4);
  if (t3 == "jpg" || t4 == "jpeg") return kJpeg;
  if (t3 == "png") return transparent ? kPngAlpha : kPng;
  if (t4 == "webp") return transparent ? kWebpAlpha : kWebp;
  return -1;
}

int RasterExport::StripCount(int w, int h) {
  const long long px = static_cast<long long>(w) * h;
  return static_cast<int>((px + 5000000) / 10000000) + 1;
}

void RasterExport::StripRows(int h, int n, int e, int& first, int& last) {
  const float hs = static_cast<float>(h) / n;
  first = static_cast<int>(std::lround(hs * e));
  last = static_cast<int>(std::lround(hs * (e + 1)));
}

int RasterExport::SaveRaster(LxScene& scene, const std::string& p, float scale, const Hooks& hooks) {
  path = p;
  const int imt = TypeOf(path, scene.transparent != 0);
  if (imt < 0) {
    UserMessage::Show("File extension is not valid: " + path);
    return 1;
  }
  if (imt == kJpeg && hooks.ask_jpeg && !hooks.ask_jpeg()) return 1;
  scene.Invalidate();
  r1 = scene.ExportBounds(scale);
  width = r1.Width();
  height = r1.Height();
  background = HslToRgb(scene.bkcolor);
  const int limit = (imt == kWebpAlpha || imt == kWebp) ? 10000 : 60000;
  if (width > limit || height > limit) {
    UserMessage::Show(kTooLarge);
    return 1;
  }
  if (width <= 0 || height <= 0) {
    // Nothing to draw: an empty design without a fixed canvas.
    UserMessage::Show(kEmpty);
    return 1;
  }
  ExportTarget out;
  if (!out.file.Open(path)) {
    UserMessage::Show("File couldn't be opened for writing: " + path);
    return 1;
  }
  if (hooks.busy) hooks.busy(true);
  const int rc = ExportLarge(scene, imt, scale, hooks, out);
  if (hooks.busy) hooks.busy(false);
  if (rc == kWriteFailed || (rc == 0 && !out.file.Commit())) {
    // A full disk or a failed encoder is the user's news, not a fault of the program.
    out.file.Abandon();
    UserMessage::Show("File could not be saved: " + path);
    return 1;
  }
  if (rc != 0) {
    // Drawing failed (the failed check inside has been reported): the report of the
    // export itself follows, and the old file stays.
    CHECKED_RC_T("ExportLarge(scene,mw,imt,scale)", rc);
    out.file.Abandon();
    return 1;
  }
  return 0;
}

int RasterExport::ExportLarge(LxScene& scene, int imt, float scale, const Hooks& hooks, ExportTarget& out) {
  FILE* fp = out.file.Stream();
  if (imt == kWebpAlpha || imt == kWebp) {
    SImage img;
    if (!CHECKED_T("img.Create(r1.Width(),r1.Height())", img.Create(width, height))) return 1;
    if (CHECKED_RC_T("scene->ExportRender(img,-r1.TopLeft(),scale)",
                     scene.ExportRender(img, IPoint{-r1.left, -r1.top}, scale)) != 0)
      return 1;
    for (int y = 0; y < height; y++) img.ConvertRow(y, background, imt);
    uint8_t* encoded = nullptr;
    const uint8_t* rows = reinterpret_cast<const uint8_t*>(img.buf);
    const size_t sz = imt == kWebpAlpha ? WebPEncodeLosslessRGBA(rows, width, height, width * 4, &encoded)
                                        : WebPEncodeLosslessRGB(rows, width, height, width * 4, &encoded);
    const bool ok = sz > 0 && std::fwrite(encoded, 1, sz, fp) == sz;
    WebPFree(encoded);
    return ok ? 0 : kWriteFailed;
  }

  const int n = StripCount(width, height);
  // Declared before the encoders' jump targets, so that a jump back skips no destructor.
  SImage img;
  png_structp png = nullptr;
  png_infop info = nullptr;
  jpeg_compress_struct jpg{};
  JpegError jerr{};
  if (imt == kJpeg) {
    jpg.err = jpeg_std_error(&jerr.mgr);
    jerr.mgr.error_exit = JpegFail;
    if (setjmp(jerr.jump)) {
      jpeg_destroy_compress(&jpg);
      return kWriteFailed;
    }
    jpeg_create_compress(&jpg);
    jpeg_stdio_dest(&jpg, fp);
    jpg.image_width = static_cast<JDIMENSION>(width);
    jpg.image_height = static_cast<JDIMENSION>(height);
    jpg.input_components = 3;
    jpg.in_color_space = JCS_RGB;
    jpeg_set_defaults(&jpg);
    const int quality =
        jpeg_quality >= 10 && jpeg_quality <= 100 ? jpeg_quality : Settings::GetInt("Jpeg", "def_qual", 75);
    jpeg_set_quality(&jpg, quality,
                     Settings::GetInt("Jpeg", "def_basel", 1) ? TRUE : FALSE);
    jpg.density_unit = 1;
    jpg.X_density = static_cast<UINT16>(scene.resolution);
    jpg.Y_density = static_cast<UINT16>(scene.resolution);
    jpeg_start_compress(&jpg, TRUE);
  } else {
    png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png) info = png_create_info_struct(png);
    if (!png || !info) {
      FatalReport::Raise(0, FatalReport::kNoMemory);
      png_destroy_write_struct(&png, &info);
      return 1;
    }
    if (setjmp(png_jmpbuf(png))) {
      png_destroy_write_struct(&png, &info);
      return kWriteFailed;
    }
    png_init_io(png, fp);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 imt == kPng ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    const png_uint_32 ppm = static_cast<png_uint_32>(std::lround(scene.resolution * 100.0f / 2.54f));
    png_set_pHYs(png, info, ppm, ppm, PNG_RESOLUTION_METER);
    png_write_info(png, info);
  }
  // The progress window opens at 0 before the first strip.
  if (n > 1 && hooks.progress) hooks.progress(0);
  bool drawn = true;
  for (int e = 0; e < n; e++) {
    int first, last;
    StripRows(height, n, e, first, last);
    if (last > first) {
      if (!CHECKED_T("img.Create(r1.Width(),r1.Height())", img.Create(width, last - first))) {
        drawn = false;
        break;
      }
      if (CHECKED_RC_T("scene->ExportRender(img,-r1.TopLeft(),scale)",
                       scene.ExportRender(img, IPoint{-r1.left, -(r1.top + first)}, scale)) != 0) {
        drawn = false;
        break;
      }
      for (int y = 0; y < img.h; y++) {
        uint8_t* row = img.ConvertRow(y, background, imt);
        if (imt == kJpeg) jpeg_write_scanlines(&jpg, &row, 1);
        else png_write_row(png, row);
      }
    }
    img.Free();  // each strip is released before the next is made
    if (n > 1 && hooks.progress) hooks.progress(100 * (e + 1) / n);
  }
  if (!drawn) {
    // An unfinished image is never completed: the encoder is dropped with the file.
    if (imt == kJpeg) jpeg_destroy_compress(&jpg);
    else png_destroy_write_struct(&png, &info);
    return 1;
  }
  if (imt == kJpeg) {
    jpeg_finish_compress(&jpg);
    jpeg_destroy_compress(&jpg);
  } else {
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
  }
  return std::ferror(fp) ? kWriteFailed : 0;
}
