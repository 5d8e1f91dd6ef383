/*
 * Every function reads characters through Next: Count, ByteOffset and Decode advance by its size,
 * and Prev checks its guess with it. They therefore all split a text at the same bytes. Append
 * writes the shortest form.
 */
#include "frame/Utf8.h"

namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

Utf8::Char Utf8::Next(std::string_view s, size_t i) {
  if (i >= s.size()) return Char{};
  const unsigned char c = static_cast<unsigned char>(s[i]);
  if (c < 0x80) return Char{c, 1};
  const Char bad{kReplacement, 1};
  int n;
  uint32_t cp, least;
  // The lead-byte ranges leave out C0, C1 and F5..FF. least is the smallest code point each length
  // may carry, so E0 80 80, which gives 0, is rejected as overlong.
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2, cp = c & 0x1F, least = 0x80;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3, cp = c & 0x0F, least = 0x800;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4, cp = c & 0x07, least = 0x10000;
  } else {
    return bad;
  }
  // A character cut short by the end of the text is one bad byte.
  if (s.size() - i < static_cast<size_t>(n)) return bad;
  for (int k = 1; k < n; k++) {
    const unsigned char cc = static_cast<unsigned char>(s[i + k]);
    if (!IsContinuation(cc)) return bad;
    cp = (cp << 6) | (cc & 0x3F);
  }
  if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return bad;
  return Char{cp, n};
}

size_t Utf8::Prev(std::string_view s, size_t i) {
  if (i == 0) return 0;
  if (i > s.size()) i = s.size();
  // The nearest byte that is not a continuation byte, at most three bytes before the
  // last one, starts the previous character if its character ends exactly at i;
  // otherwise the last byte is a character of its own.
  size_t j = i - 1;
  while (j > 0 && i - j < 4 && IsContinuation(static_cast<unsigned char>(s[j]))) j--;
  // For C3 A9 with i = 2, j steps back to 0, and Next there has size 2 = i - j, so the result is
  // 0. If the sizes differ, the byte before i stands alone.
  if (j < i - 1 && Next(s, j).size == static_cast<int>(i - j)) return j;
  return i - 1;
}

int Utf8::Count(std::string_view s) {
  int n = 0;
  // Next returns a size of at least 1 before the end, so every step moves forward.
  for (size_t i = 0; i < s.size(); i += static_cast<size_t>(Next(s, i).size)) n++;
  return n;
}

size_t Utf8::ByteOffset(std::string_view s, int n) {
  size_t i = 0;
  // For n of 0 or less the loop does not run, so the result is 0.
  for (int k = 0; k < n && i < s.size(); k++) i += static_cast<size_t>(Next(s, i).size);
  return i;
}

std::vector<uint32_t> Utf8::Decode(std::string_view s) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < s.size();) {
    const Char c = Next(s, i);
    out.push_back(c.cp);
    i += static_cast<size_t>(c.size);
  }
  return out;
}

void Utf8::Append(std::string& s, uint32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
  if (cp < 0x80) {
    s += static_cast<char>(cp);
  } else if (cp < 0x800) {
    s += static_cast<char>(0xC0 | (cp >> 6));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    s += static_cast<char>(0xE0 | (cp >> 12));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (cp >> 18));
    s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string Utf8::Encode(uint32_t cp) {
  std::string s;
  Append(s, cp);
  return s;
}
