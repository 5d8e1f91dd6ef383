// Fuzzes the resource package reader: first byte even, the rest is a whole ires.dat;
// odd, it is the unpacked body, packed here so that the directory reader sees it.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzQuiet.h"
#include "frame/Container.h"
#include "library/ResMan.h"
#include "raster/SImage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool once = fuzz::Quiet();
  (void)once;
  if (size == 0) return 0;
  std::vector<uint8_t> file(data + 1, data + size);
  if (data[0] & 1) {
    std::vector<uint8_t> packed;
    if (!Container::Pack(file.data(), file.size(), file_magic::kPackage, FileKind::Package, packed)) return 0;
    file.swap(packed);
  }
  ResMan res;
  if (!res.LoadBytes(file.data(), file.size())) return 0;
  for (const auto& e : res.Directory()) {
    SImage img;
    res.GetImage(e.name, img);
  }
  return 0;
}
