// The interface part of the smoke program: a dialog with every standard control, and
// copy and paste of a design between two running programs.
#pragma once

#include <string>

namespace smoke {

// zenka-smoke --ui DATA_DIR: copies a two-object design to the clipboard ("scene
// copied"), then shows the dialog ("dialog ready"); on OK it reports the values read
// back ("dialog ok edit:<text> check:<0|1> radio:<1|2> list:<n> track:<n>"), on
// Cancel "dialog cancel", and ends.
int RunUi(const std::string& data_dir, int* argc, char*** argv);
// zenka-smoke --paste DATA_DIR: pastes the clipboard into an empty design and reports
// "pasted objects:<n> names:<a,b,...>", then ends.
int RunPaste(const std::string& data_dir, int* argc, char*** argv);

}  // namespace smoke
