#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "frame/Settings.h"
#include "support/TestSupport.h"

namespace {

// Points the store at a fresh folder for one test.
class SettingsTest : public ::testing::Test {
 protected:
  SettingsDir settings_;
  const TempDir& dir_ = settings_.Dir();
};

TEST_F(SettingsTest, MissingStoreGivesDefaults) {
  EXPECT_EQ(Settings::GetInt("wFonts", "num", 0), 0);
  EXPECT_EQ(Settings::GetString("Jpeg", "x", "def"), "def");
}

TEST_F(SettingsTest, ValuesSurviveAReloadAndMatchWithoutCase) {
  ASSERT_TRUE(Settings::WriteInt("wFonts", "num", 18));
  ASSERT_TRUE(Settings::WriteInt("wFont0", "cs2", -1));
  ASSERT_TRUE(Settings::WriteString("wFont0", "font", "Times New Roman"));
  ASSERT_TRUE(Settings::WriteString("Tmp", "multi", "a\nb\\c\r= [x]"));
  Settings::Reload();
  EXPECT_EQ(Settings::GetInt("wFonts", "num", 0), 18);
  EXPECT_EQ(Settings::GetInt("WFONTS", "NUM", 0), 18);
  EXPECT_EQ(Settings::GetInt("wFont0", "cs2", 0), -1);
  EXPECT_EQ(Settings::GetString("wFont0", "font", ""), "Times New Roman");
  EXPECT_EQ(Settings::GetString("Tmp", "multi", ""), "a\nb\\c\r= [x]");
  // A string that is not a number reads as the default integer.
  EXPECT_EQ(Settings::GetInt("wFont0", "font", 7), 7);
  // Only the settings file is left in the folder: no temporary files.
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir_.File("cfg"))) {
    (void)e;
    files++;
  }
  EXPECT_EQ(files, 1);
}

TEST_F(SettingsTest, UnreadableStoreGivesDefaults) {
  std::filesystem::create_directories(dir_.File("cfg"));
  ASSERT_TRUE(WriteFile(Settings::FilePath(), std::string("\x01\x02[broken\nnum\n=5\n\xff\xfe", 18)));
  Settings::Reload();
  EXPECT_EQ(Settings::GetInt("wFonts", "num", 3), 3);
  // A folder in place of the file cannot be read either.
  std::filesystem::remove(Settings::FilePath());
  std::filesystem::create_directories(Settings::FilePath());
  Settings::Reload();
  EXPECT_EQ(Settings::GetString("a", "b", "d"), "d");
  EXPECT_FALSE(Settings::WriteInt("a", "b", 1));
}

}  // namespace
