// The commands of the main window's File, Edit and Help menus, and the project's
// saving and opening.
#include <cstdio>
#include <cstdlib>

#include "app/Autosave.h"
#include "app/MainWnd.h"

#include "raster/PictureHeader.h"
#include "frame/CallTrace.h"
#include "fonts/FtLib.h"
#include "frame/DataFiles.h"
#include "frame/FileUtil.h"
#include "frame/UserMessage.h"
#include "library/Libraries.h"
#include "styles/StyleParam.h"
#include "output/ExportImageType.h"
#include "output/LogoPackage.h"
#include "output/PdfExport.h"
#include "output/RasterExport.h"
#include "output/SvgExport.h"
#include "output/SvgImport.h"
#include "platform/api/DesktopFiles.h"
#include "platform/api/WindowSystem.h"
#include "raster/PictureHeader.h"
#include "scene/AppState.h"
#include "scene/Arrange.h"
#include "scene/LxScene.h"
#include "scene/LxBitmap.h"
#include "scene/LxGroup.h"
#include "scene/LxShape.h"
#include "scene/LxText.h"
#include "ui/RasterSave.h"
#include "ui/SceneClipboard.h"
#include "ui/dialogs/AboutDlg.h"
#include "ui/dialogs/ExportProgress.h"
#include "ui/dialogs/GradName.h"
#include "ui/dialogs/ImgOptDlg.h"
#include "ui/dialogs/InstallFonts.h"
#include "ui/dialogs/PrintDlg2.h"
#include "ui/dialogs/SaveWeb.h"
#include "ui/dialogs/ZkTmpLib.h"

using namespace plat;

namespace {

constexpr const char* kFilterOpen =
    "Zenka Project File (*.zenka)|*.zenka; *.qv8|Readable Design (*.zkd)|*.zkd|SVG Picture (*.svg)|*.svg||";
constexpr const char* kFilterSave = "Zenka Project (*.zenka)|*.zenka||";
constexpr const char* kFilterImport =
    "All Formats|*.*|PNG (*.png)|*.png|JPEG (*.jpg)|*.jpg|WebP (*.webp)|*.webp|SVG (*.svg)|*.svg||";
constexpr const char* kFilterPdf = "PDF (*.pdf)|*.pdf||";
constexpr const char* kFilterImage =
    "PNG (*.png)|*.png|JPEG (*.jpg)|*.jpg; *.jpeg|WebP (*.webp)|*.webp|SVG (*.svg)|*.svg||";
// The style editor's forms that the new objects open on.
constexpr int kFormText = 11;
constexpr int kFormFill = 2;

}  // namespace

// ---------------------------------------------------------------- commands

int MainWnd::FormOf(ui::Cmd c) {
  using ui::Cmd;
  switch (c) {
    case Cmd::kStyleEditor: return ui::kFormGeneral;
    case Cmd::kEditText: return ui::kFormText;
    case Cmd::kStyleFill: return ui::kFormFill;
    case Cmd::kStyleDropShadow: return ui::kFormDropShadow;
    case Cmd::kStyleOuterGlow: return ui::kFormOuterGlow;
    case Cmd::kStyleInnerShadow: return ui::kFormInnerShadow;
    case Cmd::kStyleInnerGlow: return ui::kFormInnerGlow;
    case Cmd::kStyleEmboss: return ui::kFormEmboss;
    case Cmd::kStyleStroke: return ui::kFormStroke;
    case Cmd::kStyleGloss: return ui::kFormGloss;
    case Cmd::kStyleReflection: return ui::kFormReflection;
    default: return 0;
  }
}

