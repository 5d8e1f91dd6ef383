// The archive: the little-endian byte stream of the program's files (projects,
// libraries, templates, the clipboard format).
//
// ArchiveOut appends primitive values to a growing buffer. ArchiveIn reads them from
// bytes held in memory and never reads past them: a read beyond the end throws
// ArchiveError, which the file operation catches and reports with its own message.
// Counts and sizes read from a file must be checked against Remaining() before
// anything is allocated for them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/HslColor.h"
#include "frame/Matrix4.h"

class ArchiveError : public std::runtime_error {
 public:
  explicit ArchiveError(const char* what) : std::runtime_error(what) {}
};

class ArchiveOut {
 public:
  void WriteInt(int32_t v);
  void WriteUInt(uint32_t v);
  void WriteFloat(float v);
  // Length prefix (1, 3 or 7 bytes) then the UTF-8 bytes, no terminator.
  void WriteString(const std::string& s);
  void WriteColor(const HslColor& c);
  void WriteMatrix(const Matrix4& m);
  void WriteBytes(const void* data, size_t size);

  const std::vector<uint8_t>& Data() const { return buf_; }
  std::vector<uint8_t>& Data() { return buf_; }
  size_t Size() const { return buf_.size(); }

 private:
  std::vector<uint8_t> buf_;
};

class ArchiveIn {
 public:
  ArchiveIn(const uint8_t* data, size_t size) : p_(data), end_(data + size) {}
  explicit ArchiveIn(const std::vector<uint8_t>& v) : ArchiveIn(v.data(), v.size()) {}

  int32_t ReadInt();
  uint32_t ReadUInt();
  float ReadFloat();
  // Reads the 8-bit form and the 16-bit form (marker 0xFFFE, UTF-16 text converted
  // to UTF-8).
  std::string ReadString();
  HslColor ReadColor();
  Matrix4 ReadMatrix();
  // Copies up to size bytes and returns how many there were (a short read is not an
  // error here; callers compare).
  size_t ReadBytes(void* out, size_t size);
  // Reads exactly size bytes or throws.
  void ReadExact(void* out, size_t size);
  // Where the next byte is read; Skip passes over size bytes or throws.
  const uint8_t* Here() const { return p_; }
  void Skip(size_t size);

  size_t Remaining() const { return static_cast<size_t>(end_ - p_); }
  bool AtEnd() const { return p_ == end_; }
  // Throws unless at least n bytes are left.
  void Need(size_t n) const;

 private:
  const uint8_t* p_;
  const uint8_t* end_;
};
