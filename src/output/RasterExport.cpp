#include "output/RasterExport.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "frame/CallTrace.h"
#include "frame/FileUtil.h"
#include "frame/Settings.h"
#include "frame/UserMessage.h"
#include "output/ExportImageType.h"
#include "output/JpegRowWriter.h"
#include "output/PngRowWriter.h"
#include "output/WebpRowWriter.h"
#include "raster/ColorConv.h"
#include "raster/SImage.h"
#include "scene/LxScene.h"

namespace {

// The row writer of a raster type; the JPEG parameters are the job's quality (else
// the setting) and the baseline setting as they stand now, after the dialog.
std::unique_ptr<RowWriter> WriterFor(ExportImageType type, int jpeg_quality) {
  switch (type) {
    case ExportImageType::kPngAlpha:
    case ExportImageType::kPng:
      return std::make_unique<PngRowWriter>(type == ExportImageType::kPngAlpha);
    case ExportImageType::kJpeg: {
      const int quality =
          jpeg_quality >= 10 && jpeg_quality <= 100 ? jpeg_quality : Settings::GetInt("Jpeg", "def_qual", 75);
      return std::make_unique<JpegRowWriter>(quality, Settings::GetInt("Jpeg", "def_basel", 1) != 0);
    }
    case ExportImageType::kWebpAlpha:
    case ExportImageType::kWebp:
      return std::make_unique<WebpRowWriter>(type == ExportImageType::kWebpAlpha);
    default:
      return nullptr;
  }
}

}  // namespace

int RasterExport::StripCount(int w, int h) {
  const long long px = static_cast<long long>(w) * h;
  return static_cast<int>((px + 5000000) / 10000000) + 1;
}

void RasterExport::StripRows(int h, int n, int e, int& first, int& last) {
  const float hs = static_cast<float>(h) / n;
  first = static_cast<int>(std::lround(hs * e));
  last = static_cast<int>(std::lround(hs * (e + 1)));
}

bool RasterExport::SaveRaster(LxScene& scene, const std::string& p, float scale, const Hooks& hooks) {
  AtomicFile file;
  if (!SaveRasterHeld(scene, p, scale, hooks, file)) return false;
  if (!file.Commit()) {
    UserMessage::Show("File could not be saved: " + path);
    return false;
  }
  return true;
}

bool RasterExport::SaveRasterHeld(LxScene& scene, const std::string& p, float scale, const Hooks& hooks,
                                  AtomicFile& file) {
  path = p;
  const ExportImageType type = ExportImageTypeOf(path, scene.transparent != 0);
  if (!IsRasterType(type)) {
    UserMessage::Show("File extension is not valid: " + path);
    return false;
  }
  if (type == ExportImageType::kJpeg && hooks.ask_jpeg && !hooks.ask_jpeg()) return false;
  const std::unique_ptr<RowWriter> writer = WriterFor(type, jpeg_quality);
  scene.Invalidate();
  r1 = scene.ExportBounds(scale);
  width = r1.Width();
  height = r1.Height();
  background = HslToRgb(scene.bkcolor);
  if (width > writer->MaxSide() || height > writer->MaxSide()) {
    UserMessage::Show(kTooLarge);
    return false;
  }
  if (width <= 0 || height <= 0) {
    // Nothing to draw: an empty design without a fixed canvas.
    UserMessage::Show(kEmpty);
    return false;
  }
  if (!file.Open(path)) {
    UserMessage::Show("File couldn't be opened for writing: " + path);
    return false;
  }
  if (hooks.busy) hooks.busy(true);
  const int rc = ExportLarge(scene, *writer, scale, hooks, file.Stream());
  if (hooks.busy) hooks.busy(false);
  if (rc == kWriteFailed || (rc == 0 && !file.Finish())) {
    // A full disk or a failed encoder is the user's news, not a fault of the program.
    file.Abandon();
    UserMessage::Show("File could not be saved: " + path);
    return false;
  }
  if (rc != 0) {
    // Drawing failed (the failed check inside has been reported): the report of the
    // export itself follows, and the old file stays.
    CHECKED_RC_T("ExportLarge(scene,mw,imt,scale)", rc);
    file.Abandon();
    return false;
  }
  return true;
}

int RasterExport::ExportLarge(LxScene& scene, RowWriter& writer, float scale, const Hooks& hooks, FILE* fp) {
  const int n = writer.WholeImage() ? 1 : StripCount(width, height);
  if (!writer.Create()) return 1;
  if (!writer.Begin(fp, width, height, scene.resolution)) return kWriteFailed;
  // The progress window opens at 0 before the first strip.
  if (n > 1 && hooks.progress) hooks.progress(0);
  // Every strip reuses one image made for the tallest, cleared as a new one would be:
  // freeing and making a strip each time grows the heap by a strip whenever the
  // allocator has come to keep strips of that size in it.
  int tallest = 0;
  for (int e = 0; e < n; e++) {
    int first, last;
    StripRows(height, n, e, first, last);
    tallest = std::max(tallest, last - first);
  }
  SImage img;
  if (!CHECKED_T("img.Create(r1.Width(),r1.Height())", img.Create(width, tallest, 0, 0))) {
    writer.Abort();
    return 1;
  }
  for (int e = 0; e < n; e++) {
    int first, last;
    StripRows(height, n, e, first, last);
    if (last > first) {
      if (!CHECKED_T("img.Create(r1.Width(),r1.Height())", img.Reshape(width, last - first)) ||
          CHECKED_RC_T("scene->ExportRender(img,-r1.TopLeft(),scale)",
                       scene.ExportRender(img, IPoint{-r1.left, -(r1.top + first)}, scale)) != 0) {
        // An unfinished image is never completed: the encoder is dropped with the file.
        writer.Abort();
        return 1;
      }
      if (!writer.WriteRows(img, background)) return kWriteFailed;
      // The effects' buffers of this strip are free now: their pages go back to the
      // system before the next strip, so a long export does not pile them up.
      if (n > 1) malloc_trim(0);
    }
    if (n > 1 && hooks.progress) hooks.progress(100 * (e + 1) / n);
  }
  if (!writer.Finish()) return kWriteFailed;
  return std::ferror(fp) ? kWriteFailed : 0;
}
