/*
 * Reads and writes the resource package: a container around a body of three little-endian 32-bit
 * counts (directory bytes A, data bytes B, entry count N), then the directory, then the data area.
 * Each directory record is a zero-terminated name, an offset into the data area and a size.
 * LoadBytes parses every record before it stores anything, so a damaged file leaves the object
 * unloaded. GetImage looks names up in the stored directory, and Pack writes the same layout.
 */
#include "library/ResMan.h"

#include <cstring>

#include "frame/CallTrace.h"
#include "frame/Container.h"
#include "frame/FileUtil.h"
#include "frame/UserMessage.h"
#include "frame/WebOpener.h"
#include "raster/SImage.h"

namespace {

// Little-endian; p must have four readable bytes.
uint32_t U32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void Put(std::vector<uint8_t>& v, uint32_t x) {
  for (int i = 0; i < 4; i++) v.push_back(static_cast<uint8_t>(x >> (8 * i)));
}

}  // namespace

bool ResMan::Load(const std::string& path) {
  std::vector<uint8_t> file;
  // An unreadable file becomes empty input, which LoadBytes reports with the corrupt-data message.
  if (!FileUtil::ReadWhole(path, file)) file.clear();
  return LoadBytes(file.data(), file.size());
}

bool ResMan::LoadBytes(const uint8_t* file, size_t size) {
  // A package loads only once per object.
  CHECKED_T("(rdata==NULL)&&(fdesc==NULL)", !loaded_);
  auto corrupt = [] {
    UserMessage::Show(std::string(kCorruptMessage) + WebOpener::kSiteName);
    return false;
  };
  std::vector<uint8_t> body;
  if (size == 0 || Container::Unpack(file, size, file_magic::kPackage, FileKind::Package, body) !=
                       Container::Result::Ok)
    return corrupt();
  if (body.size() < 12) return corrupt();
  const uint32_t A = U32(body.data()), B = U32(body.data() + 4), N = U32(body.data() + 8);
  // Every record holds at least a terminating zero and two 32-bit values.
  if (uint64_t(12) + A + B > body.size() || N > A / 9) return corrupt();
  std::vector<Entry> dir;
  size_t p = 12;
  const size_t end = 12 + size_t(A);
  for (uint32_t i = 0; i < N; i++) {
    // The search is bounded by the directory's end, so a name never runs into the data area.
    const void* zero = std::memchr(body.data() + p, 0, end - p);
    if (!zero) return corrupt();
    const size_t nameEnd = static_cast<const uint8_t*>(zero) - body.data();
    // 9 bytes follow the name's start: its terminator and two 32-bit values.
    if (nameEnd + 9 > end) return corrupt();
    Entry e;
    e.name.assign(reinterpret_cast<const char*>(body.data() + p), nameEnd - p);
    e.offset = U32(body.data() + nameEnd + 1);
    e.size = U32(body.data() + nameEnd + 5);
    // An entry pointing outside the data area counts as empty.
    if (uint64_t(e.offset) + e.size > B) e.size = 0;
    dir.push_back(std::move(e));
    p = nameEnd + 9;
  }
  // The data area starts right after the directory; the directory is swapped in only after every
  // record has parsed.
  rdata.assign(body.begin() + static_cast<long>(end), body.begin() + static_cast<long>(end + B));
  fdesc.swap(dir);
  loaded_ = true;
  return true;
}

bool ResMan::GetImage(const std::string& name, SImage& image) const {
  uint32_t dsz = 0, offset = 0;
  for (const auto& e : fdesc)
    if (e.name == name) {
      dsz = e.size;
      offset = e.offset;
      break;
    }
  // An unknown name leaves dsz at 0. For a known entry, the clamp at load keeps offset + size
  // within the data area.
  if (!CHECKED_T("dsz>0", dsz > 0)) return false;
  return image.LoadPng(rdata.data() + offset, dsz) != 0;
}

bool ResMan::Pack(const std::vector<std::pair<std::string, std::vector<uint8_t>>>& files, std::vector<uint8_t>& out) {
  std::vector<uint8_t> dir, data;
  for (const auto& [name, bytes] : files) {
    dir.insert(dir.end(), name.begin(), name.end());
    dir.push_back(0);
    // Offsets are relative to the start of the data area, and files follow one another in list
    // order.
    Put(dir, static_cast<uint32_t>(data.size()));
    Put(dir, static_cast<uint32_t>(bytes.size()));
    data.insert(data.end(), bytes.begin(), bytes.end());
  }
  std::vector<uint8_t> body;
  Put(body, static_cast<uint32_t>(dir.size()));
  Put(body, static_cast<uint32_t>(data.size()));
  Put(body, static_cast<uint32_t>(files.size()));
  body.insert(body.end(), dir.begin(), dir.end());
  body.insert(body.end(), data.begin(), data.end());
  return Container::Pack(body.data(), body.size(), file_magic::kPackage, FileKind::Package, out);
}
