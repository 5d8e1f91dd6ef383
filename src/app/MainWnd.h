// MainWnd: the program's one main window. It holds the canvas, a top band with the
// "File", "Edit" and "Help" menu buttons, the zoom controls, the logo and a size grip;
// it runs the commands of its menus and the keyboard shortcuts on the current
// document (App().gscene), keeps the project's path and name, and shows them in the
// title.
//
// Results: command functions return true when they ran (a cancelled chooser is a
// command that ran); false is a failure that the caller's checked call reports.
//
// The class lives in two files: MainWnd.cpp (the window, its layout and painting,
// the menus, the zoom, the keys and the notifications) and MainWndCommands.cpp (the
// commands of the File, Edit and Help menus, saving and opening projects, AskSave).
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/api/Window.h"
#include "frame/HslColor.h"
#include "geometry/PathBoolean.h"
#include "raster/SImage.h"
#include "scene/Arrange.h"
#include "ui/canvas/MainView.h"
#include "ui/canvas/Ruler.h"
#include "ui/commands/Commands.h"
#include "ui/commands/DocEditor.h"
#include "ui/controls/drawn/ViewScroll.h"
#include "ui/controls/drawn/BarButton.h"
#include "ui/controls/drawn/ImgLinkButton.h"
#include "ui/controls/drawn/ScaleButton.h"
#include "ui/controls/drawn/SizeGrip.h"
#include "ui/controls/menu/SMenu.h"
#include "ui/styleeditor/StyleDlg.h"
#include "ui/tools/ToolEdit.h"
#include "ui/tools/ToolLayers.h"
#include "ui/tools/ToolObjects.h"
#include "ui/tools/ToolStyles.h"

class LxScene;
class Autosave;

class MainWnd : public plat::Window {
 public:
  // Control numbers.
  enum : int {
    IDC_BARBTN0 = 1203,  // + 0, 1, 2: File, Edit, Help
    IDC_SCALEBTN0 = 1282,
    IDC_SCALEBTN1 = 1283,
    IDC_SCALEBTN2 = 1284,
    IDC_VIEW_HSCR = 1285,
    IDC_VIEW_VSCR = 1286,
    IDC_MVIEW = 1287,
    IDC_SIZE_GRIP = 1288,
    IDC_VIEW_HRUL = 1289,
    IDC_VIEW_VRUL = 1290,
    IDC_TMP_LOGO2 = 1401,
  };
  // The menus of the bar buttons.
  enum : int { kFileMenu = 0, kEditMenu = 1, kHelpMenu = 2 };
  // File > "Recent Projects": its caption and its entries' item numbers in the menu.
  static constexpr int kRecentCaption = 9000;
  static constexpr int kRecentItem0 = 9001;
  static constexpr size_t kRecentShown = 10;

  static constexpr int kScales[10] = {10, 25, 50, 75, 100, 150, 200, 400, 800, 1500};
  static constexpr int kMinW = 750, kMinH = 500;
  // Timers: the look for an end request, the autosave.
  static constexpr int kSignalTimer = 1;
  static constexpr int kAutosaveTimer = 2;

  // Set (from a signal handler) when the program should end: the main window writes
  // the autosave of modified work and ends the program at its next look.
  static std::atomic<int> end_requested;
  // Whether the program ended on such a request (its autosave is then kept).
  static bool ended_by_request;
  static constexpr const char* kAppName = "Zenka Logo Designer";
  static constexpr const char* kAskSaveText =
      "Zenka Project file was not saved. Would you like to save changes?";

  // The one path of the interface's edits to the document.
  ui::DocEditor editor;
  // The children.
  ui::MainView view;
  ui::ViewScroll hscr, vscr;
  ui::Ruler hrul, vrul;
  ui::BarButton bbar[3];
  ui::ScaleButton vscale, scale1, scale2;
  ui::SizeGrip sgrip;
  ui::ImgLinkButton logo;
  // The tool windows, made once the main window is shown.
  ui::ToolObjects tobjs;
  ui::ToolStyles tstyles;
  ui::ToolEdit tedit;
  ui::ToolLayers tlayers;
  std::unique_ptr<ui::StyleDlg> styledlg;  // the style editor, made anew for each opening

