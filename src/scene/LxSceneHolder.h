// LxSceneHolder: a group holding a document's top-level objects (bottom first) and its
// six stored settings. The document is one; its undo snapshots, its saved copy and
// the clipboard's holder are others. LxSceneHolder.cpp holds the settings and the
// state; LxSceneHolderFile.cpp the document record, the legacy versions and the JSON
// form of shape designs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "scene/LxGroup.h"

class ArchiveIn;
class BitmapMan;
class ArchiveOut;

class LxSceneHolder : public LxGroup {
 public:
  // The document record's tag and version (older versions are read as legacy).
  static constexpr int32_t kTag = 14815;
  static constexpr int32_t kDocVersion = 10;

  // The stored settings.
  int32_t fixed = 0;  // exports use the canvas rectangle
  int32_t cwidth = 800, cheight = 600;
  int32_t units = 0;  // 0 pixels, 1 inches, 2 cm
  int32_t resolution = 72;
  HslColor bkcolor{0, 0, 240};
  int32_t transparent = 0;

  LxSceneHolder() { type = kKindGroup; }

  void CopySettingsTo(LxSceneHolder& dst) const;
  bool SameSettings(const LxSceneHolder& o) const;
  // The top-level objects and the settings (not the root's own kind or flags).
  bool SameState(const LxSceneHolder& o) const;
  // dst's objects become copies of these, and its settings these.
  void CopyStateTo(LxSceneHolder& dst) const;
  // Identifiers of the pictures that the bitmap objects of the tree name, each once.
  void CollectPictures(std::vector<std::string>& ids) const;

  // The document record (tag, version, settings, pictures, root group); false when the
  // reader refuses it. Short data throw ArchiveError. The holder must be empty. The
  // pictures go into store (the program's bitmap store by default).
  bool LoadDocument(ArchiveIn& ar);
  bool LoadDocument(ArchiveIn& ar, BitmapMan& store);
  void StoreDocument(ArchiveOut& ar);
  // The settings and every object brought into what the program draws (LxObj::Settle);
  // the canvas is 1 to 100000 pixels a side. False when that cannot be done.
  [[nodiscard]] bool Settle(const BitmapMan& pictures) override;
  // The rectangle that exports cover at scale (after an update at that scale): the
  // canvas centred on the origin when it is fixed, else the content's bounds.
  IRect ExportRect(float scale) const;
  // The JSON form into this (empty) holder; false when the value is not an object.
  bool LoadJson(const Json::Value& value) override;

 private:
  bool LoadLegacy(ArchiveIn& ar, int32_t version);
};
