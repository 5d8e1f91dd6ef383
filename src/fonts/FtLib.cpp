#include "fonts/FtLib.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <vector>

#include "fonts/FaceOpen.h"
#include "frame/Archive.h"
#include "frame/CallTrace.h"
#include "frame/Container.h"
#include "frame/DataFiles.h"
#include "frame/FileUtil.h"
#include "frame/Settings.h"
#include "frame/UserMessage.h"
#include "frame/WebOpener.h"

FontRecord FtLib::fonts[FtLib::kTableSize];
int FtLib::n_fonts = 0;
FT_Face FtLib::stand_in_ = nullptr;
std::shared_ptr<std::vector<uint8_t>> FtLib::stand_in_bytes_;

namespace {

bool EndsInTf(const std::string& name) { return FileUtil::LowerTail(name, 2) == "tf"; }

}  // namespace

bool FtLib::EnsureLibrary() { return FtHandle::Ensure(); }

// release=true closes the record's face; release=false only detaches it, as InstallTmpFont does
// after handing the face over and as InitFt does on every record.
void FtLib::ClearRecord(FontRecord& r, bool release) {
  if (release && r.face) CHECKED_RC_T("FT_Done_Face(fd->face)", FT_Done_Face(r.face));
  r.face = nullptr;
  if (release || !r.fdt) {
    r.fdt.reset();
  } else {
    // A face left open may still read its bytes: they are kept for good.
    new std::shared_ptr<uint8_t[]>(std::move(r.fdt));
  }
  r.fdt_size = 0;
  r.name.clear();
  r.source.clear();
  r.file.clear();
  r.codepage = -1;
}

int FtLib::InitFt(const Status& status) {
  // Precondition: nothing is loaded yet. Every record, the temporary slot included, is reset
  // without closing anything.
  CHECKED_T("n_fonts==0", n_fonts == 0);
  for (auto& r : fonts) ClearRecord(r, false);
  // A handle made earlier by EnsureLibrary is reused, not created twice.
  if (!FtHandle::library) {
    int rc = CHECKED_RC_T("FT_Init_FreeType(&library)", FT_Init_FreeType(&FtHandle::library));
    if (rc) return rc;
  }
  // The packed library is unpacked first: its first face draws the interface's text
  // (the status among it) until the installed fonts, which come before it in the
  // table, are loaded.
  auto body = std::make_shared<std::vector<uint8_t>>();
  {
    std::vector<uint8_t> file;
    // An unreadable file counts as empty, which UnpackLib rejects with the corrupt-data message,
    // so start-up returns kLibraryCorrupt.
    if (!FileUtil::ReadWhole(DataFiles::ReadPath(kLibraryFile), file)) file.clear();
    if (!UnpackLib(file.data(), file.size(), *body)) return kLibraryCorrupt;
  }
  OpenStandIn(body);
  const std::string user_fonts = DataFiles::FontFolder();
  const std::string t1 = "LoadUFonts(" + user_fonts + "/*.*,iwnd,str)";
  CHECKED_RC_T(t1.c_str(), LoadUFonts(user_fonts, status));
  // Shows "Loading FontLib 2..." before the packed library's faces are read.
  if (status) status(LibStatus(0));
  // An unusable library has shown its message; the program must end.
  const int rc = ReadLibArchive(body->data(), body->size(), body);
  CloseStandIn();
  return rc;
}

void FtLib::OpenStandIn(const std::shared_ptr<std::vector<uint8_t>>& body) {
  CloseStandIn();
  // The first entry: its name, its size, its bytes.
  ArchiveIn ar(body->data(), body->size());
  try {
    if (ar.ReadInt() <= 0) return;
    ar.ReadString();
    const int32_t size = ar.ReadInt();
    // Checking size against the bytes left means Here() points at size readable bytes inside body.
    if (size <= 0 || static_cast<size_t>(size) > ar.Remaining()) return;
    if (OpenMemoryFace(FtHandle::library, ar.Here(), static_cast<size_t>(size), &stand_in_) != 0) {
      stand_in_ = nullptr;
      return;
    }
    stand_in_bytes_ = body;
  } catch (const ArchiveError&) {
    // No stand-in: reading the library reports the damage.
  }
}

void FtLib::CloseStandIn() {
  if (stand_in_) CHECKED_RC_T("FT_Done_Face(stand_in)", FT_Done_Face(stand_in_));
  stand_in_ = nullptr;
  stand_in_bytes_.reset();
}

