/*
 * Kind codes index a table of maker functions by their distance from the first kind, so Create and
 * SetMaker check the same range and reach the same slot. Copy builds a default object of the
 * source's type and lets the source fill it in.
 */
#include "scene/ObjFactory.h"

#include "scene/LxBitmap.h"
#include "scene/LxGroup.h"
#include "scene/LxShape.h"
#include "scene/LxText.h"

namespace {

template <class T>
std::unique_ptr<LxObj> Make() {
  return std::make_unique<T>();
}

constexpr int kFirstKind = kKindGroup;
constexpr int kLastKind = kKindBitmap;

// One entry per kind code from kFirstKind on.
ObjFactory::Maker g_makers[kLastKind - kFirstKind + 1] = {
    Make<LxGroup>,   // -1 group
    Make<LxText>,    //  0 text
    Make<LxShape>,   //  1 shape
    Make<LxBitmap>,  //  2 bitmap
};

}  // namespace

std::unique_ptr<LxObj> ObjFactory::Create(int kind) {
  if (kind < kFirstKind || kind > kLastKind) return nullptr;
  // Kind -1 lands in slot 0 and kind 2 in slot 3; a slot cleared through SetMaker gives null
  // instead of a call.
  Maker m = g_makers[kind - kFirstKind];
  return m ? m() : nullptr;
}

std::unique_ptr<LxObj> ObjFactory::Copy(const LxObj& o) {
  std::unique_ptr<LxObj> c = Create(o.type);
  if (c) o.CopyTo(*c);
  return c;
}

ObjFactory::Maker ObjFactory::SetMaker(int kind, Maker maker) {
  if (kind < kFirstKind || kind > kLastKind) return nullptr;
  Maker old = g_makers[kind - kFirstKind];
  g_makers[kind - kFirstKind] = maker;
  return old;
}
