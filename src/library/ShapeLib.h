// The shape library: the ready-made shapes of the objects window, read once at
// start-up from data/out7.dat and never written by the program.
//
// The library is a group whose children are the categories; a category is a group
// whose name (objname) is the category's name and whose children are its entries; an
// entry is a shape or a group of shapes, kept as stored. Entry n of category cat is
// the pair (cat, n). Category 0 begins with the square (0, 0), the rounded square
// (0, 1) and the circle (0, 2).
//
// The file is the scrambled container (the resource package's kind and magic) around
// the archive form of the root group.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "scene/LxGroup.h"

class ShapeLib : public LxGroup {
 public:
  static constexpr const char* kFileName = "out7.dat";
  // The addresses that the program itself uses.
  static constexpr int kBasicCat = 0;
  static constexpr int kSquare = 0;
  static constexpr int kRoundedSquare = 1;
  static constexpr int kCircle = 2;

  // Loads the library file: false after "File could not be opened: " + path when the
  // file cannot be read, is empty, is not this kind of file, ends early or does not
  // load; the library is then empty. Every shape's gradient stops become white to
  // black.
  [[nodiscard]] bool Read(const std::string& path);
  // The same from the file's bytes and from its unpacked archive, without a message.
  [[nodiscard]] bool ReadBytes(const uint8_t* file, size_t size);
  [[nodiscard]] bool ReadArchive(const uint8_t* data, size_t size);

  int CountCats() const { return static_cast<int>(objs.size()); }
  // The entries of category cat; 0 for a category that does not exist.
  int CountShapes(int cat) const;
  // Entry (cat, n); the failed checks "cat<CountCats()" and "n<CountShapes(cat)"
  // answer null.
  LxObj* GetShape(int cat, int n);
  std::string CatName(int cat) const;

  // The file's bytes for a root group of categories (the packer's side).
  [[nodiscard]] static bool Pack(LxGroup& root, std::vector<uint8_t>& out);
};
