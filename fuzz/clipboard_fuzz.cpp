// Fuzzes the private clipboard format's reader: first byte even, the rest is a whole
// block; odd, it is the unpacked archive, packed here so the document reader sees it.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzQuiet.h"
#include "fonts/FtLib.h"
#include "frame/Container.h"
#include "output/ClipboardFormat.h"
#include "scene/LxScene.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool once = fuzz::Quiet() && FtLib::EnsureLibrary();
  if (!once || size == 0) return 0;
  std::vector<uint8_t> block(data + 1, data + size);
  if (data[0] & 1) {
    std::vector<uint8_t> packed;
    if (!Container::Pack(block.data(), block.size(), file_magic::kPackage, FileKind::Package, packed)) return 0;
    block.swap(packed);
  }
  LxSceneHolder holder;
  static_cast<void>(ClipboardFormat::Read(block.data(), block.size(), holder));  // refusals are expected
  return 0;
}
