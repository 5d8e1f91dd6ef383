// The outline's two outside forms: the JSON item array and the archive block,
// including malformed input, which must fail without allocating or reading outside
// the arrays.
#include <gtest/gtest.h>
#include <json/json.h>

#include <ft2build.h>
#include FT_MODULE_H

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "OutlineTestUtil.h"
#include "frame/Archive.h"
#include "support/TestSupport.h"

namespace {

// Swaps FtHandle::library for a library whose allocations are counted, so a test can
// see that rejected input allocates nothing and leaks nothing.
class CountedLibrary {
 public:
  // Saves the current global handle for the destructor. It then builds a library whose memory
  // hooks route through this object, via the user pointer, and installs it globally.
  CountedLibrary() : saved_(FtHandle::library) {
    mem_.user = this;
    // Each allocation bumps both the running total and the count of blocks still held. A test can
    // therefore check that nothing was allocated (allocs) or that whatever was allocated was given
    // back (live).
    mem_.alloc = [](FT_Memory m, long size) -> void* {
      auto* self = static_cast<CountedLibrary*>(m->user);
      self->allocs++;
      self->live++;
      return std::malloc(static_cast<size_t>(size));
    };
    mem_.free = [](FT_Memory m, void* block) {
      static_cast<CountedLibrary*>(m->user)->live--;
      std::free(block);
    };
    // Reallocation leaves both counters alone, because it swaps one held block for another.
    mem_.realloc = [](FT_Memory, long, long size, void* block) {
      return std::realloc(block, static_cast<size_t>(size));
    };
    EXPECT_EQ(FT_New_Library(&mem_, &lib_), 0);
    FtHandle::library = lib_;
    // Zeroed after FT_New_Library so the library's own setup allocations are not charged to the
    // code under test.
    allocs = live = 0;
  }
  // Puts the saved handle back before the counted library is torn down.
  ~CountedLibrary() {
    FtHandle::library = saved_;
    FT_Done_Library(lib_);
  }
  int allocs = 0;
  int live = 0;

