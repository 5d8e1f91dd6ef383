/*
 * Tests ArchiveOut and ArchiveIn, which write and read little-endian primitives and
 * length-prefixed strings. ArchiveIn throws ArchiveError whenever the data runs out.
 */
#include <gtest/gtest.h>

#include "frame/Archive.h"

namespace {

// The expected size adds up as follows: int 4, float 4, matrix 64 (16 floats) and color 12 (3
// floats), 84 bytes in all. Reading one more int after the end throws.
TEST(Archive, PrimitivesRoundTripLittleEndian) {
  ArchiveOut out;
  out.WriteInt(-2);
  out.WriteFloat(1.5f);
  Matrix4 m = Matrix4::Translation(3, -4) * Matrix4::Scaling(2, 5);
  out.WriteMatrix(m);
  out.WriteColor({119.5f, 120, 240});
  const auto& d = out.Data();
  ASSERT_EQ(d.size(), 4u + 4 + 64 + 12);
  EXPECT_EQ(std::vector<uint8_t>(d.begin(), d.begin() + 8),
            (std::vector<uint8_t>{0xFE, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0xC0, 0x3F}));
  ArchiveIn in(d);
  EXPECT_EQ(in.ReadInt(), -2);
  EXPECT_EQ(in.ReadFloat(), 1.5f);
  EXPECT_EQ(in.ReadMatrix(), m);
  EXPECT_EQ(in.ReadColor(), (HslColor{119.5f, 120, 240}));
  EXPECT_TRUE(in.AtEnd());
  EXPECT_THROW(in.ReadInt(), ArchiveError);
}

// The cases show three prefix forms. Lengths up to 254 take one byte. From 255 to 65533, a 0xFF
// byte is followed by a 16-bit length. From 65534 upward, 0xFF and 0xFFFF are followed by a 32-bit
// length. The last character is 'z' so that a shifted read would not match.
TEST(Archive, StringLengthForms) {
  struct Case {
    size_t len;
    std::vector<uint8_t> prefix;
  } cases[] = {
      {0, {0}},
      {254, {254}},
      {255, {0xFF, 0xFF, 0x00}},
      {65533, {0xFF, 0xFD, 0xFF}},
      {65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
      {70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
  };
  for (const auto& c : cases) {
    std::string s(c.len, 'q');
    if (c.len) s[c.len - 1] = 'z';
    ArchiveOut out;
    out.WriteString(s);
    ASSERT_EQ(out.Size(), c.prefix.size() + c.len) << c.len;
    EXPECT_EQ(std::vector<uint8_t>(out.Data().begin(), out.Data().begin() + c.prefix.size()), c.prefix);
    ArchiveIn in(out.Data());
    EXPECT_EQ(in.ReadString(), s);
    EXPECT_TRUE(in.AtEnd());
  }
}

TEST(Archive, SixteenBitTextIsReadAsUtf8) {
  // 0xFF, marker 0xFFFE, then 4 UTF-16 units: 'A', U+00E9, U+20AC and a lone surrogate.
  std::vector<uint8_t> b = {0xFF, 0xFE, 0xFF, 4, 'A', 0, 0xE9, 0, 0xAC, 0x20, 0x00, 0xD8};
  ArchiveIn in(b);
  // The lone surrogate is read as the replacement character, not rejected.
  EXPECT_EQ(in.ReadString(), "A\xC3\xA9\xE2\x82\xAC\xEF\xBF\xBD");
  // A surrogate pair becomes one four-byte character.
  std::vector<uint8_t> pair = {0xFF, 0xFE, 0xFF, 2, 0x3D, 0xD8, 0x00, 0xDE};
  ArchiveIn in2(pair);
  EXPECT_EQ(in2.ReadString(), "\xF0\x9F\x98\x80");
}

// Every bad prefix throws instead of reading past the buffer. ReadBytes returns how many bytes it
// actually copied (3 of 8), while ReadExact throws when fewer than asked remain.
TEST(Archive, ShortDataThrowsAndNeverReadsPast) {
  const std::vector<std::vector<uint8_t>> bad = {
      {},                               // nothing
      {5, 'a', 'b'},                    // 5 bytes announced, 2 there
      {0xFF, 0x10},                     // 16-bit length cut
      {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F},  // 2 GiB announced
      {0xFF, 0xFE, 0xFF, 3, 'A', 0},    // 3 wide characters announced, 1 there
  };
  for (const auto& b : bad) {
    ArchiveIn in(b.data(), b.size());
    EXPECT_THROW(in.ReadString(), ArchiveError);
  }
  std::vector<uint8_t> three = {1, 2, 3};
  ArchiveIn in(three);
  uint8_t buf[8] = {};
  EXPECT_EQ(in.ReadBytes(buf, 8), 3u);
  EXPECT_EQ(buf[2], 3);
  ArchiveIn in2(three);
  EXPECT_THROW(in2.ReadExact(buf, 4), ArchiveError);
}

}  // namespace
