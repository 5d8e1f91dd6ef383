// The row writers on their own: strips written in turn make one image, which the
// decoders read back (alpha kept where the type has it, the background elsewhere).
// The strips' seams lie away from the colour edge.
#include <gtest/gtest.h>
#include <webp/decode.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "frame/FileUtil.h"
#include "output/JpegRowWriter.h"
#include "output/PngRowWriter.h"
#include "output/RasterExport.h"
#include "output/WebpRowWriter.h"
#include "raster/SImage.h"
#include "support/TestSupport.h"

namespace {

constexpr uint32_t kRed = 0xFFFF0000u, kBlue = 0xFF0000FFu;

// The pixels of a written file as 0xAARRGGBB (opaque or clear pixels only, so that
// straight and premultiplied agree).
std::vector<uint32_t> Decode(const std::string& path, bool webp) {
  if (!webp) {
    SImage img;
    if (!img.LoadFile(path)) return {};
    return std::vector<uint32_t>(img.buf, img.buf + img.w * img.h);
  }
  std::vector<uint8_t> bytes;
  if (!FileUtil::ReadWhole(path, bytes)) return {};
  int w = 0, h = 0;
  uint8_t* rgba = WebPDecodeRGBA(bytes.data(), bytes.size(), &w, &h);
  if (!rgba) return {};
  std::vector<uint32_t> px(static_cast<size_t>(w) * h);
  for (size_t i = 0; i < px.size(); i++)
    px[i] = uint32_t(rgba[i * 4 + 3]) << 24 | uint32_t(rgba[i * 4]) << 16 | uint32_t(rgba[i * 4 + 1]) << 8 |
            rgba[i * 4 + 2];
  WebPFree(rgba);
  return px;
}

bool Near(uint32_t a, uint32_t b, int tolerance) {
  for (int shift = 0; shift < 32; shift += 8)
    if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance) return false;
  return true;
}

TEST(RowWriter, StripsWrittenInTurnMakeOneImage) {
  struct Case {
    const char* file;
    std::function<std::unique_ptr<RowWriter>()> make;
    uint32_t lower;  // what the clear lower half reads back as
    int tolerance;  // per channel; JPEG also blurs the edge, so rows near it are skipped
  } cases[] = {
      {"a.png", [] { return std::make_unique<PngRowWriter>(true); }, 0, 1},
      {"b.png", [] { return std::make_unique<PngRowWriter>(false); }, kBlue, 1},
      {"c.jpg", [] { return std::make_unique<JpegRowWriter>(90, true); }, kBlue, 24},
      {"d.webp", [] { return std::make_unique<WebpRowWriter>(true); }, 0, 0},
      {"e.webp", [] { return std::make_unique<WebpRowWriter>(false); }, kBlue, 0},
  };
  TempDir d;
  for (const Case& c : cases) {
    const std::string path = d.File(c.file);
    std::unique_ptr<RowWriter> writer = c.make();
    FILE* fp = std::fopen(path.c_str(), "wb");
    ASSERT_NE(fp, nullptr);
    ASSERT_TRUE(writer->Create()) << c.file;
    ASSERT_TRUE(writer->Begin(fp, 8, 16, 96)) << c.file;
    const int n = writer->WholeImage() ? 1 : 3;
    for (int e = 0; e < n; e++) {
      int first, last;
      RasterExport::StripRows(16, n, e, first, last);
      SImage strip;
      ASSERT_TRUE(strip.Create(8, last - first));
      for (int y = first; y < last; y++)
        for (int x = 0; x < 8; x++) *strip.Pixel(x, y - first) = y < 8 ? kRed : 0;
      ASSERT_TRUE(writer->WriteRows(strip, kBlue)) << c.file;
    }
    ASSERT_TRUE(writer->Finish()) << c.file;
    ASSERT_EQ(std::fclose(fp), 0);
    const std::vector<uint32_t> px = Decode(path, FileUtil::LowerTail(path, 4) == "webp");
    ASSERT_EQ(px.size(), 128u) << c.file;
    for (int y = 0; y < 16; y++)
      for (int x : {0, 7})
        if (c.tolerance <= 1 || std::abs(y - 8) >= 4) {
          EXPECT_TRUE(Near(px[y * 8 + x], y < 8 ? kRed : c.lower, c.tolerance))
              << c.file << " " << x << "," << y << ": " << std::hex << px[y * 8 + x];
        }
  }
}

