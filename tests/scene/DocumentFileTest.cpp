// The project file: round trips, the records' versions, shared pictures, empty texts,
// old projects, the JSON form, failed saves, and damaged or hostile files that must
// leave the open document as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "fonts/FtLib.h"
#include "frame/Archive.h"
#include "frame/Container.h"
#include "raster/BitmapMan.h"
#include "scene/LxBitmap.h"
#include "scene/LxScene.h"
#include "scene/LxShape.h"
#include "scene/LxText.h"
#include "support/TestSupport.h"
#include "TestLeaf.h"
#include "scene/AppState.h"

namespace {

const std::string kOpenFailed = "File could not be opened: ";

// Unpacks a saved project file and returns its archive body. A failed unpack is recorded as a test
// failure, but whatever the body holds is still returned.
std::vector<uint8_t> Unpacked(const std::vector<uint8_t>& file) {
  std::vector<uint8_t> body;
  EXPECT_EQ(Container::Unpack(file.data(), file.size(), file_magic::kProject, FileKind::Project, body),
            Container::Result::Ok);
  return body;
}

// Wraps a hand-built archive in the project container. The magic parameter lets a test write a
// container under another tag and check that it is refused.
std::vector<uint8_t> Packed(const ArchiveOut& ar, uint32_t magic = file_magic::kProject) {
  std::vector<uint8_t> out;
  EXPECT_TRUE(Container::Pack(ar.Data().data(), ar.Size(), magic, FileKind::Project, out));
  return out;
}

// ASSERT_TRUE inside a void helper ends only this helper on failure, not the calling test.
void WriteBytes(const std::string& path, const std::vector<uint8_t>& b) {
  ASSERT_TRUE(WriteFile(path, std::string(b.begin(), b.end())));
}

// The header of a version-10 document record with default settings and no pictures.
void DocHeader(ArchiveOut& ar) {
  ar.WriteInt(14815);
  ar.WriteInt(10);
  // With the tag, the version, the colour's three ints and the int after the colour, these five
  // ints make up the eleven ints that the picture tests skip before reaching the picture block.
  for (int v : {0, 800, 600, 0, 72}) ar.WriteInt(v);
  ar.WriteColor(HslColor{0, 0, 240});
  ar.WriteInt(0);
  ar.WriteInt(1);  // picture block
  // The picture count is the last int, so a test can drop these four bytes and write another count
  // in its place.
  ar.WriteInt(0);
}

// Each test gets a fresh temporary directory and an empty document. SetUp requires the font
// library to be loaded before any document is touched.
class DocumentFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(FtLib::EnsureLibrary()); }
  TempDir dir;
  // The document that tests open into. ExpectRefused compares its state before and after each
  // failed open.
  LxScene doc;

  // A document with a shape, a group of two shapes and non-default settings.
  void Fill(LxScene& d) {
    // Lightness values 30, 60 and 90 set the three shapes apart. The intersection blend and the
    // group name show that per-object fields survive a save.
    d.objs.push_back(Square(IRect{0, 0, 40, 20}, 30));
    auto g = std::make_unique<LxGroup>();
    g->objs.push_back(Square(IRect{10, 10, 20, 20}, 60));
    g->objs.push_back(Square(IRect{15, 15, 30, 30}, 90));
    g->objs.back()->blend = Blend::kIntersection;
    g->objname = "pair";
    d.objs.push_back(std::move(g));
    // Each setting is changed, so SameState after reopening fails if any one of them is lost.
    d.fixed = 1;
    d.cwidth = 321;
    d.cheight = 123;
    d.units = 2;
    d.resolution = 300;
    d.bkcolor = HslColor{10, 20, 30};
    d.transparent = 1;
  }
  // The open fails with the message and leaves doc as it was.
  void ExpectRefused(const std::function<bool()>& open, const std::string& path) {
    // The snapshot is taken before the open. SameState afterwards shows that a refused file
    // changed neither the objects nor the settings.
    LxSceneHolder before;
    doc.CopyStateTo(before);
    // MessageCapture collects the messages shown to the user, so the test can require exactly one
    // message, naming the path.
    MessageCapture mc;
    EXPECT_FALSE(open());
    ASSERT_EQ(mc.Count(), 1);
    EXPECT_EQ(mc.Texts()[0], kOpenFailed + path);
    EXPECT_TRUE(doc.SameState(before));
  }
};

