// Utf8: the one UTF-8 codec of the program. Text is UTF-8 in memory and in files.
//
// One rule for malformed input, everywhere text is read: a byte that does not start
// a well-formed character decodes as U+FFFD and counts as one character of one byte.
// That covers a stray continuation byte, a byte that never starts a character (C0,
// C1, F5..FF), an overlong form, a surrogate (U+D800..U+DFFF), a code point above
// U+10FFFF and a character cut short (by the end of the text or by a byte that is
// not a continuation byte); decoding goes on at the next byte. Every reader (drawn
// text, caret positions, character counts, byte offsets, typed text) therefore sees
// the same characters at the same bytes.
//
// Encoding writes the shortest form; a code point that has none (a surrogate, above
// U+10FFFF) is written as U+FFFD.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Utf8 {
 public:
  static constexpr uint32_t kReplacement = 0xFFFD;

  // One decoded character: its code point and its length in bytes (1 to 4).
  struct Char {
    uint32_t cp = 0;
    int size = 0;
  };

  // The character that starts at byte i; {0, 0} at or past the end.
  static Char Next(std::string_view s, size_t i);
  // The byte where the character before byte i starts (0 when i is 0). i must be
  // the start of a character or the end of the text.
  static size_t Prev(std::string_view s, size_t i);
  // The number of characters.
  static int Count(std::string_view s);
  // The byte where character n starts; the text's size for n at or past the end,
  // 0 for n below 0.
  static size_t ByteOffset(std::string_view s, int n);
  // Every character's code point.
  static std::vector<uint32_t> Decode(std::string_view s);

  // Appends the bytes of one code point.
  static void Append(std::string& s, uint32_t cp);
  static std::string Encode(uint32_t cp);
};
