/*
 * Shared reading and writing of the library files. Unpack turns a file's bytes into an archive for
 * the caller's loader. Read and ReadData add the file system and the user messages, and Write
 * saves atomically.
 */
#include "library/LibraryFile.h"

#include <cstdio>

#include "frame/Container.h"
#include "frame/DataFiles.h"
#include "frame/FileUtil.h"
#include "frame/UserMessage.h"

bool LibraryFile::Unpack(const uint8_t* file, size_t size, uint32_t magic, FileKind kind, const Loader& load) {
  if (size == 0) return false;
  std::vector<uint8_t> body;
  if (Container::Unpack(file, size, magic, kind, body) != Container::Result::Ok) return false;
  return load(body.data(), body.size());
}

bool LibraryFile::Read(const std::string& path, uint32_t magic, FileKind kind, const Loader& load) {
  std::vector<uint8_t> file;
  if (!FileUtil::ReadWhole(path, file) || !Unpack(file.data(), file.size(), magic, kind, load)) {
    UserMessage::Show(kOpenMessage + path);
    return false;
  }
  return true;
}

bool LibraryFile::ReadData(const std::string& name, uint32_t magic, FileKind kind, const Loader& load) {
  const std::string user = DataFiles::UserPath(name);
  std::vector<uint8_t> file;
  if (FileUtil::ReadWhole(user, file)) {
    if (Unpack(file.data(), file.size(), magic, kind, load)) return true;
    const std::string aside = user + kAsideSuffix;
    // No message appears when the rename fails. Either way, the shipped file is tried next.
    if (std::rename(user.c_str(), aside.c_str()) == 0) UserMessage::Show(kAsideMessage + aside);
  }
  return Read(DataFiles::ShippedPath(name), magic, kind, load);
}

bool LibraryFile::Write(const std::string& path, const std::vector<uint8_t>& bytes, const char* message) {
  // Empty bytes count as a failure, so a caller whose packing failed also gets the save message.
  if (bytes.empty() || !FileUtil::WriteAtomic(path, bytes.data(), bytes.size())) {
    UserMessage::Show(message + path);
    return false;
  }
  return true;
}
