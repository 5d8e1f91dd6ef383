// Saving a raster file from the interface: the JPEG parameters come first.
#include <cstdlib>
#include <filesystem>

#include "DialogTestUtil.h"
#include "frame/Settings.h"
#include "output/RasterExport.h"
#include "scene/LxScene.h"
#include "scene/ShapeFixtures.h"
#include "support/TestSupport.h"
#include "ui/RasterSave.h"
#include "ui/dialogs/JpegParams.h"

namespace dlg_test {
namespace {

class DlgRasterSaveTest : public DialogTest {
 protected:
  void SetUp() override {
    doc.fixed = 1;
    doc.cwidth = 64;
    doc.cheight = 48;
    doc.objs.push_back(SquareShape(20, 0, 0));
  }
  SettingsDir settings_;
  TempDir dir_;
  LxScene doc;
};

TEST_F(DlgRasterSaveTest, JpegAsksItsParametersFirst) {
  const std::string path = dir_.File("logo.jpg");
  RasterExport job;
  // Cancel: nothing written, no setting stored.
  hl.Then([&] {
    ASSERT_NE(dynamic_cast<ui::JpegParams*>(ws.Active()), nullptr);
    hl.Key(key::kEscape);
  });
  EXPECT_EQ(ui::RasterSave::SaveRaster(&main, job, doc, path, 1.0f), 1);
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_EQ(Settings::GetInt("Jpeg", "def_qual", -1), -1);

  // OK with the quality lowered by a step: the file is written with the stored values.
  hl.Then([&] {
    hl.Key(key::kLeft);  // the track bar has the focus
    hl.Key(key::kEnter);
  });
  EXPECT_EQ(ui::RasterSave::SaveRaster(&main, job, doc, path, 1.0f), 0);
  SImage back;
  ASSERT_NE(back.LoadJpeg(path), 0);
  EXPECT_EQ(back.w, 64);
  EXPECT_EQ(Settings::GetInt("Jpeg", "def_qual", -1), 94);
  EXPECT_EQ(ws.CurrentCursor(), Cursor::kArrow);  // the busy cursor has gone
}

}  // namespace
}  // namespace dlg_test
