// Saving the design as a PNG, JPEG or WebP file from the interface: the raster export
// with its dialogs: the JPEG parameters before a JPEG, the "Please Wait..." window over
// the calling window while a large image is written in strips, and the busy cursor.
#pragma once

#include <functional>
#include <string>

#include "output/RasterExport.h"
#include "output/WebExport.h"

namespace plat {
class Window;
}
class LxScene;

namespace ui {

class RasterSave {
 public:
  // 0 when the file was written; 1 when the user cancelled or the save was refused
  // after a message (any old file then stays as it was).
  static int SaveRaster(plat::Window* window, RasterExport& job, LxScene& scene, const std::string& path,
                        float scale);
  // Saving for the web (WebExport::Save) with the same dialogs: 0 when written (result
  // holds the names, the display size and the snippet), 1 as above.
  static int SaveWeb(plat::Window* window, LxScene& scene, WebExport::Format format, int k, const std::string& path,
                     WebExport::Result& result);

 private:
  static RasterExport::Hooks Hooks(plat::Window* window, std::function<void(int)> progress);
};

}  // namespace ui