bool MainWnd::RunCommand(ui::Cmd c) {
  using ui::Cmd;
  if (c == Cmd::kNone) return true;
  WindowSystem* ws = WindowSystem::Get();
  // A command ends an open tool menu and any live edit first (one undo step), so that
  // what they hold always belongs to the document; the view and help leave them be.
  if (c != Cmd::kHelp && c != Cmd::kZoomIn && c != Cmd::kZoomOut) {
    if (tedit.Exists()) tedit.CloseMenu();
    editor.FinishLive();
  }
  if (!ui::Commands::Enabled(c, CmdState())) return true;
  if (const int form = FormOf(c)) return OpenStyleEditor(form);
  switch (c) {
    // ---- File
    case Cmd::kSaveImage: return SaveImageAs();
    case Cmd::kSaveWeb:
      ui::SaveWeb::Run(this, Doc());
      DocumentChanged(ui::kChangeContent);
      return true;
    case Cmd::kSaveLogoPackage: return SaveLogoPackage();
    case Cmd::kSavePrint: return SaveForPrint();
    case Cmd::kTemplateLibrary: return OpenTemplates();
    case Cmd::kNew: return NewDocument();
    case Cmd::kOpenProject: return OpenChosenProject();
    case Cmd::kSaveProject:
      SaveProject();
      return true;
    case Cmd::kSaveProjectAs:
      SaveProjectAs();
      return true;
    case Cmd::kImport: return ImportImage();
    case Cmd::kPrint:
      ui::PrintDlg2::Print(this, Doc());
      view.Stale();
      return true;
    case Cmd::kPrintSetup:
      if (ws) ws->ChoosePrinter(this);
      return true;
    case Cmd::kExit:
      Close();  // as the close box: ask, then end
      return true;
    // ---- Edit
    case Cmd::kNewText: return NewText();
    case Cmd::kNewShape: return NewShape();
    case Cmd::kNewTextLine: return NewTextLine("New Text");
    case Cmd::kUndo: return editor.Undo();
    case Cmd::kRedo: return editor.Redo();
    case Cmd::kCopy:
      ui::SceneClipboard::CopyToClipboard(Doc(), this);
      return true;
    case Cmd::kPaste:
      // The paste takes its own checkpoint before its picture enters the store.
      ui::SceneClipboard::PasteFromClipboard(editor, this);
      return true;
    case Cmd::kImageOptions:
      ui::ImgOptDlg::Run(this, Doc());
      DocumentChanged(ui::kChangeContent | ui::kChangeTitle);
      return true;
    case Cmd::kSelectAll:
      editor.Select([](LxScene& d) { d.SelectAll(1); });
      return true;
    // ---- the selection
    case Cmd::kDuplicate: editor.Edit([](LxScene& d) { d.Duplicate(); }); return true;
    case Cmd::kDelete: editor.Edit([](LxScene& d) { d.Delete(); }); return true;
    case Cmd::kGroup: editor.Edit([](LxScene& d) { d.Group(d.zoom); }); return true;
    case Cmd::kUngroup: editor.Edit([](LxScene& d) { d.Ungroup(); }); return true;
    case Cmd::kBringForward: editor.Edit([](LxScene& d) { d.MoveForward(); }); return true;
    case Cmd::kSendBackward: editor.Edit([](LxScene& d) { d.MoveBackward(); }); return true;
    case Cmd::kBringToFront: editor.Edit([](LxScene& d) { d.BringToFront(); }); return true;
    case Cmd::kSendToBack: editor.Edit([](LxScene& d) { d.SendToBack(); }); return true;
    case Cmd::kCenter: return Center();
    case Cmd::kAlignLeft: return AlignSelection(Arrange::Edge::kLeft);
    case Cmd::kAlignHCenter: return AlignSelection(Arrange::Edge::kHCenter);
    case Cmd::kAlignRight: return AlignSelection(Arrange::Edge::kRight);
    case Cmd::kAlignTop: return AlignSelection(Arrange::Edge::kTop);
    case Cmd::kAlignVCenter: return AlignSelection(Arrange::Edge::kVCenter);
    case Cmd::kAlignBottom: return AlignSelection(Arrange::Edge::kBottom);
    case Cmd::kDistributeH:
    case Cmd::kDistributeV:
      editor.Edit([h = c == Cmd::kDistributeH](LxScene& d) { Arrange::Distribute(d, h); });
      return true;
    case Cmd::kSnap: ui::Snapper::SetEnabled(!ui::Snapper::Enabled()); return true;
    case Cmd::kLayers: ShowLayers(!(tlayers.Exists() && tlayers.IsVisible())); return true;
    // ---- paths
    case Cmd::kPathUnion: return CombinePaths(c, PathBoolean::Op::kUnion);
    case Cmd::kPathSubtract: return CombinePaths(c, PathBoolean::Op::kSubtract);
    case Cmd::kPathIntersect: return CombinePaths(c, PathBoolean::Op::kIntersect);
    case Cmd::kPathExclude: return CombinePaths(c, PathBoolean::Op::kExclude);
    case Cmd::kTextToShape: editor.Edit([](LxScene& d) { d.TextsToShapes(); }); return true;
    // ---- styles
    case Cmd::kSaveStyle: return SaveStyleTemplate();
    // ---- view
    case Cmd::kZoomIn: return CHECKED_T("ScaleAdd(0)", ScaleAdd(0));
    case Cmd::kZoomOut: return CHECKED_T("ScaleAdd(1)", ScaleAdd(1));
    // ---- Help
    case Cmd::kHelp:
      if (ws) ws->OpenWebPage("help");
      return true;
    case Cmd::kAddFonts:
      ui::InstallFonts::Run(this);
      return true;
    case Cmd::kAbout: return ShowAbout();
    default: return true;
  }
}

