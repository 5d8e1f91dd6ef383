// The bitmap store: every picture placed in a design is held once, process-wide, and
// known elsewhere only by a text identifier. Each picture keeps a chain of levels, each
// half the size of the one before, so that small views draw from a picture close to
// the size they need.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "raster/SImage.h"

class ArchiveIn;
class ArchiveOut;

class BitmapEntry {
 public:
  static constexpr int kLevels = 16;

  SImage img[kLevels];  // img[0] the picture (maybe in a transparent border), then halvings
  std::string id;
  int32_t imgs = 0;     // valid levels; 0 while the entry is empty

  // Fills the levels from img0: a border makes every level halve exactly. The second
  // form may take img0's pixels instead of copying them and leaves img0 empty.
  bool CreateMips(const SImage& img0);
  bool CreateMips(SImage&& img0);
  // Sets the identifier and builds the levels.
  void Init(const SImage& img0, const std::string& ident);
  void Init(SImage&& img0, const std::string& ident);
  // The picture record when ident is this entry's (true); otherwise nothing (false).
  bool Write(ArchiveOut& ar, const std::string& ident) const;
  // Reads a picture record into this empty entry: false for a newer version or a picture
  // that does not read; short data throw ArchiveError.
  [[nodiscard]] bool Read(ArchiveIn& ar);
  // Bytes held by the levels.
  size_t Size() const;

 private:
  bool BuildLevels(const SImage& img0, SImage* own);
};

class BitmapMan {
 public:
  // The level image of id for drawing at *scale (overwritten with the level's own
  // scale), img[0] when scale is null; null for an unknown identifier.
  SImage* GetBitmap(const std::string& id, float* scale);
  // Stores a copy under a new identifier "R%dT%d" and returns it.
  std::string AddImage(const SImage& img);
  // Stores img under id, taking its pixels (img is left empty), as the picture block's
  // reader would: a picture already stored under id is kept. False for an empty image
  // or one whose levels could not be built.
  [[nodiscard]] bool AddPicture(const std::string& id, SImage&& img);
  // Stores the picture of a file once (identifier: path, creation and change times,
  // size); an empty identifier when the file cannot be read or decoded.
  std::string AddFile(const std::string& path, const SImage::Progress& progress = {});
  // Deletes the pictures named in neither list; returns the bytes held by pictures
  // named in ub and not in fb.
  size_t FreeBitmaps(const std::vector<std::string>& ub, const std::vector<std::string>& fb);
  // The picture block for the identifiers in ids.
  void Write(ArchiveOut& ar, const std::vector<std::string>& ids) const;
  // Reads a picture block, adding the pictures with new identifiers. False for a block or
  // record of a newer version or a picture that does not read (the pictures read
  // before it stay); short data throw ArchiveError.
  [[nodiscard]] bool Read(ArchiveIn& ar);
  // Moves the pictures of other whose identifiers this store lacks into it (a block read
  // into a scratch store first enters the program's store only once it is accepted).
  void Adopt(BitmapMan& other);

  bool Has(const std::string& id) const { return Find(id) != nullptr; }
  size_t Count() const { return entries_.size(); }
  const BitmapEntry* Entry(size_t i) const { return i < entries_.size() ? entries_[i].get() : nullptr; }
  void Clear() { entries_.clear(); }

 private:
  BitmapEntry* Find(const std::string& id) const;
  std::vector<std::unique_ptr<BitmapEntry>> entries_;
};
