// Opening font faces so that their display names are the ones the program asks for.
//
// FreeType names a face by its typographic family and subfamily when the font has
// them, which would turn "Poppins Black Regular" into "Poppins Black". Faces are
// opened with the typographic names ignored, so the display name is the legacy
// family, one space and the legacy style: "Poppins Black" + " " + "Regular".
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstddef>
#include <cstdint>
#include <string>

// The bytes must outlive the face.
FT_Error OpenMemoryFace(FT_Library lib, const uint8_t* data, size_t size, FT_Face* face,
                        long index = 0);
FT_Error OpenFileFace(FT_Library lib, const std::string& path, FT_Face* face);
// family + " " + style
std::string FaceDisplayName(FT_Face face);
