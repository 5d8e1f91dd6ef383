/*
 * Keeps the style library: a list of shapes whose entry 0 is a fixed first entry named kFirstName.
 * It also makes the previews the style picker shows. Loading goes through LibraryFile like the
 * other library files, and the archive holds magic, version, the shared picture table and then the
 * objects. Styles are added from the one selected shape or text of a scene, and they are removed
 * by index, except entry 0. GetVariant builds a preview shape for one cell of a grid, and DrawItem
 * renders it.
 */
#include "library/LxStyleLib.h"

#include <cstdio>

#include "frame/Archive.h"
#include "frame/CallTrace.h"
#include "frame/Container.h"
#include "frame/DataFiles.h"
#include "frame/FileUtil.h"
#include "geometry/CuShape.h"
#include "library/LibraryFile.h"
#include "scene/AppState.h"
#include "scene/LxScene.h"
#include "scene/LxShape.h"
#include "styles/StyleParam.h"

bool LxStyleLib::LoadLib() {
  return LibraryFile::ReadData(kFileName, file_magic::kStyleLib, FileKind::StyleLib,
                               [this](const uint8_t* a, size_t n) { return LoadArchive(a, n); });
}

bool LxStyleLib::LoadFile(const std::string& path) {
  return LibraryFile::Read(path, file_magic::kStyleLib, FileKind::StyleLib,
                           [this](const uint8_t* a, size_t n) { return LoadArchive(a, n); });
}

bool LxStyleLib::LoadBytes(const uint8_t* file, size_t size) {
  return LibraryFile::Unpack(file, size, file_magic::kStyleLib, FileKind::StyleLib,
                             [this](const uint8_t* a, size_t n) { return LoadArchive(a, n); });
}

bool LxStyleLib::LoadArchive(const uint8_t* data, size_t size) {
  // Everything is read into a scratch library first: a file that fails half way
  // leaves this library as it was.
  LxGroup scratch;
  try {
    ArchiveIn ar(data, size);
    if (ar.ReadUInt() != file_magic::kStyleLib) return false;
    if (ar.ReadUInt() > kVersion) return false;
    // The picture table is read into the application's shared bitman before the objects are read.
    if (!App().bitman.Read(ar)) return false;
    if (!scratch.Load(ar)) return false;
  } catch (const ArchiveError&) {
    return false;
  }
  // A library without entries is refused. Entry 0 is then named kFirstName, whatever name the file
  // gave it.
  if (scratch.objs.empty()) return false;
  objs = std::move(scratch.objs);
  objs[0]->objname = kFirstName;
  return true;
}

bool LxStyleLib::Pack(std::vector<uint8_t>& out) {
  // Making sure there is a first entry keeps the saved file loadable, since LoadArchive refuses an
  // empty library.
  EnsureFirstEntry();
  ArchiveOut ar;
  ar.WriteUInt(file_magic::kStyleLib);
  ar.WriteUInt(kVersion);
  // Saved styles are shapes: they name no pictures.
  App().bitman.Write(ar, {});
  Store(ar);
  return Container::Pack(ar.Data().data(), ar.Size(), file_magic::kStyleLib, FileKind::StyleLib, out);
}

bool LxStyleLib::SaveLib() {
  const std::string path = DataFiles::UserPath(kFileName);
  FileUtil::MakeDirs(DataFiles::UserFolder());
  return SaveFile(path);
}

bool LxStyleLib::SaveFile(const std::string& path) {
  std::vector<uint8_t> out;
  if (!Pack(out)) out.clear();
  return LibraryFile::Write(path, out);
}

void LxStyleLib::EnsureFirstEntry() {
  if (!objs.empty()) return;
  auto first = std::make_unique<LxShape>();
  first->objname = kFirstName;
  objs.push_back(std::move(first));
}

void LxStyleLib::StyleNames(std::vector<std::string>& list) const {
  for (const auto& o : objs) list.push_back(o->objname);
}

