#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <cstring>

#include "frame/Archive.h"
#include "raster/BitmapMan.h"
#include "support/TestSupport.h"

namespace {

SImage Picture(int w, int h, uint32_t colour = 0xFF204080) {
  SImage img;
  img.Create(w, h, colour);
  return img;
}

TEST(BitmapEntry, LevelsHalveExactlyInsideASmallBorder) {
  struct Case {
    int w, h;
    int levels, w0, h0, x, y, lastW, lastH;
  } cases[] = {
      {1000, 1000, 11, 1024, 1024, 12, 12, 1, 1}, {640, 480, 8, 640, 512, 0, 16, 5, 4},
      {100, 100, 4, 104, 104, 2, 2, 13, 13},      {11, 11, 3, 12, 12, 0, 0, 3, 3},
      {5, 5, 1, 5, 5, 0, 0, 5, 5},                {300, 7, 1, 300, 7, 0, 0, 300, 7},
  };
  for (const auto& c : cases) {
    BitmapEntry e;
    ASSERT_TRUE(e.CreateMips(Picture(c.w, c.h)));
    EXPECT_EQ(e.imgs, c.levels) << c.w << "x" << c.h;
    EXPECT_EQ(e.img[0].w, c.w0);
    EXPECT_EQ(e.img[0].h, c.h0);
    EXPECT_EQ(e.img[e.imgs - 1].w, c.lastW);
    EXPECT_EQ(e.img[e.imgs - 1].h, c.lastH);
    // The picture sits at (x, y) with a transparent border around it.
    EXPECT_EQ(*e.img[0].Pixel(c.x, c.y), 0xFF204080u);
    if (c.x > 0) {
      EXPECT_EQ(*e.img[0].Pixel(c.x - 1, c.y), 0u);
    }
    if (c.y > 0) {
      EXPECT_EQ(*e.img[0].Pixel(c.x, c.y - 1), 0u);
    }
  }
}

// A picture handed over is held once: without a border its pixels become the first
// level as they are, and every level together adds at most a third.
TEST(BitmapEntry, AHandedOverPictureIsHeldOnce) {
  for (auto [w, h] : {std::pair{1024, 512}, std::pair{640, 480}, std::pair{5, 5}}) {
    SImage pic = Picture(w, h);
    const uint32_t* pixels = pic.buf;
    BitmapEntry copied, taken;
    ASSERT_TRUE(copied.CreateMips(pic));
    ASSERT_TRUE(taken.CreateMips(std::move(pic)));
    EXPECT_EQ(pic.buf, nullptr) << w;
    const bool bordered = copied.img[0].w != w || copied.img[0].h != h;
    EXPECT_EQ(taken.img[0].buf == pixels, !bordered) << w;
    ASSERT_EQ(taken.imgs, copied.imgs);
    for (int i = 0; i < taken.imgs; i++) {
      ASSERT_EQ(taken.img[i].w, copied.img[i].w);
      ASSERT_EQ(taken.img[i].h, copied.img[i].h);
      EXPECT_EQ(std::memcmp(taken.img[i].buf, copied.img[i].buf, size_t(taken.img[i].w) * taken.img[i].h * 4), 0);
    }
    const size_t first = size_t(taken.img[0].w) * taken.img[0].h * 4;
    EXPECT_LE(taken.Size(), first + first / 3 + 4) << w;
  }
}

TEST(BitmapMan, LevelChoiceFollowsTheScale) {
  BitmapMan store;
  const std::string id = store.AddImage(Picture(1000, 1000));
  struct Case {
    float q, scale;
    int width;
  } cases[] = {{1, 1, 1024}, {0.7f, 1, 1024}, {0.69f, 0.5f, 512}, {0.35f, 0.5f, 512},
               {0.349f, 0.25f, 256}, {0.0001f, 1.0f / 1024, 1}};
  for (const auto& c : cases) {
    float q = c.q;
    SImage* img = store.GetBitmap(id, &q);
    ASSERT_NE(img, nullptr);
    EXPECT_FLOAT_EQ(q, c.scale) << c.q;
    EXPECT_EQ(img->w, c.width) << c.q;
  }
  const std::string small = store.AddImage(Picture(5, 5));
  float q = 0.01f;
  EXPECT_EQ(store.GetBitmap(small, &q)->w, 5);
  EXPECT_FLOAT_EQ(q, 1);
  EXPECT_EQ(store.GetBitmap("nothing", nullptr), nullptr);
  EXPECT_NE(id, small);
}

TEST(BitmapMan, FilesAreStoredOnceUntilTheyChange) {
  TempDir d;
  BitmapMan store;
  SImage img = Picture(3, 2);
  std::string png;
  ASSERT_TRUE(img.Enc64Png(png));
  // Write the PNG bytes (the Base64 text decoded).
  auto decode = [](const std::string& b64) {
    std::string out;
    int val = 0, bits = -8;
    for (char c : b64) {
      const char* table = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
      const char* p = std::strchr(table, c);
      if (!p || c == 0) break;
      val = (val << 6) + int(p - table);
      bits += 6;
      if (bits >= 0) {
        out += char((val >> bits) & 0xFF);
        bits -= 8;
      }
    }
    return out;
  };
  ASSERT_TRUE(WriteFile(d.File("a.png"), decode(png)));
  const std::string id1 = store.AddFile(d.File("a.png"));
  ASSERT_FALSE(id1.empty());
  EXPECT_EQ(id1.rfind(d.File("a.png") + ",", 0), 0u);
  EXPECT_EQ(store.AddFile(d.File("a.png")), id1);
  EXPECT_EQ(store.Count(), 1u);
  utimbuf later{1700000000, 1700000000};  // rewritten: a new last-write time
  ASSERT_EQ(utime(d.File("a.png").c_str(), &later), 0);
  const std::string id2 = store.AddFile(d.File("a.png"));
  EXPECT_NE(id2, id1);
  EXPECT_EQ(store.Count(), 2u);
  MessageCapture msgs;
  EXPECT_TRUE(store.AddFile(d.File("missing.png")).empty());
  ASSERT_TRUE(WriteFile(d.File("bad.png"), "not a picture"));
  EXPECT_TRUE(store.AddFile(d.File("bad.png")).empty());
  EXPECT_EQ(store.Count(), 2u);
}

TEST(BitmapMan, FreeBitmapsKeepsWhatIsNamed) {
  BitmapMan store;
  const std::string a = store.AddImage(Picture(8, 8)), b = store.AddImage(Picture(8, 8)),
                    c = store.AddImage(Picture(8, 8));
  // a only in the undo list: kept and counted; b in both: kept; c in neither: deleted.
  const size_t held = store.FreeBitmaps({a, b}, {b});
  EXPECT_EQ(held, (8 * 8 + 4 * 4 + 2 * 2 + 1) * 4u);
  EXPECT_EQ(store.Count(), 2u);
  EXPECT_EQ(store.GetBitmap(c, nullptr), nullptr);
  EXPECT_EQ(store.FreeBitmaps({}, {}), 0u);
  EXPECT_EQ(store.Count(), 0u);
}

TEST(BitmapMan, PictureBlocks) {
  BitmapMan store;
  const std::string id = store.AddImage(Picture(21, 21));
  EXPECT_EQ(store.GetBitmap(id, nullptr)->w, 22);
  ArchiveOut out;
  store.Write(out, {id});
  BitmapMan other;
  ArchiveIn in(out.Data());
  ASSERT_EQ(other.Read(in), 1);
  EXPECT_EQ(other.GetBitmap(id, nullptr)->w, 24);  // padded once more
  ArchiveOut again;
  other.Write(again, {id});
  BitmapMan third;
  ArchiveIn in2(again.Data());
  ASSERT_EQ(third.Read(in2), 1);
  EXPECT_EQ(third.GetBitmap(id, nullptr)->w, 24);  // and then it stays
  // An identifier already stored keeps the stored picture.
  ArchiveIn in3(out.Data());
  ASSERT_EQ(other.Read(in3), 1);
  EXPECT_EQ(other.Count(), 1u);
  EXPECT_EQ(other.GetBitmap(id, nullptr)->w, 24);
  // A record of version 2 fails the whole block, and so does a cut one.
  std::vector<uint8_t> v2 = out.Data();
  v2[8] = 2;
  BitmapMan none;
  ArchiveIn in4(v2);
  EXPECT_EQ(none.Read(in4), 0);
  ArchiveIn cut(out.Data().data(), out.Size() - 5);
  EXPECT_EQ(none.Read(cut), 0);  // the picture's pixels end early
  ArchiveIn header(out.Data().data(), 12);
  EXPECT_EQ(none.Read(header), 0);  // a count the data cannot hold
  // Writing an identifier that is not stored is a failed check.
  ReportCapture cap;
  ArchiveOut bad;
  store.Write(bad, {"no such picture"});
  EXPECT_EQ(cap.FailedLine(), "nbm!=0");
}

}  // namespace
