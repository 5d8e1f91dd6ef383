// Fuzzes the private clipboard format's reader: first byte even, the rest is a whole
// block; odd, it is the unpacked archive, packed here so the document reader sees it.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fonts/FtLib.h"
#include "frame/CallTrace.h"
#include "frame/Container.h"
#include "frame/UserMessage.h"
#include "output/ClipboardFormat.h"
#include "scene/LxScene.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool once = [] {
    FatalReport::SetPresenter([](const std::string&) { return ReportAnswer::Retry; });
    UserMessage::SetSink([](const std::string&) {});
    return FtLib::EnsureLibrary();
  }();
  if (!once || size == 0) return 0;
  std::vector<uint8_t> block(data + 1, data + size);
  if (data[0] & 1) {
    std::vector<uint8_t> packed;
    if (!Container::Pack(block.data(), block.size(), file_magic::kPackage, FileKind::Package, packed)) return 0;
    block.swap(packed);
  }
  LxSceneHolder holder;
  ClipboardFormat::Read(block.data(), block.size(), holder);
  return 0;
}