 private:
  FT_MemoryRec_ mem_{};
  FT_Library lib_ = nullptr;
  FT_Library saved_;
};

// A parse failure is a non-fatal test failure that shows the text and the reader's message. The
// returned value is whatever the reader left, so the case still runs.
Json::Value ParseJson(const std::string& text) {
  Json::CharReaderBuilder b;
  std::unique_ptr<Json::CharReader> r(b.newCharReader());
  Json::Value v;
  std::string err;
  EXPECT_TRUE(r->parse(text.data(), text.data() + text.size(), &v, &err)) << text << ": " << err;
  return v;
}

// ---------------------------------------------------------------- JSON

TEST_F(OutlineTest, FromJsonBuildsPointsTagsAndContours) {
  // Each JSON item is [kind, coordinates...]. Kind 0 and kind 1 each add one on-curve point, kind
  // 2 adds a conic control plus an end point, and kind 3 adds two cubic controls plus an end
  // point. Each kind 0 starts a new contour. Coordinates are scaled by 64. In the second case the
  // points are 0 (move), 1 and 2 (conic), 3 (move), and 4, 5 and 6 (cubic), so the contour ends
  // are {2, 6}.
  struct Case {
    const char* json;
    std::vector<FT_Vector> pts;
    std::vector<char> tags;
    std::vector<short> ends;
  } cases[] = {
      {"[[0,0,0],[1,10,0],[1,10,10]]",
       {{0, 0}, {640, 0}, {640, 640}},
       {FT_CURVE_TAG_ON, FT_CURVE_TAG_ON, FT_CURVE_TAG_ON},
       {2}},
      {"[[0,0,0],[2,1,1,2,0],[0,5,5],[3,6,6,7,7,8,8]]",
       {{0, 0}, {64, 64}, {128, 0}, {320, 320}, {384, 384}, {448, 448}, {512, 512}},
       {FT_CURVE_TAG_ON, FT_CURVE_TAG_CONIC, FT_CURVE_TAG_ON, FT_CURVE_TAG_ON, FT_CURVE_TAG_CUBIC,
        FT_CURVE_TAG_CUBIC, FT_CURVE_TAG_ON},
       {2, 6}},
      {"[[0,0.5,-0.3]]", {{32, -19}}, {FT_CURVE_TAG_ON}, {0}},  // x64, truncated toward zero
      {"[[0,1,1],[0,2,2]]", {{64, 64}, {128, 128}}, {FT_CURVE_TAG_ON, FT_CURVE_TAG_ON}, {0, 1}},
  };
  for (const Case& c : cases) {
    LxOutline o;
    // Sizes are asserted first so the per-index loops below never read past either array.
    ASSERT_TRUE(o.FromJson(ParseJson(c.json))) << c.json;
    ASSERT_EQ(o.n_points, static_cast<int>(c.pts.size())) << c.json;
    ASSERT_EQ(o.n_contours, static_cast<int>(c.ends.size())) << c.json;
    for (size_t i = 0; i < c.pts.size(); i++) {
      EXPECT_TRUE(o.points[i] == c.pts[i]) << c.json << " point " << i;
      EXPECT_EQ(o.tags[i], c.tags[i]) << c.json << " tag " << i;
    }
    for (size_t k = 0; k < c.ends.size(); k++) EXPECT_EQ(o.contours[k], c.ends[k]) << c.json;
  }
}

// Every rejection, including a bad item after good ones, must leave the outline empty and allocate
// nothing. Only a fully checked array may lead to allocation.
TEST_F(OutlineTest, FromJsonRejectsMalformedArraysWithoutAllocating) {
  const char* cases[] = {
      "[[1,1,1]]",                // no move
      "[]",                       // nothing
      "{}",                       // not an array
      "7",                        //
      "[1,2]",                    // items that are not arrays
      "[[\"0\",0,0]]",            // kind of the wrong type
      "[[0.5,0,0]]",              // kind not a whole number
      "[[4,0,0]]",                // unknown kind
      "[[-1,0,0]]",               //
      "[[]]",                     // empty item
      "[[0,0]]",                  // too few coordinates
      "[[0,0,0,0]]",              // too many
      "[[0,0,0],[2,1,1,2]]",      //
      "[[0,\"a\",0]]",            // coordinate of the wrong type
      "[[0,true,0]]",             //
      "[[0,null,0]]",             //
      "[[0,[1],0]]",              //
      "[[0,{\"x\":1},0]]",        //
      "[[0,1e300,0]]",            // beyond the coordinate range
      "[[0,0,-4e7]]",             //
      "[[1,0,0],[0,0,0]]",        // does not start with a move
      "[[0,0,0],[1,1,1],[7,1]]",  // a bad item after good ones
  };
  CountedLibrary counted;
  for (const char* json : cases) {
    LxOutline o;
    EXPECT_FALSE(o.FromJson(ParseJson(json))) << json;
    EXPECT_TRUE(o.IsEmpty()) << json;
  }
  EXPECT_EQ(counted.allocs, 0);
}

// build gives one move plus `lines` line items, so points = lines + 1. With 32766 lines there are
// 32767 points, the largest count accepted. With 32767 lines there are 32768 points, which is
// rejected. 100000 checks a count far over the limit.
TEST_F(OutlineTest, FromJsonCountLimit) {
  auto build = [](int lines) {
    Json::Value v(Json::arrayValue);
    Json::Value move(Json::arrayValue);
    move.append(0), move.append(0), move.append(0);
    v.append(move);
    Json::Value line(Json::arrayValue);
    line.append(1), line.append(1), line.append(2);
    for (int i = 0; i < lines; i++) v.append(line);
    return v;
  };
  LxOutline ok, over, huge;
  EXPECT_TRUE(ok.FromJson(build(32766)));
  EXPECT_EQ(ok.n_points, 32767);
  EXPECT_FALSE(over.FromJson(build(32767)));
  EXPECT_TRUE(over.IsEmpty());
  EXPECT_FALSE(huge.FromJson(build(100000)));
  EXPECT_TRUE(huge.IsEmpty());
}

// Reading into an outline that already holds arrays still succeeds and leaves the new three
// points. It also raises exactly one report, whose failed condition reads "points == NULL".
TEST_F(OutlineTest, FromJsonIntoNonEmptyOutlineIsReported) {
  LxOutline o = RectOutline(0, 0, 1, 1);
  ReportCapture rc;
  EXPECT_TRUE(o.FromJson(ParseJson("[[0,0,0],[1,1,0],[1,1,1]]")));
  ASSERT_EQ(rc.Count(), 1);
  EXPECT_EQ(rc.FailedLine(), "points == NULL");
  EXPECT_EQ(o.n_points, 3);
}

// ---------------------------------------------------------------- archive

std::vector<uint8_t> Stored(LxOutline& o) {
  // Stored returns the raw bytes that Store writes for an outline, for comparison with
  // hand-written layouts.
  ArchiveOut out;
  o.Store(out);
  return out.Data();
}

TEST_F(OutlineTest, StoreWritesTheDocumentedLayout) {
  LxOutline o = MakeOutline({{{1, -2}, {0x12345678, 3, FT_CURVE_TAG_CONIC}}});
  std::vector<uint8_t> b = Stored(o);
  // The layout is little-endian: a 32-bit version of 1, then 16-bit n_points and n_contours, then
  // each point as two 32-bit coordinates, then one tag byte per point, then 16-bit contour ends.
  // For example, -2 is written FE FF FF FF.
  const std::vector<uint8_t> want = {
      1, 0, 0, 0,                                        // version
      2, 0, 1, 0,                                        // n_points, n_contours
      1, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF,                // (1, -2)
      0x78, 0x56, 0x34, 0x12, 3, 0, 0, 0,                // (0x12345678, 3)
      FT_CURVE_TAG_ON, FT_CURVE_TAG_CONIC,               // tags
      1, 0,                                              // contour end
  };
  EXPECT_EQ(b, want);

  LxOutline empty;
  // When the points array is null, Store writes zero counts and also zeroes the outline's own
  // counts.
  empty.n_points = 5;  // counts without arrays are reset
  empty.n_contours = 1;
  EXPECT_EQ(Stored(empty), (std::vector<uint8_t>{1, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(empty.n_points, 0);
  EXPECT_EQ(empty.n_contours, 0);
}

TEST_F(OutlineTest, ArchiveRoundTrip) {
  std::vector<LxOutline> outlines;
  outlines.push_back(RectOutline(0, 0, 10, 10));
  outlines.push_back(MakeOutline({RectContour(-5, -5, 5, 5),
                                  {{0, 0}, {32, 64, FT_CURVE_TAG_CONIC}, {64, 0},
                                   {96, 16, FT_CURVE_TAG_CUBIC}, {112, 16, FT_CURVE_TAG_CUBIC}, {128, 0}}}));
  // The extreme 32-bit values survive the round trip. The empty outline that follows must come
  // back empty.
  outlines.push_back(MakeOutline({{{-2147483647 - 1, 2147483647}, {0, 0}, {1 << 30, -(1 << 30)}}}));
  outlines.push_back(LxOutline());
  for (LxOutline& o : outlines) {
    ArchiveOut out;
    o.Store(out);
    // The trailing value proves Load consumed exactly the block and nothing after it.
    out.WriteInt(0x5EED);  // whatever follows the block
    ArchiveIn in(out.Data());
    LxOutline back;
    ASSERT_TRUE(back.Load(in));
    EXPECT_TRUE(back.IsEqual(o));
    // A loaded non-empty outline has FT_OUTLINE_OWNER set. An empty one has no flags.
    EXPECT_EQ(back.flags, o.IsEmpty() ? 0 : FT_OUTLINE_OWNER);
    EXPECT_EQ(in.ReadInt(), 0x5EED);  // the block was read exactly
  }
}

TEST_F(OutlineTest, LoadVersions) {
  LxOutline sq = RectOutline(0, 0, 1, 1);
  std::vector<uint8_t> b = Stored(sq);
  struct Case {
    uint8_t version;
    bool loads;
  } cases[] = {{0, true}, {1, true}, {2, false}, {255, false}};
  for (const Case& c : cases) {
    // Only the low byte of the 32-bit version is changed. Versions 0 and 1 load, while 2 and 255
    // fail and leave the outline empty.
    b[0] = c.version;
    ArchiveIn in(b);
    LxOutline o;
    EXPECT_EQ(o.Load(in), c.loads) << int(c.version);
    EXPECT_EQ(o.IsEmpty(), !c.loads);
  }
  // No points: an empty outline, nothing more is read.
  for (int16_t np : {0, -5}) {
    ArchiveOut out;
    out.WriteUInt(1);
    out.WriteBytes(&np, 2);
    out.WriteBytes("\x03\x00", 2);
    ArchiveIn in(out.Data());
    LxOutline o;
    EXPECT_TRUE(o.Load(in));
    EXPECT_TRUE(o.IsEmpty());
    EXPECT_TRUE(in.AtEnd());
  }
}

// Loading over an existing outline succeeds and replaces it with the stored one, as IsEqual shows.
// It raises one report whose text is "points==NULL", spelled without the spaces of the FromJson
// message.
TEST_F(OutlineTest, LoadIntoNonEmptyOutlineIsReported) {
  LxOutline src = RectOutline(0, 0, 2, 2);
  std::vector<uint8_t> b = Stored(src);
  ArchiveIn in(b);
  LxOutline o = RectOutline(5, 5, 6, 6);
  ReportCapture rc;
  EXPECT_TRUE(o.Load(in));
  ASSERT_EQ(rc.Count(), 1);
  EXPECT_EQ(rc.FailedLine(), "points==NULL");
  EXPECT_TRUE(o.IsEqual(src));
}

// A hand-made archive block.
struct Block {
  // np and nc are written as 16-bit values, so counts outside the 16-bit range wrap.
  int np, nc;
  std::vector<int> ends;
  // When tags is non-empty it must hold at least np entries, because Bytes indexes it by point.
  std::vector<char> tags = {};  // all on-curve when empty
  int points_written = -1;      // -1: np
  int ends_written = -1;        // -1: all of ends

  // Builds a version-1 block whose point i is (i*64, (i%2)*64).
  std::vector<uint8_t> Bytes() const {
    ArchiveOut out;
    out.WriteUInt(1);
    int16_t p = static_cast<int16_t>(np), c = static_cast<int16_t>(nc);
    out.WriteBytes(&p, 2);
    out.WriteBytes(&c, 2);
    int pw = points_written < 0 ? np : points_written;
    for (int i = 0; i < pw; i++) {
      out.WriteInt(i * 64);
      out.WriteInt((i % 2) * 64);
    }
    // Tags are written only when every point was written. A block cut short among its points
    // therefore goes straight on to its contour ends.
    if (points_written < 0)
      for (int i = 0; i < np; i++)
        out.WriteBytes(tags.empty() ? "\x01" : &tags[i], 1);
    // ends_written must not exceed ends.size(), since ends is indexed directly.
    size_t ew = ends_written < 0 ? ends.size() : static_cast<size_t>(ends_written);
    for (size_t k = 0; k < ew; k++) {
      int16_t e = static_cast<int16_t>(ends[k]);
      out.WriteBytes(&e, 2);
    }
    return out.Data();
  }
};

TEST_F(OutlineTest, LoadRejectsMalformedBlocks) {
  const char C = FT_CURVE_TAG_CUBIC, O = FT_CURVE_TAG_ON, Q = FT_CURVE_TAG_CONIC;
  // kFails means Load returns false. kThrows means reading runs out of data and ArchiveError
  // escapes.
  enum Outcome { kFails, kThrows };
  struct Case {
    const char* what;
    Block block;
    Outcome outcome;
    // Tag errors can be found only after the arrays are read. Count and contour-end errors must be
    // caught before any allocation.
    bool allocates;  // rejected only after reading the arrays
  } cases[] = {
      {"ends that fall", {4, 3, {2, 1, 3}}, kFails, false},
      {"ends that repeat", {4, 3, {1, 1, 3}}, kFails, false},
      {"first end negative", {4, 2, {-1, 3}}, kFails, false},
      {"end past n_points", {4, 1, {4}}, kFails, false},
      {"end far past n_points", {4, 2, {1, 30000}}, kFails, false},
      {"last contour short", {4, 1, {2}}, kFails, false},
      {"last contour short, two contours", {6, 2, {1, 3}}, kFails, false},
      {"points without contours", {4, 0, {}}, kFails, false},
      {"negative contour count", {4, -1, {}}, kFails, false},
      {"more contours than points", {2, 3, {0, 1, 1}}, kFails, false},
      {"contour starts on a cubic control", {4, 1, {3}, {C, O, O, O}}, kFails, true},
      {"lone cubic control", {4, 1, {3}, {O, C, O, O}}, kFails, true},
      {"three cubic controls", {5, 1, {4}, {O, C, C, C, O}}, kFails, true},
      {"cubic controls after a conic", {5, 1, {4}, {O, Q, C, C, O}}, kFails, true},
      {"cubic controls before a conic", {5, 1, {4}, {O, C, C, Q, O}}, kFails, true},
      {"contour ends on one cubic control", {4, 1, {3}, {O, O, O, C}}, kFails, true},
      {"both low tag bits set", {4, 1, {3}, {O, 3, O, O}}, kFails, true},
      {"counts beyond the data", {32767, 1, {32766}, {}, 0, 0}, kThrows, false},
      {"points cut short", {4, 1, {3}, {}, 3, 0}, kThrows, false},
      {"ends cut short", {4, 2, {1, 3}, {}, -1, 1}, kThrows, false},
      {"ends missing", {4, 1, {3}, {}, -1, 0}, kThrows, false},
  };
  CountedLibrary counted;
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes = c.block.Bytes();
    ArchiveIn in(bytes);
    LxOutline o;
    // The total is reset per case, while live carries over. A leak in one case therefore also
    // shows in every later one.
    counted.allocs = 0;
    if (c.outcome == kThrows) {
      EXPECT_THROW((void)o.Load(in), ArchiveError) << c.what;
    } else {
      EXPECT_FALSE(o.Load(in)) << c.what;
    }
    EXPECT_TRUE(o.IsEmpty()) << c.what;
    // "counts beyond the data" claims 32767 points with none present. It must throw without
    // allocating, so the size check comes before allocation.
    if (!c.allocates) {
      EXPECT_EQ(counted.allocs, 0) << c.what;
    }
    // Every failure, whether a return or a throw, must free whatever it allocated.
    EXPECT_EQ(counted.live, 0) << c.what;
  }
  // The same shapes of block, well formed, load (conic tags are fine anywhere).
  Block good[] = {{4, 3, {0, 1, 3}},
                  {4, 1, {3}, {O, Q, O, O}},
                  {4, 1, {3}, {Q, O, Q, Q}},
                  {4, 1, {3}, {O, C, C, O}},
                  {5, 1, {4}, {O, Q, O, C, C}},  // closes with a cubic curve
                  {3, 1, {2}, {O, C, C}},
                  {4, 1, {3}, {O | 4, O | 0x18, Q | 0x20, O}},  // other flag bits are fine
                  {1, 1, {0}}};
  // The good blocks show that conic tags may sit anywhere, a pair of cubic controls may close a
  // contour by wrapping to its start, and tag bits above the low two are ignored. Each block must
  // be read to its end.
  for (const Block& g : good) {
    std::vector<uint8_t> bytes = g.Bytes();
    ArchiveIn in(bytes);
    LxOutline o;
    EXPECT_TRUE(o.Load(in));
    EXPECT_EQ(o.n_points, g.np);
    EXPECT_TRUE(in.AtEnd());
  }
}

}  // namespace
