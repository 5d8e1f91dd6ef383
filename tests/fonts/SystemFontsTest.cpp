/*
 * Tests SystemFonts: writing the default font list into settings on first run, matching families
 * to installed files, and listing families by character set.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>

#include "fonts/SystemFonts.h"
#include "frame/Settings.h"
#include "support/TestSupport.h"

namespace {

// In a fresh config folder this writes 18 sections, wFont0 to wFont17. Odd sections get style 2
// and even ones style 0, and all get cs1 1 and cs2 -1. A second call keeps a changed entry, so
// defaults are written only once.
TEST(SystemFonts, FirstRunWritesTheDefaultListOnce) {
  TempDir d;
  std::string old = getenv("ZENKA_CONFIG_DIR");
  setenv("ZENKA_CONFIG_DIR", d.Path().c_str(), 1);
  Settings::Reload();
  SystemFonts::WriteFirstRunDefaults();
  EXPECT_EQ(Settings::GetInt("wFonts", "num", 0), 18);
  for (int n = 0; n < 18; n++) {
    std::string sec = "wFont" + std::to_string(n);
    EXPECT_EQ(Settings::GetInt(sec, "style", -9), n % 2 ? 2 : 0) << sec;
    EXPECT_EQ(Settings::GetInt(sec, "cs1", -9), 1);
    EXPECT_EQ(Settings::GetInt(sec, "cs2", -9), -1);
  }
  EXPECT_EQ(Settings::GetString("wFont0", "font", ""), "Arial");
  EXPECT_EQ(Settings::GetString("wFont17", "font", ""), "Verdana");
  // Later runs leave the list alone.
  Settings::WriteString("wFont0", "font", "Changed");
  SystemFonts::WriteFirstRunDefaults();
  EXPECT_EQ(Settings::GetString("wFont0", "font", ""), "Changed");
  setenv("ZENKA_CONFIG_DIR", old.c_str(), 1);
  Settings::Reload();
}

// Both a known and an unknown family resolve to some file. An empty family is the only case that
// fails.
TEST(SystemFonts, MatchFindsSubstitutesForMissingFamilies) {
  std::string file;
  int index = -1;
  ASSERT_TRUE(SystemFonts::Match({"Times New Roman", 400, false, 1}, file, index));
  // One of the metric-compatible serif faces that the project installs.
  EXPECT_TRUE(file.find("Tinos") != std::string::npos || file.find("LiberationSerif") != std::string::npos)
      << file;
  ASSERT_TRUE(SystemFonts::Match({"No Such Family At All", 400, false, 1}, file, index));
  EXPECT_FALSE(file.empty());
  EXPECT_FALSE(SystemFonts::Match({"", 400, false, 1}, file, index));
}

// List takes a character set and filters families by it. The result is sorted, and the optional
// second argument caps how many entries come back.
TEST(SystemFonts, ListingFollowsTheCharacterSet) {
  auto latin = SystemFonts::List(0);
  auto thai = SystemFonts::List(222);
  auto has = [](const std::vector<std::string>& v, const char* n) {
    return std::find(v.begin(), v.end(), n) != v.end();
  };
  EXPECT_TRUE(has(latin, "Liberation Sans"));
  EXPECT_TRUE(has(SystemFonts::List(204), "DejaVu Sans"));  // Cyrillic
  EXPECT_FALSE(has(thai, "Liberation Sans"));
  EXPECT_TRUE(std::is_sorted(latin.begin(), latin.end()));
  EXPECT_LE(SystemFonts::List(0, 3).size(), 3u);
}

}  // namespace
