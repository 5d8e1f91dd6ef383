/*
 * Maps an export file name to its image type by its last three or four lowercased characters.
 */
#include "output/ExportImageType.h"

#include "frame/FileUtil.h"

ExportImageType ExportImageTypeOf(const std::string& path, bool transparent) {
  const std::string t3 = FileUtil::LowerTail(path, 3), t4 = FileUtil::LowerTail(path, 4);
  if (t3 == "jpg" || t4 == "jpeg") return ExportImageType::kJpeg;
  if (t3 == "png") return transparent ? ExportImageType::kPngAlpha : ExportImageType::kPng;
  if (t4 == "webp") return transparent ? ExportImageType::kWebpAlpha : ExportImageType::kWebp;
  if (t3 == "svg") return ExportImageType::kSvg;
  return ExportImageType::kNone;
}

// kNone and kSvg are the only types that are not raster; every other value counts as raster.
bool IsRasterType(ExportImageType type) { return type != ExportImageType::kNone && type != ExportImageType::kSvg; }
