/*
 * Runs zenka-pack fonts on font lists written case by case, then checks its exit status and a
 * piece of what it says on standard error: one face, a duplicate face, a missing file, a file that
 * is no font, a short line, and a path that climbs out.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/TestSupport.h"

namespace {

// Runs zenka-pack; its exit status and what it said on standard error.
int Pack(const std::string& args, std::string* err = nullptr) {
  TempDir d;
  // Only standard error goes to a file; standard output is left to the test's own.
  const std::string cmd = std::string(ZENKA_BUILD_DIR) + "/bin/zenka-pack " + args + " 2>" + d.File("err");
  int rc = std::system(cmd.c_str());
  if (err) *err = ReadFile(d.File("err"));
  // -1 when the tool did not exit normally, as on a signal.
  return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

TEST(ZenkaPack, FontListsAreChecked) {
  TempDir d;
  const std::string font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  struct Case {
    const char* what;
    std::string list;
    int status;
    const char* says;
  } cases[] = {
      {"one face", "deb fonts-dejavu-core " + font + "\n", 0, ""},
      {"the same face twice", "deb a " + font + "\n# again\ndeb a " + font + "\n", 1,
       "two faces are named \"DejaVu Sans Book\""},
      {"missing file", "deb fonts-nothing /no/such/font.ttf\n", 1, "cannot read /no/such/font.ttf"},
      {"not a font", "deb x /etc/hostname\n", 1, "not a font FreeType can open"},
      {"malformed line", "deb onlytwo\n", 1, ":1: expected"},
      {"climbing path", "npm pkg@1 ../../etc/passwd\n", 1, "may not climb out"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(WriteFile(d.File("fonts.list"), c.list));
    std::string err;
    // The form is fonts, then the list, the folder, and the output file.
    EXPECT_EQ(Pack("fonts " + d.File("fonts.list") + " " + d.Path() + " " + d.File("out.dat"), &err), c.status)
        << c.what;
    EXPECT_NE(err.find(c.says), std::string::npos) << c.what << ": " << err;
  }
}

}  // namespace
