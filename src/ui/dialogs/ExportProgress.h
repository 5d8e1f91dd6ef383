// ExportProgress: the "Please Wait..." window of a large export (or of loading a large
// picture): a line of text and a progress bar from 0 to 100. It is modeless: the export goes on while it shows, and
// each SetPos redraws it at once and handles the messages waiting for it alone.
#pragma once

#include <functional>

#include "ui/dialogs/Dialog.h"

namespace ui {

class ProgressBar;

class ExportProgress : public Dialog {
 public:
  static constexpr int kTextId = 1001;
  static constexpr int kBarId = 1002;
  static constexpr const char* kSaving = "Saving Large Image. Please Wait...";
  static constexpr const char* kLoading = "Loading Large Picture. Please Wait...";
  explicit ExportProgress(const char* text = kSaving);
  static DlgTemplate Layout(const char* text = kSaving);

  // Shows the window over owner (the main window when null), the bar at 0.
  bool Open(plat::Window* owner = nullptr);
  // Moves the bar (0..100), shows it now and lets the window handle its messages.
  void SetPos(int percent);
  int Pos() const;
  ProgressBar* Bar() const;

  // A progress report for the raster export: opens the window over owner on the
  // first report and moves the bar; the window goes when this object does.
  std::function<void(int)> Hook(plat::Window* owner);
};

}  // namespace ui
