// Fuzz target: the readable design form, opened as a file ending in ".zkd" is. A design
// that opens is drawn, written in the form again and read back.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzDraw.h"
#include "FuzzQuiet.h"
#include "fonts/FtLib.h"
#include "scene/DesignForm.h"
#include "scene/LxScene.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = fuzz::Quiet() && FtLib::EnsureLibrary();
  static LxScene doc;
  if (!ready) return 0;
  if (doc.OpenBytes(data, size, "fuzz.zkd")) {
    fuzz::Draw(doc);
    const std::string text = DesignForm::ToString(doc);
    doc.OpenBytes(reinterpret_cast<const uint8_t*>(text.data()), text.size(), "again.zkd");
  }
  return 0;
}
