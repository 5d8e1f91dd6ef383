// FontProgress: the "Please Wait..." window shown while the install-fonts dialog tries
// the system's fonts: "Updating Font:" and a read-only field with the face being tried,
// a status note (StatusNote.h).
#pragma once

#include <string>

#include "ui/dialogs/StatusNote.h"

namespace ui {

class FontProgress : public StatusNote {
 public:
  static constexpr int kNameId = 1343;
  FontProgress();
  static DlgTemplate Layout();

  // Names the face being tried, at once.
  void ShowFace(const std::string& face) { Say(face); }
};

}  // namespace ui
