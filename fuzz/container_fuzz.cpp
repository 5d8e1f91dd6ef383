// Fuzzes the scrambled container and the archive reader.
//
// First byte even: the rest is a whole file, unpacked as each file kind; a body that
// unpacks is then walked by the archive reader. First byte odd: the rest is an
// unpacked archive, walked directly (scrambling and checksums would otherwise stop
// nearly every mutation before the readers).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzQuiet.h"
#include "frame/Archive.h"
#include "frame/Container.h"
#include "raster/SImage.h"

namespace {

void Walk(const uint8_t* data, size_t size) {
  if (size == 0) return;
  // The archive's first byte picks the order of the reads.
  const uint8_t plan = data[0];
  ArchiveIn in(data + 1, size - 1);
  try {
    for (int i = 0; i < 64 && !in.AtEnd(); i++) {
      switch ((plan + i * 3) % 7) {
        case 0: in.ReadInt(); break;
        case 1: in.ReadFloat(); break;
        case 2: in.ReadString(); break;
        case 3: in.ReadColor(); break;
        case 4: in.ReadMatrix(); break;
        case 5: {
          uint8_t buf[64];
          in.ReadBytes(buf, sizeof buf);
          break;
        }
        case 6: {
          SImage img;
          (void)img.Read(in);
          break;
        }
      }
    }
  } catch (const ArchiveError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool once = fuzz::Quiet();
  (void)once;
  if (size == 0) return 0;
  if (data[0] & 1) {
    Walk(data + 1, size - 1);
    return 0;
  }
  static const struct {
    uint32_t magic;
    FileKind kind;
  } kinds[] = {{file_magic::kPackage, FileKind::Package},     {file_magic::kProject, FileKind::Project},
               {file_magic::kFonts, FileKind::Fonts},         {file_magic::kStyleLib, FileKind::StyleLib},
               {file_magic::kPresets, FileKind::Presets},     {file_magic::kTemplates, FileKind::Templates}};
  for (const auto& k : kinds) {
    std::vector<uint8_t> body;
    if (Container::Unpack(data + 1, size - 1, k.magic, k.kind, body) == Container::Result::Ok)
      Walk(body.data(), body.size());
  }
  return 0;
}
