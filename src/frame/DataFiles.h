// Where the data files are.
//
// The shipped ones (font library, icons, shape and style libraries, gradient presets,
// templates, credits) lie in the shipped folder: "data" beside the executable in the
// build's layout (build/bin/data), else ZENKA_SHIPPED_RELATIVE from the executable's
// folder, "../share/zenka-logo-designer" for an installed program (PREFIX/bin/zenka
// reads PREFIX/share/zenka-logo-designer), wherever the prefix lies.
//
// The user's data folder ($ZENKA_DATA_DIR, else $XDG_DATA_HOME/zenka-logo-designer,
// else ~/.local/share/zenka-logo-designer) holds what the program writes back (style
// library, gradient presets); a file there takes the place of the shipped file of the
// same name, so $ZENKA_DATA_DIR can stand in for any of them.
#pragma once

#include <string>

class DataFiles {
 public:
  // The folder of the shipped files for an executable in exe_folder.
  static std::string ShippedFolderFor(const std::string& exe_folder);
  // The same for StBase::exe_path.
  static std::string ShippedFolder();
  // The user's data folder (not created).
  static std::string UserFolder();
  // The user's copy of a data file, whether it exists or not.
  static std::string UserPath(const std::string& name);
  // The shipped file (name may hold a folder: "templates/bst.dat").
  static std::string ShippedPath(const std::string& name);
  // The user's copy when it exists, else the shipped file.
  static std::string ReadPath(const std::string& name);
  // The folder of the user's own font files: "fonts" beside the executable in the
  // build's layout, else "fonts" in the user's data folder.
  static std::string FontFolder();
};