TEST_F(DocumentFileTest, RoundTrips) {
  {  // an empty document keeps its settings
    // A separate empty scene is saved. Only settings are stored, and opening the file must carry
    // them into doc.
    LxScene a;
    a.cwidth = 1000;
    a.units = 1;
    a.bkcolor = HslColor{1, 2, 3};
    ASSERT_TRUE(a.Save(dir.File("empty.zenka")));
    doc.Clear();
    ASSERT_TRUE(doc.Open(dir.File("empty.zenka")));
    EXPECT_TRUE(doc.objs.empty());
    EXPECT_TRUE(doc.SameSettings(a));
  }
  LxScene a;
  Fill(a);
  ASSERT_TRUE(a.Save(dir.File("a.zenka")));
  // doc gets an object and an undo step before the open. The checks then show that Open replaces
  // the objects and drops the history.
  doc.objs.push_back(Square(IRect{0, 0, 5, 5}));
  doc.PushUndo();
  ASSERT_TRUE(doc.Open(dir.File("a.zenka")));
  EXPECT_TRUE(doc.SameState(a));
  // The opened root has the kind that the hand-built archives below give their root group.
  EXPECT_EQ(doc.type, kKindRoot);
  EXPECT_FALSE(doc.CanUndo());
  ASSERT_EQ(doc.objs.size(), 2u);
  EXPECT_EQ(doc.objs[1]->objname, "pair");
}

TEST_F(DocumentFileTest, DamagedFilesAreRefusedAndLeaveTheDocument) {
  Fill(doc);
  const std::string path = dir.File("bad.zenka");
  // The container's tag, one above the project's.
  {
    // A valid archive is packed under another tag. The container must refuse the file even though
    // its body would load.
    ArchiveOut ar;
    doc.StoreDocument(ar);
    WriteBytes(path, Packed(ar, 14816));
    ExpectRefused([&] { return doc.Open(path); }, path);
  }
  // A shape record of version 2.
  {
    ArchiveOut ar;
    DocHeader(ar);
    // The body is built by hand: header, root base record, group version 1, one child of kind
    // shape, then the shape's records.
    LxGroup root;
    root.type = kKindRoot;
    root.LxObj::Store(ar);
    ar.WriteInt(1);
    ar.WriteInt(1);
    ar.WriteInt(kKindShape);
    auto s = Square(IRect{0, 0, 10, 10});
    s->LxObj::Store(ar);
    // at marks where the shape's full Store begins.
    const size_t at = ar.Size();
    s->Store(ar);
    // The shape's own version follows a second copy of the base record.
    ArchiveOut base;
    // base only measures the length of the base record, so at + base.Size() lands on the shape's
    // own version int.
    s->LxObj::Store(base);
    int32_t two = 2;
    // Overwrites those four bytes with 2.
    std::memcpy(ar.Data().data() + at + base.Size(), &two, 4);
    WriteBytes(path, Packed(ar));
    ExpectRefused([&] { return doc.Open(path); }, path);
  }
  // Missing, empty, a document version above 10, an unknown kind in a group.
  ExpectRefused([&] { return doc.Open(dir.File("none.zenka")); }, dir.File("none.zenka"));
  // A file of zero bytes on disk.
  WriteBytes(path, {});
  ExpectRefused([&] { return doc.Open(path); }, path);
  {
    ArchiveOut ar;
    ar.WriteInt(14815);
    ar.WriteInt(11);
    // OpenArchive takes an unpacked body directly, so this case reaches the archive reader without
    // the container.
    ExpectRefused([&] { return doc.OpenArchive(ar.Data().data(), ar.Size(), path); }, path);
  }
  {
    ArchiveOut ar;
    DocHeader(ar);
    LxGroup root;
    root.LxObj::Store(ar);
    ar.WriteInt(1);
    ar.WriteInt(1);
    // Kind 7 makes no object. The failed creation trips the o!=NULL check, which ReportCapture
    // records once, and the open is refused.
    ar.WriteInt(7);
    ReportCapture rc;
    ExpectRefused([&] { return doc.OpenArchive(ar.Data().data(), ar.Size(), path); }, path);
    ASSERT_EQ(rc.Count(), 1);
    EXPECT_EQ(rc.FailedLine(), "o!=NULL");
  }
}