int FtLib::FreeFt() {
  int rc = 0;
  CloseStandIn();
  for (int n = 0; n < n_fonts; n++) {
    if (fonts[n].face) {
      int e = CHECKED_RC_T("FT_Done_Face(fonts[n].face)", FT_Done_Face(fonts[n].face));
      // Failures do not stop the loop; rc ends up with the code of the last failing call.
      if (e) rc = e;
      // Nulling face first keeps ClearRecord from closing it a second time.
      fonts[n].face = nullptr;
    }
    ClearRecord(fonts[n], true);
  }
  // The temporary slot lies beyond n_fonts, so it is released on its own.
  if (fonts[TMP_FONT].face) {
    int e = CHECKED_RC_T("FT_Done_Face(fonts[TMP_FONT].face)", FT_Done_Face(fonts[TMP_FONT].face));
    if (e) rc = e;
    fonts[TMP_FONT].face = nullptr;
  }
  ClearRecord(fonts[TMP_FONT], true);
  n_fonts = 0;
  if (FtHandle::library) {
    int e = CHECKED_RC_T("FT_Done_FreeType(library)", FT_Done_FreeType(FtHandle::library));
    if (e) rc = e;
    FtHandle::library = nullptr;
  }
  return rc;
}

int FtLib::LoadUFonts(const std::string& folder, const Status& status) {
  if (status) status("Loading Installed Fonts...");
  // Sections wFont0 .. wFont(num-1) each describe one system font. A section without a font name
  // is skipped.
  const int num = Settings::GetInt("wFonts", "num", 0);
  for (int i = 0; i < num; i++) {
    std::string sec = "wFont" + std::to_string(i);
    std::string face = Settings::GetString(sec, "font", "");
    if (face.empty()) continue;
    int style = Settings::GetInt(sec, "style", 0);
    SystemFontRequest req;
    req.face = face;
    // style 0 is regular, 1 italic, 2 bold, 3 bold italic: style 3 gives weight 700 and italic.
    req.weight = (style == 2 || style == 3) ? 700 : 400;
    req.italic = style == 1 || style == 3;
    req.charset = Settings::GetInt(sec, "cs1", 1);
    // cs2 becomes the record's code page. The result is ignored, so one unmatched entry does not
    // stop the rest.
    LoadFont(false, Settings::GetInt(sec, "cs2", -1), &req, nullptr);
  }
  // Font files: every entry that is not a folder and whose name ends in "tf" in any
  // case (.ttf, .otf), in name order.
  std::vector<std::string> files;
  if (DIR* d = opendir(folder.c_str())) {
    while (dirent* e = readdir(d)) {
      std::string name = e->d_name;
      if (name == "." || name == "..") continue;
      std::string path = folder + "/" + name;
      struct stat st;
      // Entries whose stat fails are skipped along with folders.
      if (stat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) continue;
      if (EndsInTf(name)) files.push_back(path);
    }
    closedir(d);
  }
  // Sorting full paths makes the load order independent of readdir's order.
  std::sort(files.begin(), files.end());
  for (const auto& f : files) LoadFont(false, -1, nullptr, &f);
  return 0;
}

