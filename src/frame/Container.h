// The scrambled container that every data file, project file and clipboard block
// shares: a 32-bit magic, the 32-bit length of the uncompressed body and one zlib
// stream, all of it scrambled byte by byte by the additive generator.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "frame/ScrambleKeys.h"

class Container {
 public:
  // The generator: state starts at the shared seed; before each byte it grows by the
  // kind's step, and the key byte is ((s & (s >> 8)) | (s >> 16)) + (s >> 24).
  static void Scramble(uint8_t* data, size_t size, FileKind kind);    // adds the key
  static void Unscramble(uint8_t* data, size_t size, FileKind kind);  // subtracts it

  // Header + compress2 at level 9 + scrambling. False when zlib fails or the body
  // is too large for the 32-bit length.
  static bool Pack(const uint8_t* body, size_t size, uint32_t magic, FileKind kind,
                   std::vector<uint8_t>& out);

  enum class Result { Ok, TooShort, BadMagic, BadLength, BadData };
  // Unscrambles a copy of file, checks the magic, refuses a stated length that the
  // data cannot hold (zero, above 1 GiB, or more than zlib's 1032:1 ratio allows)
  // before allocating, and inflates in one go; the result must have exactly the
  // stated length.
  static Result Unpack(const uint8_t* file, size_t size, uint32_t magic, FileKind kind,
                       std::vector<uint8_t>& body);
  // The checks Unpack makes of a file's first 8 bytes and its size, before the rest is
  // read: the magic, a stated length within kMaxBody, and a size that a zlib stream of
  // that length can have.
  static Result CheckHead(const uint8_t head[8], uint64_t size, uint32_t magic, FileKind kind);

  static constexpr uint32_t kMaxBody = 1u << 30;
  static constexpr uint32_t kMaxRatio = 1032;
};
