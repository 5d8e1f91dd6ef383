// PNG and JPEG decoding, the choice of decoder by file name and the refusal of
// broken or absurd files.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zlib.h>

// jpeglib.h needs size_t and FILE declared first.
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "frame/CallTrace.h"
#include "raster/SImage.h"
#include "support/TestSupport.h"

namespace {

uint32_t Pack(int b, int g, int r, int a) { return uint32_t(b) | uint32_t(g) << 8 | uint32_t(r) << 16 | uint32_t(a) << 24; }
int B(uint32_t v, int i) { return int((v >> (8 * i)) & 255); }

std::vector<uint8_t> Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }
std::string Raster(const std::string& name) { return Fixture("raster/" + name); }

void ExpectPixels(const SImage& img, int w, int h, const std::vector<uint32_t>& want) {
  ASSERT_EQ(img.w, w);
  ASSERT_EQ(img.h, h);
  for (int i = 0; i < w * h; i++) EXPECT_EQ(img.buf[i], want[size_t(i)]) << std::hex << "pixel " << std::dec << i;
}

// The palette has a transparent entry, a half-transparent one and two opaque ones
// (the last has no tRNS entry): straight alpha is premultiplied, c * a >> 8.
TEST(LoadPng, PaletteWithTransparency) {
  SImage img;
  ASSERT_TRUE(img.LoadPng(Raster("palette_trns.png")));
  const uint32_t t = 0, half = Pack(0, 0, 127, 128), green = Pack(0, 254, 0, 255), blue = Pack(254, 0, 0, 255);
  ExpectPixels(img, 4, 2, {t, half, green, blue, blue, green, half, t});
}

TEST(LoadPng, SixteenBitGreyBecomesOpaqueRgb) {
  SImage img;
  ASSERT_TRUE(img.LoadPng(Raster("grey16.png")));
  auto g = [](int v) { return Pack(v, v, v, 255); };
  // 0x0000 0x8080 0xFFFF / 0x1234 0x7F7F 0xFEFF scaled to 8 bits with rounding.
  ExpectPixels(img, 3, 2, {g(0), g(128), g(255), g(18), g(127), g(254)});
}

TEST(LoadPng, InterlacedRgb) {
  SImage img;
  ASSERT_TRUE(img.LoadPng(Raster("interlaced.png")));
  std::vector<uint32_t> want;
  for (int y = 0; y < 9; y++)
    for (int x = 0; x < 9; x++) want.push_back(Pack(200, y * 28, x * 28, 255));
  ExpectPixels(img, 9, 9, want);
}

TEST(LoadPng, RgbaFromFileAndFromMemory) {
  const std::vector<uint32_t> want = {Pack(0, 0, 254, 255), Pack(0, 127, 0, 128), 0,
                                      Pack(4, 3, 1, 40),    Pack(254, 254, 254, 255), Pack(50, 37, 25, 64)};
  SImage a, b;
  ASSERT_TRUE(a.LoadPng(Raster("rgba.png")));
  ExpectPixels(a, 3, 2, want);
  std::vector<uint8_t> data = Bytes(ReadFile(Raster("rgba.png")));
  ASSERT_TRUE(b.LoadPng(data.data(), data.size()));
  ExpectPixels(b, 3, 2, want);
}

void ExpectUnchanged(const SImage& img, const uint32_t* buf) {
  EXPECT_EQ(img.buf, buf);
  EXPECT_EQ(img.w, 2);
  EXPECT_EQ(img.h, 1);
  EXPECT_EQ(img.buf[0], 0x12345678u);
}

// In memory the decoder stops at the read check and never reads past the data; from
// a file a short file is just a failed decode.
TEST(LoadPng, TruncatedDataStopsAtTheReadCheck) {
  std::vector<uint8_t> data = Bytes(ReadFile(Raster("truncated.png")));
  ASSERT_EQ(data.size(), 60u);
  SImage img;
  ASSERT_TRUE(img.Create(2, 1, 0x12345678u));
  const uint32_t* before = img.buf;
  {
    ReportCapture reports;
    // A copy of exactly the given size, so that a read past it shows under the sanitizers.
    std::unique_ptr<uint8_t[]> exact(new uint8_t[data.size()]);
    std::memcpy(exact.get(), data.data(), data.size());
    EXPECT_EQ(img.LoadPng(exact.get(), data.size()), 0);
    ASSERT_EQ(reports.Count(), 1);
    EXPECT_EQ(reports.FailedLine(), "(sz > 0) && (sz <= pid->sz)");
  }
  ExpectUnchanged(img, before);
  MessageCapture messages;
  EXPECT_EQ(img.LoadPng(Raster("truncated.png")), 0);
  EXPECT_EQ(messages.Count(), 0);
  ExpectUnchanged(img, before);
}