int FtLib::LoadFont(bool temporary, int codepage, const SystemFontRequest* req,
                    const std::string* path) {
  // Exactly one of req and path must be given; a call with neither returns 1 after the check.
  if (path) CHECKED_T("lf==NULL", req == nullptr);
  else CHECKED_T("lf!=NULL&&dc!=NULL", req != nullptr);
  if (!path && !req) return 1;
  // A new preview closes the previous one and drops its bytes.
  if (temporary) {
    if (fonts[TMP_FONT].face)
      CHECKED_RC_T("FT_Done_Face(fonts[TMP_FONT].face)", FT_Done_Face(fonts[TMP_FONT].face));
    fonts[TMP_FONT].face = nullptr;
    ClearRecord(fonts[TMP_FONT], true);
  } else if (n_fonts >= kMaxUserFonts) {
    // The limit guards the table; previews in the temporary slot are not counted.
    UserMessage::Show(kLimitMessage);
    return 1;
  }
  // The record is filled only after a face opens, and n_fonts is raised last.
  FontRecord& r = fonts[temporary ? TMP_FONT : n_fonts];

  if (path) {
    const std::string& p = *path;
    auto slash = p.rfind('/');
    auto dot = p.rfind('.');
    // Example: "/f/My.ttf" gives slash 2 and dot 5, so base is "My". A path with no slash, or
    // whose last dot lies in a folder name, is rejected.
    if (dot == std::string::npos || slash == std::string::npos || dot < slash) return 1;
    std::string base = p.substr(slash + 1, dot - slash - 1);
    if (base.empty()) return 1;
    FT_Face face;
    // File faces are opened by path, so fdt stays empty for them.
    if (OpenFileFace(FtHandle::library, p, &face)) {
      UserMessage::Show(kBadFileMessage + p);
      return 1;
    }
    r.face = face;
    r.name = FaceDisplayName(face);
    r.source = base;
    r.codepage = codepage;
  } else {
    std::string file;
    int index = 0;
    if (!SystemFonts::Match(*req, file, index)) return 1;
    // Several listed names can land on one installed file (substitutes): load it once.
    for (int i = 0; i < n_fonts && !temporary; i++)
      if (!fonts[i].file.empty() && fonts[i].file == file + "#" + std::to_string(index)) return 1;
    std::vector<uint8_t> bytes;
    // Files under 10 bytes or over 100000000 bytes are refused without a message.
    if (!FileUtil::ReadWhole(file, bytes) || bytes.size() < 10 || bytes.size() > 100000000) return 1;
    // The bytes go into an array the record can own, because the memory face reads them for as
    // long as it is open.
    std::unique_ptr<uint8_t[]> data(new (std::nothrow) uint8_t[bytes.size()]);
    if (!CHECKED_T(FatalReport::kNoMemory, data != nullptr)) return 1;
    std::copy(bytes.begin(), bytes.end(), data.get());
    FT_Face face;
    if (OpenMemoryFace(FtHandle::library, data.get(), bytes.size(), &face, index)) return 1;
    r.face = face;
    r.fdt = std::move(data);
    r.fdt_size = bytes.size();
    r.name = FaceDisplayName(face);
    r.source = req->face;
    r.codepage = codepage;
    r.file = file + "#" + std::to_string(index);
  }
  if (!temporary) n_fonts++;
  return 0;
}

// which 0 gives "Loading FontLib 2...".
std::string FtLib::LibStatus(int which) { return "Loading FontLib " + std::to_string(which + 2) + "..."; }

int FtLib::ReadLib(int which, const std::string& path, const Status& status) {
  if (status) status(LibStatus(which));
  std::vector<uint8_t> file;
  if (!FileUtil::ReadWhole(path, file)) file.clear();
  return ReadLibFile(file.data(), file.size());
}

bool FtLib::UnpackLib(const uint8_t* file, size_t size, std::vector<uint8_t>& body) {
  // An empty file, or any Unpack result but Ok, shows the corrupt-data message and fails.
  if (size == 0 || Container::Unpack(file, size, file_magic::kFonts, FileKind::Fonts, body) != Container::Result::Ok) {
    UserMessage::Show(std::string(kCorruptMessage) + WebOpener::kSiteName);
    return false;
  }
  return true;
}

int FtLib::ReadLibFile(const uint8_t* file, size_t size) {
  auto body = std::make_shared<std::vector<uint8_t>>();
  if (!UnpackLib(file, size, *body)) return kLibraryCorrupt;
  return ReadLibArchive(body->data(), body->size(), body);
}

