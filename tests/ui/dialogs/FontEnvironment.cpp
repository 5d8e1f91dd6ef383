// The interface font for every test of the program: the font library the build made.
#include <gtest/gtest.h>

#include <memory>

#include "support/TestSupport.h"

namespace {

class FontEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    fonts_ = std::make_unique<FontLibrary>();
    ASSERT_TRUE(fonts_->Loaded());
  }
  void TearDown() override { fonts_.reset(); }

 private:
  std::unique_ptr<FontLibrary> fonts_;
};

[[maybe_unused]] ::testing::Environment* const kFonts =
    ::testing::AddGlobalTestEnvironment(new FontEnvironment);

}  // namespace
