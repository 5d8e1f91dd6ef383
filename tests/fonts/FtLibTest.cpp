/*
 * Tests how FtLib builds its font table, using a temporary program folder for each test. That
 * folder holds a copy of the built library file, an empty fonts folder and a settings folder of
 * its own. Each test then calls InitFt and checks the table's order, names, sources, limits and
 * messages. The table order the tests expect is this: files from the font folder first (or listed
 * system fonts), then the packed library, with TMP_FONT as a separate slot for previews. Globals
 * are redirected in SetUp and restored in TearDown, so InitFt must only run after SetUp.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fonts/FtLib.h"
#include "frame/Archive.h"
#include "frame/Container.h"
#include "frame/FileUtil.h"
#include "frame/Settings.h"
#include "frame/StBase.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// Used where a test needs many faces: it is symlinked past the user-font limit and packed 1005
// times into an oversized library.
const char* kSmallFont = "/usr/share/fonts/opentype/urw-base35/StandardSymbolsPS.otf";
// Serves both as a font-folder file and as a preview source; expectations name it by its family
// "DejaVu Sans".
const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A program folder of its own for each test: data/stdfs.dat (the built one unless a
// test writes another), an empty fonts folder, and empty settings.
class FtLibTest : public ::testing::Test {
 protected:
  // The library file is copied before exe_path is redirected, so InitFt reads the copy and
  // WriteLibrary can replace it without touching the build folder.
  void SetUp() override {
    fs::create_directories(dir_.File("data"));
    fs::create_directories(dir_.File("fonts"));
    fs::copy_file(std::string(ZENKA_BUILD_DIR) + "/bin/data/stdfs.dat", dir_.File("data/stdfs.dat"));
    saved_exe_ = StBase::exe_path;
    StBase::exe_path = dir_.Path();
    old_cfg_ = getenv("ZENKA_CONFIG_DIR");
    // Settings::Reload follows setenv so settings are read from the new, empty cfg folder rather
    // than the user's.
    setenv("ZENKA_CONFIG_DIR", dir_.File("cfg").c_str(), 1);
    Settings::Reload();
  }
  // FreeFt runs after every test, so a test only frees the table itself when it calls InitFt more
  // than once.
  void TearDown() override {
    FtLib::FreeFt();
    StBase::exe_path = saved_exe_;
    setenv("ZENKA_CONFIG_DIR", old_cfg_.c_str(), 1);
    Settings::Reload();
  }
  // Counts the lines of fonts.list that start with "deb " or "npm ", where rfind(prefix, 0) == 0
  // is a starts-with test. The tests compare CountFonts with this count instead of a fixed number.
  static int ListedFaces() {
    std::ifstream in(std::string(ZENKA_SOURCE_DIR) + "/content/fonts/fonts.list");
    std::string w, line;
    int n = 0;
    while (std::getline(in, line))
      if (line.rfind("deb ", 0) == 0 || line.rfind("npm ", 0) == 0) n++;
    return n;
  }
  // A font library file of count copies of one font file.
  void WriteLibrary(int count, const std::string& fontFile) {
    // Writes an int count, then for each entry a name ("f0", "f1", ...), the byte length and the
    // bytes. It packs these with the fonts magic and kind and replaces data/stdfs.dat. A failed
    // ASSERT here only leaves the helper, not the test.
    std::vector<uint8_t> font;
    ASSERT_TRUE(FileUtil::ReadWhole(fontFile, font));
    ArchiveOut ar;
    ar.WriteInt(count);
    for (int i = 0; i < count; i++) {
      ar.WriteString("f" + std::to_string(i));
      ar.WriteInt(static_cast<int>(font.size()));
      ar.WriteBytes(font.data(), font.size());
    }
    std::vector<uint8_t> file;
    ASSERT_TRUE(Container::Pack(ar.Data().data(), ar.Size(), file_magic::kFonts, FileKind::Fonts, file));
    ASSERT_TRUE(FileUtil::WriteAtomic(dir_.File("data/stdfs.dat"), file.data(), file.size()));
  }
  TempDir dir_;
  std::string saved_exe_, old_cfg_;
};

// With no user or listed fonts, index 0 is the library's first entry, and FindSource gives that
// entry's stored name ("Roboto-Regular"), not its face name.
TEST_F(FtLibTest, WithoutListedOrUserFontsTheTableHoldsTheLibraryInFileOrder) {
  ASSERT_EQ(FtLib::InitFt(), 0);
  EXPECT_EQ(FtLib::CountFonts(), ListedFaces());
  EXPECT_EQ(FtLib::FontName(0), "Roboto Regular");
  EXPECT_EQ(FtLib::FindSource("Roboto Regular"), "Roboto-Regular");
  // Every default text font resolves by its exact name (the typographic family is
  // ignored, so the black weights keep their legacy names).
  for (const char* name :
       {"Roboto Regular", "Roboto Bold", "Roboto Condensed Regular", "Roboto Mono Regular",
        "Open Sans Regular", "Open Sans Bold", "Lato Regular", "Lato Bold", "Montserrat Regular",
        "Montserrat Bold", "Source Sans Pro Regular", "Source Sans Pro Black Regular",
        "Raleway Regular", "Raleway Black Regular", "Poppins Regular", "Poppins Black Regular"}) {
    EXPECT_TRUE(FtLib::FontExists(name)) << name;
  }
  EXPECT_FALSE(FtLib::FontExists("Blue Highway Regular"));
  // No preview has been loaded yet, so the temporary slot stays empty.
  EXPECT_EQ(FtLib::fonts[FtLib::TMP_FONT].face, nullptr);
}

// An unknown name and the empty TMP_FONT slot both fall back to fonts[0].face. cp starts at 7 to
// show that GetFace overwrites it with -1.
TEST_F(FtLibTest, GetFaceFallsBackToTheFirstRecord) {
  ASSERT_EQ(FtLib::InitFt(), 0);
  int cp = 7;
  FT_Face first = FtLib::fonts[0].face;
  EXPECT_EQ(FtLib::GetFace("No Such Face", &cp), first);
  EXPECT_EQ(cp, -1);
  EXPECT_EQ(FtLib::GetFace("TMP_FONT"), first);
  EXPECT_NE(FtLib::GetFace("Lato Bold"), first);
  EXPECT_STREQ(FtLib::GetFace("Lato Bold")->family_name, "Lato");
}

TEST_F(FtLibTest, StatusIsToldBeforeEachPartAndTextCanBeDrawnFromTheStart) {
  fs::copy_file(kDejaVu, dir_.File("fonts/MySans.ttf"));
  struct Told {
    std::string text;
    int fonts;
    std::string face;  // the family text would be drawn in
  };
  std::vector<Told> told;
  // The callback runs once before each loading stage. The tests record the face count at that
  // moment and the family that GetFace would give then.
  ASSERT_EQ(FtLib::InitFt([&](const std::string& text) {
              FT_Face f = FtLib::GetFace("Any Face");
              told.push_back({text, FtLib::n_fonts, f ? f->family_name : ""});
            }),
            0);
  // Before anything is loaded, the library's first face stands in; the library
  // follows the font folder's file in the table.
  ASSERT_EQ(told.size(), 2u);
  EXPECT_EQ(told[0].text, "Loading Installed Fonts...");
  EXPECT_EQ(told[0].fonts, 0);
  EXPECT_EQ(told[0].face, "Roboto");
  EXPECT_EQ(told[1].text, "Loading FontLib 2...");
  EXPECT_EQ(told[1].fonts, 1);
  EXPECT_EQ(told[1].face, "DejaVu Sans");
  EXPECT_EQ(FtLib::FontName(0), "DejaVu Sans Book");
  EXPECT_EQ(FtLib::FontName(1), "Roboto Regular");
}

// Of the four folder entries, only readme.rtf produces a message: notes.txt is skipped for its
// extension, sub.ttf is skipped as a folder, and MySans.ttf loads as index 0.
TEST_F(FtLibTest, FontFolderFilesLoadAndRejectedFilesGiveTheTtfMessage) {
  fs::copy_file(kDejaVu, dir_.File("fonts/MySans.ttf"));
  WriteFile(dir_.File("fonts/readme.rtf"), "{\\rtf1 not a font}");
  WriteFile(dir_.File("fonts/notes.txt"), "ignored: does not end in tf");
  fs::create_directories(dir_.File("fonts/sub.ttf"));  // folders are skipped
  MessageCapture msgs;
  ASSERT_EQ(FtLib::InitFt(), 0);
  EXPECT_EQ(FtLib::FontName(0), "DejaVu Sans Book");
  EXPECT_EQ(FtLib::FindSource("DejaVu Sans Book"), "MySans");
  EXPECT_EQ(FtLib::fonts[0].fdt, nullptr);  // read from disk by FreeType
  ASSERT_EQ(msgs.Count(), 1);
  EXPECT_EQ(msgs.Texts()[0], std::string(FtLib::kBadFileMessage) + dir_.File("fonts/readme.rtf"));
  EXPECT_EQ(FtLib::CountFonts(), ListedFaces() + 1);
}

// kMaxUserFonts + 2 links go past the limit. The second message is the limit message, and the
// table holds exactly kMaxUserFonts user faces with the library starting right after them.
TEST_F(FtLibTest, UserFontsStopAtFiveHundredWhileLibraryFontsStillFollow) {
  for (int i = 0; i < FtLib::kMaxUserFonts + 2; i++)
    fs::create_symlink(kSmallFont, dir_.File("fonts/f" + std::to_string(1000 + i) + ".otf"));
  MessageCapture msgs;
  ASSERT_EQ(FtLib::InitFt(), 0);
  ASSERT_EQ(msgs.Count(), 2);
  EXPECT_EQ(msgs.Texts()[1], FtLib::kLimitMessage);
  EXPECT_EQ(FtLib::CountFonts(), FtLib::kMaxUserFonts + ListedFaces());
  EXPECT_EQ(FtLib::FontName(FtLib::kMaxUserFonts), "Roboto Regular");
  // Previews still load into the temporary slot, but installing is refused.
  std::string path = kDejaVu;
  // LoadFont(true, ...) fills the temporary slot even at the limit, but CanInstall refuses and
  // repeats the limit message.
  EXPECT_EQ(FtLib::LoadFont(true, -1, nullptr, &path), 0);
  EXPECT_TRUE(FtLib::FontExists("TMP_FONT"));
  EXPECT_FALSE(FtLib::CanInstall());
  EXPECT_EQ(msgs.Texts().back(), FtLib::kLimitMessage);
}

// 1005 entries exceed the table, so the count stops at kLastRecord + 1 and TMP_FONT stays free. A
// preview still loads there, but installing it is refused and leaves the count unchanged.
TEST_F(FtLibTest, LibraryFontsStopBeforeTheTemporarySlot) {
  WriteLibrary(1005, kSmallFont);
  ASSERT_EQ(FtLib::InitFt(), 0);
  EXPECT_EQ(FtLib::CountFonts(), FtLib::kLastRecord + 1);
  EXPECT_EQ(FtLib::fonts[FtLib::TMP_FONT].face, nullptr);
  std::string path = kDejaVu;
  ASSERT_EQ(FtLib::LoadFont(true, -1, nullptr, &path), 0);
  MessageCapture msgs;
  EXPECT_FALSE(FtLib::CanInstall());
  EXPECT_FALSE(FtLib::InstallTmpFont());
  EXPECT_EQ(FtLib::CountFonts(), FtLib::kLastRecord + 1);
}

// Each case overwrites stdfs.dat and expects kLibraryCorrupt with one message that starts with
// kCorruptMessage. The first three are not valid containers. The rest are valid containers with
// bad content: a count of -3, one entry claiming 1 << 30 bytes with none present, and a count of 2
// with only a name.
TEST_F(FtLibTest, CorruptLibraryFilesGiveTheirMessage) {
  std::vector<uint8_t> good;
  ASSERT_TRUE(FileUtil::ReadWhole(dir_.File("data/stdfs.dat"), good));
  auto packed = [](ArchiveOut& ar) {
    std::vector<uint8_t> f;
    Container::Pack(ar.Data().data(), ar.Size(), file_magic::kFonts, FileKind::Fonts, f);
    return std::string(f.begin(), f.end());
  };
  ArchiveOut negative;
  negative.WriteInt(-3);
  ArchiveOut oversized;
  oversized.WriteInt(1);
  oversized.WriteString("x");
  oversized.WriteInt(1 << 30);
  ArchiveOut shortEntry;
  shortEntry.WriteInt(2);
  shortEntry.WriteString("x");
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"garbage", "not a font library at all"},
      {"truncated", std::string(good.begin(), good.begin() + good.size() / 2)},
      {"negative count", packed(negative)},
      {"entry larger than the data", packed(oversized)},
      {"entries missing", packed(shortEntry)},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(WriteFile(dir_.File("data/stdfs.dat"), c.bytes));
    MessageCapture msgs;
    EXPECT_EQ(FtLib::InitFt(), FtLib::kLibraryCorrupt) << c.what;
    ASSERT_EQ(msgs.Count(), 1) << c.what;
    EXPECT_EQ(msgs.Texts()[0].rfind(FtLib::kCorruptMessage, 0), 0u);
    // Frees the table between cases so the next InitFt starts from an empty table.
    FtLib::FreeFt();
  }
}

// Four wFont sections are listed: Arial at style 0, Arial at style 2 (which gives the bold face),
// Times New Roman with cs2 1251, and an empty name. The table therefore gains three system faces
// ahead of the library, and fdt is set for them.
TEST_F(FtLibTest, ListedSystemFontsResolveThroughSubstitutesOnce) {
  Settings::WriteInt("wFonts", "num", 4);
  const char* faces[] = {"Arial", "Arial", "Times New Roman", ""};
  for (int i = 0; i < 4; i++) {
    std::string sec = "wFont" + std::to_string(i);
    Settings::WriteString(sec, "font", faces[i]);
    Settings::WriteInt(sec, "style", i == 1 ? 2 : 0);
    Settings::WriteInt(sec, "cs2", i == 2 ? 1251 : -1);
  }
  Settings::WriteInt("wFont4", "style", 0);
  ASSERT_EQ(FtLib::InitFt(), 0);
  // Arial regular and bold are two faces; an empty entry is skipped.
  EXPECT_EQ(FtLib::CountFonts(), 3 + ListedFaces());
  EXPECT_EQ(FtLib::fonts[0].source, "Arial");
  EXPECT_NE(FtLib::fonts[0].fdt, nullptr);
  EXPECT_EQ(FtLib::fonts[0].face->style_flags & FT_STYLE_FLAG_BOLD, 0);
  EXPECT_NE(FtLib::fonts[1].face->style_flags & FT_STYLE_FLAG_BOLD, 0);
  EXPECT_EQ(FtLib::fonts[2].codepage, 1251);
  EXPECT_EQ(FtLib::FindSource(FtLib::FontName(2)), "Times New Roman");
  // The same file asked for again is not loaded twice.
  SystemFontRequest again{"Arial", 400, false, 1};
  // Asking again for a file already in the table returns 1 instead of adding a face.
  EXPECT_EQ(FtLib::LoadFont(false, -1, &again, nullptr), 1);
}

// The preview goes into TMP_FONT with codepage 1250 and has no source until it is installed.
// Installing appends it at index n with its source and codepage and empties the slot.
TEST_F(FtLibTest, InstallMovesThePreviewIntoTheTable) {
  ASSERT_EQ(FtLib::InitFt(), 0);
  int n = FtLib::CountFonts();
  SystemFontRequest req{"DejaVu Sans", 700, false, 1};
  ASSERT_EQ(FtLib::LoadFont(true, 1250, &req, nullptr), 0);
  std::string name = FtLib::FontName(FtLib::TMP_FONT);
  EXPECT_EQ(name, "DejaVu Sans Bold");
  EXPECT_TRUE(FtLib::FindSource(name).empty());
  EXPECT_TRUE(FtLib::CanInstall());
  ASSERT_TRUE(FtLib::InstallTmpFont());
  EXPECT_EQ(FtLib::CountFonts(), n + 1);
  EXPECT_EQ(FtLib::FindSource(name), "DejaVu Sans");
  EXPECT_EQ(FtLib::fonts[n].codepage, 1250);
  EXPECT_FALSE(FtLib::FontExists("TMP_FONT"));
  // A second install finds the slot empty, fails that check and reports it; ReportCapture records
  // the failed line.
  ReportCapture cap;  // installing from an empty slot is a failed check
  EXPECT_FALSE(FtLib::InstallTmpFont());
  EXPECT_EQ(cap.FailedLine(), "fonts[TMP_FONT].face!=NULL");
}

}  // namespace
