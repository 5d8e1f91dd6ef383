// Fuzz target: SVG pictures imported into a new design (as File > Open of an .svg does)
// and into an open design (as File > Import and the clipboard do). What imports is
// drawn, exported, and written in the readable design form and read back.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzDraw.h"
#include "FuzzQuiet.h"
#include "fonts/FtLib.h"
#include "output/SvgImport.h"
#include "scene/DesignForm.h"
#include "scene/LxGroup.h"
#include "scene/LxScene.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = fuzz::Quiet() && FtLib::EnsureLibrary();
  if (!ready) return 0;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  SvgImport::Result read;
  if (!SvgImport::Read(bytes, read)) return 0;
  LxScene doc;
  if (!SvgImport::Load(read, doc)) return 0;
  fuzz::Draw(doc);
  const std::string text = DesignForm::ToString(doc);
  LxScene again;
  again.OpenBytes(reinterpret_cast<const uint8_t*>(text.data()), text.size(), "again.zkd");
  // Placed into a design that holds it already.
  if (std::unique_ptr<LxGroup> group = SvgImport::ReadCentred(bytes, "fuzz.svg")) {
    doc.objs.push_back(std::move(group));
    doc.Invalidate();
    fuzz::Draw(doc);
  }
  return 0;
}
