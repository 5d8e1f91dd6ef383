// Stored forms stay byte for byte what they were: the fixture design (nested groups
// with every composition mode, shapes and a text with every layer style, pictures
// shared and translucent) read from its readable form gives exactly the stored
// project file, clipboard block, SVG file and readable form again, and the stored
// project file reads back to the same readable form.
//
// The files in fixtures/design were written by the program before its code was
// reorganised. After a deliberate change of a stored form, run this test with
// ZENKA_REGENERATE_FIXTURES=1 to write the new files, and review their difference.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "fonts/FtLib.h"
#include "output/ClipboardFormat.h"
#include "output/SvgExport.h"
#include "scene/DesignForm.h"
#include "scene/LxScene.h"
#include "support/TestSupport.h"

namespace {

const std::string kDir = std::string(ZENKA_FIXTURES) + "/design/";

std::string Text(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Compares produced bytes with the stored file, or stores them when regenerating.
void ExpectStored(const std::string& name, const std::string& produced) {
  if (std::getenv("ZENKA_REGENERATE_FIXTURES")) {
    ASSERT_TRUE(WriteFile(kDir + name, produced)) << name;
    return;
  }
  const std::string stored = ReadFile(kDir + name);
  ASSERT_FALSE(stored.empty()) << name << " is missing";
  EXPECT_TRUE(produced == stored) << name << " differs from the stored file (" << produced.size() << " bytes, stored "
                                  << stored.size() << ")";
}

class FixtureRoundTrip : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FtLib::EnsureLibrary());
    design_ = ReadFile(kDir + "design.zkd");
    ASSERT_FALSE(design_.empty());
    ASSERT_TRUE(DesignForm::FromString(doc_, design_));
  }
  std::string design_;
  LxScene doc_;
  TempDir dir_;
};

TEST_F(FixtureRoundTrip, EveryStoredFormIsByteIdentical) {
  EXPECT_TRUE(DesignForm::ToString(doc_) == design_) << "the readable form changed";

  std::vector<uint8_t> project;
  ASSERT_TRUE(doc_.SaveBytes(project));
  ExpectStored("design.zenka", Text(project));

  LxSceneHolder holder;
  ClipboardFormat::BuildHolder(doc_, holder);
  std::vector<uint8_t> block;
  ASSERT_TRUE(ClipboardFormat::Write(holder, block));
  ExpectStored("design.clp", Text(block));

  ASSERT_TRUE(SvgExport::Save(doc_, dir_.File("design.svg")));
  ExpectStored("design.svg", ReadFile(dir_.File("design.svg")));
}

TEST_F(FixtureRoundTrip, StoredProjectAndClipboardBlockReadBackToTheSameDesign) {
  const std::string project = ReadFile(kDir + "design.zenka");
  LxScene opened;
  ASSERT_TRUE(opened.OpenBytes(reinterpret_cast<const uint8_t*>(project.data()), project.size(),
                               kDir + "design.zenka"));
  EXPECT_TRUE(DesignForm::ToString(opened) == design_);

  const std::string block = ReadFile(kDir + "design.clp");
  LxSceneHolder pasted;
  ASSERT_TRUE(ClipboardFormat::Read(reinterpret_cast<const uint8_t*>(block.data()), block.size(), pasted));
  EXPECT_TRUE(DesignForm::ToString(pasted) == design_);
}

}  // namespace
