/*
 * Maps file names to web formats and saves the scene in one of them at a pixel-density multiplier,
 * then builds the HTML snippet and note for the saved file. Save clamps the multiplier and sends
 * SVG straight to the vector export. Raster formats are rendered through RasterExport into held
 * atomic files. For WebP a PNG fallback is rendered too and committed before the main file. Only
 * after every commit does Snippet fill the result's code and note from its names and display size.
 */
#include "output/WebExport.h"

#include <cstdio>

#include "frame/CallTrace.h"
#include "frame/FileUtil.h"
#include "frame/UserMessage.h"
#include "output/ExportImageType.h"
#include "output/SvgExport.h"
#include "scene/LxScene.h"

// Any value other than the three named ones, kJpeg included, gives "jpeg".
const char* WebExport::Extension(Format format) {
  switch (format) {
    case Format::kWebp: return "webp";
    case Format::kPng: return "png";
    case Format::kSvg: return "svg";
    default: return "jpeg";
  }
}

// For any other export image type it returns false and leaves format as it was, so the caller's
// value survives.
bool WebExport::FormatFor(const std::string& path, Format& format) {
  switch (ExportImageTypeOf(path, false)) {
    case ExportImageType::kWebp: format = Format::kWebp; return true;
    case ExportImageType::kPng: format = Format::kPng; return true;
    case ExportImageType::kSvg: format = Format::kSvg; return true;
    case ExportImageType::kJpeg: format = Format::kJpeg; return true;
    default: return false;
  }
}

// A dot that comes before the last slash belongs to a directory, so the whole path is kept as the
// stem. Example: "out/logo.webp" gives "out/logo_fb.png", and "v1.2/logo" gives
// "v1.2/logo_fb.png".
std::string WebExport::FallbackPath(const std::string& path) {
  const auto slash = path.rfind('/');
  const auto dot = path.rfind('.');
  const std::string stem = (dot == std::string::npos || (slash != std::string::npos && dot < slash)) ? path
                                                                                                     : path.substr(0, dot);
  return stem + "_fb.png";
}

void WebExport::Snippet(Format format, Result& r) {
  // snprintf cuts off text that would pass 2048 bytes instead of writing past the buffer.
  char buf[2048];
  // WebP gets a picture element whose img points at the PNG fallback; every other format gets a
  // single img tag with the display size.
  if (format == Format::kWebp) {
    std::snprintf(buf, sizeof buf,
                  "<picture><source srcset=\"%s\" type=\"image/webp\"><img src=\"%s\" alt=\"Website Logo\" "
                  "width=\"%d\" height=\"%d\"></picture>",
                  r.file.c_str(), r.fallback.c_str(), r.width, r.height);
    r.code = buf;
    std::snprintf(buf, sizeof buf,
                  "We've saved %s and a fallback PNG for older browsers: %s. Please use html code above on your "
                  "webpage to be sure that older browsers correctly displays your image",
                  r.file.c_str(), r.fallback.c_str());
    r.note = buf;
    return;
  }
  std::snprintf(buf, sizeof buf, "<img src=\"%s\" alt=\"Website Logo\" width=\"%d\" height=\"%d\">", r.file.c_str(),
                r.width, r.height);
  r.code = buf;
  std::snprintf(buf, sizeof buf,
                "Please set correct image width (%dpx) and height (%dpx) on your Web page\n\nLogo can be blurry or too "
                "large otherwise!",
                r.width, r.height);
  r.note = buf;
}

bool WebExport::Save(LxScene& scene, Format format, int k, const std::string& path, Result& result,
                     const RasterExport::Hooks& hooks) {
  // Example: k = 0 becomes 1 and k = 7 becomes 4.
  k = k < 1 ? 1 : k > 4 ? 4 : k;
  // Resetting first means a failed save returns no stale fallback, size or snippet.
  result = Result{};
  result.file = FileUtil::FileName(path);
  // SVG returns here, so its result holds only the file name: no size, code or note.
  if (format == Format::kSvg) {
    // A path that cannot be written is an ordinary failure: the vector export has
    // shown the file message, and the dialog stays open as for a raster save.
    checked_detail::Scope trace("StBase::gscene->ExportVector(path,0)", __FILE__, __LINE__);
    return SvgExport::Save(scene, path);
  }
  // A WebP file comes with its PNG fallback: both are written completely before either
  // replaces what was there.
  RasterExport job;
  AtomicFile file, fallback;
  // The raster is rendered at scale k into file, which is held and not yet placed at path; on
  // failure nothing has replaced the target.
  if (!job.SaveRasterHeld(scene, path, static_cast<float>(k), hooks, file)) return false;
  // Integer division: a 601x300 render at k = 2 gives 300x150.
  result.width = job.width / k;
  result.height = job.height / k;
  if (format == Format::kWebp) {
    const std::string fb = FallbackPath(path);
    result.fallback = FileUtil::FileName(fb);
    RasterExport png;
    if (!png.SaveRasterHeld(scene, fb, static_cast<float>(k), hooks, fallback)) return false;
    // The fallback replaces its target first, so the main file is placed only once the fallback is
    // in place.
    if (!fallback.Commit()) {
      UserMessage::Show("File could not be saved: " + fb);
      return false;
    }
  }
  if (!file.Commit()) {
    UserMessage::Show("File could not be saved: " + path);
    return false;
  }
  // Reached only when every commit succeeded.
  Snippet(format, result);
  return true;
}
