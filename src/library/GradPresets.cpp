/*
 * Keeps the gradient presets in memory and moves them to and from the library file format. The
 * three loaders differ only in where the bytes come from, and each hands the unpacked archive to
 * LoadArchive. LoadArchive replaces list only when every preset has been read. Pack writes the
 * same fields in the same order that LoadArchive reads them, and the save calls wrap Pack with
 * LibraryFile::Write.
 */
#include "library/GradPresets.h"

#include "frame/Archive.h"
#include "frame/Container.h"
#include "frame/DataFiles.h"
#include "frame/FileUtil.h"
#include "library/LibraryFile.h"

bool GradPresets::Load() {
  return LibraryFile::ReadData(kFileName, file_magic::kPresets, FileKind::Presets,
                               [this](const uint8_t* a, size_t n) { return LoadArchive(a, n); });
}

bool GradPresets::LoadFile(const std::string& path) {
  return LibraryFile::Read(path, file_magic::kPresets, FileKind::Presets,
                           [this](const uint8_t* a, size_t n) { return LoadArchive(a, n); });
}

bool GradPresets::LoadBytes(const uint8_t* file, size_t size) {
  return LibraryFile::Unpack(file, size, file_magic::kPresets, FileKind::Presets,
                             [this](const uint8_t* a, size_t n) { return LoadArchive(a, n); });
}

bool GradPresets::LoadArchive(const uint8_t* data, size_t size) {
  std::vector<GradPreset> read;
  try {
    ArchiveIn ar(data, size);
    if (ar.ReadUInt() != file_magic::kPresets) return false;
    // Files of this version or an older one are read; a newer version is refused.
    if (ar.ReadUInt() > kVersion) return false;
    const int32_t n = ar.ReadInt();
    // A preset takes at least its two stop counts, version and style.
    if (n < 0 || static_cast<uint64_t>(n) * 16 > ar.Remaining()) return false;
    read.resize(static_cast<size_t>(n));
    for (auto& p : read) {
      p.gd.Read(ar);
      p.name = ar.ReadString();
    }
  } catch (const ArchiveError&) {
    return false;
  }
  // The presets are read into a local vector first, so a file that fails part way leaves list as
  // it was.
  list = std::move(read);
  return true;
}

bool GradPresets::Pack(std::vector<uint8_t>& out) const {
  ArchiveOut ar;
  ar.WriteUInt(file_magic::kPresets);
  ar.WriteUInt(kVersion);
  ar.WriteInt(static_cast<int32_t>(list.size()));
  for (const auto& p : list) {
    p.gd.Write(ar);
    ar.WriteString(p.name);
  }
  return Container::Pack(ar.Data().data(), ar.Size(), file_magic::kPresets, FileKind::Presets, out);
}

bool GradPresets::Save() {
  FileUtil::MakeDirs(DataFiles::UserFolder());
  return SaveFile(DataFiles::UserPath(kFileName));
}

bool GradPresets::SaveFile(const std::string& path) const {
  std::vector<uint8_t> out;
  // A failed pack leaves the bytes empty, which Write treats as a failure, so the save message
  // still appears.
  if (!Pack(out)) out.clear();
  return LibraryFile::Write(path, out, kSaveMessage);
}

std::vector<std::string> GradPresets::SelectorNames() const {
  std::vector<std::string> names;
  for (const auto& p : list) names.push_back(p.name);
  names.push_back(kCustom);
  return names;
}

bool GradPresets::Remove(int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return false;
  list.erase(list.begin() + index);
  return true;
}
