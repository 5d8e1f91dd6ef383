// Fuzzes the font library reader: first byte even, the rest is a whole stdfs.dat file;
// odd, it is the unpacked archive (scrambling and checksums would otherwise stop
// nearly every mutation before the record reader).
#include <cstddef>
#include <cstdint>

#include "FuzzQuiet.h"
#include "fonts/FtLib.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool once = fuzz::Quiet() && FtLib::EnsureLibrary();
  if (!once || size == 0) return 0;
  if (data[0] & 1) FtLib::ReadLibArchive(data + 1, size - 1);
  else FtLib::ReadLibFile(data + 1, size - 1);
  // Release the faces but keep the FreeType handle for the next input.
  for (int i = 0; i < FtLib::n_fonts; i++) {
    if (FtLib::fonts[i].face) FT_Done_Face(FtLib::fonts[i].face);
    FtLib::fonts[i].face = nullptr;
    FtLib::fonts[i].fdt.reset();
  }
  FtLib::n_fonts = 0;
  return 0;
}
