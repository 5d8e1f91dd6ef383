// Compression of a zlib stream's data in independent chunks with libdeflate.
//
// libdeflate compresses a whole buffer into a complete deflate stream, whose last
// block is marked final. To let such chunks follow one another inside one stream, each
// is walked block by block to find its last block header, whose final mark is cleared,
// and an empty stored block is appended, as a sync flush of zlib would: the chunk then
// ends on a byte boundary and the next chunk's blocks continue the stream. A chunk
// that cannot be walked (never seen from libdeflate) is written as stored blocks.
// Chunks are compressed without the preceding chunk's history, so one chunk of a
// megabyte or so loses only the matches of its first few kilobytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct libdeflate_compressor;

class SyncDeflate {
 public:
  SyncDeflate() = default;
  ~SyncDeflate();
  SyncDeflate(const SyncDeflate&) = delete;
  SyncDeflate& operator=(const SyncDeflate&) = delete;

  // Makes the compressor at libdeflate's level 1..12, with room for chunks of up to
  // largest bytes made now; false when out of memory.
  [[nodiscard]] bool Create(int level, size_t largest = 0);
  // Appends the compressed form of in[0, size) to out, ending byte-aligned with no
  // final block; false when out of memory.
  [[nodiscard]] bool Compress(const uint8_t* in, size_t size, std::vector<uint8_t>& out);

  // The end of a deflate stream: an empty final block.
  static constexpr uint8_t kEnd[2] = {0x03, 0x00};

 private:
  libdeflate_compressor* c_ = nullptr;
  std::vector<uint8_t> buffer_;
};
