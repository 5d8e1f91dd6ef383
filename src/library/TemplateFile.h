// The template library: ready-made designs in eleven categories, one file a category
// in the folder "templates" of the data files, named by the category's key
// ("templates/bst.dat"). A template's category is known only by the file that holds it.
//
// A file is the scrambled container (its own magic and generator step) around an
// archive: the magic again, the version (0, 1 or 2), the number of templates, then
// each template's document record exactly as in a project file, in version 2 followed
// by a 32-bit value that is read past.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "library/TmpScene.h"

class TemplateFile {
 public:
  static constexpr const char* kFolder = "templates";
  static constexpr const char* kExtension = ".dat";
  static constexpr uint32_t kMaxVersion = 2;
  static constexpr uint32_t kWriteVersion = 1;

  struct Category {
    const char* name;  // the caption of its button
    const char* key;   // the file's name without the extension
  };
  static constexpr int kCategoryCount = 11;
  static const Category kCategories[kCategoryCount];

  std::string path;                             // the file last loaded
  std::vector<std::unique_ptr<TmpScene>> list;  // the templates in order

  // The data file "templates/" + key + ".dat" (DataFiles::ReadPath).
  static std::string CategoryPath(const std::string& key);
  // The index of the category with this key, -1 for none.
  static int FindCategory(const std::string& key);

  // The grid of the view: every template's block of a grid kGridWidth cells wide (the
  // packer RectFit) and its ramp angle. False when there are no templates (nothing
  // changes then). cell receives the cell size for a view client_width pixels wide,
  // bottom the grid's height in cells.
  static constexpr int kGridWidth = 10;
  bool Arrange(int client_width, float& cell, int& bottom);

  // Replaces the list by the templates of the file. False after "File could not be
  // opened: " + path when the file cannot be read, is empty, is not a template file,
  // has an unknown version, ends early or holds a design that does not load; the
  // templates read until then stay in the list, and so does the one being read,
  // empty (with the aspect ratio 1).
  [[nodiscard]] bool Load(const std::string& path);
  // The same from the file's bytes and from its unpacked archive, without a message.
  [[nodiscard]] bool LoadBytes(const uint8_t* file, size_t size);
  [[nodiscard]] bool LoadArchive(const uint8_t* data, size_t size);

  // Puts the user's company name and tagline into every template (TemplateText) and
  // measures each again. Empty strings leave the templates as they are.
  void PutTexts(const std::string& name, const std::string& tagline);

  // The file's bytes for the designs, in order (the packer's side).
  [[nodiscard]] static bool Pack(const std::vector<std::unique_ptr<LxSceneHolder>>& designs,
                                 std::vector<uint8_t>& out);
};