// PNG strips are cut into pieces compressed side by side: whatever the number of
// pieces, the rows read back exactly, smooth ramps (where the row filters pay) and
// noise (where they do not) alike, with clear pixels kept or put over the background.
// (Opaque pixels come back exactly; reading straight alpha back premultiplied may
// round a channel by one.)
TEST(RowWriter, PngPiecesJoinIntoOneImage) {
  constexpr int kW = 37, kH = 150;
  auto colour = [](int x, int y) -> uint32_t {
    if (x > 30 && y > 100) return 0;  // clear
    if (x < kW / 2) return 0xFF000000u | uint32_t((x * 7 + y * 3) & 0xFF) << 16 | uint32_t((y * 5) & 0xFF) << 8 | 0x40;
    const uint32_t h = (uint32_t(x) * 2654435761u) ^ (uint32_t(y) * 40503u + 0x9E3779B9u);
    return 0xFF000000u | ((h * 2246822519u) >> 8);
  };
  TempDir d;
  // Each filter on its own too (-1 chooses per row), so that none is only trusted
  // because the choice happened to pass it by.
  for (bool alpha : {true, false})
    for (int threads : {1, 2, 3})
      for (int filter = -1; filter <= 4; filter++) {
        if (filter >= 0 && threads != 2) continue;
        const std::string path =
            d.File("p" + std::to_string(threads) + (alpha ? "a" : "") + std::to_string(filter + 1) + ".png");
        PngRowWriter writer(alpha, threads);
        writer.SetFilter(filter);
        FILE* fp = std::fopen(path.c_str(), "wb");
        ASSERT_NE(fp, nullptr);
        ASSERT_TRUE(writer.Begin(fp, kW, kH, 300));
        for (int e = 0; e < 2; e++) {
          int first, last;
          RasterExport::StripRows(kH, 2, e, first, last);
          SImage strip;
          ASSERT_TRUE(strip.Create(kW, last - first));
          for (int y = first; y < last; y++)
            for (int x = 0; x < kW; x++) *strip.Pixel(x, y - first) = colour(x, y);
          ASSERT_TRUE(writer.WriteRows(strip, kBlue));
        }
        ASSERT_TRUE(writer.Finish());
        ASSERT_EQ(std::fclose(fp), 0);
        const std::vector<uint32_t> px = Decode(path, false);
        ASSERT_EQ(px.size(), size_t(kW * kH)) << path;
        int wrong = 0;
        for (int y = 0; y < kH; y++)
          for (int x = 0; x < kW; x++) {
            const uint32_t want = colour(x, y) != 0 ? colour(x, y) : alpha ? 0 : kBlue;
            wrong += !Near(px[y * kW + x], want, alpha ? 1 : 0);
          }
        EXPECT_EQ(wrong, 0) << path;
      }
}

TEST(RowWriter, WebpTakesOnlyTheWholeImage) {
  TempDir d;
  WebpRowWriter writer(false);
  FILE* fp = std::fopen(d.File("a.webp").c_str(), "wb");
  ASSERT_NE(fp, nullptr);
  ASSERT_TRUE(writer.Begin(fp, 8, 6, 72));
  SImage half;
  ASSERT_TRUE(half.Create(8, 3, kRed));
  EXPECT_FALSE(writer.WriteRows(half, kBlue));
  std::fclose(fp);
  EXPECT_EQ(ReadFile(d.File("a.webp")), "");
}

}  // namespace
