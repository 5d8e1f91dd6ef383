// ImgOptDlg: the image options dialog: the canvas (fixed or following the design, its
// width and height in pixels, inches or centimetres), the resolution and the
// background (transparent, a solid colour, white or black). It works on a working
// size and resolution and writes the document's settings on "Ok", resizing the design
// when the resolution or the canvas changes (asked, or told in print mode).
//
// In print mode ("Save for High-Resolution Printing") the resolution starts at 300 dpi
// when it is lower and the units are never pixels.
//
// Opening on a document without a fixed canvas sets its canvas to the design's size
// at zoom 1, also when the dialog is then cancelled.
#pragma once

#include <string>

#include "platform/api/Services.h"
#include "ui/controls/drawn/ColorBtn2.h"
#include "ui/dialogs/Dialog.h"

class LxScene;

namespace ui {

class ImgOptDlg : public Dialog {
 public:
  enum : int {
    IDC_FIXED = 1342,
    IDC_WIDTH = 1343,
    IDC_HEIGHT = 1344,
    IDC_WLABEL = 1346,
    IDC_HLABEL = 1347,
    IDC_UNITS = 1320,
    IDC_RES = 1321,
    IDC_BACK = 1329,
    IDC_CLRLABEL = 1349,
    IDC_IMGOP_CLR = 1348,
    IDC_PLACE = 1325,  // the placeholder the colour button covers
  };
  // The background selector's items.
  enum : int { kTransparent = 0, kSolid = 1, kWhite = 2, kBlack = 3 };

  static constexpr const char* kBadResolution = "Resolution should be a value between 72 and 1200 dpi (dots per inch)";
  static constexpr const char* kBadSize = "The image size is invalid";
  static constexpr const char* kTooLarge =
      "The image can be too large for raster export. Are you sure you wish to continue?";
  static constexpr const char* kAskResizeRes =
      "You' ve changed image resolution. Would you like to resize image to reflect resolution change?";
  static constexpr const char* kTellResizeRes = "Image resolution has changed. Canvas will be resized for print quality";
  static constexpr const char* kAskResizeCanvas =
      "You' ve changed canvas size. Would you like to resize image to fit new canvas?";
  static constexpr const char* kTellResizeCanvas = "Canvas size has been changed. The image will be resized to fit new canvas";

  const int print_mode;  // set by the caller before the dialog opens
  float width = 0, height = 0;  // the working size, pixels
  int w0 = 0, h0 = 0;           // the design's size at zoom 1
  int resolution = 72;          // the working resolution, dots per inch
  ColorBtn2 cbtn;

  ImgOptDlg(LxScene& scene, int print_mode = 0);
  ~ImgOptDlg() override;
  static DlgTemplate Layout(int print_mode);

  // Runs the dialog over owner; true when it ended with "Ok".
  static bool Run(plat::Window* owner, LxScene& scene, int print_mode = 0);

  // A size field's number: the leading run of "0123456789.,", up to a comma.
  static double ReadField(const std::string& text);
  // Pixels as a size field shows them in a unit (0 pixels, 1 inches, 2 cm) at res.
  static std::string FieldText(float px, int unit, int res);
  // A field's value in a unit as pixels at res.
  static float ToPixels(double v, int unit, int res);

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id, int code) override;
  intptr_t OnMessage(const plat::Message& m) override;
  void OnOK() override;

 private:
  void UpdateFields();
  void ReadSize(int id);
  int Units() const;
  void Resize(float f);
  int Ask(const std::string& text, plat::Buttons buttons);
  LxScene& scene_;
};

}  // namespace ui
