// WebP pictures read for import.
#include <gtest/gtest.h>

#include <vector>

#include "frame/FileUtil.h"
#include "raster/PictureHeader.h"
#include "raster/SImage.h"
#include "raster/WebpReader.h"
#include "support/TestSupport.h"

namespace {

// The fixture directory comes from the ZENKA_FIXTURES macro; the file is a 30 x 20 picture.
const std::string kSmall = std::string(ZENKA_FIXTURES) + "/raster/small.webp";

TEST(WebpReader, DecodesPremultipliedAndKnowsTheSizeFromTheHeader) {
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(FileUtil::ReadWhole(kSmall, bytes));
  // The header gives the size from the bytes alone, before any decoding.
  const std::optional<IPoint> size = PictureHeader::Size(bytes.data(), bytes.size());
  ASSERT_TRUE(size);
  EXPECT_EQ(size->x, 30);
  EXPECT_EQ(size->y, 20);
  SImage img;
  ASSERT_TRUE(WebpReader::Decode(img, bytes.data(), bytes.size()));
  ASSERT_EQ(img.w, 30);
  ASSERT_EQ(img.h, 20);
  int opaque = 0, clear = 0;
  for (int i = 0; i < img.w * img.h; i++) {
    const uint32_t p = img.buf[i], a = p >> 24;
    // Premultiplied form keeps every colour channel at or below alpha.
    for (int shift : {16, 8, 0}) ASSERT_LE((p >> shift) & 255, a) << "pixel " << i;
    opaque += a == 255;
    clear += a == 0;
  }
  // The picture (shapes on a transparent canvas) has both.
  EXPECT_GT(opaque, 0);
  EXPECT_GT(clear, 0);
  // Through the file reader that import uses.
  SImage file;
  // LoadFile, the import path, must also accept the WebP.
  ASSERT_TRUE(file.LoadFile(kSmall));
  EXPECT_EQ(file.w, 30);
}

TEST(WebpReader, RefusesWhatIsNoWholePicture) {
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(FileUtil::ReadWhole(kSmall, bytes));
  // Empty input, the first 40 bytes, the file without its last 100 bytes, and a bare 12-byte RIFF
  // header of size zero.
  const std::vector<std::vector<uint8_t>> bad = {
      {},
      std::vector<uint8_t>(bytes.begin(), bytes.begin() + 40),
      std::vector<uint8_t>(bytes.begin(), bytes.end() - 100),
      {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'E', 'B', 'P'},
  };
  for (const auto& b : bad) {
    SImage img;
    EXPECT_FALSE(WebpReader::Decode(img, b.data(), b.size())) << b.size();
    // A refused picture leaves the image without a buffer.
    EXPECT_EQ(img.buf, nullptr) << b.size();
  }
}

}  // namespace
