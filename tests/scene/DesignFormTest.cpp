// The readable design form: a full document survives a round trip (also through the
// project file both ways), generated files may name only what they change, and broken
// files are refused with the open message, leaving the document and the picture store
// as they were.
#include <gtest/gtest.h>

#include <cstring>

#include "fonts/FtLib.h"
#include "raster/BitmapMan.h"
#include "scene/DesignForm.h"
#include "scene/LxBitmap.h"
#include "scene/LxScene.h"
#include "scene/LxShape.h"
#include "scene/LxText.h"
#include "support/TestSupport.h"
#include "TestLeaf.h"
#include "scene/AppState.h"

namespace {

// Open shows this text followed by the path of the file it refused.
const std::string kOpenFailed = "File could not be opened: ";

// Every stored value of the shape part made to differ from its default.
void Style(LxShape* s, float k) {
  s->SetOutline(*RectOutline(IRect{-50, -40, 50, 40}));
  s->transform = Place(IRect{10, 10, 90, 50});
  // Because the shear and the gradient angle scale with k, shapes styled with different k stay
  // distinguishable after a round trip.
  s->transform.m[0][1] = 0.25f * k;  // a shear that no archive rounding would keep by chance
  s->objname = "styled";
  s->blend = Blend::kIntersection;
  s->opacity = 0.8f;
  s->blur = 1.5f;
  s->embolden = -0.3f;
  s->reflect.enable = 1;
  s->reflect.opacity = 0.4f;
  s->reflect.size = 0.7f;
  s->reflect.pos = -0.125f;
  s->glitter.enable = 1;
  s->glitter.color = HslColor{0, 0, 100};
  s->glitter.rotate = 12;
  s->glitter.grad = 0.3f;
  s->glitter.grada = 45;
  s->glitter.shape[1] = Vec3f{-400, -600, 1};
  s->grad.fill = 2;
  s->grad.color = HslColor{20, 200, 100};
  s->grad.opacity = 0.9f;
  s->grad.angle = 1.1f * k;
  s->grad.scale = 1.2f;
  s->grad.horg = 0.1f;
  s->grad.vorg = -0.2f;
  s->grad.gd.AddStop(0.5f, 0.25f, HslColor{100, 50, 60});
  s->grad.gd.style = 1;
  s->stroke.enable = 1;
  s->stroke.style = 2;
  s->stroke.fill = 1;
  s->stroke.opacity = 0.6f;
  s->stroke.size = 7.5f;
  s->stroke.color = HslColor{50, 60, 70};
  s->stroke.gd.AddStop(0.3f, 0.5f, HslColor{1, 2, 3});
  s->stroke.gangle = 0.7f;
  s->stroke.gscale = 0.8f;
  s->outshad.enable = 1;
  s->outshad.color = HslColor{5, 6, 7};
  s->outshad.opacity = 0.45f;
  s->outshad.size = 1.75f;
  s->outshad.spread = 12;
  s->outshad.distance = 4.5f;
  s->outshad.angle = 2.2f;
  s->outglow.enable = 1;
  s->outglow.color = HslColor{8, 9, 10};
  s->outglow.opacity = 0.35f;
  s->outglow.size = 3.25f;
  s->outglow.spread = 20;
  s->inshad.enable = 1;
  s->inshad.color = HslColor{11, 12, 13};
  s->inshad.opacity = 0.55f;
  s->inshad.size = 2.5f;
  s->inshad.choke = 30;
  s->inshad.distance = 1.25f;
  s->inshad.angle = 0.3f;
  s->inglow.enable = 1;
  s->inglow.color = HslColor{14, 15, 16};
  s->inglow.opacity = 0.65f;
  s->inglow.size = 0.75f;
  s->inglow.choke = 70;
  s->inglow.style = 1;
  s->emboss.enable = 1;
  s->emboss.depth = 382.5f;
  s->emboss.size = 4;
  s->emboss.angle = 0.9f;
  s->emboss.soften = 6;
  s->emboss.contour = 7;
}

// Wraps Style in a newly owned shape that can be pushed into an object list.
std::unique_ptr<LxShape> Styled(float k) {
  auto s = std::make_unique<LxShape>();
  Style(s.get(), k);
  return s;
}

// A picture: premultiplied pixels, opaque or with a pixel whose colour exceeds its
// alpha (which no PNG gives back).
std::string AddPicture(bool opaque) {
  SImage img;
  EXPECT_TRUE(img.Create(3, 2, 0xFF204060));
  img.buf[1] = 0xFF806040;
  if (!opaque) {
    // Red 0xFF above alpha 0x10 is the pixel no PNG can give back; buf[4] is a valid
    // half-transparent premultiplied pixel.
    img.buf[2] = 0x10FF0000;
    img.buf[4] = 0x80402010;
  }
  // The store's identifier is what a bitmap's bmid names.
  return App().bitman.AddImage(img);
}

// Searches the store by identifier and returns the entry's first image, or null when none matches.
const SImage* Picture(const std::string& id) {
  for (size_t i = 0; i < App().bitman.Count(); i++)
    if (App().bitman.Entry(i)->id == id) return &App().bitman.Entry(i)->img[0];
  return nullptr;
}

bool SamePixels(const SImage& a, const SImage& b) {
  // The && ensures that a.Size() bytes are compared only when both images have the same sizes.
  return a.w == b.w && a.h == b.h && std::memcmp(a.buf, b.buf, a.Size()) == 0;
}

class DesignFormTest : public ::testing::Test {
 protected:
  // A failed font library stops each test before it runs.
  void SetUp() override { ASSERT_TRUE(FtLib::EnsureLibrary()); }
  TempDir dir;
  LxScene doc;

