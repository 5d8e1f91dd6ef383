/*
 * Checks the image resource package. The package the build produces must hold 55 entries, and each
 * listed name must decode to a picture of the expected size with real content. Small packages
 * built here with ResMan::Pack check lookup by exact name, duplicate names, an entry with no bytes
 * and broken input. Test images are solid SImages encoded to base64 PNG and decoded back to bytes
 * by hand.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "library/ResMan.h"
#include "raster/SImage.h"
#include "support/TestSupport.h"

namespace {

const char* const kNames[] = {
    "160.png", "application_form_edit.png", "application_view_detail.png", "application_view_gallery.png",
    "arrow_circle_225.png", "arrow_circle_double_135.png", "arrow_rotate_anticlockwise.png", "block.png",
    "books.png", "chart_organisation.png", "color_wheel.png", "cross_circle.png", "cursor24.png", "disk_2.png",
    "document_horizontal_text.png", "door_out.png", "exclamation_2.png", "folder.png", "help.png",
    "image_add.png", "image_edit.png", "zenka.png", "lightbulb.png", "lightning.png", "lock.png", "logo.png",
    "magnifier_2.png", "magnifier_zoom_in.png", "page.png", "page_copy.png", "page_paste.png",
    "page_refresh.png", "page_save.png", "printer_2.png", "shape_group.png", "shape_handles.png",
    "shape_align_bottom.png", "shape_align_center.png", "shape_align_left.png", "shape_align_middle.png",
    "shape_align_right.png", "shape_align_top.png", "shape_move_back.png", "shape_move_front.png", "shape_square_add.png", "shape_square_edit.png",
    "shape_square_key.png", "table_edit.png", "tick_2.png", "tick_circle.png"};

TEST(ResMan, TheBuiltPackageHoldsEveryNameTheProgramAsksFor) {
  ResMan res;
  ASSERT_TRUE(res.Load(std::string(ZENKA_BUILD_DIR) + "/bin/data/ires.dat"));
  EXPECT_EQ(res.Directory().size(), 55u);
  for (const char* name : kNames) {
    SImage img;
    ASSERT_TRUE(res.GetImage(name, img)) << name;
    if (std::string(name) == "zenka.png") {
      // The main window's logo control is 90 x 34.
      EXPECT_EQ(img.w, 90);
      EXPECT_EQ(img.h, 34);
    } else if (std::string(name) == "logo.png") {
      EXPECT_EQ(img.h, 44) << name;
    } else {
      EXPECT_EQ(img.w, 16) << name;
    }
    int opaque = 0;
    // Counts pixels whose top byte is 255. More than a tenth must be such, so a 16 x 16 icon needs
    // more than 25 of its 256.
    for (int i = 0; i < img.w * img.h; i++) opaque += (img.buf[i] >> 24) == 255;
    EXPECT_GT(opaque, img.w * img.h / 10) << name;  // a picture, not an empty square
  }
}

// Decodes the base64 text by hand. val gathers 6 bits per character, and bits counts how many sit
// above the next byte; it starts at -8, so a byte is emitted once 8 are held. For example, after
// two characters bits is 4, so (val >> 4) & 0xFF goes out and bits drops to -4. Padding or any
// character outside the alphabet ends the loop.
std::vector<uint8_t> Png(int w, int h, uint32_t colour) {
  SImage img;
  img.Create(w, h, colour);
  std::string b64;
  img.Enc64Png(b64);
  std::vector<uint8_t> out;
  int val = 0, bits = -8;
  const std::string table = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  for (char c : b64) {
    auto p = table.find(c);
    if (p == std::string::npos) break;
    val = (val << 6) + int(p);
    bits += 6;
    if (bits >= 0) {
      out.push_back(uint8_t((val >> bits) & 0xFF));
      bits -= 8;
    }
  }
  return out;
}

TEST(ResMan, NamesAreExactAndTheFirstOneWins) {
  std::vector<uint8_t> file;
  // Two entries named a.png (2 and 3 pixels wide), one A.png and one with no bytes. Lookup must be
  // case-sensitive, return the first of the duplicates and refuse the empty entry.
  ASSERT_TRUE(ResMan::Pack({{"a.png", Png(2, 2, 0xFF112233)},
                            {"a.png", Png(3, 3, 0xFF445566)},
                            {"A.png", Png(4, 4, 0xFF778899)},
                            {"empty.png", {}}},
                           file));
  ResMan res;
  ASSERT_TRUE(res.LoadBytes(file.data(), file.size()));
  SImage img;
  ASSERT_TRUE(res.GetImage("a.png", img));
  EXPECT_EQ(img.w, 2);
  ASSERT_TRUE(res.GetImage("A.png", img));
  EXPECT_EQ(img.w, 4);
  ReportCapture cap;
  EXPECT_FALSE(res.GetImage("empty.png", img));
  EXPECT_FALSE(res.GetImage("missing.png", img));
  EXPECT_EQ(img.w, 4);  // untouched
  ASSERT_EQ(cap.Count(), 2);
  EXPECT_EQ(cap.FailedLine(), "dsz>0");

  std::vector<uint8_t> none;
  ASSERT_TRUE(ResMan::Pack({}, none));
  ResMan emptyPackage;
  EXPECT_TRUE(emptyPackage.LoadBytes(none.data(), none.size()));
  EXPECT_FALSE(emptyPackage.GetImage("a.png", img));
}

TEST(ResMan, BrokenPackagesGiveTheMessage) {
  std::vector<uint8_t> good;
  ASSERT_TRUE(ResMan::Pack({{"a.png", Png(2, 2, 0xFF112233)}}, good));
  // An empty file, the first half of a good package, and nine bytes that form no package. Each
  // must fail with exactly one message.
  const std::vector<std::vector<uint8_t>> bad = {
      {}, std::vector<uint8_t>(good.begin(), good.begin() + good.size() / 2), {1, 2, 3, 4, 5, 6, 7, 8, 9}};
  for (const auto& b : bad) {
    MessageCapture msgs;
    ResMan res;
    EXPECT_FALSE(res.LoadBytes(b.data(), b.size()));
    ASSERT_EQ(msgs.Count(), 1);
    EXPECT_EQ(msgs.Texts()[0].rfind(ResMan::kCorruptMessage, 0), 0u);
  }
  MessageCapture msgs;
  ResMan res;
  EXPECT_FALSE(res.Load("/no/such/ires.dat"));
}

}  // namespace
