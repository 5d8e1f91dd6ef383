// PrintDlg2: "Print Image...": the printed width and height (kept in proportion) and
// the place on the page, in inches, centimetres or printer pixels, starting at the
// design's print size (fitted to the page when larger), "Fit to Page", a picture of
// the page with the design on it, and "Print...", which sends the design to the chosen
// printer in strips at the printer's resolution (PrintLayout.h) while "Printing..."
// shows. The fields are read every 100 ms: a new width rewrites the height and the
// other way round.
#pragma once

#include <string>

#include "output/PrintLayout.h"
#include "ui/dialogs/Dialog.h"
#include "ui/dialogs/PagePrevCtrl.h"

class LxScene;

namespace ui {

class PrintDlg2 : public Dialog {
 public:
  enum : int {
    IDC_LEFT = 1357,
    IDC_TOP = 1358,
    IDC_WIDTH = 1359,
    IDC_HEIGHT = 1360,
    IDC_UNITS = 1361,
    IDC_PRINT = 1362,
    IDC_FIT = 1363,
    IDC_PREVIEW = 1364,
    IDC_ULEFT = 1365,
    IDC_UTOP = 1366,
    IDC_UWIDTH = 1367,
    IDC_UHEIGHT = 1368,
    IDC_PLACE = 1369,  // the placeholder the preview covers
  };
  static constexpr int kTimer = 1;
  static constexpr int kTimerMs = 100;
  static constexpr const char* kJob = "Zenka Document";
  static constexpr const char* kEmpty = "The design is empty: there is nothing to print.";
  static constexpr const char* kBadSize = "The printed width and height must be numbers above zero";
  static constexpr const char* kNoPrinter = "Please check that you've selected a valid device and printer is connected";
  static constexpr const char* kChooseFailed = "The printer could not be chosen. Please check the printer's settings";

  PrintLayout layout;
  PagePrevCtrl preview;

  explicit PrintDlg2(LxScene& scene);
  ~PrintDlg2() override;
  static DlgTemplate Layout();

  // "Print..." of the File menu: chooses a printer when none is held yet, then shows
  // the dialog over parent. An empty design is refused with a message.
  static void Print(plat::Window* parent, LxScene& scene);

  PrintLayout::Unit Units() const;
  // Writes the size and place into the fields in the current unit.
  void SetData();
  // Reads the fields as the timer does.
  void ReadFields();

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id, int code) override;
  void PaintClient(SImage& img, const IRect& client) override;
  void OnTimer(int id) override;

 private:
  void Redraw();
  void SendPage();
  LxScene& scene_;
  std::string last_[4];  // the last known texts of width, height, left, top
};

}  // namespace ui
