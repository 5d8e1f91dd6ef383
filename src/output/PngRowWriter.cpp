#include "output/PngRowWriter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <thread>

#include <zlib.h>

#include "output/ExportImageType.h"

namespace {

// A piece has at least this many rows; smaller strips stay in one piece.
constexpr int kMinPieceRows = 16;
constexpr int kMaxPieces = 4;
constexpr size_t kIdatSize = 1 << 18;
// Filtered bytes compressed at a time.
constexpr size_t kChunkSize = 1 << 20;
// libdeflate's level 6: files about as small as zlib's level 6 makes, in far less time.
constexpr int kLevel = 6;

void PutBe32(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v >> 24);
  p[1] = static_cast<uint8_t>(v >> 16);
  p[2] = static_cast<uint8_t>(v >> 8);
  p[3] = static_cast<uint8_t>(v);
}

// The magnitude of a filtered byte read as signed: how the filter choice measures a row.
inline uint32_t Mag(uint8_t v) { return v < 128 ? v : 256u - v; }

// Writes the five filtered forms of row x (n bytes, bpp per pixel, b the row above)
// into f, each n + 1 bytes long starting with its type byte, and returns the type
// whose bytes have the smallest sum of magnitudes (the earlier type on a tie).
int FilterRow(const uint8_t* __restrict x, const uint8_t* __restrict b, size_t n, size_t bpp,
              uint8_t* __restrict f) {
  uint8_t* __restrict none = f;
  uint8_t* __restrict sub = f + (n + 1);
  uint8_t* __restrict up = f + 2 * (n + 1);
  uint8_t* __restrict avg = f + 3 * (n + 1);
  uint8_t* __restrict paeth = f + 4 * (n + 1);
  none[0] = 0;
  sub[0] = 1;
  up[0] = 2;
  avg[0] = 3;
  paeth[0] = 4;
  // One loop a filter, so that each is vectorised.
  std::memcpy(none + 1, x, n);
  for (size_t i = 0; i < bpp && i < n; i++) {
    sub[i + 1] = x[i];
    avg[i + 1] = static_cast<uint8_t>(x[i] - (b[i] >> 1));
    paeth[i + 1] = static_cast<uint8_t>(x[i] - b[i]);
  }
  for (size_t i = 0; i < n; i++) up[i + 1] = static_cast<uint8_t>(x[i] - b[i]);
  for (size_t i = bpp; i < n; i++) sub[i + 1] = static_cast<uint8_t>(x[i] - x[i - bpp]);
  for (size_t i = bpp; i < n; i++) avg[i + 1] = static_cast<uint8_t>(x[i] - ((x[i - bpp] + b[i]) >> 1));
  for (size_t i = bpp; i < n; i++) {
    const int16_t a = x[i - bpp], c = b[i - bpp], u = b[i];
    const int16_t pa = static_cast<int16_t>(std::abs(u - c)), pb = static_cast<int16_t>(std::abs(a - c)),
                  pc = static_cast<int16_t>(std::abs(a + u - 2 * c));
    const int16_t pred = (pa <= pb && pa <= pc) ? a : (pb <= pc ? u : c);
    paeth[i + 1] = static_cast<uint8_t>(x[i] - pred);
  }
  uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0, s4 = 0;
  for (size_t i = 0; i < bpp && i < n; i++) {
    none[i + 1] = x[i];
    sub[i + 1] = x[i];
    up[i + 1] = static_cast<uint8_t>(x[i] - b[i]);
    avg[i + 1] = static_cast<uint8_t>(x[i] - (b[i] >> 1));
    paeth[i + 1] = static_cast<uint8_t>(x[i] - b[i]);
  }
  for (size_t i = bpp; i < n; i++) {
    const int a = x[i - bpp], c = b[i - bpp], u = b[i];
    const int pa = std::abs(u - c), pb = std::abs(a - c), pc = std::abs(a + u - 2 * c);
    const int pred = (pa <= pb && pa <= pc) ? a : (pb <= pc ? u : c);
    none[i + 1] = x[i];
    sub[i + 1] = static_cast<uint8_t>(x[i] - a);
    up[i + 1] = static_cast<uint8_t>(x[i] - u);
    avg[i + 1] = static_cast<uint8_t>(x[i] - ((a + u) >> 1));
    paeth[i + 1] = static_cast<uint8_t>(x[i] - pred);
  }
  for (size_t i = 1; i <= n; i++) {
    s0 += Mag(none[i]);
    s1 += Mag(sub[i]);
    s2 += Mag(up[i]);
    s3 += Mag(avg[i]);
    s4 += Mag(paeth[i]);
  }
  int best = 0;
  uint32_t least = s0;
  const uint32_t sums[4] = {s1, s2, s3, s4};
  for (int k = 0; k < 4; k++)
    if (sums[k] < least) {
      least = sums[k];
      best = k + 1;
    }
  return best;
}

}  // namespace

