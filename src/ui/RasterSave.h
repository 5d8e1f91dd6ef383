// Saving the design as a PNG, JPEG or WebP file from the interface: the raster export
// with its dialogs: the JPEG parameters before a JPEG, the "Please Wait..." window over
// the calling window while a large image is written in strips, and the busy cursor.
#pragma once

#include <string>

namespace plat {
class Window;
}
class LxScene;
class RasterExport;

namespace ui {

class RasterSave {
 public:
  // 0 when the file was written; 1 when the user cancelled or the save was refused
  // after a message (any old file then stays as it was).
  static int SaveRaster(plat::Window* window, RasterExport& job, LxScene& scene, const std::string& path,
                        float scale);
};

}  // namespace ui
