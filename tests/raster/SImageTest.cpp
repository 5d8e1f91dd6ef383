// SImage: creation and its failures, copies, the archive form, the PNG text, the
// dashed frame, blended rectangles and the ramps.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <vector>

#include "frame/Archive.h"
#include "frame/CallTrace.h"
#include "raster/SImage.h"
#include "support/TestSupport.h"

namespace {

// Packs channels with blue in the low byte and alpha in the high byte, so Pack(255, 255, 255, 128)
// is 0x80FFFFFF and Pack(0, 0, 0, 255) is 0xFF000000.
uint32_t Pack(int b, int g, int r, int a) { return uint32_t(b) | uint32_t(g) << 8 | uint32_t(r) << 16 | uint32_t(a) << 24; }

// Create without a colour gives a zeroed buffer here, and with a colour fills every pixel; Free
// drops the buffer and resets both sizes to zero.
TEST(SImageCreate, FillsAsGivenOrLeavesPixels) {
  SImage img;
  EXPECT_EQ(img.buf, nullptr);
  ASSERT_TRUE(img.Create(3, 2));
  EXPECT_EQ(img.w, 3);
  EXPECT_EQ(img.h, 2);
  for (int i = 0; i < 6; i++) EXPECT_EQ(img.buf[i], 0u);
  ASSERT_TRUE(img.Create(2, 2, RGB_MAKE(255, 255, 255)));
  // RGB_MAKE leaves the alpha byte at zero, so white is 0x00FFFFFF rather than an opaque pixel.
  for (int i = 0; i < 4; i++) EXPECT_EQ(img.buf[i], 0x00FFFFFFu);
  // Size is in bytes at four per pixel: 2 x 2 pixels give 16.
  EXPECT_EQ(img.Size(), 16u);
  // Red goes to bits 16 to 23, green to 8 to 15 and blue to 0 to 7: 224, 232 and 238 are 0xE0,
  // 0xE8 and 0xEE.
  EXPECT_EQ(RGB_MAKE(224, 232, 238), 0x00E0E8EEu);
  // ARGB_MAKE takes alpha first, so 255 becomes the top byte 0xFF and each 100 becomes 0x64.
  EXPECT_EQ(ARGB_MAKE(255, 100, 100, 100), 0xFF646464u);
  img.Free();
  EXPECT_EQ(img.buf, nullptr);
  EXPECT_EQ(img.w, 0);
  EXPECT_EQ(img.h, 0);
}

// Each bad size makes Create return 0, drop the buffer the image already had, zero both sizes and
// raise exactly one kNoMemory report.
TEST(SImageCreate, ImpossibleSizesRaiseTheMemoryReportAndLeaveItEmpty) {
  struct Case { int w, h; };
  // The cases are negative sides, a pixel count of 32768 * 32768 = 2^30 reached square or as one
  // row, and products that overflow int (INT_MAX squared, INT_MIN times -1).
  const Case cases[] = {{-1, 5}, {5, -1}, {32768, 32768}, {1 << 30, 1}, {INT_MAX, INT_MAX}, {INT_MIN, -1}};
  for (const Case& c : cases) {
    SImage img;
    // The image starts with a real buffer so that each case shows a failed Create emptying an
    // image that held pixels.
    ASSERT_TRUE(img.Create(2, 2));
    // The capture is made after the good Create, so its count covers only the failing call.
    ReportCapture reports;
    EXPECT_EQ(img.Create(c.w, c.h), 0) << c.w << "x" << c.h;
    EXPECT_EQ(img.buf, nullptr);
    EXPECT_EQ(img.w, 0);
    EXPECT_EQ(img.h, 0);
    ASSERT_EQ(reports.Count(), 1);
    EXPECT_EQ(reports.FailedLine(), FatalReport::kNoMemory);
  }
  // Just below the limit in pixel count is a request like any other (not made here);
  // zero-sized requests give an empty image without a report.
  SImage img;
  // A zero side succeeds with 1 but allocates nothing.
  EXPECT_EQ(img.Create(0, 7), 1);
  EXPECT_EQ(img.buf, nullptr);
}

// Pixel returns &buf[y * w + x] inside the image and null outside it; Size on an image without a
// buffer returns 0 and reports.
TEST(SImageAccess, PixelIsNullOutsideAndSizeNeedsABuffer) {
  SImage img;
  ASSERT_TRUE(img.Create(3, 2));
  EXPECT_EQ(img.Pixel(0, 0), img.buf);
  // In a width of 3, (2, 1) is 1 * 3 + 2 = 5 pixels in.
  EXPECT_EQ(img.Pixel(2, 1), img.buf + 5);
  // Negative coordinates and one past the right or bottom edge all give null.
  for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {3, 0}, {0, 2}}) EXPECT_EQ(img.Pixel(x, y), nullptr);
  SImage empty;
  ReportCapture reports;
  EXPECT_EQ(empty.Size(), 0u);
  ASSERT_EQ(reports.Count(), 1);
  EXPECT_EQ(reports.FailedLine(), "buf!=NULL");
}

