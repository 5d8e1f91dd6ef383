// The font library: every font the program can use.
//
// One table of 1000 records: records 0 .. n_fonts - 1 are loaded fonts in load order,
// record 999 (TMP_FONT) is the temporary slot of a font being previewed. Sources, in
// load order: the system fonts listed in the settings (matched through fontconfig),
// the font files of the user's font folder (DataFiles::FontFolder), and the packed font
// library stdfs.dat of the data files (DataFiles::ReadPath). Text asks the table for a face by display name
// ("Roboto Bold"). The FreeType handle itself is FtHandle's: the font library creates
// it at start-up and releases it at shut-down.
//
// Results, here and in the whole fonts room: a bool result is true on success; an int
// result that reports an outcome is a status code, 0 on success, otherwise the failing
// step's or FreeType's code.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fonts/SystemFonts.h"
#include "raster/FtHandle.h"

struct FontRecord {
  FT_Face face = nullptr;
  std::string name;                // display name: family + " " + style
  std::string source;              // requested face name, file base name or entry name
  std::shared_ptr<uint8_t[]> fdt;  // font bytes for faces made from memory (may share a library's)
  size_t fdt_size = 0;
  int codepage = -1;               // code page of the text for this font; -1 = system
  std::string file;                // the system font file a record was read from
};

class FtLib {
 public:
  static constexpr int kTableSize = 1000;
  static constexpr int TMP_FONT = 999;
  static constexpr int kMaxUserFonts = 500;  // system fonts and font files
  static constexpr int kLastRecord = 998;    // the table ends before the temporary slot

  static FontRecord fonts[kTableSize];
  static int n_fonts;

  // Result of InitFt and ReadLib when the font library file is unusable: the message
  // has been shown and the program must end.
  static constexpr int kLibraryCorrupt = 2;
  // The packed font library among the data files.
  static constexpr const char* kLibraryFile = "stdfs.dat";

  // Shows loading progress ("Loading Installed Fonts...", "Loading FontLib 2...").
  using Status = std::function<void(const std::string&)>;

  // Creates the FreeType handle when there is none yet (tests and tools that need
  // outlines without the whole font library). True when a handle exists.
  static bool EnsureLibrary();

  // Start-up: FreeType, then the three sources, telling status what it loads before
  // each part. 0 on success.
  static int InitFt(const Status& status = nullptr);
  // Releases every face and the FreeType handle. 0 on success.
  static int FreeFt();

  // The system fonts of the settings list, then the font files of folder.
  static int LoadUFonts(const std::string& folder, const Status& status);
  // Loads one font into the table (or the temporary slot): from a system-font request
  // or from a file path, exactly one of them. 0 when a face was added, 1 otherwise.
  static int LoadFont(bool temporary, int codepage, const SystemFontRequest* req,
                      const std::string* path);
  // Appends the faces of a font library file. 0 on success, kLibraryCorrupt when the
  // file is unusable (after its message).
  static int ReadLib(int which, const std::string& path, const Status& status);
  // The same for a whole file's bytes, and for its unpacked archive.
  static int ReadLibFile(const uint8_t* file, size_t size);
  // The faces of a library read from data; with keep (which holds data), they use the
  // bytes where they lie instead of copies of their own.
  static int ReadLibArchive(const uint8_t* data, size_t size, const std::shared_ptr<void>& keep = nullptr);

  // The face for a display name ("TMP_FONT" for the temporary slot); falls back to the
  // first record's face, and while start-up has loaded none yet, to the first face of
  // the packed library. codepage receives the record's code page when not null.
  static FT_Face GetFace(const std::string& name, int* codepage = nullptr);
  static bool FontExists(const std::string& name);
  static int CountFonts();
  static std::string FontName(int i);
  static std::string FindSource(const std::string& name);
  // Whether another font may be installed; shows the limit message when not.
  static bool CanInstall();
  // Moves the temporary slot into the table. False when the slot is empty or the table
  // is full.
  static bool InstallTmpFont();

  static constexpr const char* kLimitMessage = "No more than 500 fonts are allowed to load";
  static constexpr const char* kBadFileMessage =
      "Not enough memory or the file is not valid true type font (TTF): ";
  static constexpr const char* kCorruptMessage =
      "Data file (stdfs.dat) is not valid or corrupted, please reinstall software from the "
      "official website";

 private:
  static void ClearRecord(FontRecord& r, bool release);
  // The status while a library loads.
  static std::string LibStatus(int which);
  // A library file's archive, unpacked; false after the message of an unusable file.
  static bool UnpackLib(const uint8_t* file, size_t size, std::vector<uint8_t>& body);
  // The face that text falls back to while the table is empty: the first of a library
  // (body), kept open until the library's faces are in the table.
  static void OpenStandIn(const std::shared_ptr<std::vector<uint8_t>>& body);
  static void CloseStandIn();
  static FT_Face stand_in_;
  static std::shared_ptr<std::vector<uint8_t>> stand_in_bytes_;
};