TEST(LoadPng, NullDataIsAFailedCheck) {
  SImage img;
  ReportCapture reports;
  EXPECT_EQ(img.LoadPng(nullptr, 10), 0);
  ASSERT_EQ(reports.Count(), 1);
  EXPECT_EQ(reports.FailedLine(), "b != NULL");
}

void PutBE(std::vector<uint8_t>& v, uint32_t x) {
  for (int s = 24; s >= 0; s -= 8) v.push_back(uint8_t(x >> s));
}

void Chunk(std::vector<uint8_t>& png, const char* type, const std::vector<uint8_t>& body) {
  PutBE(png, uint32_t(body.size()));
  size_t start = png.size();
  png.insert(png.end(), type, type + 4);
  png.insert(png.end(), body.begin(), body.end());
  PutBE(png, uint32_t(crc32(0, png.data() + start, uInt(png.size() - start))));
}

// A well-formed PNG whose header claims w x h RGBA pixels, with a few rows of data.
std::vector<uint8_t> ClaimingPng(uint32_t w, uint32_t h) {
  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> ihdr;
  PutBE(ihdr, w);
  PutBE(ihdr, h);
  ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
  Chunk(png, "IHDR", ihdr);
  // Filter bytes and pixels, all zero: the whole image for small sizes.
  std::vector<uint8_t> raw(size_t(std::min<uint64_t>(uint64_t(h) * (1 + 4 * uint64_t(w)), 4096)), 0);
  std::vector<uint8_t> z(compressBound(uLong(raw.size())));
  uLongf zn = uLongf(z.size());
  compress2(z.data(), &zn, raw.data(), uLong(raw.size()), 9);
  z.resize(zn);
  Chunk(png, "IDAT", z);
  Chunk(png, "IEND", {});
  return png;
}

// Sizes are checked before anything is allocated: too many pixels, or more than the
// compressed data could hold, is a failed decode without a report.
TEST(LoadPng, AbsurdSizesAreRefusedBeforeAllocation) {
  struct Case { uint32_t w, h; };
  for (Case c : {Case{40000, 30000}, Case{32768, 32768}, Case{20000, 20000}, Case{1000000, 1}, Case{0, 5}}) {
    std::vector<uint8_t> png = ClaimingPng(c.w, c.h);
    SImage img;
    ASSERT_TRUE(img.Create(2, 1, 0x12345678u));
    const uint32_t* before = img.buf;
    ReportCapture reports;
    EXPECT_EQ(img.LoadPng(png.data(), png.size()), 0) << c.w << "x" << c.h;
    EXPECT_EQ(reports.Count(), 0);
    ExpectUnchanged(img, before);
  }
  // The same construction with an honest size decodes.
  std::vector<uint8_t> png = ClaimingPng(16, 16);
  SImage img;
  ASSERT_TRUE(img.LoadPng(png.data(), png.size()));
  EXPECT_EQ(img.w, 16);
  EXPECT_EQ(img.buf[255], 0u);
}

TEST(LoadPng, GarbageIsAFailedDecode) {
  SImage img;
  std::vector<uint8_t> junk(64, 0x42);
  ReportCapture reports;
  EXPECT_EQ(img.LoadPng(junk.data(), junk.size()), 0);
  EXPECT_EQ(reports.Count(), 0);
  EXPECT_EQ(img.buf, nullptr);
}

// Lossy: the colour is near the encoded one, alpha is exactly 255.
void ExpectFlat(const SImage& img, int w, int h, int r, int g, int b, int tolerance) {
  ASSERT_EQ(img.w, w);
  ASSERT_EQ(img.h, h);
  for (int i = 0; i < w * h; i++) {
    uint32_t p = img.buf[i];
    ASSERT_EQ(B(p, 3), 255) << i;
    ASSERT_NEAR(B(p, 2), r, tolerance) << i;
    ASSERT_NEAR(B(p, 1), g, tolerance) << i;
    ASSERT_NEAR(B(p, 0), b, tolerance) << i;
  }
}

