// ZkTmpLib: the template library dialog, "Zenka: Logo Templates". The categories of
// the template library are buttons down a tinted column at the left; the view shows
// the chosen category's templates with its scroll bar at the right; "Load Saved
// Project..." and "New Blank Project..." lie in the band at the bottom, the logo at
// the foot of the column. A click on a thumbnail makes the document a copy of that
// template and ends the dialog with kIdOk; the two project buttons post their File
// command to the main window and end it with kIdCancel, as do Escape and the close
// box. The chosen category is kept as the setting "cat" of section "Tmp".
//
// Above the thumbnails, "Company name" and "Tagline" put the user's own texts into
// every template (the view fits them to each template's text boxes) and so into the
// design a click makes; they are kept as the settings "name" and "tagline" of the same
// section. Empty fields show the templates as they are. The templates take the texts
// when typing pauses, and before a click applies one.
#pragma once

#include <memory>
#include <string>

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
  static constexpr int IDC_TMP_NAME_LABEL = 1401;
  static constexpr int IDC_TMP_NAME = 1402;
  static constexpr int IDC_TMP_TAGLINE_LABEL = 1403;
  static constexpr int IDC_TMP_TAGLINE = 1404;
  static constexpr int kMaxCategories = 20;
  // The texts typed into the fields are kept at once and go to the templates when
  // typing pauses this long (milliseconds).
  static constexpr int kTextTimer = 1;
  static constexpr int kTextPause = 300;
  static constexpr const char* kSection = "Tmp";
  static constexpr const char* kTitleFont = "Headache Normal";
  static constexpr const char* kTitleFallback = "Montserrat Bold";

  // The templates replace doc.
  explicit ZkTmpLib(LxScene& doc);
  ~ZkTmpLib() override;

  // The category the dialog opens on: the setting "cat", 0 when outside the list.
  static int StoredCategory();
  // The name and the tagline the dialog opens with: the settings "name" and "tagline",
  // as TemplateText::Clean takes them.
  static std::string StoredText(const char* key);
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
  void OnCommand(int id, int code) override;
  void OnTimer(int id) override;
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
  int FieldsHeight() const; // the row of the name and tagline fields

  void PutTexts();

  SImage bg_;
  IPoint bg_size_;
};

}  // namespace ui