TEST_F(DocumentFileTest, HostileArchivesAreRefusedWithoutReadingPastTheData) {
  // The head of a document-version-1 archive: tag, version, colour, record count and one more int.
  // The cases below write object records straight after it.
  auto legacy = [](int count) {
    ArchiveOut ar;
    ar.WriteInt(14815);
    ar.WriteInt(1);
    ar.WriteColor(HslColor{});
    ar.WriteInt(count);
    ar.WriteInt(0);
    return ar;
  };
  // A root group record that claims count children and holds none.
  auto root = [](ArchiveOut& ar, int count) {
    LxGroup g;
    g.LxObj::Store(ar);
    ar.WriteInt(1);
    ar.WriteInt(count);
  };
  std::vector<std::pair<const char*, ArchiveOut>> cases;
  // Claims 0x7fffffff records and holds none. The reader must meet the end of the data and refuse
  // the file.
  cases.emplace_back("legacy count beyond the data", legacy(0x7fffffff));
  {
    // One record whose block version is 4.
    ArchiveOut ar = legacy(1);
    ar.WriteInt(1);
    ar.WriteInt(4);  // style block version
    cases.emplace_back("legacy block version 4", ar);
  }
  // One record filled with zeros and default colours up to the font name, whose byte count is then
  // -1 or 0x7fffffff.
  for (int n : {-1, 0x7fffffff}) {
    ArchiveOut ar = legacy(1);
    ar.WriteInt(0);
    ar.WriteInt(0);
    ar.WriteInt(0);
    ar.WriteString("");
    for (int k = 0; k < 7; k++) ar.WriteInt(0);
    ar.WriteColor(HslColor{});
    for (int k = 0; k < 5; k++) ar.WriteInt(0);
    ar.WriteColor(HslColor{});
    for (int k = 0; k < 4; k++) ar.WriteInt(0);
    ar.WriteColor(HslColor{});
    ar.WriteInt(0);
    ar.WriteInt(0);
    ar.WriteColor(HslColor{});
    ar.WriteColor(HslColor{});
    ar.WriteFloat(1);
    ar.WriteFloat(1);
    ar.WriteInt(n);  // font name bytes
    cases.emplace_back("legacy font name count", ar);
  }
  {
    ArchiveOut ar;
    DocHeader(ar);
    // Replaces the header's picture count of 0 with 0x7fffffff, and no pictures follow.
    ar.Data().resize(ar.Size() - 4);
    ar.WriteInt(0x7fffffff);  // pictures
    cases.emplace_back("picture count", ar);
  }
  {
    ArchiveOut ar;
    DocHeader(ar);
    root(ar, 0x7fffffff);
    cases.emplace_back("child count", ar);
  }
  {
    ArchiveOut ar;
    ar.WriteInt(14815);
    ar.WriteInt(10);
    ar.WriteInt(0);
    // The data ends inside a block, so the reader reaches the end of the data partway through it.
    ar.WriteInt(800);  // half of the canvas size block
    cases.emplace_back("canvas size block", ar);
  }
  {
    ArchiveOut ar;
    DocHeader(ar);
    LxGroup g;
    ArchiveOut base;
    g.LxObj::Store(base);
    ar.WriteInt(2);  // base record version
    // The base record is copied from its fifth byte on, so only its leading version int becomes 2.
    // Group version 1 and a child count of 0 follow.
    ar.WriteBytes(base.Data().data() + 4, base.Size() - 4);
    ar.WriteInt(1);
    ar.WriteInt(0);
    cases.emplace_back("base record version", ar);
  }
  // A selected object, an undo step and a changed width make up the state that must survive.
  // Besides SameState, the loop checks the history and the selection after each case.
  doc.objs.push_back(Square(IRect{0, 0, 5, 5}));
  doc.objs[0]->selected = 1;
  doc.PushUndo();
  doc.cwidth = 555;
  for (auto& c : cases) {
    SCOPED_TRACE(c.first);
    ReportCapture rc;  // hostile data may meet checked conditions on the way
    ExpectRefused([&] { return doc.OpenArchive(c.second.Data().data(), c.second.Size(), "h"); }, "h");
    EXPECT_TRUE(doc.CanUndo());
    EXPECT_TRUE(doc.objs[0]->selected);
  }
}

