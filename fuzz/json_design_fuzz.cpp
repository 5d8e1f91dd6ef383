// Fuzz target: the JSON form of designs, opened as a file ending in ".json" is. A
// design that opens is drawn, saved as a project and opened again.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzDraw.h"
#include "FuzzQuiet.h"
#include "fonts/FtLib.h"
#include "scene/LxScene.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = fuzz::Quiet() && FtLib::EnsureLibrary();
  static LxScene doc;
  if (!ready) return 0;
  if (doc.OpenBytes(data, size, "fuzz.json")) {
    fuzz::Draw(doc);
    std::vector<uint8_t> file;
    if (doc.SaveBytes(file)) doc.OpenBytes(file.data(), file.size(), "again.zenka");
  }
  return 0;
}