bool MainWnd::OpenTemplates() {
  if (AskSave() == 2) return true;
  ResetZoom();
  EnableAll(false);
  const std::unique_ptr<LxSceneHolder> before = editor.Snapshot();
  ui::ZkTmpLib dlg(Doc());
  const int code = dlg.DoModal(this);
  EnableAll(true);
  if (code == kIdOk) {
    // A template is a new project: a later "Save Project" must not write it over the
    // file of the previous one. One undo step returns to the previous design, and the
    // untouched template is not modified work.
    SetProject("");
    if (autosave) autosave->Remove();
    editor.ReplacedFrom(*before);
  } else {
    editor.Changed(ui::kChangeContent | ui::kChangeSelection | ui::kChangeReplaced | ui::kChangeTitle);
  }
  return true;
}

bool MainWnd::NewDocument() {
  if (AskSave() == 2) return true;
  LxScene& doc = Doc();
  // The new document's canvas, resolution and background come first.
  if (!ui::ImgOptDlg::Run(this, doc)) {
    DocumentChanged(ui::kChangeContent | ui::kChangeTitle);
    return true;
  }
  doc.Clear();
  // A new document is a new project: a later "Save Project" must not write it over
  // the file of the previous one.
  SetProject("");
  if (autosave) autosave->Remove();
  ResetZoom();
  doc.MarkSaved();
  editor.Changed(ui::kChangeContent | ui::kChangeSelection | ui::kChangeReplaced | ui::kChangeTitle);
  return true;
}

bool MainWnd::OpenChosenProject() {
  if (AskSave() == 2) return true;
  ResetZoom();
  WindowSystem* ws = WindowSystem::Get();
  FileRequest r;
  r.title = "Open Zenka Project File";
  r.filters = ParseFilters(kFilterOpen);
  r.default_ext = "zenka";
  r.must_exist = true;
  const std::optional<std::string> path = ws ? ws->ChooseFile(this, r) : std::nullopt;
  if (path) OpenProject(*path);
  return true;
}

bool MainWnd::AlignSelection(Arrange::Edge e) {
  editor.Edit([e](LxScene& d) { Arrange::Align(d, e); });
  return true;
}

bool MainWnd::CombinePaths(ui::Cmd c, PathBoolean::Op op) {
  // The result is made first: a selection that gives nothing leaves the document and
  // its history as they are.
  PathBoolean::Result why = PathBoolean::Result::kEmpty;
  std::unique_ptr<LxShape> shape = Doc().CombinedPaths(op, &why);
  if (!shape) {
    const char* text = why == PathBoolean::Result::kTooLarge ? "the result would have more points than a shape can hold."
                       : why == PathBoolean::Result::kFailed ? "these outlines could not be combined."
                                                             : "nothing would be left of the selected objects.";
    if (WindowSystem* ws = WindowSystem::Get())
      ws->MessageBox(this, std::string(ui::Commands::Find(c)->label) + ": " + text, "", Buttons::kOk);
    return true;
  }
  editor.Edit([&](LxScene& d) { d.ReplaceSelection(std::move(shape)); });
  return true;
}

