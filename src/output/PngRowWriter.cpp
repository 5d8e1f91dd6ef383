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

inline uint8_t PaethPredictor(int a, int u, int c) {
  const int pa = std::abs(u - c), pb = std::abs(a - c), pc = std::abs(a + u - 2 * c);
  return static_cast<uint8_t>((pa <= pb && pa <= pc) ? a : (pb <= pc ? u : c));
}

// Rows are judged on spans of kSpan bytes every kStride bytes: a quarter of the row
// tells the filters apart about as well as the whole and costs a quarter as much.
constexpr size_t kSpan = 64;
constexpr size_t kStride = 256;

// The filter type for row x (n bytes, bpp per pixel, b the row above) whose sampled
// bytes have the smallest sum of magnitudes (the earlier type on a tie).
int ChooseFilter(const uint8_t* __restrict x, const uint8_t* __restrict b, size_t n, size_t bpp) {
  uint32_t s[5] = {0, 0, 0, 0, 0};
  for (size_t i = 0; i < bpp && i < n; i++) {
    s[0] += Mag(x[i]);
    s[1] += Mag(x[i]);
    s[2] += Mag(static_cast<uint8_t>(x[i] - b[i]));
    s[3] += Mag(static_cast<uint8_t>(x[i] - (b[i] >> 1)));
    s[4] += Mag(static_cast<uint8_t>(x[i] - b[i]));
  }
  for (size_t start = bpp; start < n; start += kStride) {
    const size_t end = std::min(n, start + kSpan);
    uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0, s4 = 0;
    for (size_t i = start; i < end; i++) {
      const int a = x[i - bpp], c = b[i - bpp], u = b[i];
      s0 += Mag(x[i]);
      s1 += Mag(static_cast<uint8_t>(x[i] - a));
      s2 += Mag(static_cast<uint8_t>(x[i] - u));
      s3 += Mag(static_cast<uint8_t>(x[i] - ((a + u) >> 1)));
      s4 += Mag(static_cast<uint8_t>(x[i] - PaethPredictor(a, u, c)));
    }
    s[0] += s0;
    s[1] += s1;
    s[2] += s2;
    s[3] += s3;
    s[4] += s4;
  }
  int best = 0;
  for (int k = 1; k < 5; k++)
    if (s[k] < s[best]) best = k;
  return best;
}

// Writes row x filtered with type into f (n + 1 bytes starting with the type byte).
void FilterRow(int type, const uint8_t* __restrict x, const uint8_t* __restrict b, size_t n, size_t bpp,
               uint8_t* __restrict f) {
  f[0] = static_cast<uint8_t>(type);
  uint8_t* __restrict out = f + 1;
  const size_t head = std::min(bpp, n);
  switch (type) {
    case 0:
      std::memcpy(out, x, n);
      break;
    case 1:
      std::memcpy(out, x, head);
      for (size_t i = bpp; i < n; i++) out[i] = static_cast<uint8_t>(x[i] - x[i - bpp]);
      break;
    case 2:
      for (size_t i = 0; i < n; i++) out[i] = static_cast<uint8_t>(x[i] - b[i]);
      break;
    case 3:
      for (size_t i = 0; i < head; i++) out[i] = static_cast<uint8_t>(x[i] - (b[i] >> 1));
      for (size_t i = bpp; i < n; i++) out[i] = static_cast<uint8_t>(x[i] - ((x[i - bpp] + b[i]) >> 1));
      break;
    default:
      for (size_t i = 0; i < head; i++) out[i] = static_cast<uint8_t>(x[i] - b[i]);
      for (size_t i = bpp; i < n; i++) out[i] = static_cast<uint8_t>(x[i] - PaethPredictor(x[i - bpp], b[i], b[i - bpp]));
      break;
  }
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
      piece->filtered.resize(row_bytes_ + 1);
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
    const int type = fixed_filter_ >= 0 && fixed_filter_ <= 4 ? fixed_filter_ : ChooseFilter(row, prev, row_bytes_, bpp);
    FilterRow(type, row, prev, row_bytes_, bpp, piece.filtered.data());
    const uint8_t* chosen = piece.filtered.data();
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
