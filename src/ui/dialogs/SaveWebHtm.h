// SaveWebHtm: "HTML Code for your logo...": the snippet that embeds the saved logo
// (read-only), the note on its display size or its fallback, "Copy Code" (the snippet
// onto the clipboard as text) and "Close".
#pragma once

#include "output/WebExport.h"
#include "ui/dialogs/Dialog.h"

namespace ui {

class SaveWebHtm : public Dialog {
 public:
  enum : int { IDC_CODE = 1420, IDC_NOTE = 1282, IDC_COPY = 1325 };
  explicit SaveWebHtm(const WebExport::Result& result);
  static DlgTemplate Layout();

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id, int code) override;

 private:
  WebExport::Result result_;
};

}  // namespace ui
