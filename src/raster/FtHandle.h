// The process-wide FreeType handle. Outlines, the stroker and the font library all
// allocate through it, so it lives below both the geometry and the fonts: the font
// library creates it at start-up, and tests and tools that need outlines without
// fonts create it with Ensure. The handle must exist before the first outline is built.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

class FtHandle {
 public:
  static FT_Library library;

  // Creates the handle when there is none yet. True when a handle exists.
  [[nodiscard]] static bool Ensure();
};
