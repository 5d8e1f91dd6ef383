#include "output/SyncDeflate.h"

#include <libdeflate.h>

#include <algorithm>
#include <cstring>
#include <new>

namespace {

// Reads a deflate stream bit by bit from the least significant end of each byte.
class BitReader {
 public:
  BitReader(const uint8_t* p, size_t n) : p_(p), bits_(n * 8) {}
  size_t pos = 0;
  bool Has(size_t k) const { return pos + k <= bits_; }
  // The next k (at most 32) bits without consuming them; zeros past the end.
  uint32_t Peek(int k) const {
    const size_t byte = pos / 8;
    uint64_t v = 0;
    const size_t bytes = bits_ / 8;
    if (byte + 8 <= bytes) {
      std::memcpy(&v, p_ + byte, 8);
    } else {
      for (size_t i = 0; byte + i < bytes && i < 8; i++) v |= uint64_t(p_[byte + i]) << (8 * i);
    }
    v >>= pos % 8;
    return static_cast<uint32_t>(v & ((uint64_t(1) << k) - 1));
  }
  uint32_t Get(int k) {
    const uint32_t v = Peek(k);
    pos += k;
    return v;
  }

 private:
  const uint8_t* p_;
  size_t bits_;
};

// A canonical Huffman code as a lookup table on the next `bits` bits of input: each
// entry holds the symbol (high bits) and its code length (low four bits).
struct Huffman {
  int bits = 0;
  std::vector<uint16_t> table;

  bool Build(const uint8_t* lengths, int n) {
    int count[16] = {};
    bits = 0;
    for (int s = 0; s < n; s++) {
      count[lengths[s]]++;
      bits = std::max<int>(bits, lengths[s]);
    }
    if (bits == 0) {  // no codes at all (a block without distances)
      table.assign(1, 0);
      return true;
    }
    count[0] = 0;
    int next[16] = {};
    int code = 0;
    for (int l = 1; l <= 15; l++) {
      code = (code + count[l - 1]) << 1;
      next[l] = code;
    }
    table.assign(size_t(1) << bits, 0);
    for (int s = 0; s < n; s++) {
      const int l = lengths[s];
      if (l == 0) continue;
      const int c = next[l]++;
      if (c >= (1 << l)) return false;  // over-subscribed
      int rev = 0;
      for (int i = 0; i < l; i++) rev |= ((c >> i) & 1) << (l - 1 - i);
      for (int j = rev; j < (1 << bits); j += 1 << l) table[j] = static_cast<uint16_t>(s << 4 | l);
    }
    return true;
  }
  // The next symbol, or -1 on input that no code matches.
  int Decode(BitReader& in) const {
    const uint16_t e = table[in.Peek(bits)];
    const int l = e & 15;
    if (l == 0 || !in.Has(l)) return -1;
    in.pos += l;
    return e >> 4;
  }
};

constexpr int kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                  2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};