  // Nested groups, styled shapes, a text, two bitmaps sharing a picture and a third one.
  void Fill(LxScene& d) {
    d.fixed = 1;
    d.cwidth = 321;
    d.cheight = 123;
    d.units = 2;
    d.resolution = 300;
    d.bkcolor = HslColor{10, 20, 30};
    d.transparent = 1;
    d.objs.push_back(Styled(1));
    auto text = std::make_unique<LxText>();
    Style(text.get(), 2);
    text->text = "Zenka \xC3\xA9t\xC3\xA9 \xE2\x82\xAC";
    text->font = "Roboto Bold";
    text->spacing = 0.15f;
    text->italic = 0.2f;
    text->warp = 4;
    text->warpsize = 0.5f;
    text->warporg = -0.25f;
    auto inner = std::make_unique<LxGroup>();
    inner->objname = "inner";
    inner->reflect.enable = 1;
    inner->objs.push_back(std::move(text));
    auto mid = std::make_unique<LxGroup>();
    mid->blend = Blend::kAddition;
    mid->transform = Place(IRect{1, 2, 3, 4});
    mid->objs.push_back(Styled(3));
    mid->objs.push_back(std::move(inner));
    d.objs.push_back(std::move(mid));
    // The bitmaps use the opaque, translucent and opaque pictures, so one picture is shared by two
    // objects.
    const std::string opaque = AddPicture(true), translucent = AddPicture(false);
    for (const std::string& id : {opaque, translucent, opaque}) {
      auto b = std::make_unique<LxBitmap>();
      b->bmid = id;
      b->cshift = HslColor{100, 110, 130};
      b->opacity = 0.5f;
      b->transform = Place(IRect{0, 0, 3, 2});
      d.objs.push_back(std::move(b));
    }
  }

