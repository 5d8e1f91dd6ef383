// Where the data files are: the shipped ones lie in the "data" folder beside the
// executable; the ones the program writes back (style library, gradient presets) live
// in the user's data folder ($ZENKA_DATA_DIR, else $XDG_DATA_HOME/zenka-logo-designer,
// else ~/.local/share/zenka-logo-designer). Reading prefers the user's copy.
#pragma once

#include <string>

class DataFiles {
 public:
  // The user's data folder (not created).
  static std::string UserFolder();
  // The user's copy of a data file, whether it exists or not.
  static std::string UserPath(const std::string& name);
  // The shipped file beside the executable.
  static std::string ShippedPath(const std::string& name);
  // The user's copy when it exists, else the shipped file.
  static std::string ReadPath(const std::string& name);
};
