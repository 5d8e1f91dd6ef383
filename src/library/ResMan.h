// The resource package: every icon and small picture of the user interface, read once
// from the data file ires.dat and handed out by name, decoded into an SImage.
//
// Results, here and in the whole library room: a bool result is true on success.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class SImage;

class ResMan {
 public:
  static constexpr const char* kFileName = "ires.dat";

  struct Entry {
    std::string name;
    uint32_t offset = 0;
    uint32_t size = 0;
  };

  // Reads the package (once). False after the message "Data file (ires.dat) is not
  // valid or corrupted, ..." when it cannot be read, carries another tag or does not
  // inflate; the program must then end.
  bool Load(const std::string& path);
  // The same for the package's bytes.
  bool LoadBytes(const uint8_t* file, size_t size);
  // Decodes the first entry named name (exact, case-sensitive) into image. An unknown
  // name or an empty entry is the failed check "dsz>0"; image stays untouched.
  bool GetImage(const std::string& name, SImage& image) const;

  bool Loaded() const { return loaded_; }
  const std::vector<Entry>& Directory() const { return fdesc; }

  static constexpr const char* kCorruptMessage =
      "Data file (ires.dat) is not valid or corrupted, please reinstall software from the official website ";

  // Builds the package from named PNG files (the packer's side).
  static bool Pack(const std::vector<std::pair<std::string, std::vector<uint8_t>>>& files,
                   std::vector<uint8_t>& out);

 private:
  std::vector<uint8_t> rdata;
  std::vector<Entry> fdesc;
  bool loaded_ = false;
};