  // The open fails with the message and leaves doc and the picture store as they were.
  void ExpectRefused(const std::string& text, const std::string& label) {
    // The label names the failing case in any message from the checks below.
    SCOPED_TRACE(label);
    const std::string path = dir.File("bad.zkd");
    ASSERT_TRUE(WriteFile(path, text));
    LxSceneHolder before;
    // The snapshot is compared with doc after the refused open.
    doc.CopyStateTo(before);
    // A refused file must add no picture, even one that decoded before a later error.
    const size_t pictures = App().bitman.Count();
    MessageCapture mc;
    EXPECT_FALSE(doc.Open(path));
    // Exactly one message, the open failure with the path.
    ASSERT_EQ(mc.Count(), 1);
    EXPECT_EQ(mc.Texts()[0], kOpenFailed + path);
    EXPECT_TRUE(doc.SameState(before));
    EXPECT_EQ(App().bitman.Count(), pictures);
  }
};

TEST_F(DesignFormTest, AFullDocumentRoundTripsExactly) {
  LxScene a;
  Fill(a);
  a.objname = "root";
  a.objs[0]->glitter.color = HslColor{3, 4, 100};  // shifted by a colour operation
  static_cast<LxShape&>(*a.objs[0]).grad.horg = -0.0f;  // the sign of zero survives too
  a.glitter.rotate = 5;
  const std::string path = dir.File("Design.ZKD");
  ASSERT_TRUE(a.Save(path));
  const std::string text = ReadFile(path);
  // The first 44 characters hold the format name and version, each on its own line with one space
  // of indent.
  EXPECT_EQ(text.substr(0, 44), "{\n \"format\": \"zenka-design\",\n \"version\": 1,\n");
  EXPECT_NE(text.find("Zenka \xC3\xA9t\xC3\xA9 \xE2\x82\xAC"), std::string::npos);
  EXPECT_NE(text.find("\"bkcolor\": [10, 20, 30]"), std::string::npos);
  // The shared picture is written once.
  size_t ids = 0;
  // Stepping p past each match keeps the same "id" from being counted twice; two ids for three
  // bitmaps show the shared picture stored once.
  for (size_t p = 0; (p = text.find("\"id\": ", p)) != std::string::npos; p++) ids++;
  EXPECT_EQ(ids, 2u);

  // The pictures come back from the file, bit for bit.
  std::vector<std::pair<std::string, SImage>> kept;
  // Objects 2 and 3 are the first two bitmaps, one for each distinct picture; object 4 shares
  // object 2's picture.
  for (size_t i : {2u, 3u}) {
    const std::string id = static_cast<LxBitmap&>(*a.objs[i]).bmid;
    SImage copy;
    ASSERT_TRUE(Picture(id)->Copy(&copy));
    kept.emplace_back(id, std::move(copy));
  }
  // With the store emptied, Open must rebuild every picture from the file itself, including the
  // pixel whose colour exceeds its alpha.
  App().bitman.Clear();

  ASSERT_TRUE(doc.Open(path));
  EXPECT_TRUE(doc.IsEqual(a));
  EXPECT_TRUE(doc.SameSettings(a));
  EXPECT_TRUE(doc.SameState(a));
  EXPECT_EQ(doc.objname, "root");
  for (const auto& [id, img] : kept) {
    ASSERT_NE(Picture(id), nullptr) << id;
    EXPECT_TRUE(SamePixels(*Picture(id), img)) << id;
  }
  // Writing again gives the same text.
  EXPECT_EQ(DesignForm::ToString(doc), text);
}

// Design form to project file to design form: the final text must equal the first, so neither
// conversion loses anything the design form writes.
TEST_F(DesignFormTest, ConvertsToTheProjectFileAndBack) {
  LxScene a;
  Fill(a);
  ASSERT_TRUE(a.Save(dir.File("a.zkd")));
  LxScene b;
  ASSERT_TRUE(b.Open(dir.File("a.zkd")));
  ASSERT_TRUE(b.Save(dir.File("b.zenka")));
  LxScene c;
  ASSERT_TRUE(c.Open(dir.File("b.zenka")));
  ASSERT_TRUE(c.Save(dir.File("c.zkd")));
  EXPECT_TRUE(c.SameState(a));
  EXPECT_EQ(ReadFile(dir.File("c.zkd")), ReadFile(dir.File("a.zkd")));
}

TEST_F(DesignFormTest, AGeneratedFileNamesOnlyWhatItChanges) {
  const std::string path = dir.File("gen.zkd");
  // The file names only cwidth, a stroke's enable and size, and three objects; everything else
  // takes its default.
  ASSERT_TRUE(WriteFile(path, R"({"format": "zenka-design", "version": 1,
    "settings": {"cwidth": 500},
    "root": {"kind": "group", "objects": [
      {"kind": "shape", "stroke": {"enable": 1, "size": 2.5}},
      {"kind": "text", "text": ""},
      {"kind": "group"}]}})"));
  ASSERT_TRUE(doc.Open(path));
  EXPECT_EQ(doc.cwidth, 500);
  // The unnamed height comes back as 600.
  EXPECT_EQ(doc.cheight, 600);
  ASSERT_EQ(doc.objs.size(), 2u);  // the empty text is dropped
  LxShape expected;
  expected.stroke.enable = 1;
  expected.stroke.size = 2.5f;
  // The shape must equal a default shape with just the two stroke fields set.
  EXPECT_TRUE(doc.objs[0]->IsEqual(expected));
  EXPECT_EQ(doc.objs[1]->type, kKindGroup);

  // Groups nested to the limit open (one level more is refused below).
  std::string deep = "{\"kind\": \"shape\"}";
  // Root plus 255 wrapping groups reach the deepest nesting that opens; the broken-file test uses
  // 256.
  for (int i = 0; i < 255; i++) deep = "{\"kind\": \"group\", \"objects\": [" + deep + "]}";
  ASSERT_TRUE(WriteFile(path, R"({"format": "zenka-design", "version": 1, "root": {"kind": "group", "objects": [)" +
                                  deep + "]}}"));
  ASSERT_TRUE(doc.Open(path));
  // Root holds only the outermost group of the chain.
  ASSERT_EQ(doc.objs.size(), 1u);
}

TEST_F(DesignFormTest, BrokenFilesAreRefusedAndLeaveTheDocument) {
  App().bitman.Clear();  // pictures of other tests would go with the first clean-up
  // A styled shape and a width of 77 let SameState detect any change a refused open makes.
  doc.objs.push_back(Styled(1));
  doc.cwidth = 77;
  const std::string head = R"({"format": "zenka-design", "version": 1, )";
  // Puts one object into the root group's list and closes the document.
  const auto withObject = [&](const std::string& obj) {
    return head + R"("root": {"kind": "group", "objects": [)" + obj + "]}}";
  };
  // Three points with their tags but no contours; each case appends its own contours and closes
  // the outline.
  const std::string square = R"("outline": {"points": [[0, 0], [64, 0], [64, 64]], "tags": [1, 1, 1], )";
  // A picture record meant to load, so the case using it shows a later error still leaves the
  // store unchanged.
  const std::string goodPicture =
      R"({"id": "fresh-picture", "png": "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5ErkJggg=="})";
  std::string deep = "{\"kind\": \"shape\"}";
  // 256 levels, one more than the deepest file that opens.
  for (int i = 0; i < 256; i++) deep = "{\"kind\": \"group\", \"objects\": [" + deep + "]}";
  // Each pair holds a label and the file text; they cover JSON syntax, the header, value types and
  // ranges, outline consistency, picture data and nesting depth.
  const std::pair<const char*, std::string> cases[] = {
      {"empty file", ""},
      {"not JSON", "zenka"},
      {"truncated", head + R"("root": {"kind": "group", "objects": [{"kind": "sh)"},
      {"trailing data", withObject("") + " {}"},
      {"duplicate member", head + R"("root": {"kind": "group"}, "root": {"kind": "group"}})"},
      {"no format", R"({"version": 1, "root": {"kind": "group"}})"},
      {"other format", R"({"format": "zenka", "version": 1, "root": {"kind": "group"}})"},
      {"newer version", R"({"format": "zenka-design", "version": 3, "root": {"kind": "group"}})"},
      {"flag not a boolean", withObject(R"({"kind": "shape", "hidden": 1})")},
      {"no root", head + R"("settings": {}})"},
      {"root not a group", head + R"("root": {"kind": "shape"}})"},
      {"settings of a wrong type", head + R"("settings": {"cwidth": "wide"}, "root": {"kind": "group"}})"},
      {"colour of two values", head + R"("settings": {"bkcolor": [1, 2]}, "root": {"kind": "group"}})"},
      {"unknown kind", withObject(R"({"kind": "circle"})")},
      {"kind missing", withObject(R"({"name": "x"})")},
      {"objects not a list", head + R"("root": {"kind": "group", "objects": {}}})"},
      {"integer field holding a real", withObject(R"({"kind": "shape", "blend": 1.5})")},
      {"integer beyond 32 bits", withObject(R"({"kind": "shape", "blend": 4294967296})")},
      {"number beyond a float", withObject(R"({"kind": "shape", "opacity": 1e300})")},
      {"boolean for a number", withObject(R"({"kind": "shape", "blur": true})")},
      {"matrix of 15 numbers", withObject(R"({"kind": "shape", "transform": [1,0,0,0,0,1,0,0,0,0,1,0,0,0,0]})")},
      {"style record not an object", withObject(R"({"kind": "shape", "stroke": 1})")},
      {"wrong type inside a record", withObject(R"({"kind": "shape", "emboss": {"contour": "U"}})")},
      {"gloss shape of three points", withObject(R"({"kind": "shape", "glitter": {"shape": [[0,0,0],[0,0,0],[0,0,0]]}})")},
      {"gradient of one stop",
       withObject(R"({"kind": "shape", "gradient": {"gd": {"style": 0, "colors": [[0, 0, 0, 0]], "opacs": [[0, 1], [1, 1]]}}})")},
      {"outline tags and points differ",
       withObject(R"({"kind": "shape", "outline": {"points": [[0,0],[64,0],[64,64]], "tags": [1,1], "contours": [2]}})")},
      {"contour end past the points", withObject(R"({"kind": "shape", )" + square + R"("contours": [5]}})")},
      {"contours that do not end at the last point", withObject(R"({"kind": "shape", )" + square + R"("contours": [1]}})")},
      {"points without contours", withObject(R"({"kind": "shape", )" + square + R"("contours": []}})")},
      {"contours without points", withObject(R"({"kind": "shape", "outline": {"points": [], "tags": [], "contours": [0]}})")},
      {"outline starting on a cubic control point",
       withObject(R"({"kind": "shape", "outline": {"points": [[0,0],[64,0],[64,64]], "tags": [2,1,1], "contours": [2]}})")},
      {"tag beyond a byte", withObject(R"({"kind": "shape", "outline": {"points": [[0,0]], "tags": [257], "contours": [0]}})")},
      {"text that is not a string", withObject(R"({"kind": "text", "text": 5})")},
      {"picture list not a list", head + R"("pictures": {}, "root": {"kind": "group"}})"},
      {"picture without data", head + R"("pictures": [{"id": "p"}], "root": {"kind": "group"}})"},
      {"picture of bad Base64", head + R"("pictures": [{"id": "p", "png": "iVBOR*=="}], "root": {"kind": "group"}})"},
      {"picture that is no PNG", head + R"("pictures": [{"id": "p", "png": "emVua2E="}], "root": {"kind": "group"}})"},
      {"picture record cut short", head + R"("pictures": [{"id": "p", "raw": "AQAAAAIAAAACAAAA"}], "root": {"kind": "group"}})"},
      {"a good picture, then a bad object",
       head + R"("pictures": [)" + goodPicture + R"(], "root": {"kind": "group", "objects": [{"kind": 7}]}})"},
      {"groups nested deeper than the limit", withObject(deep)},
      {"JSON nested deeper than the parser's limit", std::string(5000, '[') + std::string(5000, ']')},
  };
  // Every case reuses the same doc and file path, so a refusal that changed doc would also upset
  // the cases after it.
  for (const auto& [label, text] : cases) ExpectRefused(text, label);
}

}  // namespace
