// What every window of the interface reaches for: the resource package with the
// icons. The program loads it at start-up; tests load the one the build made.
//
// Results, in the whole interface room: a bool result is true on success; an int
// result that reports an outcome is a status code, 0 on success (RasterSave); other
// int results are values (positions, counts, selections, a dialog's end code).
#pragma once

#include <string>

class ResMan;
class SImage;

namespace ui {

class UiContext {
 public:
  // The package the interface draws its icons from (null until one is set).
  static ResMan* resman;
  // Loads the package file (ResMan::kFileName among the data files) into a package the
  // context keeps, and uses it. False (after the package's message) when it cannot be
  // read.
  static bool LoadResources(const std::string& file);
  // An icon by name into image; a missing package or name is the failed check of the
  // package.
  static bool GetImage(const std::string& name, SImage& image);
};

}  // namespace ui
