// What the library files share: each is the scrambled container (its own magic and
// generator step) around an archive, read whole and written atomically, and a file
// that cannot be used is named in the message "File could not be opened: " + path
// (or "File could not be saved: " + path).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "frame/ScrambleKeys.h"

class LibraryFile {
 public:
  using Loader = std::function<bool(const uint8_t* archive, size_t size)>;

  static constexpr const char* kOpenMessage = "File could not be opened: ";
  static constexpr const char* kSaveMessage = "File could not be saved: ";
  static constexpr const char* kAsideSuffix = ".unreadable";
  static constexpr const char* kAsideMessage =
      "A damaged file was set aside and the program's own copy is used instead: ";

  // Unpacks a whole file and hands its archive to load; false for an empty file, a
  // container that does not unpack or a load that fails.
  [[nodiscard]] static bool Unpack(const uint8_t* file, size_t size, uint32_t magic, FileKind kind,
                                   const Loader& load);
  // Reads the file at path and unpacks it; false after the open message.
  [[nodiscard]] static bool Read(const std::string& path, uint32_t magic, FileKind kind, const Loader& load);
  // Reads the user's copy of the data file `name` when there is one, else the shipped
  // file. A user's copy that does not load is set aside (renamed with kAsideSuffix,
  // after kAsideMessage + its new path) and the shipped file is read instead, so that
  // a damaged copy never stops the program. False after the open message when the
  // shipped file does not load either.
  [[nodiscard]] static bool ReadData(const std::string& name, uint32_t magic, FileKind kind, const Loader& load);
  // Writes bytes atomically; false after the save message (message + path).
  [[nodiscard]] static bool Write(const std::string& path, const std::vector<uint8_t>& bytes,
                                  const char* message = kSaveMessage);
};