TEST(SImageCopy, WholeAndClippedCopies) {
  SImage src, whole;
  ASSERT_TRUE(src.Create(2, 2, 0, 0));
  // Each pixel gets a distinct value (0x11111111, 0x22222222, ...), so any misplaced pixel would
  // show.
  for (int i = 0; i < 4; i++) src.buf[i] = 0x11111111u * uint32_t(i + 1);
  ASSERT_TRUE(src.Copy(&whole));
  ASSERT_EQ(whole.w, 2);
  EXPECT_EQ(std::memcmp(whole.buf, src.buf, 16), 0);

  SImage dst;
  ASSERT_TRUE(dst.Create(3, 3, 0xABu));
  // With offset (-1, 2), source column 0 falls at x = -1 and row 1 at y = 3, both clipped; the
  // surviving pixel lands at index 2 * 3 + 0 = 6.
  ASSERT_TRUE(src.Copy(dst, IPoint{-1, 2}));
  // Only source pixel (1, 0) lands, at (0, 2).
  for (int i = 0; i < 9; i++) EXPECT_EQ(dst.buf[i], i == 6 ? 0x22222222u : 0xABu) << i;

  SImage nothing;
  ReportCapture reports;
  // Copying into an image without a buffer returns 0 and raises the "dst.buf!=NULL" report.
  EXPECT_EQ(src.Copy(nothing, IPoint{0, 0}), 0);
  ASSERT_EQ(reports.Count(), 1);
  EXPECT_EQ(reports.FailedLine(), "dst.buf!=NULL");
}

TEST(SImageCopy, CopyAMixesWithTheTarget) {
  SImage src, dst;
  ASSERT_TRUE(src.Create(1, 1, Pack(255, 255, 255, 128)));
  ASSERT_TRUE(dst.Create(2, 1, Pack(0, 0, 0, 255)));
  // At offset (1, 0) the single source pixel meets only dst.buf[1], so dst.buf[0] must keep its
  // opaque black.
  src.CopyA(dst, IPoint{1, 0}, 100);
  EXPECT_EQ(dst.buf[0], Pack(0, 0, 0, 255));
  // 255 * 155 / 255 = 155; alpha min(255, 128 + 100).
  EXPECT_EQ(dst.buf[1], Pack(155, 155, 155, 228));
}