int FtLib::ReadLibArchive(const uint8_t* data, size_t size, const std::shared_ptr<void>& keep) {
  auto corrupt = [] {
    UserMessage::Show(std::string(kCorruptMessage) + WebOpener::kSiteName);
    return kLibraryCorrupt;
  };
  ArchiveIn ar(data, size);
  try {
    // Layout: a count, then for each entry a name string, a 32-bit byte count and that many bytes
    // of font data.
    int32_t count = ar.ReadInt();
    if (count < 0) return corrupt();
    for (int32_t i = 0; i < count; i++) {
      std::string entry = ar.ReadString();
      int32_t ffl = ar.ReadInt();
      if (ffl < 0 || static_cast<size_t>(ffl) > ar.Remaining()) return corrupt();
      // The table ends before the temporary slot; faces beyond it are skipped.
      if (n_fonts >= kLastRecord + 1) {
        std::vector<uint8_t> skip(static_cast<size_t>(ffl));
        // Skipped bytes are still consumed, and they must exist, so a short archive is still
        // reported as corrupt.
        ar.ReadExact(skip.data(), skip.size());
        continue;
      }
      FontRecord& r = fonts[n_fonts];
      std::shared_ptr<uint8_t[]> fdt;
      if (keep) {
        // An aliasing shared_ptr: it points at the entry's bytes inside data while sharing keep's
        // ownership, so no copy is made.
        fdt = std::shared_ptr<uint8_t[]>(keep, const_cast<uint8_t*>(ar.Here()));
        ar.Skip(static_cast<size_t>(ffl));
      } else {
        // At least one byte is allocated, so a zero-length entry still gets a buffer.
        fdt.reset(new (std::nothrow) uint8_t[ffl > 0 ? ffl : 1]);
        if (!CHECKED_T(FatalReport::kNoMemory, fdt != nullptr)) return 1;
        CHECKED_T("iar.Read(fd->fdt,ffl)==ffl",
                  ar.ReadBytes(fdt.get(), static_cast<size_t>(ffl)) == static_cast<size_t>(ffl));
      }
      FT_Face face = nullptr;
      // A face FreeType cannot open is left out. Its bytes are already consumed, and the next
      // entry reuses this record.
      if (CHECKED_RC_T("FT_New_Memory_Face(library,fd->fdt,ffl,0,&fd->face)",
                       OpenMemoryFace(FtHandle::library, fdt.get(), static_cast<size_t>(ffl), &face)) != 0)
        continue;
      r.face = face;
      r.fdt = std::move(fdt);
      r.fdt_size = static_cast<size_t>(ffl);
      r.name = FaceDisplayName(face);
      r.source = entry;
      r.codepage = -1;
      n_fonts++;
    }
  } catch (const ArchiveError&) {
    // Faces added before the failing read stay in the table.
    return corrupt();
  }
  return 0;
}

FT_Face FtLib::GetFace(const std::string& name, int* codepage) {
  const FontRecord* r = nullptr;
  if (name == "TMP_FONT") {
    if (fonts[TMP_FONT].face) r = &fonts[TMP_FONT];
  } else {
    for (int i = 0; i < n_fonts; i++)
      if (fonts[i].face && fonts[i].name == name) {
        r = &fonts[i];
        break;
      }
  }
  if (!r) r = &fonts[0];
  if (codepage) *codepage = r->codepage;
  return r->face ? r->face : stand_in_;
}

bool FtLib::FontExists(const std::string& name) {
  if (name == "TMP_FONT") return fonts[TMP_FONT].face != nullptr;
  for (int i = 0; i < n_fonts; i++)
    if (fonts[i].face && fonts[i].name == name) return true;
  return false;
}

int FtLib::CountFonts() {
  int nf = n_fonts;
  // The count is returned even when the check fails.
  CHECKED_T("nf>0", nf > 0);
  return nf;
}

// Indices up to kTableSize-1 are accepted, so FontName(TMP_FONT) gives the preview's name, and
// unused records give an empty string.
std::string FtLib::FontName(int i) { return (i >= 0 && i < kTableSize) ? fonts[i].name : std::string(); }

std::string FtLib::FindSource(const std::string& name) {
  // Unlike GetFace, a record matches without an open face.
  for (int i = 0; i < n_fonts; i++)
    if (fonts[i].name == name) return fonts[i].source;
  return "";
}

bool FtLib::CanInstall() {
  if (n_fonts >= kMaxUserFonts) {
    UserMessage::Show(kLimitMessage);
    return false;
  }
  return true;
}

bool FtLib::InstallTmpFont() {
  if (!CHECKED_T("fonts[TMP_FONT].face!=NULL", fonts[TMP_FONT].face != nullptr)) return false;
  // Only the table's end is checked here; the 500-font limit is CanInstall's.
  if (n_fonts > kLastRecord) return false;
  FontRecord& dst = fonts[n_fonts];
  FontRecord& tmp = fonts[TMP_FONT];
  dst.face = tmp.face;
  dst.fdt = std::move(tmp.fdt);
  dst.fdt_size = tmp.fdt_size;
  dst.name = tmp.name;
  dst.source = tmp.source;
  dst.codepage = tmp.codepage;
  dst.file = tmp.file;
  // tmp.face is cleared, so the slot no longer names the face that dst now owns; tmp.fdt is
  // already empty after the move.
  tmp.face = nullptr;
  ClearRecord(tmp, false);
  n_fonts++;
  return true;
}
