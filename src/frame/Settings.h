// The per-user settings store: integer and string values by section and key, kept
// in an INI file ($ZENKA_CONFIG_DIR or $XDG_CONFIG_HOME/zenka-logo-designer, else
// ~/.config/zenka-logo-designer, file settings.ini). Sections and keys match without
// regard to letter case. Every write replaces the file atomically; a store that
// cannot be read yields the defaults.
#pragma once

#include <string>

class Settings {
 public:
  static int GetInt(const std::string& section, const std::string& key, int def);
  static std::string GetString(const std::string& section, const std::string& key,
                               const std::string& def);
  // Return whether the file was written.
  static bool WriteInt(const std::string& section, const std::string& key, int value);
  static bool WriteString(const std::string& section, const std::string& key,
                          const std::string& value);
  // The folder and the file in use.
  static std::string Folder();
  static std::string FilePath();
  // Forgets what was read, so that the next access reads the file again (after the
  // folder changed, or another process wrote it).
  static void Reload();

  // Within a batch, writes only change the values in memory; the file is written once
  // when the outermost batch ends.
  class Batch {
   public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
  };
};