// Write emits version, width and height as 4-byte little-endian integers followed by raw pixels,
// so 3 x 2 pixels make 12 + 24 bytes.
TEST(SImageArchive, RoundTrip) {
  SImage img;
  ASSERT_TRUE(img.Create(3, 2, 0, 0));
  // Multiplying 0x01020304 by 1 to 6 gives every pixel different bytes, so a swapped or shifted
  // pixel fails the memcmp.
  for (int i = 0; i < 6; i++) img.buf[i] = 0x01020304u * uint32_t(i + 1);
  ArchiveOut out;
  ASSERT_TRUE(img.Write(out));
  ASSERT_EQ(out.Size(), 12u + 24u);
  EXPECT_EQ(out.Data()[0], 1);  // version, little-endian
  EXPECT_EQ(out.Data()[4], 3);
  EXPECT_EQ(out.Data()[8], 2);
  SImage back;
  ArchiveIn in(out.Data());
  ASSERT_TRUE(back.Read(in));
  ASSERT_EQ(back.w, 3);
  ASSERT_EQ(back.h, 2);
  EXPECT_EQ(std::memcmp(back.buf, img.buf, 24), 0);
  // Read must consume the record exactly, leaving nothing after it.
  EXPECT_TRUE(in.AtEnd());
}

// Builds a record by hand whose header may disagree with the number of pixel bytes that follow,
// each of them 0x5A.
ArchiveOut Header(int version, int w, int h, size_t pixel_bytes) {
  ArchiveOut a;
  a.WriteInt(version);
  a.WriteInt(w);
  a.WriteInt(h);
  std::vector<uint8_t> px(pixel_bytes, 0x5A);
  a.WriteBytes(px.data(), px.size());
  return a;
}

// A newer version, an impossible size or too few pixel bytes: 0, no report, and the
// image as it was.
TEST(SImageArchive, RefusedRecordsLeaveTheImageAlone) {
  // Cases: version 2, a zero width or height, a negative width, two products of 2^30 pixels, and
  // 15 or 64 bytes where 2 x 2 needs 16 and 1000 x 1000 needs 4,000,000.
  struct Case { int version, w, h; size_t bytes; };
  const Case cases[] = {{2, 1, 1, 4},          {0, 0, 5, 0},        {1, 5, 0, 0},  {1, -2, 3, 24},
                        {1, 32768, 32768, 16}, {1, 65536, 16384, 0}, {1, 2, 2, 15}, {1, 1000, 1000, 64}};
  for (const Case& c : cases) {
    SImage img;
    // A known 1 x 1 image lets each refusal be checked against the same buffer pointer, width and
    // pixel.
    ASSERT_TRUE(img.Create(1, 1, 0xCAFEF00Du));
    uint32_t* before = img.buf;
    ArchiveOut a = Header(c.version, c.w, c.h, c.bytes);
    ArchiveIn in(a.Data());
    ReportCapture reports;
    EXPECT_EQ(img.Read(in), 0) << c.version << " " << c.w << "x" << c.h;
    // Unlike a failed Create, a refused record raises no report.
    EXPECT_EQ(reports.Count(), 0);
    EXPECT_EQ(img.buf, before);
    EXPECT_EQ(img.w, 1);
    EXPECT_EQ(img.buf[0], 0xCAFEF00Du);
  }
  // Version 0 (older) is read like version 1.
  ArchiveOut old = Header(0, 1, 1, 4);
  ArchiveIn in(old.Data());
  SImage img;
  EXPECT_EQ(img.Read(in), 1);
  // Four bytes of 0x5A read as one pixel give 0x5A5A5A5A.
  EXPECT_EQ(img.buf[0], 0x5A5A5A5Au);
}

TEST(SImageArchive, ShortHeaderThrowsAndEmptyImageWritesARefusedRecord) {
  ArchiveOut a;
  a.WriteInt(1);
  a.WriteInt(4);
  // The record holds only version and width, so reading the height runs past the end.
  ArchiveIn in(a.Data());
  SImage img;
  // The cast discards the result of a call that is expected to throw ArchiveError instead of
  // returning.
  EXPECT_THROW((void)img.Read(in), ArchiveError);

  SImage empty;
  ArchiveOut out;
  ReportCapture reports;
  // Writing an empty image returns 0 and reports, yet leaves a record in out that Read then
  // refuses.
  EXPECT_EQ(empty.Write(out), 0);
  ASSERT_EQ(reports.Count(), 1);
  EXPECT_EQ(reports.FailedLine(), "buf!=NULL");
  ArchiveIn back(out.Data());
  EXPECT_EQ(img.Read(back), 0);
}

