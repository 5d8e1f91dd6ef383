/*
 * Writes and reads a little-endian byte archive: 32-bit integers and floats, length-prefixed
 * strings, and colours and matrices built from floats. ArchiveOut appends to its buffer. ArchiveIn
 * walks a pointer through borrowed bytes, and every read that needs more than remains throws
 * ArchiveError through Need, except ReadBytes, which copies what is left.
 */
#include "frame/Archive.h"

#include <cstring>

#include "frame/Utf8.h"

void ArchiveOut::WriteBytes(const void* data, size_t size) {
  const uint8_t* b = static_cast<const uint8_t*>(data);
  buf_.insert(buf_.end(), b, b + size);
}

void ArchiveOut::WriteUInt(uint32_t v) {
  // Least significant byte first: 513 is written as 01 02 00 00.
  uint8_t b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
  WriteBytes(b, 4);
}

// Negative values keep their two's-complement bits: -1 becomes FF FF FF FF.
void ArchiveOut::WriteInt(int32_t v) { WriteUInt(static_cast<uint32_t>(v)); }

void ArchiveOut::WriteFloat(float v) {
  uint32_t u;
  std::memcpy(&u, &v, 4);
  WriteUInt(u);
}

void ArchiveOut::WriteString(const std::string& s) {
  size_t n = s.size();
  // Example: a 300-byte string gets FF 2C 01. Lengths of 65534 and up use FF FF FF plus 32 bits,
  // so the 16-bit form never holds FFFE or FFFF, which the reader gives other meanings.
  if (n < 255) {
    buf_.push_back(static_cast<uint8_t>(n));
  } else if (n < 65534) {
    buf_.push_back(0xFF);
    buf_.push_back(static_cast<uint8_t>(n));
    buf_.push_back(static_cast<uint8_t>(n >> 8));
  } else {
    buf_.push_back(0xFF);
    buf_.push_back(0xFF);
    buf_.push_back(0xFF);
    WriteUInt(static_cast<uint32_t>(n));
  }
  WriteBytes(s.data(), n);
}

void ArchiveOut::WriteColor(const HslColor& c) {
  WriteFloat(c.hue);
  WriteFloat(c.sat);
  WriteFloat(c.lum);
}

void ArchiveOut::WriteMatrix(const Matrix4& m) {
  // Row by row, 16 floats.
  for (int i = 0; i < 4; i++)
    for (int j = 0; j < 4; j++) WriteFloat(m.m[i][j]);
}

void ArchiveIn::Need(size_t n) const {
  if (Remaining() < n) throw ArchiveError("archive ends early");
}

void ArchiveIn::ReadExact(void* out, size_t size) {
  Need(size);
  if (size) std::memcpy(out, p_, size);
  p_ += size;
}

void ArchiveIn::Skip(size_t size) {
  Need(size);
  p_ += size;
}

// Reads at most what remains and returns the count without throwing; the caller compares it with
// size.
size_t ArchiveIn::ReadBytes(void* out, size_t size) {
  size_t n = size < Remaining() ? size : Remaining();
  if (n) std::memcpy(out, p_, n);
  p_ += n;
  return n;
}

uint32_t ArchiveIn::ReadUInt() {
  Need(4);
  uint32_t v = uint32_t(p_[0]) | uint32_t(p_[1]) << 8 | uint32_t(p_[2]) << 16 | uint32_t(p_[3]) << 24;
  p_ += 4;
  return v;
}

int32_t ArchiveIn::ReadInt() { return static_cast<int32_t>(ReadUInt()); }

float ArchiveIn::ReadFloat() {
  uint32_t u = ReadUInt();
  float f;
  std::memcpy(&f, &u, 4);
  return f;
}

std::string ArchiveIn::ReadString() {
  auto u8 = [this]() -> uint32_t { Need(1); return *p_++; };
  auto u16 = [this]() -> uint32_t { Need(2); uint32_t v = p_[0] | p_[1] << 8; p_ += 2; return v; };
  // Length prefix: 1 byte below 255, else 0xFF + 16 bits below 0xFFFE, else 0xFF +
  // 0xFFFF + 32 bits. 0xFF + 0xFFFE marks the 16-bit text form with its own prefix.
  bool wide = false;
  uint64_t n = u8();
  if (n == 0xFF) {
    n = u16();
    if (n == 0xFFFE) {
      wide = true;
      n = u8();
      if (n == 0xFF) {
        n = u16();
        if (n == 0xFFFF) n = ReadUInt();
      }
    } else if (n == 0xFFFF) {
      n = ReadUInt();
    }
  }
  if (!wide) {
    Need(n);
    std::string s(reinterpret_cast<const char*>(p_), n);
    p_ += n;
    return s;
  }
  // Each UTF-16 unit takes two bytes, so the whole run is checked before decoding.
  if (n > Remaining() / 2) throw ArchiveError("archive ends early");
  std::string s;
  s.reserve(n);
  for (uint64_t i = 0; i < n; i++) {
    uint32_t c = p_[0] | p_[1] << 8;
    p_ += 2;
    // A high surrogate followed by a low one is combined: D83D DE00 gives 0x10000 + (0x3D << 10) +
    // 0x200 = 0x1F600.
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < n) {
      uint32_t lo = p_[0] | p_[1] << 8;
      if (lo >= 0xDC00 && lo < 0xE000) {
        p_ += 2;
        i++;
        c = 0x10000 + ((c - 0xD800) << 10) + (lo - 0xDC00);
      } else {
        // The unpaired unit becomes U+FFFD. The next unit is not consumed, so it is decoded on its
        // own.
        c = 0xFFFD;
      }
    } else if (c >= 0xD800 && c < 0xE000) {
      // A lone low surrogate, or a high one that is the last unit, also becomes U+FFFD.
      c = 0xFFFD;
    }
    Utf8::Append(s, c);
  }
  return s;
}

HslColor ArchiveIn::ReadColor() {
  HslColor c;
  c.hue = ReadFloat();
  c.sat = ReadFloat();
  c.lum = ReadFloat();
  return c;
}

Matrix4 ArchiveIn::ReadMatrix() {
  Matrix4 m;
  for (int i = 0; i < 4; i++)
    for (int j = 0; j < 4; j++) m.m[i][j] = ReadFloat();
  return m;
}
