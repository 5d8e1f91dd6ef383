// Copy and paste of the design through the system clipboard.
//
// A copy puts the objects there twice: as an opaque bitmap for other programs, and
// under the private name "ZNK-CLP" as the compressed holder that only this program
// reads back. A paste prefers the private block; then an SVG picture (offered as
// image/svg+xml, or as text that is an SVG document) becomes one group of editable
// shapes (SvgImport); a bitmap from another program becomes a bitmap object.
// Whatever is offered under the private name may come from another program, so it is
// read with the same checks as a project file.
#pragma once

#include <memory>
#include <string>

namespace plat {
class Window;
}
class LxGroup;
class LxScene;

namespace ui {

class DocEditor;

class SceneClipboard {
 public:
  static constexpr const char* kPictureName = "image from clipboard";
  static constexpr const char* kCopyError = "Scene copy error";
  static constexpr const char* kSvgFormat = "image/svg+xml";
  static constexpr const char* kSvgName = "pasted SVG picture";

  // The selected top-level objects, or the whole document when nothing is selected.
  // False when the clipboard took nothing.
  static bool CopyToClipboard(LxScene& scene, plat::Window* window);
  // The clipboard's objects (on top, at their stored positions, selected) or its
  // bitmap (one bitmap object). False when nothing was added.
  // The paste is one edit of the editor's document.
  static bool PasteFromClipboard(DocEditor& editor, plat::Window* window);
  // An SVG document's bytes as one group centred on the canvas, selected; one edit.
  // False (after the program's message) when the picture is refused.
  static bool PasteSvg(DocEditor& editor, const std::string& bytes);
  // Adds group on top of the design, selected, as one edit.
  static bool PlaceGroup(DocEditor& editor, std::unique_ptr<LxGroup> group);
  // Whether the clipboard offers a bitmap, the private block or an SVG picture.
  static bool IsClipboardData(plat::Window* window);
};

}  // namespace ui
