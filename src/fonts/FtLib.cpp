#include "fonts/FtLib.h"

FT_Library FtLib::library = nullptr;

bool FtLib::EnsureLibrary() {
  if (!library && FT_Init_FreeType(&library) != 0) library = nullptr;
  return library != nullptr;
}
