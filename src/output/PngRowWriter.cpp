#include "output/PngRowWriter.h"

#include <cmath>

#include "frame/CallTrace.h"
#include "output/ExportImageType.h"
#include "raster/SImage.h"

bool PngRowWriter::Create() {
  png_ = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png_) info_ = png_create_info_struct(png_);
  if (!png_ || !info_) {
    FatalReport::Raise(0, FatalReport::kNoMemory);
    Destroy();
    return false;
  }
  return true;
}

bool PngRowWriter::Begin(FILE* fp, int width, int height, int dpi) {
  if (setjmp(png_jmpbuf(png_))) {
    Destroy();
    return false;
  }
  png_init_io(png_, fp);
  png_set_IHDR(png_, info_, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               alpha_ ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  const png_uint_32 ppm = static_cast<png_uint_32>(std::lround(dpi * 100.0f / 2.54f));
  png_set_pHYs(png_, info_, ppm, ppm, PNG_RESOLUTION_METER);
  png_write_info(png_, info_);
  return true;
}

bool PngRowWriter::WriteRows(SImage& strip, uint32_t background) {
  const int mode = static_cast<int>(alpha_ ? ExportImageType::kPngAlpha : ExportImageType::kPng);
  if (setjmp(png_jmpbuf(png_))) {
    Destroy();
    return false;
  }
  for (int y = 0; y < strip.h; y++) png_write_row(png_, strip.ConvertRow(y, background, mode));
  return true;
}

bool PngRowWriter::Finish() {
  if (setjmp(png_jmpbuf(png_))) {
    Destroy();
    return false;
  }
  png_write_end(png_, info_);
  Destroy();
  return true;
}

void PngRowWriter::Destroy() {
  if (png_) png_destroy_write_struct(&png_, &info_);
  png_ = nullptr;
  info_ = nullptr;
}
