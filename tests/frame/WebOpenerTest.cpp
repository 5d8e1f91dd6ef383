/*
 * Checks how WebOpener builds a page address from the "web"/"prefix" setting, and how Open passes
 * an argument vector to a launcher that tests swap through SetLauncher, showing a message only
 * when launching fails.
 */
#include <gtest/gtest.h>

#include "frame/Settings.h"
#include "frame/WebOpener.h"
#include "support/TestSupport.h"

namespace {

TEST(WebOpener, AddressComesFromAnHttpsPrefixSetting) {
  Settings::WriteString("web", "prefix", "https://example.org/p/");
  EXPECT_EQ(WebOpener::Address("help"), "https://example.org/p/help");
  // Anything but a plain https prefix falls back to the built-in address.
  for (const char* bad : {"http://example.org/", "file:///etc/", "javascript:alert(1)//",
                          "https://a b/", "--help https://x/", "https://"}) {
    Settings::WriteString("web", "prefix", bad);
    EXPECT_EQ(WebOpener::Address("home"), std::string(WebOpener::kDefaultPrefix) + "home") << bad;
  }
  // The page name is percent-encoded, space to %20 and & to %26; the default prefix applies
  // because the last setting written was rejected.
  EXPECT_EQ(WebOpener::Address("a b&c"), std::string(WebOpener::kDefaultPrefix) + "a%20b%26c");
}

TEST(WebOpener, StartsTheOpenerWithAnArgumentVector) {
  std::vector<std::string> got;
  // SetLauncher returns the previous launcher, restored at the end so later tests launch as
  // before.
  auto prev = WebOpener::SetLauncher([&](const std::vector<std::string>& argv) {
    got = argv;
    return true;
  });
  MessageCapture msgs;
  EXPECT_TRUE(WebOpener::Open("webp"));
  EXPECT_EQ(got, (std::vector<std::string>{"xdg-open", WebOpener::Address("webp")}));
  EXPECT_EQ(msgs.Count(), 0);
  WebOpener::SetLauncher(prev);
}

TEST(WebOpener, FailureShowsTheVisitMessage) {
  auto prev = WebOpener::SetLauncher([](const std::vector<std::string>&) { return false; });
  MessageCapture msgs;
  EXPECT_FALSE(WebOpener::Open("help"));
  ASSERT_EQ(msgs.Count(), 1);
  EXPECT_EQ(msgs.Texts()[0], std::string("Please visit ") + WebOpener::kSiteName + " website");
  WebOpener::SetLauncher(prev);
}

TEST(WebOpener, SpawnReportsAProgramThatCannotStart) {
  EXPECT_FALSE(WebOpener::SpawnDetached({"/nonexistent/zenka-no-such-program"}));
  EXPECT_TRUE(WebOpener::SpawnDetached({"true"}));
}

}  // namespace