bool MainWnd::Center() {
  editor.Edit([](LxScene& doc) {
    CHECKED_RC_T("StBase::gscene->Update()", doc.Update());
    IRect r;
    bool first = true;
    for (const auto& o : doc.objs)
      if (o->selected) {
        const IRect g = o->GetRect(true);
        r = first ? g : IRect{std::min(r.left, g.left), std::min(r.top, g.top), std::max(r.right, g.right), std::max(r.bottom, g.bottom)};
        first = false;
      }
    doc.PreviewMove(-(r.left + r.right) / 2.0f, -(r.top + r.bottom) / 2.0f);
    if (doc.editing) doc.Commit();
  });
  return true;
}

bool MainWnd::NewText() { return NewTextLine("New Text Line"); }

bool MainWnd::NewTextLine(const char* text) {
  bool made = false;
  editor.Edit([&](LxScene& d) {
    LxObj* obj = d.NewObject(kKindText);
    if (!obj) return;
    static_cast<LxText*>(obj)->text = text;
    d.SelectObject(obj);
    made = true;
  });
  if (!made) return false;
  Post(msg::kUStyleEditor, ui::kFormText);
  return true;
}

bool MainWnd::NewShape() {
  const LxObj* entry = Libraries::slib.GetShape(ShapeLib::kBasicCat, ShapeLib::kCircle);
  if (!entry) return false;
  bool made = false;
  editor.Edit([&](LxScene& d) { made = d.AddLibraryShape(*entry) != nullptr; });
  if (!made) return false;
  Post(msg::kUStyleEditor, ui::kFormFill);
  return true;
}

bool MainWnd::LibControl(int cat, int item) {
  LxObj* entry = Libraries::slib.GetShape(cat, item);
  if (!entry) return false;
  bool shape_selected = false;
  for (const auto& o : Doc().objs) shape_selected |= o->selected && o->type == kKindShape;
  if (shape_selected) {
    // One undo step for all the selected shapes.
    editor.Edit([&](LxScene& d) { d.ReplaceWithLibraryItem(*entry); });
    return true;
  }
  bool made = false;
  editor.Edit([&](LxScene& d) {
    LxObj* obj = d.AddLibraryShape(*entry);
    if (!obj) return;
    HslColor colour = kLibColours[std::rand() % 4];
    obj->SetParam("styles.gradient.color", style_param::Address(colour));
    made = true;
  });
  return made;
}

bool MainWnd::ImportImage() {
  WindowSystem* ws = WindowSystem::Get();
  if (!ws) return false;
  FileRequest r;
  r.filters = ParseFilters(kFilterImport);
  r.default_ext = "*.*";
  r.must_exist = true;
  const std::optional<std::string> path = ws->ChooseFile(this, r);
  if (!path) return true;
  return ImportFile(*path);
}

