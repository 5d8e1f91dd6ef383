// The style library: named layer styles that the user saves from a shape or a text
// and applies to other objects; the styles window shows each as a grid of colour
// variants.
//
// Entry 0 is the page "Last Styles & Solid" (the styles of the current document, then
// plain colours); entries 1 and up are saved styles, each a shape carrying the whole
// layer style of the object it was taken from, its name the style's name.
//
// The shipped file is data/style.dat beside the executable; the program writes the
// user's copy (DataFiles) and reads that copy when there is one. A file that does not
// load changes nothing, and is kept beside as "style.dat.unreadable" before the first
// write replaces it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "scene/LxGroup.h"

class LxScene;
class LxShape;
class SImage;

class LxStyleLib : public LxGroup {
 public:
  static constexpr const char* kFileName = "style.dat";
  static constexpr const char* kFirstName = "Last Styles & Solid";
  static constexpr uint32_t kVersion = 1;

  // Loads the user's copy, else the shipped file; a user's copy that does not load is
  // set aside and the shipped file loaded (LibraryFile::ReadData). False after "File
  // could not be opened: " + path when that does not load either; the library is then
  // unchanged.
  [[nodiscard]] bool LoadLib();
  [[nodiscard]] bool LoadFile(const std::string& path);
  // The same from a file's bytes and from its unpacked archive, without a message.
  [[nodiscard]] bool LoadBytes(const uint8_t* file, size_t size);
  [[nodiscard]] bool LoadArchive(const uint8_t* data, size_t size);
  // Writes the whole library to the user's copy, atomically. False after "File could
  // not be saved: " + path.
  [[nodiscard]] bool SaveLib();
  [[nodiscard]] bool SaveFile(const std::string& path);
  // The file's bytes of the library.
  [[nodiscard]] bool Pack(std::vector<uint8_t>& out);

  // Appends every entry's name, in order.
  void StyleNames(std::vector<std::string>& list) const;
  // When exactly one object of doc is selected and it is a shape or a text, appends a
  // copy of its shape part named name; true then.
  bool AddStyle(const LxScene& doc, const std::string& name);
  // Deletes entry index for 0 < index < the entry count; true then.
  bool RemoveStyle(int index);
  // One cell of the styles grid: the style on the preview's rounded square, its colours
  // turned round the colour circle by row and made darker or lighter by column (style
  // 0: the document's styles, then plain colours). Null when style is not an entry.
  // doc gives the styles of page 0 and may be null.
  std::unique_ptr<LxShape> GetVariant(int style, int column, int row, int columns, int rows, LxScene* doc);
  // Draws shape into image, centred at position, size pixels across. True.
  static bool DrawItem(SImage& image, IPoint position, LxShape& shape, float size);

 private:
  // Makes sure entry 0 exists (a library that never loaded).
  void EnsureFirstEntry();
};
