/*
 * Checks raster export from file name to written file: the type chosen from the extension, the
 * strip count and row split for large canvases, and the pixels that PNG, JPEG and WebP keep or
 * compose over the background. Every test builds a fixed-canvas scene with Design and saves it
 * through RasterExport::SaveRaster, sometimes with Hooks for the JPEG question or progress.
 * Refusals and write failures are checked through MessageCapture: each must give its one message
 * and leave any old file unchanged. A full disk comes from a small tmpfs where mounting is
 * allowed, and otherwise from a process file-size limit.
 */
#include <gtest/gtest.h>
#include <webp/decode.h>

#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "fonts/FtLib.h"
#include "frame/FileUtil.h"
#include "frame/Settings.h"
#include "geometry/CuShape.h"
#include "output/ExportImageType.h"
#include "output/RasterExport.h"
#include "raster/SImage.h"
#include "scene/LxScene.h"
#include "scene/LxShape.h"
#include "support/TestSupport.h"

namespace {

// A document with a fixed canvas of w x h and a red square in its middle.
std::unique_ptr<LxScene> Design(int w, int h, bool transparent) {
  // The font library is expected to be ready before the scene is built; a failure is reported, but
  // the design is still returned.
  EXPECT_TRUE(FtLib::EnsureLibrary());
  auto scene = std::make_unique<LxScene>();
  // A fixed canvas makes the export at scale 1 exactly cwidth x cheight, so a 41 x 30 design gives
  // a 41 x 30 PNG.
  scene->fixed = 1;
  scene->cwidth = w;
  scene->cheight = h;
  scene->transparent = transparent;
  scene->bkcolor = {160, 240, 120};  // blue background
  auto s = std::make_unique<LxShape>();
  CuShape sq;
  SquareOutline(sq);
  s->SetOutline(sq);
  s->transform = Matrix4::Scaling(w / 2.0f, h / 2.0f);
  scene->objs.push_back(std::move(s));
  return scene;
}

TEST(RasterExport, TypesFromTheFileName) {
  struct Case {
    const char* path;
    bool transparent;
    ExportImageType imt;
    bool raster;
  } cases[] = {{"a.PNG", false, ExportImageType::kPng, true},      {"a.png", true, ExportImageType::kPngAlpha, true},
               {"a.Jpg", true, ExportImageType::kJpeg, true},      {"a.JPEG", false, ExportImageType::kJpeg, true},
               {"a.webp", true, ExportImageType::kWebpAlpha, true}, {"a.WebP", false, ExportImageType::kWebp, true},
               {"a.gif", false, ExportImageType::kNone, false},    {"png", false, ExportImageType::kPng, true},
               {"a.SVG", true, ExportImageType::kSvg, false}};
  // Extensions match in any case. Transparency picks the alpha type only for PNG and WebP, JPEG
  // stays kJpeg, a bare "png" with no dot still counts, and GIF gives kNone.
  for (const auto& c : cases) {
    EXPECT_EQ(ExportImageTypeOf(c.path, c.transparent), c.imt) << c.path;
    EXPECT_EQ(IsRasterType(c.imt), c.raster) << c.path;
  }
}

TEST(RasterExport, StripsHoldAboutTenMillionPixels) {
  // 2236 x 2236 = 4,999,696 pixels stays one strip, while 2237 x 2237 = 5,004,169 pixels needs
  // two.
  EXPECT_EQ(RasterExport::StripCount(2236, 2236), 1);
  EXPECT_EQ(RasterExport::StripCount(2237, 2237), 2);
  EXPECT_EQ(RasterExport::StripCount(60000, 101), 2);
  int a, b;
  RasterExport::StripRows(101, 2, 0, a, b);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 51);  // hs = 50.5, round half away
  RasterExport::StripRows(101, 2, 1, a, b);
  EXPECT_EQ(a, 51);
  EXPECT_EQ(b, 101);
}

TEST(RasterExport, PngKeepsStraightAlphaOrComposesOverTheBackground) {
  TempDir d;
  for (bool transparent : {true, false}) {
    auto scene = Design(41, 30, transparent);
    RasterExport job;
    ASSERT_TRUE(job.SaveRaster(*scene, d.File("a.png"), 1));
    EXPECT_EQ(job.width, 41);  // an odd canvas is exactly its width
    // The rectangle is centred on the origin; for an odd width, -20 to 21 spans 41 columns, with
    // the extra column on the right.
    EXPECT_EQ(job.r1, (IRect{-20, -15, 21, 15}));
    SImage img;
    ASSERT_TRUE(img.LoadPng(d.File("a.png")));
    ASSERT_EQ(img.w, 41);
    ASSERT_EQ(img.h, 30);
    // The square (reading premultiplies with a shift: 255 may come back as 254).
    EXPECT_GE(img.buf[15 * 41 + 20], 0xFFFE0000u);
    EXPECT_EQ(img.buf[15 * 41 + 20] & 0xFFFF, 0u);
    // The corner lies outside the square: fully clear when transparent, opaque blue background
    // otherwise.
    EXPECT_EQ(img.buf[0], transparent ? 0u : 0xFF0000FFu);
  }
}