TEST_F(DocumentFileTest, NestingDeeperThanTheLimitIsAFailedOpen) {
  // Writes depth group records. Each holds one group child except the innermost, which holds none;
  // the first record is the root.
  auto nested = [](int depth) {
    ArchiveOut ar;
    DocHeader(ar);
    LxGroup g;
    for (int i = 0; i < depth; i++) {
      g.LxObj::Store(ar);
      ar.WriteInt(1);
      ar.WriteInt(i + 1 < depth ? 1 : 0);
      if (i + 1 < depth) ar.WriteInt(kKindGroup);
    }
    return ar;
  };
  ArchiveOut fine = nested(LxGroup::kMaxNesting);
  // Exactly kMaxNesting levels open, leaving a single child of the root.
  ASSERT_TRUE(doc.OpenArchive(fine.Data().data(), fine.Size(), "deep"));
  EXPECT_EQ(doc.objs.size(), 1u);
  ArchiveOut deep = nested(LxGroup::kMaxNesting + 1);
  ExpectRefused([&] { return doc.OpenArchive(deep.Data().data(), deep.Size(), "deep"); }, "deep");
  // A chain of 100000 levels is refused with the same single message as one level too many.
  ArchiveOut hostile = nested(100000);
  ExpectRefused([&] { return doc.OpenArchive(hostile.Data().data(), hostile.Size(), "deep"); }, "deep");
}

TEST_F(DocumentFileTest, EveryPrefixOfAProjectIsRefused) {
  LxScene a;
  Fill(a);
  std::vector<uint8_t> file;
  // Both the packed file and its unpacked body are cut to every length from zero up to one byte
  // short. Each cut must fail, through the container and through the archive reader alike.
  ASSERT_TRUE(a.SaveBytes(file));
  const std::vector<uint8_t> body = Unpacked(file);
  doc.objs.push_back(Square(IRect{0, 0, 5, 5}));
  for (size_t n = 0; n < file.size(); n++)
    ExpectRefused([&] { return doc.OpenBytes(file.data(), n, "p.zenka"); }, "p.zenka");
  for (size_t n = 0; n < body.size(); n++)
    ExpectRefused([&] { return doc.OpenArchive(body.data(), n, "p.zenka"); }, "p.zenka");
  // The full file still opens, so the refusals came from the cuts and not from doc's earlier
  // state.
  ASSERT_TRUE(doc.OpenBytes(file.data(), file.size(), "p.zenka"));
  EXPECT_TRUE(doc.SameState(a));
}

