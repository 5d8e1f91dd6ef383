// The one-colour forms of a design that a logo package holds, computed on the design
// itself so that the vector form stays vector: every colour of every object becomes one
// colour, the shading that would bring in others (gloss, emboss) is turned off, and
// pictures are recoloured with their alpha kept.
#pragma once

#include <cstdint>

#include "frame/HslColor.h"

class LxScene;
class LxSceneHolder;
class SImage;

class LogoVariants {
 public:
  // The darkest colour the design shows in a fill or a stroke (effects left aside: a
  // grey shadow is not the logo's colour); black when it shows none.
  static HslColor Darkest(const LxSceneHolder& doc);
  // Every colour of doc's objects becomes colour; gloss and emboss are turned off;
  // picture objects point at recoloured copies of their pictures (added to the store).
  // A light object lying on a darker one becomes a hole in it (a knockout), so that
  // the one colour keeps the shapes apart.
  static void MakeMono(LxScene& doc, const HslColor& colour);
  // Sets every pixel's colour to rgb (0x00RRGGBB) and keeps its alpha (premultiplied).
  static void Tint(SImage& img, uint32_t rgb);
  // Relative luminance of 0x00RRGGBB, 0 (black) to 1 (white).
  static double Luminance(uint32_t rgb);
};
