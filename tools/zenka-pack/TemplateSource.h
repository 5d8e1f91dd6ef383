// The sources of the template library: content/templates/<key>/NN-slug.zkd, one design
// a file in the readable design form, with a few conveniences that are resolved here
// (content/templates/README.md describes them for the people who write templates):
//
//   - "format" and "version" may be left out, and a design may give its top-level
//     "objects" in place of "root";
//   - colours may be written "#rrggbb" and gradients without "style" or "opacs"
//     (DesignSource);
//   - a shape may give "libshape": "Category/Shape" (names as the shape library has
//     them) in place of "outline";
//   - a shape or a text may give "style": "Style name" (the style library's): the
//     style's records, under the object's own members, which override them field by
//     field;
//   - an object may give "at": [x, y, width, height] or [x, y, width, height, degrees
//     clockwise] in place of "transform".
// A text must have characters and name its font, and the font must be one of the
// packed font library, so that every template looks the same on every machine.
#pragma once

#include <string>

class LxSceneHolder;

class TemplateSource {
 public:
  // The shipped shape, style and font libraries beside the executable (loaded once).
  [[nodiscard]] static bool LoadLibraries(std::string& error);
  // The design of a source file, resolved, read into doc (empty) and checked: it opens
  // and renders something. False with error naming the file and the fault.
  [[nodiscard]] static bool Read(const std::string& path, LxSceneHolder& doc, std::string& error);
  // Writes the template file out from every "NN-slug.zkd" of folder, in name order; a
  // folder that does not exist gives a file without templates.
  [[nodiscard]] static bool Pack(const std::string& folder, const std::string& out, std::string& error);
};