TEST_F(DocumentFileTest, SharedPicturesAreStoredOnce) {
  SImage img;
  img.Create(3, 2, 0xFF102030u);
  // Registers the image with the application's bitmap manager. Both objects below name it by the
  // returned id.
  const std::string id = App().bitman.AddImage(img);
  // Two objects share one id, which the block below must count only once.
  for (int i = 0; i < 2; i++) {
    auto b = std::make_unique<LxBitmap>();
    b->bmid = id;
    b->transform = Matrix4::Translation(10.0f * i, 0);
    doc.objs.push_back(std::move(b));
  }
  std::vector<uint8_t> file;
  ASSERT_TRUE(doc.SaveBytes(file));
  const std::vector<uint8_t> body = Unpacked(file);
  ArchiveIn ar(body);
  for (int i = 0; i < 11; i++) ar.ReadInt();  // tag .. transparent (the colour is three)
  EXPECT_EQ(ar.ReadInt(), 1);                 // block version
  EXPECT_EQ(ar.ReadInt(), 1);                 // one picture
  LxScene other;
  // A second scene opens the file. The last object still names the id, and the manager still holds
  // the image.
  ASSERT_TRUE(other.OpenBytes(file.data(), file.size(), "pic.zenka"));
  ASSERT_EQ(other.objs.size(), 2u);
  EXPECT_EQ(static_cast<LxBitmap&>(*other.objs[1]).bmid, id);
  EXPECT_NE(App().bitman.GetBitmap(id, nullptr), nullptr);
}

// A project file far beyond what its head says it holds is refused from its head and
// size, before it is read: a 3 GB file opens (and fails) at once.
TEST_F(DocumentFileTest, AHugeProjectIsRefusedBeforeItIsRead) {
  std::vector<uint8_t> real;
  ASSERT_TRUE(doc.SaveBytes(real));
  // One head is eight bytes of text, the other the first eight bytes of a real project. Each file
  // is extended to 3 << 30 = 3221225472 bytes, so only the head and the size can decide the
  // refusal.
  for (bool realHead : {false, true}) {
    const std::string path = dir.File(realHead ? "big.zenka" : "junk.zenka");
    ASSERT_TRUE(WriteFile(path, realHead ? std::string(real.begin(), real.begin() + 8) : "garbage!"));
    std::filesystem::resize_file(path, 3ull << 30);  // sparse: no disk is used
    LxScene other;
    MessageCapture msgs;
    EXPECT_FALSE(other.Open(path)) << path;
    // Both heads give the same single message naming the path.
    EXPECT_EQ(msgs.Texts(), std::vector<std::string>{"File could not be opened: " + path});
    std::filesystem::remove(path);
  }
}

TEST_F(DocumentFileTest, APictureObjectNamingNoPictureAddsNothingToTheBlock) {
  SImage img;
  img.Create(2, 2, 0xFF405060u);
  const std::string id = App().bitman.AddImage(img);
  // One picture object has an empty name and one has the registered id. Only the id is collected,
  // and the saved picture block counts one.
  for (const std::string& name : {std::string(), id}) {
    auto b = std::make_unique<LxBitmap>();
    b->bmid = name;
    doc.objs.push_back(std::move(b));
  }
  std::vector<std::string> ids;
  doc.CollectPictures(ids);
  EXPECT_EQ(ids, std::vector<std::string>{id});
  std::vector<uint8_t> file;
  ASSERT_TRUE(doc.SaveBytes(file));
  const std::vector<uint8_t> body = Unpacked(file);
  ArchiveIn ar(body);
  for (int i = 0; i < 11; i++) ar.ReadInt();
  EXPECT_EQ(ar.ReadInt(), 1);  // block version
  EXPECT_EQ(ar.ReadInt(), 1);  // the one named picture
}

TEST_F(DocumentFileTest, EmptyTextsAreDroppedAfterLoading) {
  auto t = std::make_unique<LxText>();
  // The first text is empty. After reopening only the second text remains, so the drop happens on
  // load.
  t->text.clear();
  doc.objs.push_back(std::move(t));
  auto t2 = std::make_unique<LxText>();
  t2->text = "Zenka";
  doc.objs.push_back(std::move(t2));
  std::vector<uint8_t> file;
  ASSERT_TRUE(doc.SaveBytes(file));
  LxScene other;
  ASSERT_TRUE(other.OpenBytes(file.data(), file.size(), "t.zenka"));
  ASSERT_EQ(other.objs.size(), 1u);
  EXPECT_EQ(static_cast<LxText&>(*other.objs[0]).text, "Zenka");
}

