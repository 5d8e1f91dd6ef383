/*
 * Connects the raster and web exports to the interface through one Hooks bundle: a JPEG parameter
 * dialog, progress reporting from a wait window and a busy-cursor switch. Both save functions turn
 * the export's success into 0 and its failure into 1.
 */
#include "ui/RasterSave.h"

#include "platform/api/WindowSystem.h"
#include "ui/dialogs/ExportProgress.h"
#include "ui/dialogs/JpegParams.h"

namespace ui {

RasterExport::Hooks RasterSave::Hooks(plat::Window* window, std::function<void(int)> progress) {
  RasterExport::Hooks hooks;
  hooks.ask_jpeg = [window] { return JpegParams::Ask(window); };
  hooks.progress = std::move(progress);
  hooks.busy = [](bool on) {
    // Without a window system, the cursor is left alone.
    if (plat::WindowSystem* ws = plat::WindowSystem::Get()) ws->SetBusy(on);
  };
  return hooks;
}

int RasterSave::SaveRaster(plat::Window* window, RasterExport& job, LxScene& scene, const std::string& path,
                           float scale) {
  // The window lives only for this call, so progress reports end with it.
  ExportProgress progress;  // shown only when the export needs more than one strip
  return job.SaveRaster(scene, path, scale, Hooks(window, progress.Hook(window))) ? 0 : 1;
}

int RasterSave::SaveWeb(plat::Window* window, LxScene& scene, WebExport::Format format, int k,
                        const std::string& path, WebExport::Result& result) {
  ExportProgress progress;
  return WebExport::Save(scene, format, k, path, result, Hooks(window, progress.Hook(window))) ? 0 : 1;
}

}  // namespace ui
