// SaveWeb: "Save Image for Web...": the web format (WebP, PNG, SVG, JPEG), the
// pixel-density multiplier for high-density screens and the transparent background,
// remembered in the settings (section "saveweb": "ext" the format, "dpi" the
// multiplier). "Save..." asks for the file, saves it (a WebP file with its PNG
// fallback) and shows the HTML code in SaveWebHtm; a refused save keeps the dialog
// open so that the format or the multiplier can change.
#pragma once

#include <string>

#include "output/WebExport.h"
#include "ui/dialogs/Dialog.h"

class LxScene;

namespace ui {

class SaveWeb : public Dialog {
 public:
  enum : int { IDC_FORMAT = 1422, IDC_DPI = 1321, IDC_TRANSPARENT = 1342, IDC_LINK = 1325 };
  static constexpr const char* kFormats[4] = {"WebP (recommended: SEO boost!)", "PNG file",
                                              "SVG (vector, always crisp and clear)", "JPEG (photo/gradients)"};
  static constexpr const char* kDensities[3] = {"1x (None)", "2x HiDPI Monitors", "3x HiDPI Monitors"};

  explicit SaveWeb(LxScene& scene);
  static DlgTemplate Layout();
  // Runs the dialog over owner.
  static void Run(plat::Window* owner, LxScene& scene);

  // The stored format, a value outside the list meaning the first; the multiplier's
  // item for a stored multiplier.
  static int StoredFormat();
  static int DensityItem(int dpi);
  // The multiplier of an item's text: its leading digits within 1..4 (1 without any).
  static int Multiplier(const std::string& text);
  // The chooser's filter for an extension: "png files (*.png)|*.png||".
  static std::string Filter(const std::string& ext);

  // The chosen format and multiplier.
  WebExport::Format Format() const;
  int Density() const;

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id, int code) override;
  void OnOK() override;

 private:
  void UpdateControls();
  LxScene& scene_;
};

}  // namespace ui