PngRowWriter::PngRowWriter(bool alpha, int threads) : alpha_(alpha), threads_(threads) {
  if (threads_ <= 0) threads_ = static_cast<int>(std::thread::hardware_concurrency());
  // Each piece holds a compressor and a chunk of rows: a few megabytes at most.
  threads_ = std::clamp(threads_, 1, kMaxPieces);
}

bool PngRowWriter::Begin(FILE* fp, int width, int height, int dpi) {
  Destroy();
  fp_ = fp;
  width_ = width;
  height_ = height;
  rows_done_ = 0;
  failed_ = false;
  adler_ = static_cast<uint32_t>(adler32(0, nullptr, 0));
  row_bytes_ = static_cast<size_t>(width) * (alpha_ ? 4 : 3);
  try {
    above_.assign(row_bytes_, 0);
    idat_.clear();
    idat_.reserve(kIdatSize);
    for (int p = 0; p < threads_; p++) {
      auto piece = std::make_unique<Piece>();
      // Every buffer a piece needs is made here, once: the threads that fill them
      // then allocate nothing, and the memory stays what it was after the first strip.
      if (!piece->deflate.Create(kLevel, kChunkSize + row_bytes_ + 1)) {
        Destroy();
        return false;
      }
      piece->filtered.resize(5 * (row_bytes_ + 1));
      piece->chunk.reserve(kChunkSize + row_bytes_ + 1);
      pieces_.push_back(std::move(piece));
    }
  } catch (const std::bad_alloc&) {
    Destroy();
    return false;
  }
  static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  uint8_t ihdr[13];
  PutBe32(ihdr, static_cast<uint32_t>(width));
  PutBe32(ihdr + 4, static_cast<uint32_t>(height));
  ihdr[8] = 8;                 // bits per channel
  ihdr[9] = alpha_ ? 6 : 2;    // RGBA or RGB
  ihdr[10] = ihdr[11] = ihdr[12] = 0;  // deflate, adaptive filters, not interlaced
  uint8_t phys[9];
  const uint32_t ppm = static_cast<uint32_t>(std::lround(dpi * 100.0f / 2.54f));
  PutBe32(phys, ppm);
  PutBe32(phys + 4, ppm);
  phys[8] = 1;  // per metre
  if (std::fwrite(kSignature, 1, 8, fp_) != 8 || !Chunk("IHDR", ihdr, 13) || !Chunk("pHYs", phys, 9)) {
    Destroy();
    return false;
  }
  // The zlib header: deflate with a 32 KiB window, the default level.
  static const uint8_t kZlibHeader[2] = {0x78, 0x9C};
  return Put(kZlibHeader, 2);
}

void PngRowWriter::Encode(Piece& piece, SImage& strip, int first, int last, const uint8_t* above,
                          uint32_t background, bool direct) {
  const int mode = static_cast<int>(alpha_ ? ExportImageType::kPngAlpha : ExportImageType::kPng);
  const size_t bpp = alpha_ ? 4 : 3;
  piece.adler = static_cast<uint32_t>(adler32(0, nullptr, 0));
  piece.length = 0;
  piece.ok = true;
  piece.chunk.clear();
  piece.out.clear();
  // Compresses the gathered rows; the first piece writes them out at once.
  auto compress = [&] {
    if (piece.chunk.empty()) return;
    if (!piece.deflate.Compress(piece.chunk.data(), piece.chunk.size(), piece.out)) piece.ok = false;
    piece.chunk.clear();
    if (direct && piece.ok) {
      piece.ok = Put(piece.out.data(), piece.out.size());
      piece.out.clear();
    }
  };
  const uint8_t* prev = above;
  for (int y = first; y < last && piece.ok; y++) {
    const uint8_t* row = strip.ConvertRow(y, background, mode);
    const int type = FilterRow(row, prev, row_bytes_, bpp, piece.filtered.data());
    const uint8_t* chosen = piece.filtered.data() + type * (row_bytes_ + 1);
    piece.adler = static_cast<uint32_t>(adler32(piece.adler, chosen, static_cast<uInt>(row_bytes_ + 1)));
    piece.length += row_bytes_ + 1;
    if (piece.chunk.size() + row_bytes_ + 1 > kChunkSize) compress();
    piece.chunk.insert(piece.chunk.end(), chosen, chosen + row_bytes_ + 1);
    prev = row;
  }
  if (piece.ok) compress();
}

