// Builds the shape library, the style library and the gradient presets from their
// sources in content/.
#pragma once

#include <string>

// shapes.list names the categories and their entries; icons.txt holds the SVG path
// data of the icons it takes from the icon sets. out: out7.dat.
bool PackShapes(const std::string& list, const std::string& icons, const std::string& out, std::string& error);
// styles.json: the styles as shapes of the readable design form; colours may be
// written "#rrggbb", a gradient without "style" or "opacs" is linear and opaque,
// and "glossPreset": n gives the gloss of the style editor's preset n.
// out: style.dat.
bool PackStyles(const std::string& source, const std::string& out, std::string& error);
// gradients.txt: "Name | linear or smooth | position #rrggbb [opacity]; ...". out:
// gset.dat.
bool PackGradients(const std::string& source, const std::string& out, std::string& error);