TEST(LoadJpeg, DecodesToOpaquePixels) {
  struct Case { const char* name; int w, r, g, b; };
  const Case cases[] = {{"baseline.jpg", 16, 200, 60, 30},
                        {"progressive.jpg", 16, 200, 60, 30},
                        {"grey.jpg", 16, 90, 90, 90},
                        {"cmyk.jpg", 8, 255, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SImage img;
    ASSERT_TRUE(img.LoadJpeg(Raster(c.name)));
    ExpectFlat(img, c.w, c.w, c.r, c.g, c.b, 4);
  }
  // Grey is widened to three equal channels.
  SImage grey;
  ASSERT_TRUE(grey.LoadJpeg(Raster("grey.jpg")));
  EXPECT_EQ(B(grey.buf[0], 0), B(grey.buf[0], 2));
}

// Rewrites the frame header's height and width.
std::vector<uint8_t> WithSize(std::vector<uint8_t> jpg, uint16_t w, uint16_t h) {
  for (size_t i = 0; i + 9 < jpg.size(); i++)
    if (jpg[i] == 0xFF && (jpg[i + 1] == 0xC0 || jpg[i + 1] == 0xC2)) {
      jpg[i + 5] = uint8_t(h >> 8);
      jpg[i + 6] = uint8_t(h);
      jpg[i + 7] = uint8_t(w >> 8);
      jpg[i + 8] = uint8_t(w);
      return jpg;
    }
  ADD_FAILURE() << "no frame header";
  return jpg;
}

// Inserts an application segment of n bytes of padding after the start marker.
std::vector<uint8_t> Padded(std::vector<uint8_t> jpg, uint16_t n) {
  std::vector<uint8_t> seg = {0xFF, 0xEF, uint8_t((n + 2) >> 8), uint8_t(n + 2)};
  seg.resize(seg.size() + n, 0);
  jpg.insert(jpg.begin() + 2, seg.begin(), seg.end());
  return jpg;
}

TEST(LoadJpeg, BrokenOrAbsurdFilesFailAndLeaveTheImage) {
  TempDir dir;
  std::vector<uint8_t> base = Bytes(ReadFile(Raster("baseline.jpg")));
  std::vector<uint8_t> prog = Bytes(ReadFile(Raster("progressive.jpg")));
  // Cut inside the coded data: the decoder warns and would fill the rest with grey.
  std::vector<uint8_t> cut(base.begin(), base.end() - 8);
  struct Case { std::string name; std::vector<uint8_t> bytes; };
  const Case cases[] = {{"truncated.jpg", Bytes(ReadFile(Raster("truncated.jpg")))},
                        {"empty.jpg", {}},
                        {"png.jpg", Bytes(ReadFile(Raster("rgba.png")))},
                        {"huge.jpg", WithSize(base, 40000, 30000)},
                        {"tall.jpg", WithSize(base, 20000, 20000)},
                        {"tallprog.jpg", WithSize(prog, 20000, 20000)},
                        {"zero.jpg", WithSize(base, 0, 16)},
                        {"cut.jpg", cut},
                        {"cutprog.jpg", std::vector<uint8_t>(prog.begin(), prog.end() - 8)},
                        // Padding outside the coded data does not make room for pixels.
                        {"padded.jpg", Padded(WithSize(base, 4000, 4000), 60000)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string path = dir.File(c.name);
    ASSERT_TRUE(WriteFile(path, std::string(c.bytes.begin(), c.bytes.end())));
    SImage img;
    ASSERT_TRUE(img.Create(2, 1, 0x12345678u));
    const uint32_t* before = img.buf;
    ReportCapture reports;
    MessageCapture messages;
    EXPECT_EQ(img.LoadJpeg(path), 0);
    EXPECT_EQ(reports.Count(), 0);
    EXPECT_EQ(messages.Count(), 0);
    ExpectUnchanged(img, before);
  }
}

// The decoder is chosen by the name's ending alone, without regard to case.
TEST(LoadFile, ChoosesTheDecoderByTheNameEnding) {
  TempDir dir;
  const std::string png = ReadFile(Raster("rgba.png")), jpg = ReadFile(Raster("baseline.jpg"));
  struct Case { const char* name; const std::string* bytes; int ok; bool refused; };
  const Case cases[] = {
      {"a.png", &png, 1, false},  {"b.PNG", &png, 1, false},  {"c.Png", &png, 1, false},
      {"d.apng", &png, 1, false}, {"e.jpg", &jpg, 1, false},  {"f.JPG", &jpg, 1, false},
      {"g.jpeg", &jpg, 1, false}, {"h.JPEG", &jpg, 1, false}, {"i.gif", &png, 0, true},
      {"j.tif", &jpg, 0, true},   {"k.png.bak", &png, 0, true}, {"png", &png, 1, false},
      {"l.png", &jpg, 0, false},  {"m.jpg", &png, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string path = dir.File(c.name);
    ASSERT_TRUE(WriteFile(path, *c.bytes));
    SImage img;
    MessageCapture messages;
    EXPECT_EQ(img.LoadFile(path), c.ok);
    if (c.refused) {
      ASSERT_EQ(messages.Count(), 1);
      EXPECT_EQ(messages.Texts()[0], "File extension is not valid: " + path);
    } else {
      EXPECT_EQ(messages.Count(), 0);
    }
    if (c.ok) {
      EXPECT_EQ(img.w, c.bytes == &png ? 3 : 16);
    }
  }
}

TEST(LoadFile, MissingFilesSayTheyCouldNotBeOpened) {
  TempDir dir;
  for (const char* name : {"none.png", "none.jpg", "none.jpeg"}) {
    std::string path = dir.File(name);
    SImage img;
    MessageCapture messages;
    EXPECT_EQ(img.LoadFile(path), 0);
    ASSERT_EQ(messages.Count(), 1);
    EXPECT_EQ(messages.Texts()[0], "File couldn't be opened: " + path);
  }
  // A folder is not a file either.
  SImage img;
  MessageCapture messages;
  std::string folder = dir.File("dir.png");
  ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
  EXPECT_EQ(img.LoadPng(folder), 0);
  ASSERT_EQ(messages.Count(), 1);
  EXPECT_EQ(messages.Texts()[0], "File couldn't be opened: " + folder);
}

// Writes a grey picture of w x h (a ramp across) as PNG, plain or interlaced, or as
// JPEG, baseline or progressive.
bool WriteGrey(const std::string& path, int w, int h, bool jpeg, bool layered) {
  std::vector<uint8_t> row(static_cast<size_t>(w));
  for (int x = 0; x < w; x++) row[size_t(x)] = static_cast<uint8_t>(x * 255 / w);
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  if (jpeg) {
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    jpeg_stdio_dest(&c, f);
    c.image_width = JDIMENSION(w);
    c.image_height = JDIMENSION(h);
    c.input_components = 1;
    c.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&c);
    if (layered) jpeg_simple_progression(&c);
    jpeg_start_compress(&c, TRUE);
    JSAMPROW r = row.data();
    while (c.next_scanline < c.image_height) jpeg_write_scanlines(&c, &r, 1);
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
  } else {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
      png_destroy_write_struct(&png, &info);
      std::fclose(f);
      return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), 8, PNG_COLOR_TYPE_GRAY,
                 layered ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const int passes = png_set_interlace_handling(png);
    for (int p = 0; p < passes; p++)
      for (int y = 0; y < h; y++) png_write_row(png, row.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
  }
  return std::fclose(f) == 0;
}

// A large picture reports its decoding from near 0 to near 100, never going back; a
// small one reports nothing. The pixels are those of a decode without a report.
TEST(LoadFile, LargePicturesReportTheirProgress) {
  TempDir dir;
  const int w = 4096, h = static_cast<int>(SImage::kLongDecodePixels / 4096);
  struct Case { const char* name; bool jpeg, layered; };
  for (const Case& c : {Case{"plain.png", false, false}, Case{"adam7.png", false, true},
                        Case{"baseline.jpg", true, false}, Case{"progressive.jpg", true, true}}) {
    SCOPED_TRACE(c.name);
    for (int height : {h, h - 1}) {
      const std::string path = dir.File(std::to_string(height) + c.name);
      ASSERT_TRUE(WriteGrey(path, w, height, c.jpeg, c.layered));
      std::vector<int> seen;
      SImage img, plain;
      ASSERT_TRUE(img.LoadFile(path, [&](int percent) { seen.push_back(percent); }));
      ASSERT_TRUE(plain.LoadFile(path));
      ASSERT_EQ(img.h, height);
      EXPECT_EQ(std::memcmp(img.buf, plain.buf, size_t(w) * height * 4), 0);
      if (height < h) {
        EXPECT_TRUE(seen.empty());
        continue;
      }
      ASSERT_GE(seen.size(), 10u);
      EXPECT_LE(seen.front(), 10);
      EXPECT_GE(seen.back(), 90);
      EXPECT_LE(seen.back(), 100);
      EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    }
  }
}

}  // namespace
