// The commands of the main window's File, Edit and Help menus, and the project's
// saving and opening.
#include <cstdlib>

#include "app/Autosave.h"
#include "app/MainWnd.h"
#include "frame/CallTrace.h"
#include "frame/FileUtil.h"
#include "frame/UserMessage.h"
#include "library/Libraries.h"
#include "styles/StyleParam.h"
#include "output/ExportImageType.h"
#include "output/LogoPackage.h"
#include "output/PdfExport.h"
#include "output/RasterExport.h"
#include "output/SvgExport.h"
#include "platform/api/WindowSystem.h"
#include "scene/AppState.h"
#include "scene/LxScene.h"
#include "scene/LxBitmap.h"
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

constexpr const char* kFilterOpen = "Zenka Project File (*.zenka)|*.zenka; *.qv8||";
constexpr const char* kFilterSave = "Zenka Project (*.zenka)|*.zenka||";
constexpr const char* kFilterImport = "All Formats|*.*|PNG (*.png)|*.png|JPEG (*.jpg)|*.jpg||";
constexpr const char* kFilterPdf = "PDF (*.pdf)|*.pdf||";
constexpr const char* kFilterImage =
    "PNG (*.png)|*.png|JPEG (*.jpg)|*.jpg; *.jpeg|WebP (*.webp)|*.webp|SVG (*.svg)|*.svg||";
// The style editor's forms that the new objects open on.
constexpr int kFormText = 11;
constexpr int kFormFill = 2;

}  // namespace

// ---------------------------------------------------------------- File

bool MainWnd::MenuFile(int id) {
  WindowSystem* ws = WindowSystem::Get();
  switch (id) {
    case kFileSaveImage:
      return SaveImageAs();
    case kFileTemplates: {
      if (AskSave() == 2) return true;
      ResetZoom();
      EnableAll(false);
      ui::ZkTmpLib dlg(Doc());
      const int code = dlg.DoModal(this);
      EnableAll(true);
      // A template is a new project: a later "Save Project" must not write it over the
      // file of the previous one.
      if (code == kIdOk) {
        SetProject("");
        if (autosave) autosave->Remove();
      }
      Post(msg::kUDocReplaced);
      Post(msg::kUDocChange, 1);
      return true;
    }
    case kFileNew: {
      if (AskSave() == 2) return true;
      LxScene& doc = Doc();
      // The new document's canvas, resolution and background come first.
      if (!ui::ImgOptDlg::Run(this, doc)) {
        DocumentChanged(true);
        return true;
      }
      doc.Clear();
      // A new document is a new project: a later "Save Project" must not write it
      // over the file of the previous one.
      SetProject("");
      if (autosave) autosave->Remove();
      Post(msg::kUDocChange, 1);
      ResetZoom();
      doc.MarkSaved();
      return true;
    }
    case kFileOpen: {
      if (AskSave() == 2) return true;
      ResetZoom();
      FileRequest r;
      r.title = "Open Zenka Project File";
      r.filters = ParseFilters(kFilterOpen);
      r.default_ext = "zenka";
      r.must_exist = true;
      const std::optional<std::string> path = ws ? ws->ChooseFile(this, r) : std::nullopt;
      if (path) OpenProject(*path);
      return true;
    }
    case kFileSave:
      SaveProject();
      return true;
    case kFileSaveAs:
      SaveProjectAs();
      return true;
    case kFileImport:
      return MenuEdit(kEditImport);
    case kFilePrintSetup:
      if (ws) ws->ChoosePrinter(this);
      return true;
    case kFileExit:
      Close();  // as the close box: ask, then end
      return true;
    case kFileWeb:
      ui::SaveWeb::Run(this, Doc());
      DocumentChanged(false);
      return true;
    case kFilePrintSave:
      return SaveForPrint();
    case kFileLogoPackage:
      return SaveLogoPackage();
    case kFilePrint:
      ui::PrintDlg2::Print(this, Doc());
      view.Stale();
      return true;
    default:
      return true;
  }
}

// ---------------------------------------------------------------- Edit

