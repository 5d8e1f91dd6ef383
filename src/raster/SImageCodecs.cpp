// PNG and JPEG decoding into SImage.
//
// Both decoders work on bytes held in memory (files are read whole first). They
// decode into a new image and hand it over only when decoding succeeded, so a
// failed decode leaves the image as it was. Sizes read from a header are checked
// before anything is allocated for them: no image of kMaxPixels pixels or more, and
// none claiming more pixels than its compressed data could possibly hold.
// jpeglib.h needs size_t and FILE declared first.
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <new>
#include <vector>

#include "frame/CallTrace.h"
#include "frame/FileUtil.h"
#include "frame/UserMessage.h"
#include "raster/WebpReader.h"
#include "raster/SImage.h"

namespace {

// --- PNG ---

// Deflate turns one input byte into at most 1032 output bytes (a 258-byte match in
// two bits), so the pixel data of a PNG is at most that many times its size.
constexpr uint64_t kInflateRatio = 1032;
constexpr uint64_t kSlackBytes = 1024;

struct PngSource {
  const uint8_t* p;
  size_t sz;
  bool report;  // data handed over in memory: a read past its end is a failed check
  // The progress of a long decode, measured in rows of the passes (an interlaced
  // picture is read in seven); rows stays 0 for a picture too small to report.
  const SImage::Progress* progress = nullptr;
  uint32_t rows = 0;
  int passes = 1;
  int percent = -1;
};

void PngRowDone(png_structp png, png_uint_32 row, int pass) {
  PngSource* src = static_cast<PngSource*>(png_get_io_ptr(png));
  if (src->rows == 0) return;
  const uint64_t done = uint64_t(pass) * src->rows + std::min<uint64_t>(row, src->rows);
  const int percent = static_cast<int>(done * 100 / (uint64_t(src->passes) * src->rows));
  if (percent != src->percent) {
    src->percent = percent;
    (*src->progress)(percent);
  }
}

void PngRead(png_structp png, png_bytep out, size_t sz) {
  PngSource* pid = static_cast<PngSource*>(png_get_io_ptr(png));
  bool ok = pid->report ? CHECKED_T("(sz > 0) && (sz <= pid->sz)", (sz > 0) && (sz <= pid->sz))
                        : (sz > 0) && (sz <= pid->sz);
  if (!ok) png_error(png, "read past the end of the data");
  std::memcpy(out, pid->p, sz);
  pid->p += sz;
  pid->sz -= sz;
}

[[noreturn]] void PngFail(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void PngWarn(png_structp, png_const_charp) {}

// Everything that must outlive a longjmp out of libpng lives here, in the caller's frame.
struct PngJob {
  PngSource src;
  size_t total;
  SImage img;
  std::vector<png_bytep> rows;
};

// Returns 1 with job.img filled, or 0. libpng errors come back through the setjmp;
// no object with a destructor is created in this frame.
int DecodePngRows(png_structp png, png_infop info, PngJob* job) {
  if (setjmp(png_jmpbuf(png))) return 0;
  png_set_read_fn(png, &job->src, PngRead);
  png_read_info(png, info);
  png_uint_32 pw = png_get_image_width(png, info), ph = png_get_image_height(png, info);
  if (pw == 0 || ph == 0 || uint64_t(pw) * ph >= uint64_t(SImage::kMaxPixels)) return 0;
  uint64_t bits = uint64_t(pw) * ph * png_get_bit_depth(png, info) * png_get_channels(png, info);
  if (bits / 8 > job->total * kInflateRatio + kSlackBytes) return 0;
  int ctype = png_get_color_type(png, info);
  bool alpha = (ctype & PNG_COLOR_MASK_ALPHA) || png_get_valid(png, info, PNG_INFO_tRNS);
  png_set_scale_16(png);
  png_set_packing(png);
  png_set_expand(png);
  png_set_gray_to_rgb(png);
  png_set_bgr(png);
  // Without alpha the fourth byte is filled with 255 as the rows arrive.
  if (!alpha) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (!CHECKED_T("png_get_bit_depth(png, info) == 8", png_get_bit_depth(png, info) == 8)) return 0;
  int nc = png_get_channels(png, info);
  if (!CHECKED_T("(nc == 3) || (nc == 4)", (nc == 3) || (nc == 4))) return 0;
  if (nc != 4 || png_get_rowbytes(png, info) != size_t(pw) * 4) return 0;
  if (!CHECKED_T("Create(pw, ph)", job->img.Create(int(pw), int(ph), 0, 0))) return 0;
  try {
    job->rows.resize(ph);
  } catch (const std::bad_alloc&) {
    FatalReport::Raise(0, FatalReport::kNoMemory);
    return 0;
  }
  for (png_uint_32 y = 0; y < ph; y++) job->rows[y] = reinterpret_cast<png_bytep>(job->img.buf + size_t(y) * pw);
  if (job->src.progress && *job->src.progress && uint64_t(pw) * ph >= uint64_t(SImage::kLongDecodePixels)) {
    job->src.rows = ph;
    job->src.passes = passes > 0 ? passes : 1;
    png_set_read_status_fn(png, PngRowDone);
  }
  png_read_image(png, job->rows.data());
  png_read_end(png, info);
  if (alpha) job->img.Premultiply();
  return 1;
}

int DecodePng(SImage& img, const uint8_t* data, size_t size, bool report, const SImage::Progress* progress = nullptr) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PngFail, PngWarn);
  if (!png) return 0;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return 0;
  }
  PngJob job{{data, size, report, progress}, size, SImage(), {}};
  int ok = DecodePngRows(png, info, &job);
  png_destroy_read_struct(&png, &info, nullptr);
  if (ok) img.Swap(job.img);
  return ok;
}

