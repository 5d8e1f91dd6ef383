// StyleDlg: the style editor "Shape & Text Styles", a small modeless dialog with a
// page list and one page (StylePage) shown at a time. Pages that do not apply to the
// selection are left out. The editor is a live edit of the document editor: every
// change made in it is one undo step, and "Cancel" returns the document exactly to
// its state at opening. "Close", activating a window outside the editor or another
// application, or any other edit keeps the changes.
#pragma once

#include <memory>
#include <vector>

#include "ui/dialogs/Dialog.h"
#include "ui/styleeditor/StylePage.h"

class LxScene;

namespace ui {

class DocEditor;

class StyleDlg : public Dialog {
 public:
  enum : int { IDC_PAGES = 1315, IDC_AREA = 1318, IDC_CLOSE = 1340, IDC_CANCEL = 1350 };

  // The page asked for last; it survives the editor (1 at first).
  static int requested;

  std::vector<std::unique_ptr<StylePage>> forms;  // the listed pages, in list order
  StylePage* shown = nullptr;

  // page: 0 keeps the requested page, another value becomes it.
  StyleDlg(DocEditor* editor, int page);
  ~StyleDlg() override;
  static DlgTemplate Layout();
  // Opens the editor over owner (the main window).
  bool Open(plat::Window* owner);
  // Shows the page with this id (false when it is not listed).
  bool ShowPage(int id);
  bool IsShownFlag() const { return shown_flag_; }
  // Ends the editor: keep the changes (Close) or undo them (Cancel).
  void Finish(bool keep);

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id, int code) override;
  void OnCancel() override { Finish(false); }
  // Escape (the dialog's cancel command) cancels, as the "Cancel" button does.
  intptr_t OnMessage(const plat::Message& m) override;
  void OnOK() override {}
  void OnActivate(bool active, plat::Window* other) override;

 private:
  DocEditor* editor_;
  LxScene* doc_;
  bool shown_flag_ = false;
};

}  // namespace ui