bool MainWnd::ImportFile(const std::string& path, const std::optional<Vec3f>& at) {
  WindowSystem* ws = WindowSystem::Get();
  if (!ws) return false;
  if (SvgImport::IsSvgPath(path)) {
    // An SVG picture becomes one group of editable shapes; a refused file has shown
    // its message and changes nothing.
    std::vector<uint8_t> bytes;
    if (!FileUtil::ReadWhole(path, bytes)) {
      ws->MessageBox(this, "File could not be opened: " + path, "", Buttons::kOk);
      return true;
    }
    std::unique_ptr<LxGroup> group = SvgImport::ReadCentred(std::string(bytes.begin(), bytes.end()), path);
    if (!group) return true;
    if (at) group->Transform(Matrix4::Translation(at->x, at->y));
    return ui::SceneClipboard::PlaceGroup(editor, std::move(group));
  }
  // A picture too large to work with is refused before it is read.
  if (const std::optional<IPoint> size = PictureHeader::FileSize(path);
      size && int64_t(size->x) * size->y > PictureHeader::kMaxImportPixels) {
    ws->MessageBox(this,
                   "The picture is too large to import: " + std::to_string(size->x) + " x " + std::to_string(size->y) +
                       " pixels. Pictures of up to 100 megapixels (10000 x 10000) can be imported: " + path,
                   "", Buttons::kOk);
    return true;
  }
  // The picture is read into a scratch store first, so that a file that does not
  // decode leaves no undo step. The checkpoint comes before the picture enters the
  // program's store: its clean-up frees pictures that nothing refers to yet.
  BitmapMan read;
  std::string key;
  {
    // A large picture takes seconds to decode: the window shows how far it has come.
    ui::ExportProgress progress(ui::ExportProgress::kLoading);
    const std::function<void(int)> bar = progress.Hook(this);
    ws->SetBusy(true);
    key = read.AddFile(path, bar);
    ws->SetBusy(false);
  }
  if (key.empty()) {
    ws->MessageBox(this, "File couldn't be loaded: " + path, "", Buttons::kOk);
    return true;
  }
  bool made = false;
  editor.Edit([&](LxScene& d) {
    App().bitman.Adopt(read);
    LxObj* obj = d.NewObject(kKindBitmap);
    if (!obj) return;
    static_cast<LxBitmap*>(obj)->bmid = key;
    obj->objname = FileUtil::Stem(path);
    if (at) obj->Transform(Matrix4::Translation(at->x, at->y));
    d.SelectOnly(obj);
    made = true;
  });
  return made;
}

// ---------------------------------------------------------------- recent files, drops

namespace {

enum class DropKind { kPicture, kDesign, kFont, kOther };

DropKind KindOf(const std::string& path) {
  const std::string name = FileUtil::FileName(path);
  const size_t dot = name.rfind('.');
  std::string ext = dot == std::string::npos ? std::string() : FileUtil::LowerTail(name, name.size() - dot);
  if (ext == ".svg" || ext == ".png" || ext == ".jpg" || ext == ".jpeg" || ext == ".webp") return DropKind::kPicture;
  if (ext == ".zenka" || ext == ".qv8" || ext == ".zkd" || ext == ".json") return DropKind::kDesign;
  if (ext == ".ttf" || ext == ".otf") return DropKind::kFont;
  return DropKind::kOther;
}

}  // namespace

std::vector<std::string> MainWnd::RecentProjects() const {
  std::vector<std::string> list;
  // The desktop's list holds other programs' files too.
  for (const std::string& path : DesktopFiles::RecentFiles(200)) {
    if (list.size() >= kRecentShown) break;
    if (KindOf(path) != DropKind::kDesign && !SvgImport::IsSvgPath(path)) continue;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
      std::fclose(f);
      list.push_back(path);
    }
  }
  return list;
}

bool MainWnd::OpenRecent(size_t n) {
  if (n >= recent_.size()) return true;
  const std::string path = recent_[n];
  if (AskSave() == 2) return true;
  ResetZoom();
  OpenProject(path);
  return true;
}

void MainWnd::DropFiles(IPoint desktop, const std::vector<std::string>& paths) {
  WindowSystem* ws = WindowSystem::Get();
  if (!ws) return;
  // Over the canvas, the document point under the drop; elsewhere the canvas's centre.
  std::optional<Vec3f> at;
  const IRect v = view.Rect();
  if (desktop.x >= v.left && desktop.x < v.right && desktop.y >= v.top && desktop.y < v.bottom && view.Zoom() > 0) {
    const IPoint o = view.Origin();
    at = Vec3f{(desktop.x - v.left - o.x) / view.Zoom(), (desktop.y - v.top - o.y) / view.Zoom(), 0};
  }
  for (const std::string& path : paths) {
    switch (KindOf(path)) {
      case DropKind::kPicture:
        ImportFile(path, at);
        break;
      case DropKind::kDesign:
        // A design replaces the document: the first one dropped opens, the rest wait.
        if (AskSave() == 2) return;
        ResetZoom();
        OpenProject(path);
        return;
      case DropKind::kFont:
        OfferFont(path);
        break;
      case DropKind::kOther:
        ws->MessageBox(this,
                       "File could not be opened: " + path +
                           "\nProjects, designs, SVG, PNG and JPEG pictures and TrueType or OpenType fonts can be "
                           "dropped here.",
                       "", Buttons::kOk);
        break;
    }
  }
}