bool PngRowWriter::WriteRows(SImage& strip, uint32_t background) {
  if (!fp_ || failed_ || strip.w != width_ || strip.h <= 0 || rows_done_ + strip.h > height_) return false;
  const int rows = strip.h;
  const int n = std::clamp(rows / kMinPieceRows, 1, static_cast<int>(pieces_.size()));
  const int mode = static_cast<int>(alpha_ ? ExportImageType::kPngAlpha : ExportImageType::kPng);
  auto start = [&](int p) { return static_cast<int>(static_cast<int64_t>(rows) * p / n); };
  // The row over each later piece, converted from a copy before the pieces change
  // their own rows in place.
  for (int p = 1; p < n; p++) {
    SImage& above = pieces_[p]->above;
    if ((above.w != width_ || above.h != 1) && !above.Create(width_, 1, 0, 0)) return false;
    std::memcpy(above.buf, strip.Pixel(0, start(p) - 1), static_cast<size_t>(width_) * 4);
    above.ConvertRow(0, background, mode);
  }
  std::vector<std::thread> workers;
  for (int p = 1; p < n; p++) {
    Piece& piece = *pieces_[p];
    auto job = [this, &piece, &strip, &start, p, background] {
      Encode(piece, strip, start(p), start(p + 1), reinterpret_cast<const uint8_t*>(piece.above.buf), background,
             false);
    };
    try {
      workers.emplace_back(job);
    } catch (const std::system_error&) {
      job();  // no thread to be had: the piece is done here
    }
  }
  Encode(*pieces_[0], strip, 0, start(1), above_.data(), background, true);
  for (std::thread& t : workers) t.join();
  bool ok = true;
  for (int p = 0; p < n; p++) {
    Piece& piece = *pieces_[p];
    ok = ok && piece.ok && (p == 0 || Put(piece.out.data(), piece.out.size()));
    adler_ = static_cast<uint32_t>(adler32_combine(adler_, piece.adler, static_cast<z_off_t>(piece.length)));
    if (p > 0) piece.out.clear();  // kept for the next strip's piece
  }
  std::memcpy(above_.data(), strip.Pixel(0, rows - 1), row_bytes_);
  rows_done_ += rows;
  failed_ = !ok;
  return ok;
}

bool PngRowWriter::Finish() {
  if (!fp_ || failed_ || rows_done_ != height_) {
    Destroy();
    return false;
  }
  // An empty final block closes the deflate stream, then the checksum of the rows.
  uint8_t tail[6] = {SyncDeflate::kEnd[0], SyncDeflate::kEnd[1]};
  PutBe32(tail + 2, adler_);
  const bool ok = Put(tail, 6) && FlushIdat() && Chunk("IEND", nullptr, 0);
  Destroy();
  return ok;
}

bool PngRowWriter::Put(const uint8_t* data, size_t size) {
  while (size > 0) {
    const size_t take = std::min(size, kIdatSize - idat_.size());
    idat_.insert(idat_.end(), data, data + take);
    data += take;
    size -= take;
    if (idat_.size() == kIdatSize && !FlushIdat()) return false;
  }
  return true;
}

bool PngRowWriter::FlushIdat() {
  if (idat_.empty()) return true;
  const bool ok = Chunk("IDAT", idat_.data(), idat_.size());
  idat_.clear();
  return ok;
}

bool PngRowWriter::Chunk(const char* type, const uint8_t* data, size_t size) {
  uint8_t head[8];
  PutBe32(head, static_cast<uint32_t>(size));
  std::memcpy(head + 4, type, 4);
  uLong crc = crc32(0, head + 4, 4);
  if (size > 0) crc = crc32(crc, data, static_cast<uInt>(size));
  uint8_t tail[4];
  PutBe32(tail, static_cast<uint32_t>(crc));
  return std::fwrite(head, 1, 8, fp_) == 8 && (size == 0 || std::fwrite(data, 1, size, fp_) == size) &&
         std::fwrite(tail, 1, 4, fp_) == 4;
}

void PngRowWriter::Destroy() {
  pieces_.clear();
  fp_ = nullptr;
}
