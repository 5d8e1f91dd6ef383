/*
 * Creates the shared FreeType handle once; a failed creation leaves it null.
 */
#include "raster/FtHandle.h"

FT_Library FtHandle::library = nullptr;

bool FtHandle::Ensure() {
  if (!library && FT_Init_FreeType(&library) != 0) library = nullptr;
  return library != nullptr;
}
