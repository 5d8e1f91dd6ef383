/*
 * Loads the shape library from its container file into this group's children: categories that hold
 * entries. Read and ReadBytes leave the unpacking to LibraryFile and pass the archive to
 * ReadArchive. ReadArchive replaces the children only after the whole archive has loaded, then
 * sets one gradient parameter on the library. Access by (category, entry) is range-checked, and
 * Pack produces the file from a root group.
 */
#include "library/ShapeLib.h"

#include "frame/Archive.h"
#include "frame/CallTrace.h"
#include "frame/Container.h"
#include "library/LibraryFile.h"
#include "raster/Gradient.h"
#include "styles/StyleParam.h"

bool ShapeLib::Read(const std::string& path) {
  // Clearing first means any failure leaves the library empty.
  Clear();
  return LibraryFile::Read(path, file_magic::kPackage, FileKind::Package,
                           [this](const uint8_t* a, size_t n) { return ReadArchive(a, n); });
}

bool ShapeLib::ReadBytes(const uint8_t* file, size_t size) {
  Clear();
  return LibraryFile::Unpack(file, size, file_magic::kPackage, FileKind::Package,
                             [this](const uint8_t* a, size_t n) { return ReadArchive(a, n); });
}

bool ShapeLib::ReadArchive(const uint8_t* data, size_t size) {
  Clear();
  // Read into a scratch group, so that a file that ends early leaves nothing behind.
  LxGroup scratch;
  try {
    ArchiveIn ar(data, size);
    if (!scratch.Load(ar)) return false;
  } catch (const ArchiveError&) {
    return false;
  }
  // The children are taken over only once the scratch group has loaded completely.
  objs = std::move(scratch.objs);
  // Every library shape paints the same white-to-black ramp when a gradient fill is
  // chosen for it.
  Gradient gd;
  gd.AddStop(0, 1, {0, 0, 240});
  gd.AddStop(1, 1, {0, 0, 0});
  SetSel(1);
  SetParam("styles.gradient.gd", style_param::Address(gd));
  SetSel(0);
  return true;
}

int ShapeLib::CountShapes(int cat) const {
  if (cat < 0 || cat >= CountCats()) return 0;
  // A category that is not a group counts as having no entries.
  const auto* g = dynamic_cast<const LxGroup*>(objs[cat].get());
  return g ? static_cast<int>(g->objs.size()) : 0;
}

LxObj* ShapeLib::GetShape(int cat, int n) {
  if (!CHECKED_T("cat<CountCats()", cat >= 0 && cat < CountCats())) return nullptr;
  if (!CHECKED_T("n<CountShapes(cat)", n >= 0 && n < CountShapes(cat))) return nullptr;
  // A non-zero CountShapes means the dynamic cast there found a group, which is what makes this
  // static cast hold.
  return static_cast<LxGroup*>(objs[cat].get())->objs[n].get();
}

std::string ShapeLib::CatName(int cat) const {
  // An index outside the categories gives an empty name.
  return cat >= 0 && cat < CountCats() ? objs[cat]->objname : std::string();
}

bool ShapeLib::Pack(LxGroup& root, std::vector<uint8_t>& out) {
  ArchiveOut ar;
  root.Store(ar);
  return Container::Pack(ar.Data().data(), ar.Size(), file_magic::kPackage, FileKind::Package, out);
}
