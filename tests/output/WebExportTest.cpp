/*
 * These tests save a fixed canvas holding one rounded-square shape through the web export in each
 * format and pixel density. A PNG is written at the density's pixel size, while the HTML snippet
 * and the note declare the canvas size. A WebP also gets a PNG beside it, and the snippet lists
 * both. Failed saves must leave the scene, the folder and any old file exactly as they were.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "fonts/FtLib.h"
#include "geometry/CuShape.h"
#include "output/WebExport.h"
#include "raster/SImage.h"
#include "scene/LxScene.h"
#include "scene/LxShape.h"
#include "support/TestSupport.h"

namespace {

// The canvas is fixed at w by h and holds one shape, scaled by h / 2 on both axes.
std::unique_ptr<LxScene> Canvas(int w, int h) {
  EXPECT_TRUE(FtLib::EnsureLibrary());
  auto scene = std::make_unique<LxScene>();
  scene->fixed = 1;
  scene->cwidth = w;
  scene->cheight = h;
  auto s = std::make_unique<LxShape>();
  CuShape c;
  c.RoundedSquare(1000, 500);
  s->SetOutline(c);
  s->transform = Matrix4::Scaling(h / 2.0f, h / 2.0f);
  scene->objs.push_back(std::move(s));
  return scene;
}

TEST(WebExport, PngAtTwiceTheDensity) {
  TempDir d;
  auto scene = Canvas(60, 40);
  WebExport::Result r;
  ASSERT_TRUE(WebExport::Save(*scene, WebExport::Format::kPng, 2, d.File("logo.png"), r));
  SImage img;
  ASSERT_TRUE(img.LoadPng(d.File("logo.png")));
  // At density 2 the 60 by 40 canvas is written as 120 by 80 pixels, while the snippet below keeps
  // the 60 by 40 display size.
  EXPECT_EQ(img.w, 120);
  EXPECT_EQ(img.h, 80);
  EXPECT_EQ(r.code, "<img src=\"logo.png\" alt=\"Website Logo\" width=\"60\" height=\"40\">");
  EXPECT_EQ(r.note,
            "Please set correct image width (60px) and height (40px) on your Web page\n\nLogo can be blurry or too "
            "large otherwise!");
}

TEST(WebExport, WebpComesWithAPngFallback) {
  TempDir d;
  auto scene = Canvas(30, 20);
  WebExport::Result r;
  ASSERT_TRUE(WebExport::Save(*scene, WebExport::Format::kWebp, 1, d.File("logo.webp"), r));
  // The fallback path swaps the extension for _fb.png. The "/a.b/logo" case shows that a dot in a
  // folder name is not taken as an extension.
  EXPECT_EQ(WebExport::FallbackPath(d.File("logo.webp")), d.File("logo_fb.png"));
  SImage fb;
  ASSERT_TRUE(fb.LoadPng(d.File("logo_fb.png")));
  EXPECT_EQ(fb.w, 30);
  EXPECT_EQ(r.code,
            "<picture><source srcset=\"logo.webp\" type=\"image/webp\"><img src=\"logo_fb.png\" alt=\"Website Logo\" "
            "width=\"30\" height=\"20\"></picture>");
  EXPECT_NE(r.note.find("We've saved logo.webp and a fallback PNG for older browsers: logo_fb.png."), std::string::npos);
  // 3x of a 4000-pixel canvas is beyond WebP's 10000 pixels: refused, nothing written.
  auto wide = Canvas(4000, 20);
  MessageCapture msgs;
  // 4000 times 3 is 12000 pixels across, so the save is refused before any file appears.
  EXPECT_FALSE(WebExport::Save(*wide, WebExport::Format::kWebp, 3, d.File("wide.webp"), r));
  EXPECT_EQ(msgs.Texts().at(0), RasterExport::kTooLarge);
  EXPECT_FALSE(std::filesystem::exists(d.File("wide.webp")));
  EXPECT_EQ(WebExport::FallbackPath("/a.b/logo"), "/a.b/logo_fb.png");
}

TEST(WebExport, FormatsFromTheFileName) {
  struct Case {
    const char* path;
    bool known;
    WebExport::Format format;
  } cases[] = {{"a.WebP", true, WebExport::Format::kWebp}, {"a.png", true, WebExport::Format::kPng},
               {"a.SVG", true, WebExport::Format::kSvg},   {"a.jpg", true, WebExport::Format::kJpeg},
               {"a.jpeg", true, WebExport::Format::kJpeg}, {"a.gif", false, WebExport::Format::kWebp}};
  for (const Case& c : cases) {
    WebExport::Format f = WebExport::Format::kWebp;
    // For an unknown extension FormatFor returns false and leaves f at its starting kWebp. Known
    // extensions match in any case.
    EXPECT_EQ(WebExport::FormatFor(c.path, f), c.known) << c.path;
    EXPECT_EQ(f, c.format) << c.path;
  }
}

TEST(WebExport, SvgIsTheVectorExport) {
  TempDir d;
  auto scene = Canvas(30, 20);
  WebExport::Result r;
  // The SVG declares the canvas size in px whatever the density, here 30 by 20 despite density 3.
  ASSERT_TRUE(WebExport::Save(*scene, WebExport::Format::kSvg, 3, d.File("logo.svg"), r));
  EXPECT_NE(ReadFile(d.File("logo.svg")).find("width=\"30px\" height=\"20px\""), std::string::npos);
}

TEST(WebExport, AnSvgPathThatCannotBeWrittenIsAFileMessage) {
  TempDir d;
  auto scene = Canvas(30, 20);
  LxScene before;
  // The snapshot lets SameState prove that the failed save changed nothing in the scene.
  scene->CopyStateTo(before);
  const std::string path = d.File("missing/logo.svg");
  MessageCapture msgs;
  WebExport::Result r;
  EXPECT_FALSE(WebExport::Save(*scene, WebExport::Format::kSvg, 1, path, r));
  EXPECT_EQ(msgs.Texts(), std::vector<std::string>{"File could not be saved: " + path});
  EXPECT_TRUE(scene->SameState(before));
  EXPECT_TRUE(std::filesystem::is_empty(d.Path()));
}

TEST(WebExport, AWebpReplacesNothingWhenItsFallbackCannotBeWritten) {
  TempDir d;
  auto scene = Canvas(30, 20);
  ASSERT_TRUE(WriteFile(d.File("logo.webp"), "old"));
  // A folder at the fallback's path makes the PNG impossible to write, so the old WebP must
  // survive.
  std::filesystem::create_directory(d.File("logo_fb.png"));  // a folder: no file can replace it
  MessageCapture msgs;
  WebExport::Result r;
  EXPECT_FALSE(WebExport::Save(*scene, WebExport::Format::kWebp, 1, d.File("logo.webp"), r));
  EXPECT_FALSE(msgs.Texts().empty());
  EXPECT_EQ(ReadFile(d.File("logo.webp")), "old");
  // Two entries: the old WebP and the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(d.Path()), {}), 2);  // no temporary file
}

}  // namespace
