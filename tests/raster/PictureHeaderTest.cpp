// The picture size read from a file's first bytes agrees with the decoded picture for
// every kind of PNG and JPEG the program reads, and nothing else gives a size.
#include <gtest/gtest.h>

#include "raster/PictureHeader.h"
#include "raster/SImage.h"
#include "support/TestSupport.h"

namespace {

TEST(PictureHeader, SizesAgreeWithTheDecodedPictures) {
  for (const char* name : {"baseline.jpg", "cmyk.jpg", "grey.jpg", "progressive.jpg", "grey16.png", "interlaced.png",
                           "palette_trns.png", "rgba.png"}) {
    const std::string path = Fixture(std::string("raster/") + name);
    SImage img;
    ASSERT_TRUE(img.LoadFile(path)) << name;
    const std::optional<IPoint> size = PictureHeader::FileSize(path);
    ASSERT_TRUE(size.has_value()) << name;
    EXPECT_EQ(size->x, img.w) << name;
    EXPECT_EQ(size->y, img.h) << name;
  }
}

TEST(PictureHeader, WhatIsNoPictureHasNoSize) {
  const std::string png = "\x89PNG\r\n\x1a\n";
  const std::string cases[] = {
      "",
      "GIF89a",
      png + std::string("\0\0\0\x0dIHDR\0\0\0\0\0\0\0\x05", 16),  // no width
      png + std::string("\0\0\0\x0dIHDR\0\0\x4e", 7),            // cut short
      std::string("\xff\xd8\xff\xe0\0\x01", 6),                   // a segment length below 2
      std::string("\xff\xd8\xff\xe0\0\x10", 6),                   // ends before a frame
  };
  for (const std::string& c : cases)
    EXPECT_FALSE(PictureHeader::Size(reinterpret_cast<const uint8_t*>(c.data()), c.size()).has_value()) << c.size();
  const std::string big = png + std::string("\0\0\0\x0dIHDR\0\0\x4e\x20\0\0\x4e\x20", 16);
  const auto size = PictureHeader::Size(reinterpret_cast<const uint8_t*>(big.data()), big.size());
  ASSERT_TRUE(size.has_value());
  EXPECT_EQ(size->x, 20000);
  EXPECT_EQ(size->y, 20000);
}

}  // namespace
