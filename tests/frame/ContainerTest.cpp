/*
 * Tests Container. Its files are an 8-byte header (a magic number, then the stated unpacked
 * length), followed by a zlib stream. The whole file is scrambled by adding a key stream that
 * depends on the file kind. Unpack must refuse malformed files with a specific Result, before
 * allocating for a bad length.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>

#include "frame/Container.h"

namespace {

const FileKind kKinds[] = {FileKind::Package, FileKind::Project, FileKind::Fonts,
                           FileKind::StyleLib, FileKind::Presets, FileKind::Templates};

// The generator written out from the byte view of the state: with b0..b3 its bytes,
// least significant first, the key is ((b1 & b0) | b2) + b3.
std::vector<uint8_t> KeyStream(FileKind kind, size_t n) {
  // The 32-bit state starts at kSeed and grows by the kind's Step before each byte, wrapping
  // modulo 2^32. Each key byte therefore depends on the byte's position and the kind.
  std::vector<uint8_t> k(n);
  uint32_t s = scramble_keys::kSeed;
  for (size_t i = 0; i < n; i++) {
    s += scramble_keys::Step(kind);
    uint8_t b0 = s & 0xFF, b1 = (s >> 8) & 0xFF, b2 = (s >> 16) & 0xFF, b3 = s >> 24;
    k[i] = static_cast<uint8_t>(((b1 & b0) | b2) + b3);
  }
  return k;
}

// The plain bytes follow i * 7 + 3. Each scrambled byte must equal that plain byte plus its key
// byte modulo 256, and Unscramble must restore the input exactly.
TEST(Container, ScramblerAddsTheKeyStreamAndEveryKindRoundTrips) {
  std::vector<uint8_t> plain(1000);
  for (size_t i = 0; i < plain.size(); i++) plain[i] = static_cast<uint8_t>(i * 7 + 3);
  for (FileKind k : kKinds) {
    std::vector<uint8_t> b = plain;
    Container::Scramble(b.data(), b.size(), k);
    auto key = KeyStream(k, b.size());
    for (size_t i = 0; i < b.size(); i++) ASSERT_EQ(b[i], uint8_t(plain[i] + key[i])) << i;
    Container::Unscramble(b.data(), b.size(), k);
    EXPECT_EQ(b, plain);
  }
}

// Each pair of distinct kinds must have distinct steps, so that their key streams differ.
TEST(Container, StepsDifferWhereFileKindsMustNotMix) {
  for (FileKind a : kKinds) {
    for (FileKind b : kKinds) {
      if (a == b) continue;
      EXPECT_NE(scramble_keys::Step(a), scramble_keys::Step(b));
    }
  }
}

// Fifty copies of one sentence compress below their own size. Opening the result under another
// magic fails and leaves the output empty.
TEST(Container, PackAndUnpackEveryKind) {
  std::string text = "The quick brown fox jumps over the lazy dog. ";
  std::vector<uint8_t> body;
  for (int i = 0; i < 50; i++) body.insert(body.end(), text.begin(), text.end());
  for (FileKind k : kKinds) {
    std::vector<uint8_t> file, back;
    ASSERT_TRUE(Container::Pack(body.data(), body.size(), 14815, k, file));
    EXPECT_LT(file.size(), body.size());
    EXPECT_EQ(Container::Unpack(file.data(), file.size(), 14815, k, back), Container::Result::Ok);
    EXPECT_EQ(back, body);
    // The same bytes under another magic or kind do not open.
    EXPECT_NE(Container::Unpack(file.data(), file.size(), 14816, k, back), Container::Result::Ok);
    EXPECT_TRUE(back.empty());
  }
}

// Builds a container by hand with any stated length.
std::vector<uint8_t> Handmade(uint32_t magic, uint32_t stated, const std::vector<uint8_t>& body, bool cut) {
  // compressBound gives zlib's worst-case size, and compress2 at level 9 shrinks cap to the real
  // size. cut drops half of that stream. The file is scrambled as Project to match the kind Unpack
  // is given below.
  uLongf cap = compressBound(body.size());
  std::vector<uint8_t> f(8 + cap);
  compress2(f.data() + 8, &cap, body.data(), body.size(), 9);
  f.resize(8 + cap - (cut ? cap / 2 : 0));
  std::memcpy(f.data(), &magic, 4);
  std::memcpy(f.data() + 4, &stated, 4);
  Container::Scramble(f.data(), f.size(), FileKind::Project);
  return f;
}

// The cases reject in order: fewer bytes than a header, a wrong magic, stated lengths that are
// zero, over 1 GiB or more than a stream this short can expand to, and then streams that end early
// or inflate to a length other than the stated one. Only the exact length, 3000, opens.
TEST(Container, MalformedFilesAreRefusedBeforeAllocating) {
  std::vector<uint8_t> body(3000, 'x');
  struct Case {
    const char* what;
    std::vector<uint8_t> file;
    Container::Result want;
  } cases[] = {
      {"empty", {}, Container::Result::TooShort},
      {"header only", Handmade(14815, 10, {}, false), Container::Result::BadData},
      {"wrong magic", Handmade(14816, 3000, body, false), Container::Result::BadMagic},
      {"zero length", Handmade(14815, 0, body, false), Container::Result::BadLength},
      {"beyond 1 GiB", Handmade(14815, 0x7FFFFFFF, body, false), Container::Result::BadLength},
      {"beyond zlib's ratio", Handmade(14815, 100000, body, false), Container::Result::BadLength},
      {"length too small", Handmade(14815, 2999, body, false), Container::Result::BadData},
      {"length too large", Handmade(14815, 3001, body, false), Container::Result::BadData},
      {"truncated stream", Handmade(14815, 3000, body, true), Container::Result::BadData},
      {"sound", Handmade(14815, 3000, body, false), Container::Result::Ok},
  };
  for (auto& c : cases) {
    std::vector<uint8_t> out;
    EXPECT_EQ(Container::Unpack(c.file.data(), c.file.size(), 14815, FileKind::Project, out), c.want) << c.what;
  }
}

}  // namespace
