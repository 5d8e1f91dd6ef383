/*
 * Packs and unpacks the scrambled container. Pack writes the magic and the body length
 * little-endian, compresses the body behind them and scrambles the whole buffer. Unpack runs
 * CheckHead on the first 8 bytes, unscrambles a copy of the file and inflates it. Scrambling is
 * positional: each byte's key depends on how many bytes precede it, so it always starts from the
 * first byte of the file.
 */
#include "frame/Container.h"

#include <libdeflate.h>
#include <zlib.h>

#include <cstring>

namespace {

// Folds the generator's four state bytes into one key byte; for example, s = 0x01020304 gives
// (0x200 | 0x102) + 1 = 0x303, truncated to 0x03.
inline uint8_t KeyByte(uint32_t s) {
  return static_cast<uint8_t>(((s & (s >> 8)) | (s >> 16)) + (s >> 24));
}

// Little-endian: 0x12345678 is stored as the bytes 78 56 34 12.
void PutU32(uint8_t* p, uint32_t v) {
  p[0] = uint8_t(v);
  p[1] = uint8_t(v >> 8);
  p[2] = uint8_t(v >> 16);
  p[3] = uint8_t(v >> 24);
}

uint32_t GetU32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

}  // namespace

void Container::Scramble(uint8_t* data, size_t size, FileKind kind) {
  uint32_t s = scramble_keys::kSeed;
  const uint32_t step = scramble_keys::Step(kind);
  for (size_t i = 0; i < size; i++) {
    s += step;
    // Byte arithmetic wraps modulo 256, so Unscramble's subtraction with the same key sequence
    // restores each byte exactly.
    data[i] = static_cast<uint8_t>(data[i] + KeyByte(s));
  }
}

void Container::Unscramble(uint8_t* data, size_t size, FileKind kind) {
  uint32_t s = scramble_keys::kSeed;
  const uint32_t step = scramble_keys::Step(kind);
  for (size_t i = 0; i < size; i++) {
    s += step;
    data[i] = static_cast<uint8_t>(data[i] - KeyByte(s));
  }
}

bool Container::Pack(const uint8_t* body, size_t size, uint32_t magic, FileKind kind,
                     std::vector<uint8_t>& out) {
  if (size > kMaxBody) return false;
  uLongf cap = compressBound(static_cast<uLong>(size));
  std::vector<uint8_t> buf(8 + cap);
  PutU32(buf.data(), magic);
  PutU32(buf.data() + 4, static_cast<uint32_t>(size));
  // An empty body still needs a valid source pointer for compress2.
  static const uint8_t kNothing = 0;
  if (compress2(buf.data() + 8, &cap, size ? body : &kNothing, static_cast<uLong>(size), 9) != Z_OK)
    return false;
  // compressBound only gives room; cap now holds the real compressed size.
  buf.resize(8 + cap);
  Scramble(buf.data(), buf.size(), kind);
  out.swap(buf);
  return true;
}

Container::Result Container::CheckHead(const uint8_t head[8], uint64_t size, uint32_t magic, FileKind kind) {
  if (size < 8) return Result::TooShort;
  uint8_t h[8];
  std::memcpy(h, head, 8);
  Unscramble(h, 8, kind);
  if (GetU32(h) != magic) return Result::BadMagic;
  const uint32_t len = GetU32(h + 4);
  const uint64_t packed = size - 8;
  // Refused before anything is allocated for len. A 108-byte file leaves 100 packed bytes, so any
  // len above 103200 is refused, as is any len whose largest possible zlib stream is shorter than
  // 100 bytes.
  if (len == 0 || len > kMaxBody || len > packed * kMaxRatio || packed > compressBound(len)) return Result::BadLength;
  return Result::Ok;
}

Container::Result Container::Unpack(const uint8_t* file, size_t size, uint32_t magic,
                                    FileKind kind, std::vector<uint8_t>& body) {
  body.clear();
  const Result head_ok = CheckHead(file, size, magic, kind);
  if (head_ok != Result::Ok) return head_ok;
  uint8_t head[8];
  std::memcpy(head, file, 8);
  Unscramble(head, 8, kind);
  const uint32_t len = GetU32(head + 4);
  const uint64_t packed = size - 8;

  // The whole file is copied because the input is const and each byte's key depends on its
  // position.
  std::vector<uint8_t> all(file, file + size);
  Unscramble(all.data(), all.size(), kind);
  // The body's length is known: libdeflate inflates it in one call, about twice as
  // fast as zlib (the font library is read at every start).
  std::vector<uint8_t> out(len);
  libdeflate_decompressor* d = libdeflate_alloc_decompressor();
  if (!d) return Result::BadData;
  // With no actual-length output, libdeflate succeeds only when the stream fills exactly len
  // bytes, which enforces the stated length.
  const libdeflate_result rc = libdeflate_zlib_decompress(d, all.data() + 8, packed, out.data(), len, nullptr);
  libdeflate_free_decompressor(d);
  if (rc != LIBDEFLATE_SUCCESS) return Result::BadData;
  body.swap(out);
  return Result::Ok;
}
