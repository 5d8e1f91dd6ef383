// The gradient presets: saved to the user's copy and read back, the selector's
// "Custom" item, and files that do not load leaving the list as it was.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "frame/DataFiles.h"
#include "frame/StBase.h"
#include "library/CutFiles.h"
#include "library/GradPresets.h"
#include "support/TestSupport.h"

namespace {

// Three stops at positions 0, 0.4 and 1, all in the given hue. Presets built with a different hue
// or style compare unequal, so the round trip below checks both.
Gradient Ramp(float hue, int style) {
  Gradient g;
  g.style = style;
  g.AddStop(0, 1, {hue, 200, 60});
  g.AddStop(0.4f, 0.5f, {hue, 100, 200});
  g.AddStop(1, 1, {hue, 240, 120});
  return g;
}

TEST(GradPresets, SavedPresetsComeBackFromTheUsersCopy) {
  GradPresets presets;
  presets.Add(Ramp(20, 0), "Ember");
  presets.Add(Ramp(140, 1), "Deep sea");
  // Save writes the user's copy, and from then on ReadPath resolves the file name to that copy,
  // which Load then reads back.
  ASSERT_TRUE(presets.Save());
  const std::string user = DataFiles::UserPath(GradPresets::kFileName);
  EXPECT_EQ(DataFiles::ReadPath(GradPresets::kFileName), user);
  GradPresets back;
  ASSERT_TRUE(back.Load());
  ASSERT_EQ(back.list.size(), 2u);
  EXPECT_EQ(back.list[1].name, "Deep sea");
  EXPECT_EQ(back.list[1].gd, Ramp(140, 1));
  EXPECT_EQ(back.SelectorNames(), (std::vector<std::string>{"Ember", "Deep sea", "Custom"}));
  // The "Custom" item and indexes outside the list remove nothing.
  EXPECT_FALSE(back.Remove(2));
  EXPECT_FALSE(back.Remove(-1));
  EXPECT_TRUE(back.Remove(0));
  EXPECT_EQ(back.SelectorNames(), (std::vector<std::string>{"Deep sea", "Custom"}));
  // Deleting the user's copy keeps a later Load from finding these two presets.
  ASSERT_EQ(unlink(user.c_str()), 0);
}

TEST(GradPresets, AFileThatDoesNotLoadLeavesTheListAndNamesThePath) {
  TempDir d;
  GradPresets presets;
  presets.Add(Ramp(20, 0), "Ember");
  std::vector<uint8_t> whole;
  ASSERT_TRUE(presets.Pack(whole));
  GradPresets other;
  other.Add(Ramp(60, 1), "Meadow");
  // Six damaged files: empty, the first 6 bytes, all but the last 9 bytes, and three valid
  // containers around the packed body cut to 4 bytes, to a third and to all but one byte.
  const auto files = CutFiles(whole, file_magic::kPresets, FileKind::Presets);
  for (size_t i = 0; i < files.size(); i++) {
    const std::string path = d.File("gset" + std::to_string(i) + ".dat");
    ASSERT_TRUE(WriteFile(path, std::string(files[i].begin(), files[i].end())));
    // Created per file, so each failed load must raise exactly one message, and that message must
    // name the file's path.
    MessageCapture messages;
    EXPECT_FALSE(other.LoadFile(path)) << i;
    ASSERT_EQ(other.list.size(), 1u);
    EXPECT_EQ(other.list[0].name, "Meadow");
    ASSERT_EQ(messages.Count(), 1);
    EXPECT_EQ(messages.Texts()[0], "File could not be opened: " + path);
  }
}

TEST(GradPresets, AFailedWriteNamesThePresetsFile) {
  TempDir d;
  GradPresets presets;
  presets.Add(Ramp(20, 0), "Ember");
  // The folder does not exist inside the temporary directory, so SaveFile cannot create the file.
  const std::string path = d.File("no-such-folder/gset.dat");
  MessageCapture messages;
  EXPECT_FALSE(presets.SaveFile(path));
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Gradient presets file could not be saved: " + path});
}

}  // namespace
