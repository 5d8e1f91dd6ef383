// Utf8: one table of well-formed and malformed text. Every reader of the codec (the
// decoded characters, their count, the byte offsets, the walk backwards) must see
// the same characters at the same bytes; a malformed byte is U+FFFD of one byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/Utf8.h"

namespace {

// Decode yields this for each malformed byte, and Encode writes it for any code point that has no
// UTF-8 form.
constexpr uint32_t R = Utf8::kReplacement;

struct Case {
  const char* what;
  std::string bytes;
  std::vector<uint32_t> chars;
};

// Each entry pairs raw bytes with the code points every reader must find; in "cut by the start of
// another character" the first C3 has no continuation after it, so it is R of one byte, and C3 A9
// then decodes to U+00E9.
const Case kCases[] = {
    {"empty", "", {}},
    {"ASCII", "Az~", {'A', 'z', '~'}},
    {"two bytes", "\xC3\xA9", {0xE9}},
    {"three bytes", "\xE2\x82\xAC", {0x20AC}},
    {"four bytes", "\xF0\x9D\x84\x9E", {0x1D11E}},
    {"lowest of each length", std::string("\x00\xC2\x80\xE0\xA0\x80\xF0\x90\x80\x80", 10),
     {0, 0x80, 0x800, 0x10000}},
    {"highest of each length", "\x7F\xDF\xBF\xEF\xBF\xBF\xF4\x8F\xBF\xBF", {0x7F, 0x7FF, 0xFFFF, 0x10FFFF}},
    {"U+FFFD itself", "\xEF\xBF\xBD", {R}},
    {"around the surrogates", "\xED\x9F\xBF\xEE\x80\x80", {0xD7FF, 0xE000}},
    {"stray continuation bytes", "A\x80\xBF" "B", {'A', R, R, 'B'}},
    {"continuation after a whole character", "\xC3\xA9\xA9", {0xE9, R}},
    {"bytes that never start a character", "\xC0\xC1\xF5\xFE\xFF", {R, R, R, R, R}},
    {"overlong slash in two bytes", "\xC0\xAF", {R, R}},
    {"overlong in three bytes", "\xE0\x80\xAF", {R, R, R}},
    {"overlong U+07FF in three bytes", "\xE0\x9F\xBF", {R, R, R}},
    {"overlong in four bytes", "\xF0\x80\x80\xAF", {R, R, R, R}},
    {"overlong U+FFFF in four bytes", "\xF0\x8F\xBF\xBF", {R, R, R, R}},
    {"first surrogate", "\xED\xA0\x80", {R, R, R}},
    {"last surrogate", "\xED\xBF\xBF", {R, R, R}},
    {"surrogate pair written as two characters", "\xED\xA0\xBD\xED\xB2\xA9", {R, R, R, R, R, R}},
    {"above U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}},
    {"above U+10FFFF with F5", "\xF5\x80\x80\x80", {R, R, R, R}},
    {"two-byte character cut by the end", "a\xC3", {'a', R}},
    {"three-byte character cut by the end", "\xE2\x82", {R, R}},
    {"four-byte character cut by the end", "\xF0\x9D\x84", {R, R, R}},
    {"cut by an ASCII byte", "\xE2\x82" "A", {R, R, 'A'}},
    {"cut by the start of another character", "\xC3\xC3\xA9", {R, 0xE9}},
    {"cut four-byte before a three-byte one", "\xF0\xE2\x82\xAC", {R, 0x20AC}},
    {"a lead byte after three continuation bytes", "\x80\x80\x80\xC3\xA9", {R, R, R, 0xE9}},
    {"five continuation bytes after a lead byte", "\xF0\x9D\x84\x9E\x9E\x9E", {0x1D11E, R, R}},
};

TEST(Utf8, EveryReaderSeesTheSameCharacters) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const std::string& s = c.bytes;
    EXPECT_EQ(Utf8::Decode(s), c.chars);
    ASSERT_EQ(Utf8::Count(s), static_cast<int>(c.chars.size()));
    // Walking forwards: each character's code point and start, which ByteOffset gives.
    std::vector<size_t> starts;
    size_t at = 0;
    for (uint32_t want : c.chars) {
      starts.push_back(at);
      // ByteOffset(s, i) must name the byte where the i-th character starts, checked before Next
      // moves past it.
      EXPECT_EQ(Utf8::ByteOffset(s, static_cast<int>(starts.size()) - 1), at);
      const Utf8::Char ch = Utf8::Next(s, at);
      EXPECT_EQ(ch.cp, want) << "at byte " << at;
      ASSERT_GE(ch.size, 1);
      ASSERT_LE(ch.size, 4);
      // A malformed byte is one character of one byte.
      if (ch.cp == R && s.compare(at, 3, "\xEF\xBF\xBD") != 0) {
        EXPECT_EQ(ch.size, 1) << "at byte " << at;
      }
      at += static_cast<size_t>(ch.size);
    }
    EXPECT_EQ(at, s.size());
    // At the end Next reads nothing: size 0.
    EXPECT_EQ(Utf8::Next(s, s.size()).size, 0);
    EXPECT_EQ(Utf8::ByteOffset(s, static_cast<int>(c.chars.size())), s.size());
    // An index past the last character clamps to the end rather than running off the string.
    EXPECT_EQ(Utf8::ByteOffset(s, static_cast<int>(c.chars.size()) + 5), s.size());
    // Walking backwards meets the same starts.
    size_t back = s.size();
    // k-- > 0 counts down to 0 without wrapping the unsigned index; Prev from each start must land
    // on the start before it.
    for (size_t k = starts.size(); k-- > 0;) {
      back = Utf8::Prev(s, back);
      EXPECT_EQ(back, starts[k]) << "character " << k;
    }
    // Prev at the first byte stays at 0.
    EXPECT_EQ(Utf8::Prev(s, 0), 0u);
    // Well-formed text (no U+FFFD) is written back byte for byte.
    std::string again;
    for (uint32_t cp : c.chars) Utf8::Append(again, cp);
    // Malformed text cannot round-trip, because each bad byte becomes R, which Append writes as
    // three bytes; decoding the result must still give the same characters.
    if (std::find(c.chars.begin(), c.chars.end(), R) == c.chars.end()) {
      EXPECT_EQ(again, s);
    }
    EXPECT_EQ(Utf8::Decode(again), c.chars);
  }
}

TEST(Utf8, CodePointsWithoutAFormAreWrittenAsReplacement) {
  const std::string r = "\xEF\xBF\xBD";
  // Surrogates D800 to DFFF and anything above 10FFFF have no UTF-8 form.
  for (uint32_t cp : {0xD800u, 0xDBFFu, 0xDC00u, 0xDFFFu, 0x110000u, 0xFFFFFFFFu})
    EXPECT_EQ(Utf8::Encode(cp), r) << std::hex << cp;
  EXPECT_EQ(Utf8::Encode(0xFFFD), r);
  // The highest code point takes the four-byte form F4 8F BF BF.
  EXPECT_EQ(Utf8::Encode(0x10FFFF), "\xF4\x8F\xBF\xBF");
}

}  // namespace