bool LxStyleLib::AddStyle(const LxScene& doc, const std::string& name) {
  if (doc.CountSelected() != 1) return false;
  // Since exactly one object is selected, the loop ends holding that one.
  const LxObj* sel = nullptr;
  for (const auto& o : doc.objs)
    if (o->selected) sel = o.get();
  if (!sel || (sel->type != kKindShape && sel->type != kKindText)) return false;
  EnsureFirstEntry();
  // Of a text only the shape part is kept.
  auto copy = std::make_unique<LxShape>();
  static_cast<const LxShape*>(sel)->LxShape::CopyTo(*copy);
  copy->type = kKindShape;
  copy->selected = 0;
  copy->objname = name;
  objs.push_back(std::move(copy));
  return true;
}

bool LxStyleLib::RemoveStyle(int index) {
  // Index 0 is refused, so the first entry always stays in place.
  if (index <= 0 || index >= static_cast<int>(objs.size())) return false;
  objs.erase(objs.begin() + index);
  return true;
}

std::unique_ptr<LxShape> LxStyleLib::GetVariant(int style, int column, int row, int columns, int rows,
                                                LxScene* doc) {
  if (!CHECKED_T("(ns<(int)objs.size())&&(objs[ns]->type==1)",
                 style >= 0 && style < static_cast<int>(objs.size()) && objs[style]->type == kKindShape))
    return nullptr;
  auto shape = std::make_unique<LxShape>();
  // The style's look is copied first. Then its outline and transform are replaced, so every
  // preview is the same rounded square at the origin.
  objs[style]->CopyTo(*shape);
  CuShape square;
  square.RoundedSquare(1000, 500);
  shape->SetOutline(square);
  shape->SetSel(1);
  shape->transform = Matrix4::Identity();
  if (style >= 1) {
    ColorRefs colors;
    shape->CollectColors(colors, false);
    for (HslColor* c : colors) {
      // The rows spread the hue. With 5 rows, row 2 adds 2*239/4 = 119, and a result past 239
      // wraps back by 239.
      if (rows > 1) {
        c->hue += static_cast<float>(row * 239 / (rows - 1));
        if (c->hue > 239) c->hue -= 239;
      }
      // The columns shift lum around the middle column, in integer steps. With 5 columns, column 0
      // adds (0-2)*(50/2) = -50, and the result is clamped to 0..240. A lum of exactly 0 or 240 is
      // left unchanged.
      if (c->lum != 0 && c->lum != 240 && columns > 1) {
        c->lum += static_cast<float>((column - (columns - 1) / 2) * (50 / (columns / 2)));
        c->lum = c->lum < 0 ? 0 : (c->lum > 240 ? 240 : c->lum);
      }
      if (row == rows - 1) c->sat = 0;
    }
  } else {
    const int n = columns * rows;
    const int i = column + row * columns;
    std::vector<std::unique_ptr<LxObj>>* list = doc ? &doc->stylelist.objs : nullptr;
    // This trims the document's own style list to n/2 entries. With a 4 by 5 grid, at most 10 are
    // kept.
    if (list && static_cast<int>(list->size()) > n / 2) list->resize(n / 2);
    const int length = list ? static_cast<int>(list->size()) : 0;
    if (i < length) {
      shape->ApplyStyle(*(*list)[i]);
    } else {
      // Cells past the list get a colour spread over the remaining cells. With n = 20, length = 10
      // and i = 15, the first value is 5/10*239 = 119.5. With 5 columns, column 0 gets 0*120/5 +
      // 60 = 60 as its last value.
      HslColor c{static_cast<float>(i - length) / static_cast<float>(n - length) * 239, 240,
                 static_cast<float>(column * 120 / columns + 60)};
      shape->SetParam("styles.gradient.color", style_param::Address(c));
    }
  }
  shape->Invalidate();
  return shape;
}

bool LxStyleLib::DrawItem(SImage& image, IPoint position, LxShape& shape, float size) {
  shape.SetSel(1);
  const Matrix4 m0 = Matrix4::Identity();
  // The matrix scales by size and then moves to position. Because the position is carried by the
  // matrix, Render is given (0, 0).
  const Matrix4 mo = Matrix4::Scaling(size, size) * Matrix4::Translation(static_cast<float>(position.x),
                                                                           static_cast<float>(position.y));
  CHECKED_RC_T("o->Update(m0,m0,mo)", shape.Update(m0, m0, mo));
  CHECKED_RC_T("o->Render(si,pos)", shape.Render(image, {0, 0}));
  return true;
}