// --- JPEG ---

// A complete Huffman-coded JPEG spends at least one bit on every 8 x 8 block of its
// full-resolution component.
constexpr uint64_t kJpegPixelsPerByte = 512;
constexpr uint64_t kJpegSlackPixels = 1 << 16;

struct JpegErr {
  jpeg_error_mgr pub;
  jmp_buf jb;
};

// libjpeg's progress monitor, which counts the passes over the data (a progressive
// picture is read in several before its first row comes out).
struct JpegProgress {
  jpeg_progress_mgr pub;
  const SImage::Progress* report;
  int percent;
};

void JpegMonitor(j_common_ptr c) {
  JpegProgress* p = reinterpret_cast<JpegProgress*>(c->progress);
  const jpeg_progress_mgr& m = p->pub;
  if (m.total_passes <= 0 || m.pass_limit <= 0) return;
  const double part = (m.completed_passes + double(m.pass_counter) / m.pass_limit) / m.total_passes;
  // A progressive picture's count of passes grows as its scans are found: the bar
  // waits rather than going back.
  const int percent = std::clamp(static_cast<int>(part * 100), 0, 100);
  if (percent > p->percent) {
    p->percent = percent;
    (*p->report)(percent);
  }
}

[[noreturn]] void JpegFail(j_common_ptr c) { longjmp(reinterpret_cast<JpegErr*>(c->err)->jb, 1); }
void JpegQuiet(j_common_ptr) {}

struct JpegJob {
  const uint8_t* data;
  size_t size;
  int64_t max_pixels;
  long max_memory;
  SImage img;
  std::vector<uint8_t> row;
  JpegProgress* monitor = nullptr;
};

inline uint32_t Mul255(uint32_t a, uint32_t b) { return (a * b + 127) / 255; }

int DecodeJpegRows(jpeg_decompress_struct* jpg, JpegErr* err, JpegJob* job) {
  if (setjmp(err->jb)) return 0;
  jpeg_create_decompress(jpg);
  if (job->max_memory > 0) jpg->mem->max_memory_to_use = job->max_memory;
  jpeg_mem_src(jpg, job->data, static_cast<unsigned long>(job->size));
  jpeg_read_header(jpg, TRUE);
  // Colour comes out as red, green, blue (grey is widened by libjpeg); CMYK and YCCK
  // come out as CMYK and are converted below.
  bool cmyk = jpg->jpeg_color_space == JCS_CMYK || jpg->jpeg_color_space == JCS_YCCK;
  jpg->out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
  uint64_t pixels = uint64_t(jpg->image_width) * jpg->image_height;
  if (jpg->image_width == 0 || jpg->image_height == 0 || pixels >= uint64_t(job->max_pixels)) return 0;
  // What is left after the header is the coded data (and the few markers between
  // scans): padding in application segments before it makes no room for pixels.
  const uint64_t coded = jpg->src->bytes_in_buffer;
  if (!jpg->arith_code && pixels > coded * kJpegPixelsPerByte + kJpegSlackPixels) return 0;
  // The header's own warnings (an unknown revision, say) are harmless; a warning from
  // the coded data means it is corrupt or cut, and the rest would come out grey.
  const long header_warnings = jpg->err->num_warnings;
  auto corrupt = [&] { return jpg->err->num_warnings > header_warnings; };
  if (job->monitor && pixels >= uint64_t(SImage::kLongDecodePixels)) jpg->progress = &job->monitor->pub;
  jpeg_start_decompress(jpg);
  if (corrupt()) return 0;
  if (cmyk) {
    if (jpg->output_components != 4) return 0;
  } else if (!CHECKED_T("jpg.output_components == 3", jpg->output_components == 3)) {
    return 0;
  }
  const int ow = int(jpg->output_width);
  if (!CHECKED_T("Create(jpg.output_width, jpg.output_height)", job->img.Create(ow, int(jpg->output_height), 0, 0)))
    return 0;
  try {
    job->row.resize(size_t(ow) * size_t(jpg->output_components));
  } catch (const std::bad_alloc&) {
    FatalReport::Raise(0, FatalReport::kNoMemory);
    return 0;
  }
  // Adobe's CMYK files store the inks inverted (255 = no ink).
  const bool inverted = jpg->saw_Adobe_marker;
  while (jpg->output_scanline < jpg->output_height) {
    JSAMPROW r = job->row.data();
    JDIMENSION y = jpg->output_scanline;
    if (jpeg_read_scanlines(jpg, &r, 1) != 1 || corrupt()) return 0;
    uint32_t* out = job->img.buf + size_t(y) * size_t(ow);
    const uint8_t* s = job->row.data();
    if (!cmyk) {
      for (int x = 0; x < ow; x++, s += 3) out[x] = 0xFF000000u | uint32_t(s[0]) << 16 | uint32_t(s[1]) << 8 | s[2];
    } else {
      for (int x = 0; x < ow; x++, s += 4) {
        uint32_t c = s[0], m = s[1], yy = s[2], k = s[3];
        if (!inverted) {
          c = 255 - c;
          m = 255 - m;
          yy = 255 - yy;
          k = 255 - k;
        }
        out[x] = 0xFF000000u | Mul255(c, k) << 16 | Mul255(m, k) << 8 | Mul255(yy, k);
      }
    }
  }
  jpeg_finish_decompress(jpg);
  return corrupt() ? 0 : 1;
}

}  // namespace