// Test-side Base64 decoder: each character adds 6 bits to acc and a byte is emitted whenever 8 or
// more are held; "TQ==" gives 12 bits, so one byte, with 4 bits dropped.
std::vector<uint8_t> DecodeBase64(const std::string& s) {
  auto val = [](char c) -> int {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
  };
  std::vector<uint8_t> out;
  uint32_t acc = 0;
  int bits = 0;
  for (char c : s) {
    // Padding ends the data; fewer than 8 leftover bits are discarded.
    if (c == '=') break;
    int v = val(c);
    EXPECT_GE(v, 0) << "not Base64: " << c;
    acc = (acc << 6) | uint32_t(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      // After the subtraction at most 5 bits remain below the new byte, so only bits up to 12 of
      // acc are read and bits shifted out of the 32 do not matter.
      out.push_back(uint8_t(acc >> bits));
    }
  }
  return out;
}

// PNG stores IHDR width and height most significant byte first.
uint32_t BigEndian(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

TEST(SImageEnc64Png, IsPaddedBase64OfAPngOfTheImage) {
  struct Case { int w, h; };
  for (Case c : {Case{1, 1}, Case{3, 2}, Case{17, 5}}) {
    SImage img;
    ASSERT_TRUE(img.Create(c.w, c.h, 0, 0));
    // a = (i * 53 + 40) & 255 varies alpha per pixel; i = 0 gives a = 40 and Pack(13, 20, 40, 40),
    // every colour at or below its alpha as premultiplied pixels need.
    for (int i = 0; i < c.w * c.h; i++) {
      int a = (i * 53 + 40) & 255;
      img.buf[i] = Pack(a / 3, a / 2, a, a);
    }
    // The straight copy holds what img must contain after Enc64Png and, premultiplied again, what
    // decoding the PNG must give.
    SImage straight;
    ASSERT_TRUE(img.Copy(&straight));
    straight.Unpremultiply();
    std::string text;
    ASSERT_TRUE(img.Enc64Png(text));
    // The image is left in straight form.
    EXPECT_EQ(std::memcmp(img.buf, straight.buf, straight.Size()), 0);

    ASSERT_FALSE(text.empty());
    // Padded Base64 always has a length that is a multiple of 4.
    EXPECT_EQ(text.size() % 4, 0u);
    EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    std::vector<uint8_t> png = DecodeBase64(text);
    // The count of trailing '=' must match the decoded length: n % 3 of 1 needs two, 2 needs one
    // and 0 needs none.
    size_t pad = text.size() - text.find_last_not_of('=') - 1;
    EXPECT_EQ(pad, (3 - png.size() % 3) % 3);
    EXPECT_EQ(text.size(), (png.size() + 2) / 3 * 4);
    // 33 bytes are the 8-byte signature plus the 25-byte IHDR chunk, so width and height at
    // offsets 16 and 20 are there.
    ASSERT_GT(png.size(), 33u);
    const uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_EQ(std::memcmp(png.data(), sig, 8), 0);
    // IHDR follows the signature and the 4-byte chunk length, at offset 12.
    EXPECT_EQ(std::memcmp(png.data() + 12, "IHDR", 4), 0);
    EXPECT_EQ(BigEndian(png.data() + 16), uint32_t(c.w));
    EXPECT_EQ(BigEndian(png.data() + 20), uint32_t(c.h));

    // Decoding it gives the straight pixels premultiplied again.
    SImage back;
    ASSERT_TRUE(back.LoadPng(png.data(), png.size()));
    straight.Premultiply();
    ASSERT_EQ(back.w, c.w);
    EXPECT_EQ(std::memcmp(back.buf, straight.buf, straight.Size()), 0);
  }
  SImage empty;
  std::string text = "old";
  // An empty image fails and also clears the string passed in.
  EXPECT_FALSE(empty.Enc64Png(text));
  EXPECT_TRUE(text.empty());
}

// Three bytes become four characters; two leave one '=' and one leave two; no bytes give an empty
// string.
TEST(SImageBase64, PaddingByLength) {
  const uint8_t b[] = {'M', 'a', 'n'};
  EXPECT_EQ(raster::Base64(b, 3), "TWFu");
  EXPECT_EQ(raster::Base64(b, 2), "TWE=");
  EXPECT_EQ(raster::Base64(b, 1), "TQ==");
  EXPECT_EQ(raster::Base64(b, 0), "");
  const uint8_t hi[] = {0xFB, 0xFF};
  // 0xFB 0xFF split into 6-bit groups 62, 63 and 60 (with two zero bits added), reaching the last
  // two alphabet characters '+' and '/'.
  EXPECT_EQ(raster::Base64(hi, 2), "+/8=");
}

// --- drawing helpers ---

TEST(SImageDraw, DashRectWalksTheBorderWithItsCounter) {
  const uint32_t K = 0xFF000000u, W = 0xFFFFFFFFu;
  // Each case gives the colours expected on the ten border pixels in walk order; phase 7 starts
  // the black run at the fourth pixel and phase 13 has it wrap from the first pixel to the last
  // three.
  struct Case { int phase; uint32_t border[10]; };
  // Border order: (0,0) (1,0) (2,0) (3,0) (3,1) (3,2) (2,2) (1,2) (0,2) (0,1).
  const Case cases[] = {{0, {K, K, K, K, W, W, W, W, W, W}}, {7, {W, W, W, K, K, K, K, W, W, W}},
                        {13, {K, W, W, W, W, W, W, K, K, K}}};
  const IPoint order[10] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {2, 2}, {1, 2}, {0, 2}, {0, 1}};
  for (const Case& c : cases) {
    SImage img;
    ASSERT_TRUE(img.Create(5, 4));
    // The rectangle (0, 0, 4, 3) is drawn on columns 0 to 3 and rows 0 to 2; (4, 0) and (0, 3)
    // staying 0 show the right and bottom bounds excluded.
    img.DashRect(0, 0, 4, 3, c.phase);
    for (int i = 0; i < 10; i++) EXPECT_EQ(*img.Pixel(order[i].x, order[i].y), c.border[i]) << c.phase << " " << i;
    EXPECT_EQ(*img.Pixel(1, 1), 0u);
    EXPECT_EQ(*img.Pixel(4, 0), 0u);
    EXPECT_EQ(*img.Pixel(0, 3), 0u);
  }
}

