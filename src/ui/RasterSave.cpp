#include "ui/RasterSave.h"

#include "output/RasterExport.h"
#include "platform/api/WindowSystem.h"
#include "ui/dialogs/ExportProgress.h"
#include "ui/dialogs/JpegParams.h"

namespace ui {

int RasterSave::SaveRaster(plat::Window* window, RasterExport& job, LxScene& scene, const std::string& path,
                           float scale) {
  ExportProgress progress;  // shown only when the export needs more than one strip
  RasterExport::Hooks hooks;
  hooks.ask_jpeg = [window] { return JpegParams::Ask(window); };
  hooks.progress = progress.Hook(window);
  hooks.busy = [](bool on) {
    if (plat::WindowSystem* ws = plat::WindowSystem::Get()) ws->SetBusy(on);
  };
  return job.SaveRaster(scene, path, scale, hooks) ? 0 : 1;
}

}  // namespace ui
