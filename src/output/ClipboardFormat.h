// The private clipboard format "ZNK-CLP": copied objects (or the whole document) as the
// archive form of a document holder, compressed and scrambled. Only this program reads
// it; anything offered under its name is checked like a project file.
//
// Results in output/: a bool is true on success.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class BitmapMan;
class LxScene;
class LxSceneHolder;

class ClipboardFormat {
 public:
  static constexpr const char* kName = "ZNK-CLP";
  static constexpr const char* kInvalid = "Invalid clipboard data";

  // The holder that a copy puts on the clipboard: the selected top-level objects, or a
  // full copy of the document (settings included) when nothing is selected.
  static void BuildHolder(LxScene& scene, LxSceneHolder& holder);
  // The block for a holder; false when it cannot be made (the caller shows "Scene copy
  // error").
  [[nodiscard]] static bool Write(LxSceneHolder& holder, std::vector<uint8_t>& block);
  // Reads a block into the empty holder. False after "Invalid clipboard data" for a
  // block that does not read; the holder is then emptied again.
  [[nodiscard]] static bool Read(const uint8_t* data, size_t size, LxSceneHolder& holder);
  // The same with the block's pictures read into store instead of the program's store.
  [[nodiscard]] static bool Read(const uint8_t* data, size_t size, LxSceneHolder& holder, BitmapMan& store);
};