// A legacy object record; font written in the block's own form.
void LegacyObject(ArchiveOut& ar, int blockVersion, int kind, const std::string& text, const std::string& font,
                  LxOutline* outline) {
  ar.WriteInt(1);  // record version
  ar.WriteInt(blockVersion);
  // Nonzero exactly when an outline record is written further on.
  ar.WriteInt(outline ? 4096 : 0);
  ar.WriteString(text);
  ar.WriteFloat(1);  // width factor
  // Block versions above 2 store the two sizes as floats, and older ones store them as ints.
  if (blockVersion > 2) {
    ar.WriteFloat(20);
    ar.WriteFloat(40);
  } else {
    ar.WriteInt(20);
    ar.WriteInt(40);
  }
  ar.WriteFloat(5);     // character spacing
  ar.WriteFloat(0.5f);  // rotation, turns
  ar.WriteInt(0);
  ar.WriteInt(2);  // flip vertically
  ar.WriteInt(0);
  ar.WriteInt(1);  // rotation on
  ar.WriteColor(HslColor{40, 240, 120});
  ar.WriteInt(1);  // stroke on
  ar.WriteInt(1);  // shadow on
  ar.WriteInt(6);  // shadow size
  ar.WriteFloat(0.5f);
  ar.WriteFloat(0.25f);  // stroke width
  ar.WriteColor(HslColor{1, 2, 3});
  ar.WriteInt(90);  // shadow angle
  ar.WriteInt(4);
  ar.WriteFloat(0.75f);
  ar.WriteColor(HslColor{4, 5, 6});
  ar.WriteInt(1);  // gradient on
  ar.WriteInt(180);
  ar.WriteColor(HslColor{7, 8, 9});
  ar.WriteColor(HslColor{10, 11, 12});
  ar.WriteFloat(0.2f);
  ar.WriteFloat(0.8f);
  // From block version 1 the font is a plain string. Version 0 writes a byte count, then each byte
  // raised by its index, so 'r' + 1 becomes 's'.
  if (blockVersion >= 1) {
    ar.WriteString(font);
  } else {
    ar.WriteInt(static_cast<int32_t>(font.size()));
    for (size_t i = 0; i < font.size(); i++) {
      const uint8_t b = static_cast<uint8_t>(font[i] + i);
      ar.WriteBytes(&b, 1);
    }
  }
  // Block versions above 1 carry one more int here.
  if (blockVersion > 1) ar.WriteInt(0);
  if (outline) outline->Store(ar);
  ar.WriteString("ignored");
  // The loader builds the transform from this placement: size 30 times width factor 2 gives
  // Scaling(60, 30), and position (100, 50) gives the translation.
  ar.WriteFloat(100);  // x, y
  ar.WriteFloat(50);
  ar.WriteFloat(30);  // size, width factor
  ar.WriteFloat(2);
  // The kind comes last, after all the fields that build the object.
  ar.WriteInt(kind);
}

