#include <gtest/gtest.h>

#include "frame/Archive.h"
#include "output/SvgEx.h"
#include "raster/BitmapMan.h"
#include "scene/AppState.h"
#include "scene/LxBitmap.h"
#include "support/TestSupport.h"

namespace {

// A 64 x 64 picture: left half opaque red, right half half-transparent blue.
std::string StorePicture() {
  SImage p;
  p.Create(64, 64);
  for (int y = 0; y < 64; y++)
    for (int x = 0; x < 64; x++) p.buf[y * 64 + x] = x < 32 ? 0xFFFF0000u : 0x80000080u;
  return App().bitman.AddImage(p);
}

TEST(BitmapObject, PlacesThePictureAtItsTransform) {
  LxBitmap b;
  b.bmid = StorePicture();
  b.transform = Matrix4::Translation(50, 40);  // the picture is centred on its origin
  SImage img;
  img.Create(100, 80);
  const Matrix4 id;
  ASSERT_EQ(b.Update(id, id, id), 0);
  EXPECT_EQ(b.vrect, (IRect{17, 7, 83, 73}));  // one spare pixel around 18..82 x 8..72
  ASSERT_EQ(b.Render(img, {0, 0}), 0);
  EXPECT_EQ(img.buf[40 * 100 + 20], 0xFFFF0000u);
  EXPECT_EQ(img.buf[40 * 100 + 80], 0x80000080u);
  EXPECT_EQ(img.buf[40 * 100 + 10], 0u);
}

TEST(BitmapObject, OpacityAndColourShift) {
  LxBitmap b;
  b.bmid = StorePicture();
  b.transform = Matrix4::Translation(32, 32);
  b.opacity = 0.5f;
  SImage img;
  img.Create(64, 64);
  const Matrix4 id;
  b.Update(id, id, id);
  b.Render(img, {0, 0});
  EXPECT_EQ(img.buf[32 * 64 + 10], 0x7F7F0000u);  // half of opaque red, colour kept
  // Zoomed out to a half, the store's half-size level is drawn.
  LxBitmap z;
  z.bmid = b.bmid;
  z.transform = b.transform;
  const Matrix4 half = Matrix4::Scaling(0.5f, 0.5f);
  z.Update(half, half, half);
  ASSERT_NE(z.si, nullptr);
  EXPECT_EQ(z.si->w, 32);
  EXPECT_EQ(z.vrect, (IRect{-1, -1, 33, 33}));
}

TEST(BitmapObject, ArchiveExportAndMissingPicture) {
  LxBitmap b;
  b.bmid = StorePicture();
  b.cshift = {10, 100, 130};
  ArchiveOut out;
  b.Store(out);
  LxBitmap back;
  ArchiveIn in(out.Data());
  ASSERT_TRUE(back.Load(in));
  EXPECT_TRUE(back.IsEqual(b));
  const Matrix4 id;
  back.Update(id, id, id);
  SvgEx svg(64, 64);
  ASSERT_EQ(back.Export(&svg), 0);
  EXPECT_EQ(svg.Body().rfind("<image x=\"-33\" y=\"-33\" width=\"66\" height=\"66\"", 0), 0u) << svg.Body();

  ReportCapture cap;  // an identifier the store does not hold
  LxBitmap lost;
  lost.bmid = "gone";
  EXPECT_EQ(lost.Update(id, id, id), 0);
  EXPECT_EQ(cap.FailedLine(), "(si!=NULL)&&(si->IsValid()!=0)");
  SImage img;
  img.Create(8, 8);
  EXPECT_EQ(lost.Render(img, {0, 0}), 0);
  EXPECT_EQ(img.buf[0], 0u);
}

}  // namespace