TEST(RasterExport, JpegAndWebp) {
  TempDir d;
  auto scene = Design(64, 48, true);
  // The stored quality is only a default; ask_jpeg decides whether the save goes ahead at all.
  Settings::WriteInt("Jpeg", "def_qual", 95);
  RasterExport job;
  RasterExport::Hooks hooks;
  int asked = 0;
  hooks.ask_jpeg = [&] { return ++asked == 1; };  // OK, then Cancel
  // Scale 2 doubles the 64-pixel width to 128.
  ASSERT_TRUE(job.SaveRaster(*scene, d.File("a.jpg"), 2, hooks));
  SImage img;
  ASSERT_TRUE(img.LoadJpeg(d.File("a.jpg")));
  EXPECT_EQ(img.w, 128);
  const uint32_t corner = img.buf[0];  // composed over blue although transparent
  // JPEG is lossy, so the blue corner is checked within bounds rather than exactly.
  EXPECT_LT(corner & 0xFF0000, 0x200000u);
  EXPECT_GT(corner & 0xFF, 0xE0u);
  EXPECT_FALSE(job.SaveRaster(*scene, d.File("b.jpg"), 1, hooks));  // cancelled
  EXPECT_FALSE(std::ifstream(d.File("b.jpg")).good());

  ASSERT_TRUE(job.SaveRaster(*scene, d.File("a.webp"), 1));
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(FileUtil::ReadWhole(d.File("a.webp"), bytes));
  int w = 0, h = 0;
  uint8_t* rgba = WebPDecodeRGBA(bytes.data(), bytes.size(), &w, &h);
  ASSERT_NE(rgba, nullptr);
  EXPECT_EQ(w, 64);
  EXPECT_EQ(rgba[3], 0);  // transparent corner: four zero bytes
  EXPECT_EQ(rgba[0], 0);
  // Row 24, column 32 is the centre of the 64 x 48 picture, inside the square.
  const uint8_t* mid = rgba + (24 * 64 + 32) * 4;
  EXPECT_EQ(mid[0], 255);
  EXPECT_EQ(mid[3], 255);
  WebPFree(rgba);
}

TEST(RasterExport, RefusalsLeaveTheOldFile) {
  TempDir d;
  ASSERT_TRUE(WriteFile(d.File("keep.webp"), "old"));
  ASSERT_TRUE(WriteFile(d.File("keep.gif"), "old"));
  MessageCapture msgs;
  RasterExport job;
  auto big = Design(10001, 10, false);
  // A 10001-pixel-wide canvas is refused before the existing file is touched.
  EXPECT_FALSE(job.SaveRaster(*big, d.File("keep.webp"), 1));
  auto scene = Design(10, 10, false);
  EXPECT_FALSE(job.SaveRaster(*scene, d.File("keep.gif"), 1));
  EXPECT_FALSE(job.SaveRaster(*scene, d.File("no/such/folder/a.png"), 1));
  // Each of the three refusals gives exactly one message, in the order of the calls.
  ASSERT_EQ(msgs.Count(), 3);
  EXPECT_EQ(msgs.Texts()[0], RasterExport::kTooLarge);
  EXPECT_EQ(msgs.Texts()[1], "File extension is not valid: " + d.File("keep.gif"));
  EXPECT_EQ(msgs.Texts()[2], "File couldn't be opened for writing: " + d.File("no/such/folder/a.png"));
  EXPECT_EQ(ReadFile(d.File("keep.webp")), "old");
  EXPECT_EQ(ReadFile(d.File("keep.gif")), "old");
}

TEST(RasterExport, LargeExportsGoInStripsWithProgress) {
  TempDir d;
  auto scene = Design(2237, 2237, false);
  RasterExport job;
  RasterExport::Hooks hooks;
  std::vector<int> progress;
  hooks.progress = [&](int p) { progress.push_back(p); };
  ASSERT_TRUE(job.SaveRaster(*scene, d.File("big.png"), 1, hooks));
  // Two strips report 0 before the first, 50 after it and 100 at the end.
  EXPECT_EQ(progress, (std::vector<int>{0, 50, 100}));
  SImage img;
  ASSERT_TRUE(img.LoadPng(d.File("big.png")));
  EXPECT_EQ(img.h, 2237);
  // StripRows(2237, 2, 0) ends at 1119 (1118.5 rounded away from zero), so row 1118 is the first
  // strip's last row and 1119 is the second strip's first.
  EXPECT_GE(img.buf[1118 * 2237 + 1118], 0xFFFE0000u);  // across the strip boundary
  EXPECT_GE(img.buf[1119 * 2237 + 1118], 0xFFFE0000u);
  EXPECT_EQ(img.buf[0], 0xFF0000FFu);
}

}  // namespace

