// Creating objects by kind code. Every container makes its children here: groups
// while copying and loading, the document for new objects and pasted ones.
#pragma once

#include <memory>

#include "scene/LxObj.h"

namespace ObjFactory {

using Maker = std::unique_ptr<LxObj> (*)();

// A new object of the kind (-1 group, 0 text, 1 shape, 2 bitmap) in its default
// state; null for a kind that has no maker.
std::unique_ptr<LxObj> Create(int kind);

// A new object of o's kind made a copy of o (children included); null for a kind
// that has no maker.
std::unique_ptr<LxObj> Copy(const LxObj& o);

// Replaces the maker of a kind from -1 to 2 and returns the previous one (null for a
// kind outside that range, which is left alone). A null maker makes the kind unknown.
// Tests use it to stand a small object class of their own in for a kind.
Maker SetMaker(int kind, Maker maker);

}  // namespace ObjFactory
