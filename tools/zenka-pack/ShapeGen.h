// Shapes made in code where the icon sets have none: regular polygons, stars and
// bursts, scalloped seals, rings and orbits, swooshes and swirls, ribbons and
// banners, frames, gears. Each is written as SVG path data in a box of 100 x 100
// (y down); holes run against their contour so that the non-zero rule leaves them
// open.
#pragma once

#include <string>
#include <vector>

// words: the generator's name and its numbers ("star 5 0.5"). False with error set for
// an unknown name or missing numbers.
bool GenerateShape(const std::vector<std::string>& words, std::string& d, std::string& error);