  std::unique_ptr<ui::SMenu> mmenu;  // the open main menu
  int nmenu = -1;                    // which: 0 File, 1 Edit, 2 Help, -1 none
  std::unique_ptr<ui::SMenu> mscale; // the zoom menu
  int nscale = 100;                  // zoom in percent
  std::string project_path;          // where the project is saved ("" new project)
  std::string project_name;          // its file name without extension
  SImage bgi;                        // the top band

  // The autosave that a save or a clean exit removes (not owned; may be null).
  Autosave* autosave = nullptr;
  // Called when the program should end (Exit, the close box); the default quits the
  // window system's loop after destroying the window.
  std::function<void()> on_exit;

  MainWnd();
  ~MainWnd() override;

  // Creates the window with its children, titled kAppName, 750 x 500 at (0, 0).
  bool Create();
  // Makes the tool windows at their places over the client area (the layers window
  // shown when it was at the last exit).
  bool CreateToolWindows();
  // Lays the children out for the client size.
  void SizeControls();
  // Where the tool windows go in a client area of w x h: the objects library at the
  // left, the styles library at the right, the edit window in the band clear of the
  // bar's buttons and the logo (below the band when the band has no room for it).
  struct ToolPlaces {
    IRect objs, styles, edit, layers;
  };
  static ToolPlaces DefaultToolPlaces(int w, int h);
  static constexpr int kToolWindows = 4;
  // Shows or hides the layers window (remembered in the settings).
  void ShowLayers(bool on);
  // After a resize: tool windows still where the program put them go to their places
  // for the new size; those the user moved or sized stay, kept inside.
  void PlaceToolWindows();
  // The right end of the bar's buttons and zoom controls, in client pixels.
  static int BarRight();
  // The part of the canvas view, in client pixels, that the shown tool windows leave
  // free (the whole view when they leave too little).
  IRect FreeArea() const;
  // Zooms (at most kMaxFit percent) so that the design, centred in the view, fills
  // the free area; the zoom then follows the window's size until the user zooms.
  void FitDesign();
  static constexpr int kMaxFit = 200;
  // The band's height int(40 * UI scale).
  static int BandHeight();

  // --- menus and commands ---
  // n: the bar button; mode 0 a click, 1 the mouse entered the button.
  bool MainMenu(int n, int mode);
  // Runs a command as its menu item does (a disabled command does nothing). False is
  // a failure that the caller's checked call reports.
  bool RunCommand(ui::Cmd c);
  // The state the commands' "enabled when" tests look at.
  ui::CommandState CmdState();
  // The menu a bar button opens, built now (the Edit menu's states follow the
  // document).
  bool BuildMenu(int n, ui::SMenu& menu);

  // --- zoom ---
  bool ScaleMenu();
  bool ScaleAdd(int k);
  bool ScaleClick(int n);
  void ResetZoom();
  // The next zoom step from z: k = 0 in, 1 out, within 1 .. 10000.
  static int ScaleStep(int z, int k);

