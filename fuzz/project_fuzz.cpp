// Fuzz target: the project file. First byte even: the rest is a whole file, opened as
// the program opens it from disk (unscrambling, inflation, the document record).
// First byte odd: the rest is an unpacked archive, read by the document-record reader
// directly, since scrambling and the checksum would stop nearly every mutation before
// the record readers. A design that opens is drawn, saved and opened again.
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
  if (!ready || size == 0) return 0;
  const bool ok = (data[0] & 1) ? doc.OpenArchive(data + 1, size - 1, "fuzz.zenka")
                                : doc.OpenBytes(data + 1, size - 1, "fuzz.zenka");
  if (ok) {
    fuzz::Draw(doc);
    std::vector<uint8_t> file;
    if (doc.SaveBytes(file)) doc.OpenBytes(file.data(), file.size(), "again.zenka");
  }
  return 0;
}