// Walks the blocks of a complete deflate stream. On success, final_header is the bit
// position of the final block's header and end the bit position after its end code.
bool Walk(const uint8_t* data, size_t size, size_t& final_header, size_t& end) {
  BitReader in(data, size);
  Huffman lit, dist;
  for (;;) {
    if (!in.Has(3)) return false;
    const size_t header = in.pos;
    const uint32_t final = in.Get(1);
    const uint32_t type = in.Get(2);
    if (type == 0) {
      in.pos = (in.pos + 7) / 8 * 8;
      if (!in.Has(32)) return false;
      const uint32_t len = in.Get(16);
      if ((in.Get(16) ^ 0xFFFF) != len || !in.Has(size_t(len) * 8)) return false;
      in.pos += size_t(len) * 8;
    } else if (type == 1 || type == 2) {
      uint8_t lengths[320] = {};
      int nlit = 288, ndist = 32;
      if (type == 1) {
        for (int s = 0; s < 288; s++) lengths[s] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
        for (int s = 0; s < 32; s++) lengths[288 + s] = 5;
      } else {
        if (!in.Has(14)) return false;
        nlit = static_cast<int>(in.Get(5)) + 257;
        ndist = static_cast<int>(in.Get(5)) + 1;
        const int ncode = static_cast<int>(in.Get(4)) + 4;
        static constexpr int kOrder[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
        uint8_t clen[19] = {};
        if (!in.Has(size_t(ncode) * 3)) return false;
        for (int i = 0; i < ncode; i++) clen[kOrder[i]] = static_cast<uint8_t>(in.Get(3));
        Huffman cl;
        if (!cl.Build(clen, 19)) return false;
        for (int i = 0; i < nlit + ndist;) {
          const int s = cl.Decode(in);
          if (s < 0) return false;
          if (s < 16) {
            lengths[i++] = static_cast<uint8_t>(s);
            continue;
          }
          int repeat;
          uint8_t value = 0;
          if (s == 16) {
            if (i == 0 || !in.Has(2)) return false;
            value = lengths[i - 1];
            repeat = 3 + static_cast<int>(in.Get(2));
          } else if (s == 17) {
            if (!in.Has(3)) return false;
            repeat = 3 + static_cast<int>(in.Get(3));
          } else {
            if (!in.Has(7)) return false;
            repeat = 11 + static_cast<int>(in.Get(7));
          }
          if (i + repeat > nlit + ndist) return false;
          while (repeat--) lengths[i++] = value;
        }
      }
      if (!lit.Build(lengths, nlit) || !dist.Build(lengths + nlit, ndist)) return false;
      for (;;) {
        const int s = lit.Decode(in);
        if (s < 0 || s > 285) return false;
        if (s == 256) break;
        if (s < 256) continue;
        const int extra = kLengthExtra[s - 257];
        if (!in.Has(extra)) return false;
        in.pos += extra;
        const int d = dist.Decode(in);
        if (d < 0 || d > 29) return false;
        const int dextra = d < 4 ? 0 : d / 2 - 1;
        if (!in.Has(dextra)) return false;
        in.pos += dextra;
      }
    } else {
      return false;
    }
    if (final) {
      final_header = header;
      end = in.pos;
      return true;
    }
  }
}

// Appends in[0, size) as non-final stored blocks; the stream stays byte-aligned.
void Stored(const uint8_t* in, size_t size, std::vector<uint8_t>& out) {
  do {
    const size_t n = std::min<size_t>(size, 65535);
    const uint8_t head[5] = {0x00, uint8_t(n), uint8_t(n >> 8), uint8_t(~n), uint8_t(~n >> 8)};
    out.insert(out.end(), head, head + 5);
    out.insert(out.end(), in, in + n);
    in += n;
    size -= n;
  } while (size > 0);
}

}  // namespace

SyncDeflate::~SyncDeflate() { libdeflate_free_compressor(c_); }

bool SyncDeflate::Create(int level, size_t largest) {
  libdeflate_free_compressor(c_);
  c_ = libdeflate_alloc_compressor(level);
  if (!c_) return false;
  try {
    buffer_.reserve(libdeflate_deflate_compress_bound(c_, largest) + 8);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

bool SyncDeflate::Compress(const uint8_t* in, size_t size, std::vector<uint8_t>& out) {
  try {
    buffer_.resize(libdeflate_deflate_compress_bound(c_, size) + 8);
    const size_t got = c_ ? libdeflate_deflate_compress(c_, in, size, buffer_.data(), buffer_.size()) : 0;
    size_t final_header = 0, end = 0;
    if (got == 0 || !Walk(buffer_.data(), got, final_header, end)) {
      Stored(in, size, out);
      return true;
    }
    buffer_[final_header / 8] &= static_cast<uint8_t>(~(1u << (final_header % 8)));
    // The empty stored block after the end code: its three header bits are zero, the
    // rest of their byte is padding, then the length 0 and its complement.
    const size_t used = (end + 7) / 8;
    if (end % 8) buffer_[used - 1] &= static_cast<uint8_t>((1u << (end % 8)) - 1);
    const size_t keep = (end + 3 + 7) / 8;
    buffer_.resize(std::max(buffer_.size(), keep));
    if (keep > used) buffer_[used] = 0;
    out.insert(out.end(), buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(keep));
    static const uint8_t kEmpty[4] = {0x00, 0x00, 0xFF, 0xFF};
    out.insert(out.end(), kEmpty, kEmpty + 4);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}