TEST(SImageDraw, RampCurves) {
  // Three entries sample the curve at t = 0, 0.5 and 1.
  uint32_t r[3];
  // Steep curve: u is clamped at both ends and 0.5 in the middle.
  raster::MakeRamp(r, 3, 0, 0xFFFFFFFFu, 4.0f);
  EXPECT_EQ(r[0], 0u);
  EXPECT_EQ(r[1], 0x80808080u);
  EXPECT_EQ(r[2], 0xFFFFFFFFu);
  // Curve 0: the Bezier (0,0) (1,0) (1,1). At t = 0.5 the segment between the samples
  // 0.7 (0.91, 0.49) and 0.8 (0.96, 0.64) gives u = 0.91333, and 255 u = 232.9.
  raster::MakeRamp(r, 3, 0, 0xFFFFFFFFu, 0.0f);
  EXPECT_EQ(r[0], 0u);
  // 0xE8 is 232, the truncated 232.9, in each byte.
  EXPECT_EQ(r[1], 0xE8E8E8E8u);
  EXPECT_EQ(r[2], 0xFFFFFFFFu);
  // Curve -0.5: the control point (0.5, 0.5) makes the straight line u = t; entries
  // are truncated (100 * 2 / 3 = 66.7 gives 66).
  uint32_t s[4];
  raster::MakeRamp(s, 4, 0, 100u, -0.5f);
  EXPECT_EQ(s[0], 0u);
  // 100 / 3 = 33.3 truncates to 33.
  EXPECT_EQ(s[1], 33u);
  EXPECT_EQ(s[2], 66u);
  EXPECT_EQ(s[3], 100u);
}