TEST_F(DocumentFileTest, LegacyProjects) {
  ArchiveOut ar;
  ar.WriteInt(14815);
  // A version 5 head: background colour, five records, then canvas fields that set fixed to 1 and
  // the width to 640.
  ar.WriteInt(5);
  ar.WriteColor(HslColor{20, 30, 40});
  ar.WriteInt(5);  // records
  ar.WriteInt(0);
  for (int v : {1, 640, 480}) ar.WriteInt(v);
  ar.WriteInt(0);
  ar.WriteInt(0);
  ar.WriteFloat(0);
  // "Arial" in block version 0 is stored as the bytes A s k d p.
  LegacyObject(ar, 0, kKindText, "Hi", "Arial", nullptr);
  auto ol = RectOutline(IRect{0, 0, 10, 10});
  LegacyObject(ar, 3, kKindShape, "star", "Verdana (Win)", ol.get());
  LegacyObject(ar, 1, kKindText, "", "Arial", nullptr);      // empty text: nothing
  LegacyObject(ar, 2, kKindBitmap, "x", "Arial", nullptr);   // pictures: nothing
  // Kind 9 is skipped after one o!=NULL report, and the open still succeeds.
  LegacyObject(ar, 1, 9, "x", "Arial (win)", nullptr);       // unknown kind: reported
  ReportCapture rc;
  ASSERT_TRUE(doc.OpenArchive(ar.Data().data(), ar.Size(), "old.qv8"));
  ASSERT_EQ(rc.Count(), 1);
  EXPECT_EQ(rc.FailedLine(), "o!=NULL");
  EXPECT_EQ(doc.fixed, 1);
  EXPECT_EQ(doc.cwidth, 640);
  EXPECT_EQ(doc.bkcolor, (HslColor{20, 30, 40}));
  ASSERT_EQ(doc.objs.size(), 2u);
  auto& t = dynamic_cast<LxText&>(*doc.objs[0]);
  EXPECT_EQ(t.text, "Hi");
  EXPECT_EQ(t.font, "Arial");
  // Character spacing 5 is divided by the size 30.
  EXPECT_FLOAT_EQ(t.spacing, 5.0f / 30);
  EXPECT_EQ(t.transform, Matrix4::Scaling(60, 30) * Matrix4::Translation(100, 50));
  EXPECT_EQ(t.grad.fill, 1);
  EXPECT_EQ(t.grad.gd.colors.size(), 2u);
  auto& s = dynamic_cast<LxShape&>(*doc.objs[1]);
  EXPECT_EQ(s.objname, "star");
  EXPECT_EQ(s.src.n_points, 4);
  EXPECT_TRUE(s.stroke.enable);
  EXPECT_FLOAT_EQ(s.stroke.size, 5.0f);
  EXPECT_TRUE(s.outshad.enable);
  EXPECT_FLOAT_EQ(s.outshad.size, 3.0f);
  float x = 1, y = 1;  // scale(40, 20), mirrored vertically, half a turn, moved to (100, 50)
  // Traced: (1, 1) scales to (40, 20), flips to (40, -20), turns half a turn to (-40, 20), and
  // moves to (60, 70).
  s.transform.Apply(x, y);
  EXPECT_NEAR(x, 60, 1e-3);
  EXPECT_NEAR(y, 70, 1e-3);
  // Font name bytes of block version 0 as written.
  ArchiveOut probe;
  LegacyObject(probe, 0, kKindText, "Hi", "Arial", nullptr);
  const std::string w(probe.Data().begin(), probe.Data().end());
  // The search pins both the four-byte count and the shifted bytes.
  EXPECT_NE(w.find(std::string("\x05\0\0\0Askdp", 9)), std::string::npos);
}

