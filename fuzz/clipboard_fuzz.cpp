// Fuzzes the private clipboard format's reader: first byte even, the rest is a whole
// block; odd, it is the unpacked archive, packed here so the document reader sees it.
// A block that reads is pasted into a document and drawn.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzDraw.h"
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
  static LxScene doc;
  LxSceneHolder holder;
  if (!ClipboardFormat::Read(block.data(), block.size(), holder)) return 0;  // refusals are expected
  // What reads pastes into a document, which draws it.
  doc.Clear();
  doc.PasteObjects(holder);
  fuzz::Draw(doc);
  return 0;
}