  // --- project ---
  // 2 when the user cancelled (or the save asked for failed or was cancelled), else 7.
  int AskSave();
  // Saves to the project path, or asks for one when there is none. True when saved.
  bool SaveProject();
  // Asks for a path and saves there. True when saved.
  bool SaveProjectAs();
  // Opens a project, readable design, JSON design or SVG picture into the document. On
  // failure (after its message) the document, its history and the project stay as
  // they were. What opened goes on the recent list.
  bool OpenProject(const std::string& path);
  // The projects and designs of the recent list that still exist, newest first (at
  // most kRecentShown).
  std::vector<std::string> RecentProjects() const;
  // Files dropped at a desktop point: pictures (SVG, PNG, JPEG) are imported there
  // (centred on the canvas when the point is not over it), a project or design opens
  // after the usual question whether to save, a font file is offered for the user's
  // fonts; anything else is named in a message.
  void DropFiles(IPoint desktop, const std::vector<std::string>& paths);
  // Takes path as the project's: path and name.
  void SetProject(const std::string& path);
  // kAppName + ": " + the project name, or + "New Project".
  std::string TitleText() const;
  void UpdateTitle();
  // Enables or disables the main window and the tool windows together.
  void EnableAll(bool on);
  // A click on entry (cat, item) of the shape library: a new shape of it (with one of
  // four colours at random) when no shape is selected, else the selected shapes take
  // its outline.
  bool LibControl(int cat, int item);
  // The colours a new library shape takes, one at random.
  static constexpr HslColor kLibColours[4] = {{19, 240, 120}, {141, 240, 106}, {79, 240, 94}, {31, 240, 120}};
  // After the document changed (ui::DocChange bits): every window that shows it.
  void DocumentChanged(unsigned change);
  // Saves the style of the one selected shape or text in the style library under a
  // name the user gives, and shows it in the styles window.
  bool SaveStyleTemplate();
  // Opens the style editor on a page (0: the one asked for last, -1: the first).
  bool OpenStyleEditor(int page);
  // Opens the about window.
  bool ShowAbout();

 protected:
  bool OnCreate() override;
  void OnPaint(SImage& img, const IRect& dirty) override;
  void OnSize(int w, int h) override;
  void OnMove() override { SizeControls(); }
  intptr_t OnMessage(const plat::Message& m) override;
  bool OnKeyPreview(const plat::KeyEvent& e) override;
  void OnClose() override;
  void OnTimer(int id) override;

 private:
  bool MakeBand(int w);
  // The recent entries the File menu shows now.
  std::vector<std::string> recent_;
  bool SaveImageAs();
  // "Save for Print...": the image options in print mode, then the design as a PDF
  // page of its print size.
  bool SaveForPrint();
  // "Save Logo Package...": a folder chooser, then every file of the logo package
  // written into the folder with the progress window.
  bool SaveLogoPackage();
  // A save chooser starting in the project's folder; nullopt when cancelled.
  std::optional<std::string> ChooseSavePath(const std::string& title, const char* filters,
                                            const std::string& ext, const std::string& name);
  bool ImportImage();
  // Entry n of the recent list opened, after the question whether to save.
  bool OpenRecent(size_t n);
  // Asks whether the font file goes to the user's fonts; copies and loads it then.
  void OfferFont(const std::string& path);
  // Imports a picture file into the design, selected: an SVG picture as one group of
  // shapes, a PNG or JPEG picture as a bitmap object; centred on the canvas, or on the
  // document point at when given. Refused files show their message and change nothing.
  bool ImportFile(const std::string& path, const std::optional<Vec3f>& at = std::nullopt);
  bool NewText();
  bool NewShape();
  // A new object of the library's basic circle selected (the style editor's Fill page
  // follows), or a text line with text and the Text page.
  bool NewTextLine(const char* text);
  // The File commands that replace the document.
  bool OpenTemplates();
  bool NewDocument();
  bool OpenChosenProject();
  bool Center();
  // The selection aligned to its common box (one object: to the canvas).
  bool AlignSelection(Arrange::Edge e);
  // The selection combined by op into one shape in its place (one undo step); a
  // message names command c when nothing can be made.
  bool CombinePaths(ui::Cmd c, PathBoolean::Op op);
  // The style editor's page of a command (0 when it opens none).
  static int FormOf(ui::Cmd c);
  LxScene& Doc();
  void EndProgram();
  // Sets the zoom in percent (the box, the view).
  void SetScale(int n);
  bool created_ = false;
  IRect tool_placed_[kToolWindows];   // where the program last put each tool window
  bool auto_fit_ = false;  // the zoom was fitted to the window, not chosen
};
