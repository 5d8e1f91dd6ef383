// The font library: owner of the process-wide FreeType handle. Every outline of the
// program allocates through FtLib::library, so the handle must exist before the
// first outline is built.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

class FtLib {
 public:
  static FT_Library library;

  // Creates the FreeType handle when there is none yet (tests and tools that need
  // outlines without starting the whole font library). True when a handle exists.
  static bool EnsureLibrary();
};
