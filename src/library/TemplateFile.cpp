/*
 * Holds one category's templates: it loads them from a template file, lays them out on the view's
 * grid and fills in the user's texts. Load reads the file and shows the message on failure,
 * LoadBytes unpacks the container through LibraryFile, and LoadArchive parses the archive,
 * appending one TmpScene per design. Arrange works on whatever list is loaded and sets each
 * scene's block and ramp. Pack writes designs with kWriteVersion.
 */
#include "library/TemplateFile.h"

#include <numbers>

#include "frame/Archive.h"
#include "frame/Container.h"
#include "frame/FileUtil.h"
#include "frame/DataFiles.h"
#include "frame/UserMessage.h"
#include "library/LibraryFile.h"
#include "library/RectFit.h"
#include "library/TemplateText.h"

const TemplateFile::Category TemplateFile::kCategories[kCategoryCount] = {
    {"Business, themed", "bst"},      {"Business, abstract", "bsa"}, {"Entertainment, themed", "ent"},
    {"Entertainment, abstract", "ena"}, {"3D style, glossy", "3d"},    {"Multicolor", "clr"},
    {"Mono, single color", "mon"},    {"Minimalist style", "min"},   {"Cartoon style", "crt"},
    {"Letter based", "let"},          {"Emblem style", "emb"},
};

std::string TemplateFile::CategoryPath(const std::string& key) {
  return DataFiles::ReadPath(std::string(kFolder) + "/" + key + kExtension);
}

int TemplateFile::FindCategory(const std::string& key) {
  for (int i = 0; i < kCategoryCount; i++)
    if (key == kCategories[i].key) return i;
  return -1;
}

void TemplateFile::PutTexts(const std::string& name, const std::string& tagline) {
  for (auto& t : list)
    if (TemplateText::Apply(*t, name, tagline)) t->Measure();
}

bool TemplateFile::Arrange(int client_width, float& cell, int& bottom) {
  if (list.empty()) return false;
  RectFit fit;
  // There is one item per template in list order, so Items()[i] later belongs to list[i].
  fit.Init(kGridWidth, static_cast<int>(list.size()));
  for (const auto& t : list) fit.AddItem(t->aspect);
  fit.Place();
  fit.Grow();
  // The view's width less a margin on each side, split into kGridWidth columns.
  cell = static_cast<float>(client_width - 2 * TmpScene::kMargin) / kGridWidth;
  bottom = fit.Bottom();
  for (size_t i = 0; i < list.size(); i++) {
    const RectFit::Item& it = fit.Items()[i];
    // The block is in grid cells, with right and bottom one past the last cell.
    list[i]->block = IRect{it.col, it.row, it.col + it.w, it.row + it.h};
    // The angle advances a quarter turn per template: 3π/4 for the first, 5π/4 for the second,
    // 7π/4 for the third.
    list[i]->ramp = std::numbers::pi_v<float> / 4 + static_cast<float>(i + 1) * std::numbers::pi_v<float> / 2;
  }
  return true;
}

bool TemplateFile::Load(const std::string& file) {
  path = file;
  list.clear();
  std::vector<uint8_t> bytes;
  // A file that cannot be read and one that does not load get the same message; path is set even
  // when loading fails.
  if (!FileUtil::ReadWhole(file, bytes) || !LoadBytes(bytes.data(), bytes.size())) {
    UserMessage::Show(std::string(LibraryFile::kOpenMessage) + file);
    return false;
  }
  return true;
}

bool TemplateFile::LoadBytes(const uint8_t* file, size_t size) {
  list.clear();
  return LibraryFile::Unpack(file, size, file_magic::kTemplates, FileKind::Templates,
                             [this](const uint8_t* a, size_t n) { return LoadArchive(a, n); });
}

bool TemplateFile::LoadArchive(const uint8_t* data, size_t size) {
  list.clear();
  // The template being read when the data fail stays in the list, but without what
  // was read of it: objects and settings that were never checked are not drawn.
  auto failed = [this] {
    // The list is never empty here, because failed is only called after a push_back.
    list.back() = std::make_unique<TmpScene>();
    return false;
  };
  // Data that end inside a record fail like any other damage: the archive throws
  // before it reads past them.
  try {
    ArchiveIn ar(data, size);
    // The magic is repeated inside the archive; a mismatch fails with the list still empty.
    if (ar.ReadUInt() != file_magic::kTemplates) return false;
    const uint32_t version = ar.ReadUInt();
    // Versions above kMaxVersion are rejected; 0 and 1 are read the same way, and 2 differs only
    // by the extra value.
    if (version > kMaxVersion) return false;
    const uint32_t count = ar.ReadUInt();
    for (uint32_t i = 0; i < count; i++) {
      list.push_back(std::make_unique<TmpScene>());
      TmpScene& s = *list.back();
      bool ok = false;
      // This inner catch turns a throw inside one document into that template's failure, so failed
      // replaces it with an empty scene.
      try {
        ok = s.LoadDocument(ar);
      } catch (const ArchiveError&) {
        ok = false;
      }
      if (!ok) return failed();
      // As when a project opens, the root's own record is not the design's: its place,
      // gloss and reflection are the document's own.
      const LxGroup plain;
      // The root's place, blend and base styles are reset to a default group's values.
      s.transform = plain.transform;
      s.blend = plain.blend;
      LxObj::ForEachBaseStyle([&](const char*, auto member) { s.*member = plain.*member; });
      // The extra version-2 value is read and discarded; if it is missing, the outer catch fails
      // the load with this template left as loaded.
      if (version == 2) ar.ReadInt();
      s.Measure();
    }
  } catch (const ArchiveError&) {
    return false;
  }
  return true;
}

bool TemplateFile::Pack(const std::vector<std::unique_ptr<LxSceneHolder>>& designs, std::vector<uint8_t>& out) {
  ArchiveOut ar;
  ar.WriteUInt(file_magic::kTemplates);
  ar.WriteUInt(kWriteVersion);
  ar.WriteUInt(static_cast<uint32_t>(designs.size()));
  // The archive's header (magic, version, count) mirrors what LoadArchive checks.
  for (const auto& d : designs) d->StoreDocument(ar);
  return Container::Pack(ar.Data().data(), ar.Size(), file_magic::kTemplates, FileKind::Templates, out);
}