void MainWnd::OfferFont(const std::string& path) {
  WindowSystem* ws = WindowSystem::Get();
  if (!ws) return;
  const std::string folder = DataFiles::FontFolder();
  const std::string name = FileUtil::FileName(path);
  const std::string target = folder + "/" + name;
  if (ws->MessageBox(this,
                     "Add the font " + name + " to your fonts? It is copied to " + folder +
                         " and can be chosen for texts from now on.",
                     "", Buttons::kYesNo) != answer::kYes)
    return;
  std::vector<uint8_t> bytes;
  if (!FileUtil::ReadWhole(path, bytes)) {
    ws->MessageBox(this, "File could not be opened: " + path, "", Buttons::kOk);
    return;
  }
  if (!FileUtil::MakeDirs(folder) || !FileUtil::WriteAtomic(target, bytes.data(), bytes.size())) {
    ws->MessageBox(this, "File could not be saved: " + target, "", Buttons::kOk);
    return;
  }
  // The font loads now as it would at the next start; a file FreeType refuses has
  // shown its message there.
  if (FtLib::LoadFont(false, -1, nullptr, &target) == 0) DocumentChanged(ui::kChangeContent);
}

// ---------------------------------------------------------------- styles

bool MainWnd::SaveStyleTemplate() {
  const std::optional<std::string> name = ui::GradName::Ask(this, "Save As Style Template", "Style Name:");
  if (!name || name->empty()) return true;
  if (!Libraries::stlib.AddStyle(Doc(), *name)) return true;  // not exactly one shape or text
  (void)Libraries::stlib.SaveLib();                              // a failed write has shown its message
  if (tstyles.Exists()) tstyles.Reload();
  return true;
}

bool MainWnd::ShowAbout() {
  ui::AboutDlg about;
  about.DoModal(this);
  return true;
}

// ---------------------------------------------------------------- project

void MainWnd::SetProject(const std::string& path) {
  project_path = path;
  project_name = path.empty() ? std::string() : FileUtil::Stem(path);
}

int MainWnd::AskSave() {
  if (!Doc().IsModified()) return answer::kNo;
  WindowSystem* ws = WindowSystem::Get();
  const int a = ws ? ws->MessageBox(this, kAskSaveText, "", Buttons::kYesNoCancel) : answer::kCancel;
  if (a == answer::kNo) return answer::kNo;
  if (a == answer::kYes) return SaveProject() ? answer::kNo : answer::kCancel;
  return answer::kCancel;
}

std::optional<std::string> MainWnd::ChooseSavePath(const std::string& title, const char* filters,
                                                   const std::string& ext, const std::string& name) {
  WindowSystem* ws = WindowSystem::Get();
  if (!ws) return std::nullopt;
  FileRequest r;
  r.save = true;
  r.title = title;
  r.filters = ParseFilters(filters);
  r.default_ext = ext;
  r.overwrite_prompt = true;
  r.folder = FileUtil::Folder(project_path);
  r.name = name;
  return ws->ChooseFile(this, r);
}

bool MainWnd::SaveProject() {
  if (project_path.empty()) return SaveProjectAs();
  LxScene& doc = Doc();
  if (!doc.Save(project_path)) return false;
  DesktopFiles::NoteRecent(project_path);
  doc.MarkSaved();
  if (autosave) autosave->Remove();
  UpdateTitle();
  return true;
}