namespace {

// The names in a folder, sorted.
std::vector<std::string> Listing(const std::string& dir) {
  std::vector<std::string> names;
  // The iterator never yields "." or ".."; sorting makes the comparison independent of directory
  // order.
  for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Writes beyond limit bytes fail with EFBIG while it lives, as on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t limit) {
    // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of ending the process.
    // The old handler is kept so the destructor can restore it.
    old_signal_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit r = old_;
    // Only the soft limit is lowered and the hard limit stays as it was, so the destructor can put
    // the old values back.
    r.rlim_cur = limit;
    ok_ = setrlimit(RLIMIT_FSIZE, &r) == 0;
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, old_signal_);
  }
  bool ok() const { return ok_; }

 private:
  rlimit old_{};
  void (*old_signal_)(int) = nullptr;
  bool ok_ = false;
};

// A small tmpfs mounted on a folder, where the system allows it.
class SmallDisk {
 public:
  explicit SmallDisk(const std::string& dir) : dir_(dir) {
    // Mounting usually needs privileges; when it fails, mounted_ stays false and the test uses the
    // file-size limit instead.
    mounted_ = mount("tmpfs", dir.c_str(), "tmpfs", 0, "size=64k") == 0;
  }
  ~SmallDisk() {
    if (mounted_) umount(dir_.c_str());
  }
  bool mounted() const { return mounted_; }

 private:
  std::string dir_;
  bool mounted_ = false;
};

}  // namespace

TEST(RasterExport, AFullDiskKeepsTheOldFileAndSaysSo) {
  // A picture of noise does not compress: every format needs far more than the room.
  auto scene = Design(400, 400, true);
  SImage noise;
  ASSERT_TRUE(noise.Create(400, 400));
  uint32_t seed = 1;
  for (int i = 0; i < 400 * 400; i++) {
    // A linear congruential sequence gives the same noise on every run, and the alpha byte is
    // forced to 0xFF so every pixel is opaque.
    seed = seed * 1664525u + 1013904223u;
    noise.buf[i] = seed | 0xFF000000u;
  }
  ASSERT_NE(scene->AddPictureObject(noise, "noise"), nullptr);

  TempDir d;
  const std::string disk = d.File("disk");
  ASSERT_TRUE(FileUtil::MakeDirs(disk));
  SmallDisk tmpfs(disk);
  for (const char* name : {"a.png", "a.jpg", "a.webp"}) {
    const std::string target = disk + "/" + name;
    ASSERT_TRUE(WriteFile(target, "old"));
    MessageCapture msgs;
    RasterExport job;
    bool saved;
    if (tmpfs.mounted()) {
      saved = job.SaveRaster(*scene, target, 1);
    } else {
      // The limit is scoped to this block, so writing "old" for the next name and the ReadFile
      // checks run without it.
      FileSizeLimit limit(4096);
      ASSERT_TRUE(limit.ok());
      saved = job.SaveRaster(*scene, target, 1);
    }
    EXPECT_FALSE(saved) << name;
    EXPECT_EQ(msgs.Texts(), std::vector<std::string>{"File could not be saved: " + target}) << name;
    EXPECT_EQ(ReadFile(target), "old") << name;
  }
  // No temporary file is left behind.
  EXPECT_EQ(Listing(disk), (std::vector<std::string>{"a.jpg", "a.png", "a.webp"}));
}

TEST(RasterExport, OddNamesAndAnEmptyDesign) {
  TempDir d;
  auto scene = Design(20, 10, false);
  // The name mixes UTF-8 bytes, quotes, shell syntax, a tab, a hash and an uppercase extension.
  const std::string odd = d.File("logo \xC3\xBC 'q' \"d\" $(touch x) ;&|*?\t#1.PNG");
  MessageCapture msgs;
  RasterExport job;
  EXPECT_TRUE(job.SaveRaster(*scene, odd, 1));
  // Exactly one entry, with that name, so the command text in the name created no other file such
  // as x.
  EXPECT_EQ(Listing(d.Path()), std::vector<std::string>{odd.substr(d.Path().size() + 1)});
  SImage back;
  ASSERT_NE(back.LoadPng(odd), 0);
  EXPECT_EQ(back.w, 20);

  // An empty design without a fixed canvas has nothing to save; the old file stays.
  LxScene empty;
  ASSERT_TRUE(WriteFile(d.File("empty.png"), "old"));
  EXPECT_FALSE(job.SaveRaster(empty, d.File("empty.png"), 1));
  // This is the only message in total, so the save with the odd name raised none.
  EXPECT_EQ(msgs.Texts(), std::vector<std::string>{RasterExport::kEmpty});
  EXPECT_EQ(ReadFile(d.File("empty.png")), "old");
}
