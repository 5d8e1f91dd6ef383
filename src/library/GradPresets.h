// The gradient presets: named gradients offered by the gradient editor's preset list,
// whose last item, "Custom", carries none.
//
// The shipped file is data/gset.dat beside the executable; the program writes the
// user's copy (DataFiles) and reads that copy when there is one. The file is the
// scrambled container around: magic, version, preset count, then each preset's
// gradient record and name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "raster/Gradient.h"

struct GradPreset {
  Gradient gd;
  std::string name;
};

class GradPresets {
 public:
  static constexpr const char* kFileName = "gset.dat";
  static constexpr const char* kCustom = "Custom";
  // What a failed write of the presets says before the path.
  static constexpr const char* kSaveMessage = "Gradient presets file could not be saved: ";
  static constexpr uint32_t kVersion = 1;

  std::vector<GradPreset> list;

  // Replaces the list by the user's copy, else the shipped file; a user's copy that
  // does not load is set aside and the shipped file read (LibraryFile::ReadData). False
  // after "File could not be opened: " + path when that does not load either; the list
  // is then unchanged.
  [[nodiscard]] bool Load();
  [[nodiscard]] bool LoadFile(const std::string& path);
  // The same from a file's bytes and from its unpacked archive, without a message.
  [[nodiscard]] bool LoadBytes(const uint8_t* file, size_t size);
  [[nodiscard]] bool LoadArchive(const uint8_t* data, size_t size);
  // Writes the list to the user's copy, atomically. False after "File could not be
  // saved: " + path.
  [[nodiscard]] bool Save();
  [[nodiscard]] bool SaveFile(const std::string& path) const;
  [[nodiscard]] bool Pack(std::vector<uint8_t>& out) const;

  // The preset selector's items: every name in order, then "Custom".
  std::vector<std::string> SelectorNames() const;
  void Add(const Gradient& gd, const std::string& name) { list.push_back({gd, name}); }
  // Removes preset index; the "Custom" item (index = the count) and indexes outside
  // the list remove nothing (false).
  bool Remove(int index);
};
