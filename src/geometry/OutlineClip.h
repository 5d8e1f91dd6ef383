// OutlineClip: an outline cut down to a box, for drawing parts of outlines that reach
// far beyond what the rasteriser takes (2^24 units from the target's origin).
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

class LxOutline;

namespace outline_clip {

// FreeType's rasteriser refuses outlines whose control box reaches further than this
// from the target's origin, in 26.6 units.
constexpr FT_Pos kRasterReach = FT_Pos(1) << 24;

// Whether src reaches beyond kRasterReach.
bool BeyondReach(const FT_Outline& src);

// Writes into out the part of src within box: curves are flattened to within 1/16
// pixel where they pass through the box (those that stay outside become their
// chords), then every contour is clipped to the box. The coverage of every pixel
// inside the box is that of src (the winding around any point inside is kept).
// False when the result could not be built (out is then empty).
bool ClipToBox(const FT_Outline& src, const FT_BBox& box, LxOutline& out);

}  // namespace outline_clip
