// Where the data files are found: beside the executable in the build's layout, in
// share/zenka-logo-designer from an installed executable, a user's copy first; and
// where per-user files go.
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include "frame/DataFiles.h"
#include "frame/FileUtil.h"
#include "frame/StBase.h"
#include "support/TestSupport.h"

namespace {

// StBase::exe_path at a folder of its own while this lives.
class ExeFolder {
 public:
  explicit ExeFolder(const std::string& path) : saved_(StBase::exe_path) { StBase::exe_path = path; }
  ~ExeFolder() { StBase::exe_path = saved_; }

 private:
  std::string saved_;
};

TEST(DataFiles, TheBuildsLayoutHasTheDataFolderBesideTheExecutable) {
  TempDir d;
  ASSERT_TRUE(FileUtil::MakeDirs(d.File("bin/data")));
  ASSERT_TRUE(FileUtil::MakeDirs(d.File("share/zenka-logo-designer")));
  EXPECT_EQ(DataFiles::ShippedFolderFor(d.File("bin")), d.File("bin/data"));
  const ExeFolder exe(d.File("bin"));
  EXPECT_EQ(DataFiles::ShippedPath("templates/bst.dat"), d.File("bin/data/templates/bst.dat"));
  EXPECT_EQ(DataFiles::FontFolder(), d.File("bin/fonts"));
}

TEST(DataFiles, AnInstalledExecutableReadsTheSharedFolderOfItsPrefix) {
  TempDir d;
  ASSERT_TRUE(FileUtil::MakeDirs(d.File("bin")));
  EXPECT_EQ(DataFiles::ShippedFolderFor(d.File("bin")), d.File("share/zenka-logo-designer"));
  // Wherever the prefix lies, also below another.
  ASSERT_TRUE(FileUtil::MakeDirs(d.File("opt/zenka/bin")));
  EXPECT_EQ(DataFiles::ShippedFolderFor(d.File("opt/zenka/bin")), d.File("opt/zenka/share/zenka-logo-designer"));
  // The user's fonts are the user's own, not the prefix's.
  const ExeFolder exe(d.File("bin"));
  const EnvVar data("ZENKA_DATA_DIR", d.File("mine").c_str());
  EXPECT_EQ(DataFiles::FontFolder(), d.File("mine/fonts"));
}

TEST(DataFiles, AFileOfTheUsersDataFolderTakesThePlaceOfTheShippedOne) {
  TempDir d;
  ASSERT_TRUE(FileUtil::MakeDirs(d.File("bin/data/templates")));
  ASSERT_TRUE(FileUtil::MakeDirs(d.File("mine/templates")));
  ASSERT_TRUE(WriteFile(d.File("bin/data/templates/bst.dat"), "shipped"));
  ASSERT_TRUE(WriteFile(d.File("bin/data/templates/let.dat"), "shipped"));
  ASSERT_TRUE(WriteFile(d.File("mine/templates/bst.dat"), "mine"));
  const ExeFolder exe(d.File("bin"));
  const EnvVar data("ZENKA_DATA_DIR", d.File("mine").c_str());
  EXPECT_EQ(DataFiles::ReadPath("templates/bst.dat"), d.File("mine/templates/bst.dat"));
  EXPECT_EQ(DataFiles::ReadPath("templates/let.dat"), d.File("bin/data/templates/let.dat"));
  // A folder of that name is no copy.
  ASSERT_TRUE(FileUtil::MakeDirs(d.File("mine/stdfs.dat")));
  EXPECT_EQ(DataFiles::ReadPath("stdfs.dat"), d.File("bin/data/stdfs.dat"));
}

TEST(DataFiles, UserFoldersFollowTheBaseFoldersThenTheHome) {
  TempDir d;
  const EnvVar data("ZENKA_DATA_DIR", nullptr);
  {
    const EnvVar xdg("XDG_DATA_HOME", d.File("xdg").c_str());
    EXPECT_EQ(DataFiles::UserFolder(), d.File("xdg/zenka-logo-designer"));
  }
  {
    // A relative base folder is not one.
    const EnvVar xdg("XDG_DATA_HOME", "relative");
    const EnvVar state("XDG_STATE_HOME", nullptr);
    const EnvVar home("HOME", d.Path().c_str());
    EXPECT_EQ(DataFiles::UserFolder(), d.File(".local/share/zenka-logo-designer"));
    EXPECT_EQ(FileUtil::UserFolder("XDG_STATE_HOME", ".local/state"), d.File(".local/state/zenka-logo-designer"));
  }
  {
    // Without HOME, the user's entry names the home folder: never the working folder.
    const EnvVar xdg("XDG_DATA_HOME", nullptr);
    const EnvVar home("HOME", nullptr);
    const passwd* pw = getpwuid(getuid());
    ASSERT_NE(pw, nullptr);
    EXPECT_EQ(DataFiles::UserFolder(), std::string(pw->pw_dir) + "/.local/share/zenka-logo-designer");
  }
}

}  // namespace
