/*
 * Holds the static table of every command: id string, label, icon, optional shortcut and an
 * optional enabled predicate. Lookups search the table by enum, id string or key and modifiers.
 * Menu helpers add entries with their shortcut text and a disabled flag from the predicate. Each
 * predicate treats a missing document or window as enabled.
 */
#include "ui/commands/Commands.h"

#include "platform/api/Input.h"
#include "scene/LxScene.h"
#include "ui/SceneClipboard.h"
#include "ui/controls/menu/SMenu.h"

namespace ui {

namespace {

using namespace plat;

// ---- "enabled when" ----
bool Selection(const CommandState& s) { return !s.doc || s.doc->IsSel(); }
// Like Selection, these predicates return true when there is no document, so a missing document
// never disables a command.
bool CanUndo(const CommandState& s) { return !s.doc || s.doc->CanUndo(); }
bool CanRedo(const CommandState& s) { return !s.doc || s.doc->CanRedo(); }
bool Clipboard(const CommandState& s) { return !s.window || SceneClipboard::IsClipboardData(s.window); }
bool Several(const CommandState& s) { return !s.doc || s.doc->CountSelected() > 1; }
bool ThreeOrMore(const CommandState& s) { return !s.doc || s.doc->CountSelected() > 2; }
// Any nonzero UngroupState counts as having something to ungroup.
bool Parts(const CommandState& s) { return !s.doc || s.doc->UngroupState() != 0; }
bool Forward(const CommandState& s) { return !s.doc || s.doc->CanMoveForward(); }
bool Backward(const CommandState& s) { return !s.doc || s.doc->CanMoveBackward(); }
bool ToFront(const CommandState& s) { return !s.doc || s.doc->CanBringToFront(); }
bool ToBack(const CommandState& s) { return !s.doc || s.doc->CanSendToBack(); }
bool ShapeOrText(const CommandState& s) {
  return !s.doc || s.doc->CountSel(kKindShape) + s.doc->CountSel(kKindText) > 0;
}
bool AText(const CommandState& s) { return !s.doc || s.doc->CountSel(kKindText) > 0; }
bool OneShapeOrText(const CommandState& s) {
  // Exactly one object must be selected, and it must be a shape or a text.
  return !s.doc || (s.doc->CountSelected() == 1 && s.doc->CountSel(kKindShape) + s.doc->CountSel(kKindText) == 1);
}
// Also true with no document, as with the other predicates.
bool NoSelection(const CommandState& s) { return !s.doc || !s.doc->IsSel(); }
bool Combinable(const CommandState& s) { return !s.doc || s.doc->CanCombinePaths(); }
bool TopText(const CommandState& s) { return !s.doc || s.doc->CanTextToShape(); }

// Short modifier names for the shortcut column of the table below.
constexpr unsigned C = mod::kCtrl, A = mod::kAlt, S = mod::kShift;

// Each entry is the command, id, label, icon, key, modifiers, shortcut text and predicate. Entries
// that stop early have key 0, empty shortcut text and no predicate, and are always enabled.
const std::vector<Command> kTable = {
    // File
    {Cmd::kSaveImage, "save-image", "Save As...", "disk_2.png"},
    {Cmd::kSaveWeb, "save-web", "Save for Web...", "disk_2.png"},
    {Cmd::kSaveLogoPackage, "save-logo-package", "Save Logo Package...", "disk_2.png"},
    {Cmd::kSavePrint, "save-print", "Save for Print...", "disk_2.png"},
    {Cmd::kTemplateLibrary, "template-library", "Template Library...", ""},
    {Cmd::kNew, "new", "New...", "page.png"},
    {Cmd::kOpenProject, "open-project", "Open Project...", "page_refresh.png"},
    {Cmd::kSaveProject, "save-project", "Save Project", "page_save.png"},
    {Cmd::kSaveProjectAs, "save-project-as", "Save Project As...", ""},
    {Cmd::kImport, "import", "Import Image...", "image_add.png"},
    {Cmd::kPrint, "print", "Print...", "printer_2.png"},
    {Cmd::kPrintSetup, "print-setup", "Print Setup...", ""},
    {Cmd::kExit, "exit", "Exit", ""},
    // Edit
    {Cmd::kNewText, "new-text", "New Text...", "table_edit.png"},
    {Cmd::kNewShape, "new-shape", "New Shape...", "shape_square_add.png"},
    {Cmd::kUndo, "undo", "Undo", "arrow_circle_225.png", 'Z', C, "Ctrl+Z", CanUndo},
    {Cmd::kRedo, "redo", "Redo", "arrow_circle_double_135.png", 'Y', C, "Ctrl+Y", CanRedo},
    {Cmd::kCopy, "copy", "Copy", "page_copy.png", 0, 0, "", Selection},
    {Cmd::kPaste, "paste", "Paste", "page_paste.png", 0, 0, "", Clipboard},
    {Cmd::kImageOptions, "image-options", "Image Options...", ""},
    {Cmd::kSelectAll, "select-all", "Select All...", "", 0, 0, "", NoSelection},
    // The selection
    {Cmd::kDuplicate, "duplicate", "Duplicate", "books.png", 'D', C, "Ctrl+D", Selection},
    {Cmd::kDelete, "delete", "Remove", "cross_circle.png", key::kDelete, C, "Ctrl+Del", Selection},
    {Cmd::kGroup, "group", "Group", "shape_handles.png", 'G', C, "Ctrl+G", Several},
    {Cmd::kUngroup, "ungroup", "Ungroup", "shape_group.png", 'U', C, "Ctrl+U", Parts},
    {Cmd::kBringForward, "bring-forward", "Bring Closer", "shape_move_front.png", 'C', C, "Ctrl+C", Forward},
    {Cmd::kSendBackward, "send-backward", "Send Farther", "shape_move_back.png", 'F', C, "Ctrl+F", Backward},
    {Cmd::kBringToFront, "bring-to-front", "Bring to Front", "", 0, 0, "", ToFront},
    {Cmd::kSendToBack, "send-to-back", "Send to Back", "", 0, 0, "", ToBack},
    {Cmd::kCenter, "center", "Center", "", 0, 0, "", Selection},
    // Arranging: one object aligns to the canvas, several to their common box.
    {Cmd::kAlignLeft, "align-left", "Align Left", "shape_align_left.png", 'A', A, "Alt+A", Selection},
    {Cmd::kAlignHCenter, "align-hcenter", "Align Centers Across", "shape_align_center.png", 'H', A, "Alt+H", Selection},
    {Cmd::kAlignRight, "align-right", "Align Right", "shape_align_right.png", 'D', A, "Alt+D", Selection},
    {Cmd::kAlignTop, "align-top", "Align Top", "shape_align_top.png", 'W', A, "Alt+W", Selection},
    {Cmd::kAlignVCenter, "align-vcenter", "Align Centers Down", "shape_align_middle.png", 'V', A, "Alt+V", Selection},
    {Cmd::kAlignBottom, "align-bottom", "Align Bottom", "shape_align_bottom.png", 'B', A, "Alt+B", Selection},
    {Cmd::kDistributeH, "distribute-h", "Space Evenly Across", "", 'H', A | S, "Alt+Shift+H", ThreeOrMore},
    {Cmd::kDistributeV, "distribute-v", "Space Evenly Down", "", 'V', A | S, "Alt+Shift+V", ThreeOrMore},
    {Cmd::kSnap, "snap", "Snap to Objects", ""},
    {Cmd::kLayers, "layers", "Layers", "layers.png", key::kF7, 0, "F7"},
    // Paths: two or more shapes and texts become one shape; texts become shapes.
    {Cmd::kPathUnion, "path-union", "Union", "", 'U', C | S, "Ctrl+Shift+U", Combinable},
    {Cmd::kPathSubtract, "path-subtract", "Subtract", "", 'M', C | S, "Ctrl+Shift+M", Combinable},
    {Cmd::kPathIntersect, "path-intersect", "Intersect", "", 'I', C | S, "Ctrl+Shift+I", Combinable},
    {Cmd::kPathExclude, "path-exclude", "Exclude", "", 'X', C | S, "Ctrl+Shift+X", Combinable},
    {Cmd::kTextToShape, "text-to-shape", "Text to Shape", "", 'C', C | S, "Ctrl+Shift+C", TopText},
    // Styles
    {Cmd::kStyleEditor, "style-editor", "Edit Styles...", "application_view_detail.png", 'S', C, "Ctrl+S"},
    {Cmd::kEditText, "edit-text", "Edit Text...", "", 0, 0, "", AText},
    {Cmd::kNewTextLine, "new-text-line", "New Line", ""},
    {Cmd::kSaveStyle, "save-style", "Save Style...", "", 'S', A, "Alt+S", OneShapeOrText},
    {Cmd::kStyleFill, "style-fill", "Fill Shape...", "", 0, 0, "", ShapeOrText},
    {Cmd::kStyleDropShadow, "style-drop-shadow", "Drop Shadow...", "", 0, 0, "", ShapeOrText},
    {Cmd::kStyleOuterGlow, "style-outer-glow", "Outer Glow...", "", 0, 0, "", ShapeOrText},
    {Cmd::kStyleInnerShadow, "style-inner-shadow", "Inner Shadow...", "", 0, 0, "", ShapeOrText},
    {Cmd::kStyleInnerGlow, "style-inner-glow", "Inner Glow...", "", 0, 0, "", ShapeOrText},
    {Cmd::kStyleEmboss, "style-emboss", "Emboss...", "", 0, 0, "", ShapeOrText},
    {Cmd::kStyleStroke, "style-stroke", "Stroke...", "", 0, 0, "", ShapeOrText},
    {Cmd::kStyleGloss, "style-gloss", "Gloss...", ""},
    {Cmd::kStyleReflection, "style-reflection", "Reflection...", ""},
    // View
    {Cmd::kZoomIn, "zoom-in", "Zoom In", ""},
    {Cmd::kZoomOut, "zoom-out", "Zoom Out", ""},
    // Help
    {Cmd::kHelp, "help", "Online Help...", "help.png", key::kF1, 0, "F1"},
    {Cmd::kAddFonts, "add-fonts", "Add Fonts...", ""},
    {Cmd::kAbout, "about", "About Zenka...", ""},
};

}  // namespace

const std::vector<Command>& Commands::All() { return kTable; }

// A linear search that returns the first match, or null.
const Command* Commands::Find(Cmd c) {
  for (const Command& k : kTable)
    if (k.cmd == c) return &k;
  return nullptr;
}

const Command* Commands::FindId(std::string_view id) {
  for (const Command& k : kTable)
    if (id == k.id) return &k;
  return nullptr;
}

const Command* Commands::ForKey(int code, unsigned mods) {
  // Only Shift, Ctrl and Alt are kept, and they must match exactly, so Ctrl+Shift+Z does not find
  // Undo. Entries with key 0 never match.
  mods &= mod::kShift | mod::kCtrl | mod::kAlt;
  for (const Command& k : kTable)
    if (k.key != 0 && k.key == code && k.mods == mods) return &k;
  return nullptr;
}

bool Commands::Enabled(Cmd c, const CommandState& s) {
  const Command* k = Find(c);
  // An unknown command is disabled, and a command with no predicate is always enabled.
  return k && (!k->enabled || k->enabled(s));
}

std::string Commands::MenuText(const Command& c, const char* label) {
  std::string t = label ? label : c.label;
  // The shortcut follows a '#', for example "Undo#Ctrl+Z"; commands without a shortcut get the
  // bare label.
  if (*c.shortcut) t += std::string("#") + c.shortcut;
  return t;
}

bool Commands::AddTo(SMenu& m, Cmd c, const CommandState& s, const char* label, const char* icon) {
  const Command* k = Find(c);
  if (!k) return false;
  // label and icon override the table's values when not null. The item is added either way, marked
  // disabled when the predicate fails.
  return m.AddText(CmdId(c), MenuText(*k, label), icon ? icon : k->icon, Enabled(c, s) ? 0 : MenuButton::kDisabled);
}

bool Commands::AddIfEnabled(SMenu& m, Cmd c, const CommandState& s, const char* label) {
  // A disabled or unknown command is skipped and still counts as success. Only a failing AddTo
  // returns false.
  return !Enabled(c, s) || AddTo(m, c, s, label);
}

std::string Commands::List() {
  std::string out;
  // One tab-separated line per command: id, label and shortcut text, which may be empty.
  for (const Command& k : kTable) out += std::string(k.id) + "\t" + k.label + "\t" + k.shortcut + "\n";
  return out;
}

Cmd Commands::FromItem(int id) {
  // Only ids strictly between kNone and kCount map to a command; any other id gives kNone.
  if (id <= CmdId(Cmd::kNone) || id >= CmdId(Cmd::kCount)) return Cmd::kNone;
  return static_cast<Cmd>(id);
}

}  // namespace ui
