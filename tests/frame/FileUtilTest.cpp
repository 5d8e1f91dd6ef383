#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>

#include "frame/FileUtil.h"
#include "support/TestSupport.h"

namespace {

TEST(FileUtil, AtomicWriteReplacesAndKeepsPermissions) {
  TempDir d;
  std::string p = d.File("out.bin");
  ASSERT_TRUE(WriteFile(p, "old"));
  ASSERT_EQ(chmod(p.c_str(), 0640), 0);
  ASSERT_TRUE(FileUtil::WriteAtomic(p, "new data", 8));
  EXPECT_EQ(ReadFile(p), "new data");
  struct stat st;
  ASSERT_EQ(stat(p.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST(FileUtil, SymbolicLinkStaysALinkAndItsTargetIsWritten) {
  TempDir d;
  ASSERT_TRUE(WriteFile(d.File("real.txt"), "old"));
  std::filesystem::create_symlink("real.txt", d.File("link.txt"));
  ASSERT_TRUE(FileUtil::WriteAtomic(d.File("link.txt"), "fresh", 5));
  EXPECT_TRUE(std::filesystem::is_symlink(d.File("link.txt")));
  EXPECT_EQ(ReadFile(d.File("real.txt")), "fresh");
}

TEST(FileUtil, AbandonedOrFailedWritesLeaveTheOldFile) {
  TempDir d;
  std::string p = d.File("keep.txt");
  ASSERT_TRUE(WriteFile(p, "precious"));
  {
    AtomicFile f;
    ASSERT_TRUE(f.Open(p));
    f.Write("partial", 7);
    // no Commit: the export was cancelled
  }
  EXPECT_EQ(ReadFile(p), "precious");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(d.Path()), {}), 1);
  // A folder that does not exist cannot receive the temporary file.
  EXPECT_FALSE(FileUtil::WriteAtomic(d.File("no/such/file"), "x", 1));
}

// Names up to the file system's limit can be written and replaced: the temporary file
// beside them takes a short name when theirs has no room for its suffix.
TEST(FileUtil, CanonicalNamesTheSameFileFromAnywhere) {
  TempDir d;
  ASSERT_TRUE(FileUtil::MakeDirs(d.File("a/b")));
  ASSERT_TRUE(WriteFile(d.File("a/f.zenka"), "x"));
  const std::string real = std::filesystem::canonical(d.Path()).string();
  EXPECT_EQ(FileUtil::Canonical(d.File("a/b/../f.zenka")), real + "/a/f.zenka");
  EXPECT_EQ(FileUtil::Canonical(d.File("a/./b/new.zenka")), real + "/a/b/new.zenka");  // not there yet
  EXPECT_EQ(FileUtil::Canonical("/no-such-folder-here/x.zenka"), "/no-such-folder-here/x.zenka");
  EXPECT_EQ(FileUtil::Canonical(""), "");
  EXPECT_EQ(FileUtil::Canonical("/"), "/");
}

TEST(FileUtil, LongestNamesCanBeWritten) {
  TempDir d;
  for (size_t n : {240u, 245u, 255u}) {
    const std::string p = d.File(std::string(n - 4, 'n') + ".png");
    ASSERT_TRUE(FileUtil::WriteAtomic(p, "first", 5)) << n;
    ASSERT_TRUE(FileUtil::WriteAtomic(p, "second", 6)) << n;
    EXPECT_EQ(ReadFile(p), "second") << n;
    std::filesystem::remove(p);
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(d.Path()), {}), 0);
}

// A process that ends in the middle of a save, through the fatal report or a signal,
// leaves no temporary file and the old file as it was.
TEST(FileUtil, AnEndInTheMiddleOfASaveLeavesNoTemporaryFile) {
  struct Case {
    const char* what;
    int expect_status;  // the child's exit code, or the signal that ended it (negative)
    void (*end)();
  } cases[] = {
      {"the fatal report", 70, [] {
         FileUtil::RemovePendingTemporaries();
         _exit(70);
       }},
      {"SIGTERM", -SIGTERM, [] {
         FileUtil::RemoveTemporariesOnSignals();
         raise(SIGTERM);
         _exit(0);
       }},
  };
  for (const Case& c : cases) {
    TempDir d;
    const std::string p = d.File("keep.txt");
    ASSERT_TRUE(WriteFile(p, "precious"));
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      AtomicFile f;
      if (!f.Open(p)) _exit(3);
      f.Write("partial", 7);
      c.end();
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    const int got = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    EXPECT_EQ(got, c.expect_status) << c.what;
    EXPECT_EQ(ReadFile(p), "precious") << c.what;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(d.Path()), {}), 1) << c.what;
  }
}

TEST(FileUtil, ReadWholeRefusesFoldersAndMissingFiles) {
  TempDir d;
  std::vector<uint8_t> v{1, 2};
  EXPECT_FALSE(FileUtil::ReadWhole(d.Path(), v));
  EXPECT_FALSE(FileUtil::ReadWhole(d.File("missing"), v));
  EXPECT_TRUE(v.empty());
  ASSERT_TRUE(WriteFile(d.File("f"), std::string("a\0b", 3)));
  ASSERT_TRUE(FileUtil::ReadWhole(d.File("f"), v));
  EXPECT_EQ(v, (std::vector<uint8_t>{'a', 0, 'b'}));
}

TEST(FileUtil, LowerTail) {
  EXPECT_EQ(FileUtil::LowerTail("/a/B.JSON", 5), ".json");
  EXPECT_EQ(FileUtil::LowerTail("Ab", 5), "ab");
}

}  // namespace