bool MainWnd::SaveProjectAs() {
  const std::optional<std::string> path =
      ChooseSavePath("Save Project As", kFilterSave, "zenka", project_name.empty() ? "" : project_name + ".zenka");
  if (!path) return false;
  LxScene& doc = Doc();
  // A failed save keeps the previous project: its path, its title and its state.
  if (!doc.Save(*path)) return false;
  DesktopFiles::NoteRecent(*path);
  SetProject(*path);
  doc.MarkSaved();
  if (autosave) autosave->Remove();
  UpdateTitle();
  return true;
}

bool MainWnd::OpenProject(const std::string& path) {
  LxScene& doc = Doc();
  // The document reads into a scratch holder: a file that does not open leaves the
  // document, its history and the project as they were.
  if (!SvgImport::OpenAny(doc, path)) return false;
  DesktopFiles::NoteRecent(path);
  SetProject(path);
  // A JSON shape design or an SVG picture is read, never written: "Save Project" asks
  // for a project file instead of writing one over it.
  if (FileUtil::LowerTail(path, 5) == ".json" || SvgImport::IsSvgPath(path)) project_path.clear();
  if (autosave) autosave->Remove();
  doc.MarkSaved();
  editor.Changed(ui::kChangeContent | ui::kChangeSelection | ui::kChangeReplaced | ui::kChangeTitle);
  UpdateTitle();
  return true;
}

bool MainWnd::SaveLogoPackage() {
  WindowSystem* ws = WindowSystem::Get();
  if (!ws) return false;
  FileRequest r;
  r.pick_folder = true;
  r.title = "Save Logo Package";
  r.folder = FileUtil::Folder(project_path);
  const std::optional<std::string> folder = ws->ChooseFile(this, r);
  if (!folder) return true;
  LogoPackage::Options options;
  if (!project_name.empty()) options.name = project_name;
  ui::ExportProgress progress;
  const std::function<void(int)> bar = progress.Hook(this);
  options.progress = [&bar](int percent, const std::string&) { bar(percent); };
  ws->SetBusy(true);
  LogoPackage package;
  // A failure has named the file that could not be written; the files before it stay.
  (void)package.Write(Doc(), *folder, options);
  ws->SetBusy(false);
  Doc().Invalidate();
  view.Stale();
  return true;
}

bool MainWnd::SaveForPrint() {
  LxScene& doc = Doc();
  // The print size comes from the image options in print mode: the resolution and the
  // canvas of a printed page.
  const bool ok = ui::ImgOptDlg::Run(this, doc, 1);
  DocumentChanged(ui::kChangeContent | ui::kChangeTitle);
  if (!ok) return true;
  const std::optional<std::string> path =
      ChooseSavePath("Save for Print", kFilterPdf, "pdf", (project_name.empty() ? std::string("logo") : project_name) + ".pdf");
  if (!path) return true;
  (void)PdfExport::Save(doc, *path);  // a failure has shown its message
  doc.Invalidate();
  view.Stale();
  return true;
}

bool MainWnd::SaveImageAs() {
  WindowSystem* ws = WindowSystem::Get();
  if (!ws) return false;
  const std::optional<std::string> path =
      ChooseSavePath("Save As", kFilterImage, "png", (project_name.empty() ? std::string("logo") : project_name) + ".png");
  if (!path) return true;
  LxScene& doc = Doc();
  const ExportImageType type = ExportImageTypeOf(*path, doc.transparent != 0);
  if (type == ExportImageType::kSvg) {
    // A failure has shown its message; the design is as it was.
    (void)SvgExport::Save(doc, *path);
  } else if (IsRasterType(type)) {
    RasterExport job;
    ui::RasterSave::SaveRaster(this, job, doc, *path, 1.0f);
  } else {
    ws->MessageBox(this, "File could not be saved: " + *path + "\nChoose a name ending in .png, .jpg, .webp or .svg.",
                   "", Buttons::kOk);
  }
  doc.Invalidate();
  view.Stale();
  return true;
}
