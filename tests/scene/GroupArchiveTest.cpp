// The group record: base record, version, child count, then kind code and record of
// every child.
#include <gtest/gtest.h>

#include "TestLeaf.h"
#include "frame/Archive.h"
#include "support/TestSupport.h"

namespace {

using GroupArchive = SceneTest;

std::vector<uint8_t> Stored(LxObj& o) {
  ArchiveOut out;
  o.Store(out);
  return out.Data();
}

// A group record of the given version and count followed by raw kind codes.
std::vector<uint8_t> Record(int version, int count, const std::vector<int>& kinds) {
  LxObj base;
  ArchiveOut out;
  base.Store(out);
  out.WriteInt(version);
  out.WriteInt(count);
  for (int k : kinds) out.WriteInt(k);
  return out.Data();
}

TEST_F(GroupArchive, GroupOfGroupsRoundTrip) {
  LxGroup g;
  g.objname = "root";
  LxGroup* a = AddGroup(g);
  a->objname = "a";
  a->blend = Blend::kClipping;
  a->transform = Matrix4::Scaling(2, 3) * Matrix4::Translation(-4, 5);
  LxGroup* b = AddGroup(*a);
  b->objname = "b";
  b->reflect.enable = 1;
  b->glitter.grad = 0.75f;
  AddGroup(*b);
  AddGroup(g)->objname = "c";
  Add(*a, {1, 2, 3, 4}, 0xFFFF0000, 4)->objname = "leaf";  // the stand-in shape: base record only

  const std::vector<uint8_t> bytes = Stored(g);
  ArchiveIn in(bytes);
  LxGroup back;
  ASSERT_TRUE(back.Load(in));
  EXPECT_TRUE(in.AtEnd());
  EXPECT_TRUE(back.IsEqual(g));
  EXPECT_EQ(Stored(back), bytes);
}

TEST_F(GroupArchive, ChildrenMarkedEmptyAreNotStored) {
  LxGroup g;
  Add(g, {0, 0, 1, 1})->objname = "keep";
  Add(g, {0, 0, 1, 1})->empty = 1;
  AddGroup(g)->empty = 1;
  const std::vector<uint8_t> bytes = Stored(g);
  ASSERT_EQ(g.objs.size(), 1u);  // deleted from the group as it is written
  ArchiveIn in(bytes);
  LxGroup back;
  ASSERT_TRUE(back.Load(in));
  ASSERT_EQ(back.objs.size(), 1u);
  EXPECT_EQ(back.objs[0]->objname, "keep");
}

TEST_F(GroupArchive, BadRecordsFail) {
  {
    ReportCapture reports;  // a kind the factory does not know
    const std::vector<uint8_t> bytes = Record(1, 1, {7});
    ArchiveIn in(bytes);
    LxGroup g;
    EXPECT_FALSE(g.Load(in));
    ASSERT_EQ(reports.Count(), 1);
    EXPECT_EQ(reports.FailedLine(), "o!=NULL");
  }
  {
    const std::vector<uint8_t> bytes = Record(2, 0, {});  // a newer group record
    ArchiveIn in(bytes);
    LxGroup g;
    EXPECT_FALSE(g.Load(in));
  }
  {
    const std::vector<uint8_t> bytes = Record(1, -1, {});
    ArchiveIn in(bytes);
    LxGroup g;
    EXPECT_FALSE(g.Load(in));
  }
  {
    // A child whose base record is newer fails the group without reading further.
    LxGroup g;
    AddGroup(g);
    AddGroup(g);
    std::vector<uint8_t> bytes = Stored(g);
    const size_t child = Record(1, 2, {}).size() + 4;  // after the first kind code
    ASSERT_EQ(bytes[child], 1);
    bytes[child] = 2;
    ArchiveIn in(bytes);
    LxGroup back;
    EXPECT_FALSE(back.Load(in));
    EXPECT_EQ(back.objs.size(), 1u);  // what was read stays
  }
}

TEST_F(GroupArchive, ShortDataThrowAndCountsAreChecked) {
  LxGroup g;
  AddGroup(*AddGroup(g));
  const std::vector<uint8_t> bytes = Stored(g);
  for (size_t cut : {size_t{1}, size_t{10}, bytes.size() / 2, bytes.size() - 1}) {
    std::vector<uint8_t> part(bytes.begin(), bytes.end() - static_cast<std::ptrdiff_t>(cut));
    ArchiveIn in(part);
    LxGroup back;
    EXPECT_THROW(back.Load(in), ArchiveError) << cut;
  }
  // A count far beyond the data is refused before anything is read for it.
  const std::vector<uint8_t> huge = Record(1, 0x7FFFFFFF, {-1});
  ArchiveIn in(huge);
  LxGroup back;
  EXPECT_THROW(back.Load(in), ArchiveError);
  EXPECT_TRUE(back.objs.empty());
}

TEST_F(GroupArchive, NestingIsLimited) {
  // Groups nested one level deeper than allowed: the innermost record is refused.
  auto nested = [](int depth) {
    LxGroup root;
    LxGroup* g = &root;
    for (int i = 1; i < depth; i++) g = AddGroup(*g);
    return Stored(root);
  };
  const std::vector<uint8_t> ok = nested(LxGroup::kMaxNesting);
  ArchiveIn in(ok);
  LxGroup a;
  EXPECT_TRUE(a.Load(in));
  const std::vector<uint8_t> deep = nested(LxGroup::kMaxNesting + 1);
  ArchiveIn in2(deep);
  LxGroup b;
  EXPECT_FALSE(b.Load(in2));
}

}  // namespace
