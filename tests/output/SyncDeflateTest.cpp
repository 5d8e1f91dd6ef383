// Chunks compressed one by one join into one deflate stream that zlib inflates back to
// the bytes that went in: noise (which libdeflate stores), runs (fixed codes), text-like
// data (dynamic codes), large chunks of many blocks and single bytes.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <vector>

#include "output/SyncDeflate.h"

namespace {

std::vector<uint8_t> Inflate(const std::vector<uint8_t>& stream, size_t expected) {
  std::vector<uint8_t> out(expected + 16);
  z_stream z{};
  if (inflateInit2(&z, -15) != Z_OK) return {};
  z.next_in = const_cast<uint8_t*>(stream.data());
  z.avail_in = static_cast<uInt>(stream.size());
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  const int rc = inflate(&z, Z_FINISH);
  const size_t got = z.total_out;
  const bool whole = z.avail_in == 0;
  inflateEnd(&z);
  if (rc != Z_STREAM_END || !whole) return {};
  out.resize(got);
  return out;
}

TEST(SyncDeflate, ChunksJoinIntoOneStream) {
  uint32_t seed = 12345;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<uint8_t>(seed >> 24);
  };
  std::vector<std::vector<uint8_t>> chunks;
  std::vector<uint8_t> noise(70000), runs(5000), words, one{42};
  for (uint8_t& b : noise) b = next();
  for (size_t i = 0; i < runs.size(); i++) runs[i] = static_cast<uint8_t>(i / 300);
  const char* vocabulary[] = {"star ", "glow ", "shadow ", "stroke ", "gradient ", "logo "};
  while (words.size() < 700000) {
    const char* w = vocabulary[next() % 6];
    while (*w) words.push_back(static_cast<uint8_t>(*w++));
    if (next() < 40) words.push_back(next());
  }
  chunks = {noise, runs, words, one, runs, noise};
  for (int level : {1, 6}) {
    SyncDeflate deflate;
    ASSERT_TRUE(deflate.Create(level));
    std::vector<uint8_t> stream, all;
    for (const auto& c : chunks) {
      ASSERT_TRUE(deflate.Compress(c.data(), c.size(), stream));
      all.insert(all.end(), c.begin(), c.end());
    }
    stream.insert(stream.end(), SyncDeflate::kEnd, SyncDeflate::kEnd + 2);
    EXPECT_LT(stream.size(), all.size() / 2) << level;  // the words compressed, not stored
    EXPECT_EQ(Inflate(stream, all.size()), all) << level;
  }
}

}  // namespace
