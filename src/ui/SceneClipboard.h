// Copy and paste of the design through the system clipboard.
//
// A copy puts the objects there twice: as an opaque bitmap for other programs, and
// under the private name "ZNK-CLP" as the compressed holder that only this program
// reads back. A paste prefers the private block; a bitmap from another program
// becomes a bitmap object. Whatever is offered under the private name may come from
// another program, so it is read with the same checks as a project file.
#pragma once

namespace plat {
class Window;
}
class LxScene;

namespace ui {

class DocEditor;

class SceneClipboard {
 public:
  static constexpr const char* kPictureName = "image from clipboard";
  static constexpr const char* kCopyError = "Scene copy error";

  // The selected top-level objects, or the whole document when nothing is selected.
  // False when the clipboard took nothing.
  static bool CopyToClipboard(LxScene& scene, plat::Window* window);
  // The clipboard's objects (on top, at their stored positions, selected) or its
  // bitmap (one bitmap object). False when nothing was added.
  // The paste is one edit of the editor's document.
  static bool PasteFromClipboard(DocEditor& editor, plat::Window* window);
  // Whether the clipboard offers a bitmap or the private block.
  static bool IsClipboardData(plat::Window* window);
};

}  // namespace ui
