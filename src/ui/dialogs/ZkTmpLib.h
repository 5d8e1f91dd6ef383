// ZkTmpLib: the template library dialog, "Zenka: Logo Templates". The categories of
// the template library are buttons down a tinted column at the left; the view shows
// the chosen category's templates with its scroll bar at the right; "Load Saved
// Project..." and "New Blank Project..." lie in the band at the bottom, the logo at
// the foot of the column. A click on a thumbnail makes the document a copy of that
// template and ends the dialog with kIdOk; the two project buttons post their File
// command to the main window and end it with kIdCancel, as do Escape and the close
// box. The chosen category is kept as the setting "cat" of section "Tmp".
#pragma once

#include <memory>

#include "raster/SImage.h"
#include "library/TemplateFile.h"
#include "ui/controls/drawn/DlgButton.h"
#include "ui/controls/drawn/ImgLinkButton.h"
#include "ui/controls/drawn/TmcButton.h"
#include "ui/controls/drawn/ViewScroll.h"
#include "ui/controls/drawn/ZkTmpView.h"
#include "ui/dialogs/Dialog.h"

class LxScene;

namespace ui {

class ZkTmpLib : public Dialog {
 public:
  static constexpr int IDC_TMP_VIEW = 1369;
  static constexpr int IDC_TMP_SCROLL = 1370;
  static constexpr int IDC_TMP_NEW = 1374;
  static constexpr int IDC_TMP_LOAD = 1375;
  static constexpr int IDC_TMP_CAT1 = 1376;  // + n: the button of category n
  static constexpr int IDC_TMP_LOGO = 1400;
  static constexpr int kMaxCategories = 20;
  static constexpr const char* kSection = "Tmp";
  static constexpr const char* kTitleFont = "Headache Normal";
  static constexpr const char* kTitleFallback = "Montserrat Bold";

  // The templates replace doc.
  explicit ZkTmpLib(LxScene& doc);
  ~ZkTmpLib() override;

  // The category the dialog opens on: the setting "cat", 0 when outside the list.
  static int StoredCategory();
  // The dialog's size on the screen (screen_w x screen_h) at the interface scale.
  static IPoint DialogSize(int screen_w, int screen_h);

  ZkTmpView view;
  ViewScroll scr;
  DlgButton load, blank;
  TmcButton cats[kMaxCategories];
  ImgLinkButton logo;
  int ncats = TemplateFile::kCategoryCount;
  int cur = 0;  // the chosen category

  // Marks category n's button, shows its templates and remembers it.
  void ChooseCategory(int n);

 protected:
  bool OnInitDialog() override;
  intptr_t OnMessage(const plat::Message& m) override;
  bool OnMouse(const plat::MouseEvent& e) override;
  void OnSize(int w, int h) override;
  // The library keeps its size for the main window's and stays centred over it.
  void OnMainResized(const IRect& before, const IRect& after) override;
  void PaintClient(SImage& img, const IRect& client) override;

 private:
  // Sized for the screen and the main window, centred over the main window.
  void Place();
  // The controls' places for the client size, in the dialog's coordinates.
  void LayoutControls();
  // The background behind the controls, painted once per size (the controls draw
  // what lies under them from it).
  void PaintBackground();
  int PanelWidth() const;   // the category column
  int BandHeight() const;   // the band of the project buttons
  int CategoryTop() const;  // where the category buttons begin

  SImage bg_;
  IPoint bg_size_;
};

}  // namespace ui