bool MainWnd::MenuEdit(int id) {
  LxScene& doc = Doc();
  switch (id) {
    case kEditNewText:
      return NewText();
    case kEditNewShape:
      return NewShape();
    case kEditImport:
      return ImportImage();
    case kEditUndo:
      if (!doc.CanUndo()) return true;
      CHECKED_RC_T("StBase::gscene->Undo()", doc.Undo());
      Post(msg::kUDocChange, 0);
      return true;
    case kEditRedo:
      if (!doc.CanRedo()) return true;
      CHECKED_RC_T("StBase::gscene->Redo()", doc.Redo());
      Post(msg::kUDocChange, 0);
      return true;
    case kEditCopy:
      ui::SceneClipboard::CopyToClipboard(doc, this);
      return true;
    case kEditPaste:
      ui::SceneClipboard::PasteFromClipboard(doc, this);
      Post(msg::kUDocChange, 0);
      return true;
    case kEditImageOptions:
      ui::ImgOptDlg::Run(this, doc);
      DocumentChanged(true);
      return true;
    default:
      return true;
  }
}

bool MainWnd::NewText() {
  LxScene& doc = Doc();
  doc.Invalidate();
  LxObj* obj = doc.NewObject(kKindText);  // takes the undo step
  if (!obj) return false;
  auto* text = static_cast<LxText*>(obj);
  text->text = "New Text Line";
  doc.SelectOnly(obj);
  doc.Invalidate();
  Post(msg::kUDocChange, 0);
  Post(msg::kUStyleEditor, kFormText);
  return true;
}

bool MainWnd::NewShape() {
  LxScene& doc = Doc();
  const LxObj* entry = Libraries::slib.GetShape(ShapeLib::kBasicCat, ShapeLib::kCircle);
  if (!entry) return false;
  doc.Invalidate();
  LxObj* obj = doc.NewObject(entry->type);  // takes the undo step
  if (!obj) return false;
  entry->CopyTo(*obj);
  doc.SelectOnly(obj);
  obj->transform = Matrix4::Scaling(100, 100);
  doc.Invalidate();
  Post(msg::kUDocChange, 0);
  Post(msg::kUStyleEditor, kFormFill);
  return true;
}

bool MainWnd::LibControl(int cat, int item) {
  LxScene& doc = Doc();
  LxObj* entry = Libraries::slib.GetShape(cat, item);
  if (!entry) return false;
  bool shape_selected = false;
  for (const auto& o : doc.objs) shape_selected |= o->selected && o->type == kKindShape;
  if (!shape_selected) {
    doc.Invalidate();
    LxObj* obj = doc.NewObject(entry->type);  // takes the undo step
    if (!obj) return false;
    entry->CopyTo(*obj);
    doc.SelectAll(0);
    doc.SelectOnly(obj);
    doc.selected = 1;
    obj->transform = Matrix4::Scaling(100, 100);
    HslColor colour = kLibColours[std::rand() % 4];
    obj->SetParam("styles.gradient.color", style_param::Address(colour));
  } else {
    doc.ReplaceWithLibraryItem(*entry);
  }
  doc.Invalidate();
  Post(msg::kUDocChange, 0);
  return true;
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
  LxScene& doc = Doc();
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
    key = read.AddFile(*path, bar);
    ws->SetBusy(false);
  }
  if (key.empty()) {
    ws->MessageBox(this, "File couldn't be loaded: " + *path, "", Buttons::kOk);
    return true;
  }
  doc.PushUndo();
  App().bitman.Adopt(read);
  doc.Invalidate();
  LxObj* obj = doc.NewObject(kKindBitmap);
  if (!obj) return false;
  static_cast<LxBitmap*>(obj)->bmid = key;
  obj->objname = FileUtil::Stem(*path);
  doc.SelectOnly(obj);
  view.Stale();
  Post(msg::kUDocChange, 0);
  return true;
}

// ---------------------------------------------------------------- Help

bool MainWnd::MenuHelp(int id) {
  switch (id) {
    case kHelpOnline:
      if (WindowSystem* ws = WindowSystem::Get()) ws->OpenWebPage("help");
      return true;
    case kHelpAbout:
      return ShowAbout();
    case kHelpFonts:
      ui::InstallFonts::Run(this);
      return true;
    default:
      return true;
  }
}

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
  if (!doc.Open(path)) return false;
  SetProject(path);
  // A JSON shape design is read, never written: "Save Project" asks for a project
  // file instead of writing one over it.
  if (FileUtil::LowerTail(path, 5) == ".json") project_path.clear();
  if (autosave) autosave->Remove();
  Post(msg::kUDocReplaced);
  Post(msg::kUDocChange, 1);
  doc.MarkSaved();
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
  DocumentChanged(true);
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
