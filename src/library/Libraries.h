// The process-wide libraries, and the font library's start-up with the shape library
// in its place: the FreeType handle, then the shape library (data/out7.dat), then the
// fonts. The shape library is made of scene objects, so it lives in this room, above
// the fonts; its loading is part of the same start-up step.
#pragma once

#include "fonts/FtLib.h"
#include "library/LxStyleLib.h"
#include "library/ShapeLib.h"

class Libraries {
 public:
  static ShapeLib slib;     // the shape library
  static LxStyleLib stlib;  // the style library

  // FreeType, the shape library (checked "slib.Read(...)"), then FtLib::InitFt.
  // The font library's result (0 on success).
  static int InitFt(const FtLib::Status& status = nullptr);
  // Empties the libraries and releases the font library; FtLib::FreeFt's result.
  static int FreeFt();
};