namespace raster {

int DecodeJpeg(SImage& img, const uint8_t* data, size_t size, int64_t max_pixels, long max_memory,
               const SImage::Progress& progress) {
  if (!data || size == 0) return 0;
  jpeg_decompress_struct jpg;
  std::memset(&jpg, 0, sizeof jpg);
  JpegErr err;
  jpg.err = jpeg_std_error(&err.pub);
  err.pub.error_exit = JpegFail;
  err.pub.output_message = JpegQuiet;
  JpegProgress monitor{{}, &progress, -1};
  monitor.pub.progress_monitor = JpegMonitor;
  JpegJob job{data, size, max_pixels, max_memory, SImage(), {}, progress ? &monitor : nullptr};
  int ok = DecodeJpegRows(&jpg, &err, &job);
  jpeg_destroy_decompress(&jpg);
  if (ok) img.Swap(job.img);
  return ok;
}

}  // namespace raster

bool SImage::LoadFile(const std::string& path, const Progress& progress) {
  if (FileUtil::LowerTail(path, 3) == "jpg" || FileUtil::LowerTail(path, 4) == "jpeg") return LoadJpeg(path, progress);
  if (FileUtil::LowerTail(path, 3) == "png") return LoadPng(path, progress);
  if (FileUtil::LowerTail(path, 5) == ".webp") {
    std::vector<uint8_t> data;
    if (!FileUtil::ReadWhole(path, data)) {
      UserMessage::Show("File couldn't be opened: " + path);
      return false;
    }
    return WebpReader::Decode(*this, data.data(), data.size());
  }
  UserMessage::Show("File extension is not valid: " + path);
  return false;
}

namespace {

// The whole file, or false after the message (or the memory report).
bool ReadFile(const std::string& path, std::vector<uint8_t>& data) {
  bool ok;
  try {
    ok = FileUtil::ReadWhole(path, data);
  } catch (const std::bad_alloc&) {
    FatalReport::Raise(0, FatalReport::kNoMemory);
    return false;
  }
  if (!ok) UserMessage::Show("File couldn't be opened: " + path);
  return ok;
}

}  // namespace

bool SImage::LoadPng(const std::string& path, const Progress& progress) {
  std::vector<uint8_t> data;
  if (!ReadFile(path, data)) return false;
  return DecodePng(*this, data.data(), data.size(), false, &progress);
}

bool SImage::LoadPng(const uint8_t* data, size_t size) {
  const uint8_t* b = data;
  if (!CHECKED_T("b != NULL", b != nullptr)) return false;
  return DecodePng(*this, data, size, true);
}

bool SImage::LoadJpeg(const std::string& path, const Progress& progress) {
  std::vector<uint8_t> data;
  if (!ReadFile(path, data)) return false;
  return raster::DecodeJpeg(*this, data.data(), data.size(), kMaxPixels, 0, progress);
}