TEST_F(DocumentFileTest, TheJsonFormIsReadWhateverTheCaseOfItsExtension) {
  const std::string json =
      "{\"obj\":[{\"typ\":1,\n\"d\":[[0,0,0],[1,20,0],[1,20,10],[1,0,10]],"
      "\"clr\":{\"b\":255,\"c\":0,\"d\":0},\"m\":{\"a\":1,\"b\":0,\"c\":0,\"d\":1,\"tx\":5,\"ty\":7}},\n"
      "{\"typ\":0,\"obj\":[{\"typ\":2,\"d\":[[0,0,0],[1,4,0],[1,4,4]]}]},\n"
      "{\"typ\":1,\"d\":[[0,0,0],[1,4,0],[1,4,4]],\"pat\":{\"g\":{\"obj\":[{\"d\":[[0,0,0],[1,1,0],[1,1,1]]}]}},"
      "\"bb\":{\"v0\":{\"x\":0,\"y\":0},\"v1\":{\"x\":10,\"y\":20}}}]}";
  // The upper-case extension must still select the JSON reader.
  ASSERT_TRUE(WriteFile(dir.File("Design.JSON"), json));
  // The JSON form sets no width, so 777 survives the open.
  doc.cwidth = 777;
  ASSERT_TRUE(doc.Open(dir.File("Design.JSON")));
  EXPECT_EQ(doc.cwidth, 777);
  ASSERT_EQ(doc.objs.size(), 3u);
  auto& s = dynamic_cast<LxShape&>(*doc.objs[0]);
  EXPECT_EQ(s.grad.fill, 0);
  EXPECT_NEAR(s.grad.color.lum, 120, 0.5);
  float x = -0.5f, y = 0.25f;  // the normalised corner of (0, 0) (y up) lands on (5, 7)
  s.transform.Apply(x, y);
  EXPECT_NEAR(x, 5, 1e-4);
  EXPECT_NEAR(y, 7, 1e-4);
  EXPECT_EQ(dynamic_cast<LxGroup&>(*doc.objs[1]).objs.size(), 1u);
  // The pattern loads as a group of the shape and the pattern's outline, the second blended by
  // intersection. Its box from (0, 0) to (10, 20) gives the scaling 10 by 20 and the move to the
  // box's centre (5, 10).
  auto& pattern = dynamic_cast<LxGroup&>(*doc.objs[2]);
  ASSERT_EQ(pattern.objs.size(), 2u);
  EXPECT_EQ(pattern.objs[1]->blend, Blend::kIntersection);
  EXPECT_EQ(pattern.transform, Matrix4::Scaling(10, 20) * Matrix4::Translation(5, 10));
  // JSON that does not parse fails without a message and changes nothing.
  ASSERT_TRUE(WriteFile(dir.File("bad.json"), "{\"obj\":["));
  // Unlike a damaged project file, JSON that fails to parse shows no message.
  MessageCapture mc;
  EXPECT_FALSE(doc.Open(dir.File("bad.json")));
  EXPECT_EQ(mc.Count(), 0);
  EXPECT_EQ(doc.objs.size(), 3u);
}

TEST_F(DocumentFileTest, AFailedSaveReportsAndKeepsTheOldFile) {
  Fill(doc);
  auto expectFailedSave = [&](const std::string& path) {
    MessageCapture mc;
    EXPECT_FALSE(doc.Save(path));
    ASSERT_EQ(mc.Count(), 1);
    EXPECT_EQ(mc.Texts()[0], "File could not be saved: " + path);
  };
  // The folder does not exist, so the save fails with exactly one message.
  expectFailedSave(dir.File("missing/a.zenka"));
  // A name as long as the file system allows is replaced (its temporary file takes a
  // short name beside it).
  const std::string longName = dir.File(std::string(249, 'n') + ".zenka");
  ASSERT_TRUE(WriteFile(longName, "old"));
  EXPECT_TRUE(doc.Save(longName));
  LxScene back;
  ASSERT_TRUE(back.Open(longName));
  // The saved file replaced the old three-byte file and reads back equal to doc.
  EXPECT_TRUE(back.IsEqual(doc));
  // A folder that cannot be written (permissions do not bind the super-user).
  if (geteuid() != 0) {
    const std::string folder = dir.File("ro");
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    ASSERT_TRUE(WriteFile(folder + "/a.zenka", "old"));
    // 0500 takes away write permission on the folder. 0700 is restored after the failed save.
    chmod(folder.c_str(), 0500);
    expectFailedSave(folder + "/a.zenka");
    chmod(folder.c_str(), 0700);
    // The old contents are still there after the failed save.
    EXPECT_EQ(ReadFile(folder + "/a.zenka"), "old");
  }
  // The same document saves where it may.
  EXPECT_TRUE(doc.Save(dir.File("a.zenka")));
}

}  // namespace
