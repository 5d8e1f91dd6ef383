// The program's commands: every action a user can take from a menu, the context
// menu, the tool windows' menus, a button of the main window or a shortcut, declared
// once in one table with a stable id, a label, an icon, a shortcut and a test of when
// it is enabled. Menus, the keyboard table, `zenka --list-commands` and the script
// driver's `command ID` are built from the table; the main window runs a command by
// its Cmd (MainWnd::RunCommand), and windows ask for one by posting msg::kUCommand.
//
// Adding a command: a name in Cmd, a row in the table (Commands.cpp), a case in
// MainWnd::RunCommand, and a place in a menu (Commands::AddTo) if it has one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class LxScene;

namespace plat {
class Window;
}

namespace ui {

class SMenu;

// A command's number. Menu items carry it as their id; it is never stored in files.
enum class Cmd : int {
  kNone = 0,
  // File
  kSaveImage, kSaveWeb, kSaveLogoPackage, kSavePrint, kTemplateLibrary, kNew, kOpenProject, kSaveProject,
  kSaveProjectAs, kImport, kPrint, kPrintSetup, kExit,
  // Edit
  kNewText, kNewShape, kUndo, kRedo, kCopy, kPaste, kImageOptions, kSelectAll,
  // The selection
  kDuplicate, kDelete, kGroup, kUngroup, kBringForward, kSendBackward, kBringToFront, kSendToBack, kCenter,
  kAlignLeft, kAlignHCenter, kAlignRight, kAlignTop, kAlignVCenter, kAlignBottom, kDistributeH, kDistributeV,
  kSnap, kLayers,
  // Paths
  kPathUnion, kPathSubtract, kPathIntersect, kPathExclude, kTextToShape,
  // Styles
  kStyleEditor, kEditText, kNewTextLine, kSaveStyle, kStyleFill, kStyleDropShadow,
  kStyleOuterGlow, kStyleInnerShadow, kStyleInnerGlow, kStyleEmboss, kStyleStroke, kStyleGloss,
  kStyleReflection,
  // View
  kZoomIn, kZoomOut,
  // Help
  kHelp, kAddFonts, kAbout,
  kCount
};

constexpr int CmdId(Cmd c) { return static_cast<int>(c); }

// What the "enabled when" tests look at: the document and a window of the program
// (for the clipboard). Either may be null: the command is then judged enabled.
struct CommandState {
  LxScene* doc = nullptr;
  plat::Window* window = nullptr;
};

struct Command {
  Cmd cmd;
  const char* id;        // kebab-case, stable: scripts and --list-commands use it
  const char* label;     // the menu text
  const char* icon;      // a picture of the resource package, or ""
  int key = 0;           // the shortcut's key code (0: none) ...
  unsigned mods = 0;     // ... and its modifier bits
  const char* shortcut = "";  // the shortcut as menus show it
  bool (*enabled)(const CommandState&) = nullptr;  // null: always
};

class Commands {
 public:
  // Every command, in the order of the table.
  static const std::vector<Command>& All();
  static const Command* Find(Cmd c);
  // By id ("undo"); null when there is none.
  static const Command* FindId(std::string_view id);
  // The command whose shortcut is this key with exactly these modifiers, or null.
  static const Command* ForKey(int code, unsigned mods);
  static bool Enabled(Cmd c, const CommandState& s);
  // "Label#Shortcut" (or the label alone) as SMenu draws it; label overrides the
  // table's where a menu names the command its own way.
  static std::string MenuText(const Command& c, const char* label = nullptr);
  // Appends the command to a menu as an item with its id, text and icon, disabled
  // when its test fails.
  static bool AddTo(SMenu& m, Cmd c, const CommandState& s, const char* label = nullptr,
                    const char* icon = nullptr);
  // Appends it only when it is enabled (the context menu lists what applies).
  static bool AddIfEnabled(SMenu& m, Cmd c, const CommandState& s, const char* label = nullptr);
  // One line a command: ID<TAB>LABEL<TAB>SHORTCUT.
  static std::string List();
  // A menu item id that is a command (kNone when it is not).
  static Cmd FromItem(int id);
};

}  // namespace ui