TEST(SImageDraw, BlendRectOverAndAtop) {
  SImage img;
  ASSERT_TRUE(img.Create(3, 1));
  // A half-alpha grey pixel gives atop something to colour, while buf[2] stays transparent.
  img.buf[1] = 0x80404040u;
  img.BlendRect(IRect{0, 0, 1, 1}, 0x80FFFFFFu, MaskMode::kOver);
  EXPECT_EQ(img.buf[0], 0x80808080u);  // s = 255 * 129 >> 8 = 128 over nothing
  // The rectangle {1, 0, 3, 1} covers pixels 1 and 2 of the row.
  img.BlendRect(IRect{1, 0, 3, 1}, 0x80FF0000u, MaskMode::kAtop);
  EXPECT_EQ(img.buf[1], 0x80602020u);  // (64 * 128 + 128 * 128) >> 8 = 96 red
  EXPECT_EQ(img.buf[2], 0u);           // atop leaves transparent pixels
  img.BlendRect(IRect{0, 0, 3, 1}, 0xFF123456u, MaskMode::kBehind);
  EXPECT_EQ(img.buf[0], 0x80808080u);  // other modes do nothing
  img.BlendRect(IRect{0, 0, 1, 1}, 0xFF123456u, MaskMode::kOver);
  // An opaque colour drawn over replaces the pixel entirely.
  EXPECT_EQ(img.buf[0], 0xFF123456u);
}

TEST(SImageDraw, TintOutsideCoversTheFourBands) {
  SImage img;
  ASSERT_TRUE(img.Create(6, 4, 0xFF000000u));
  // Each pixel outside columns 2 to 3 and rows 1 to 2 goes from opaque black to 0xFF7F7F7F; the
  // inside keeps its black.
  img.TintOutside(IRect{2, 1, 4, 3}, 0x80FFFFFFu);
  for (int y = 0; y < 4; y++)
    for (int x = 0; x < 6; x++) {
      bool inside = x >= 2 && x < 4 && y >= 1 && y < 3;
      EXPECT_EQ(*img.Pixel(x, y), inside ? 0xFF000000u : 0xFF7F7F7Fu) << x << "," << y;
    }
}

}  // namespace

namespace {

TEST(SImageDevice, ConversionsToAndFromTheLayersBitmaps) {
  SImage img;
  // The result of Create is not checked here.
  img.Create(2, 2, 0x40102030);
  SImage screen;
  screen.Create(4, 4, 0x00FFFFFF);
  ASSERT_TRUE(img.ToDevice(screen, 1, 1));
  // Pixel (1, 1) of a width-4 screen is index 1 * 4 + 1 = 5 and receives img's top-left pixel
  // unchanged.
  EXPECT_EQ(screen.buf[1 * 4 + 1], 0x40102030u);
  // Pixels outside the placed 2 x 2 area keep the screen's fill.
  EXPECT_EQ(screen.buf[0], 0x00FFFFFFu);
  SImage clip;
  ASSERT_TRUE(img.ToCBitmap(clip));
  EXPECT_EQ(clip.w, 2);
  SImage back;
  ASSERT_TRUE(back.FromHBitmap(clip));
  EXPECT_EQ(back.buf[3], 0xFF102030u);  // opaque once taken from the clipboard
  ReportCapture cap;
  SImage none;
  // A source without pixels fails with the "w>0" report and leaves back at its earlier 2 x 2 size.
  EXPECT_FALSE(back.FromHBitmap(none));
  EXPECT_EQ(back.w, 2);  // untouched
  EXPECT_EQ(cap.FailedLine(), "w>0");
  // Drawing to an empty target fails and adds the "hdc!=0" report, read with FailedLine(1).
  EXPECT_FALSE(img.ToDevice(none, 0, 0));
  EXPECT_EQ(cap.FailedLine(1), "hdc!=0");
}

}  // namespace
