// The readable design form: a whole document as indented JSON text (extension ".zkd")
// that people can read, diff and generate, holding every stored field exactly.
//
//   {"format": "zenka-design", "version": 1,
//    "settings": {"fixed", "cwidth", "cheight", "units", "resolution",
//                 "bkcolor": [hue, sat, lum], "transparent"},
//    "pictures": [{"id", "png": Base64 PNG, "raw": Base64 picture record (only when
//                  the PNG does not give back the stored pixels bit for bit)}],
//    "root": group object}
//
// An object is {"kind": "group" | "shape" | "text" | "bitmap", "name", "blend",
// "transform": 16 numbers row by row, "reflect": {...}, "glitter": {...}, "hidden" and
// "locked" (true, only when set; version 2), then by
// kind: "objects" (groups); "opacity", "blur", "embolden", "outline": {"points":
// [[x, y], ...] (26.6 units), "tags", "contours"}, and the style records "gradient",
// "stroke", "outshad", "outglow", "inshad", "inglow", "emboss" (shapes and texts);
// "text", "font", "spacing", "italic", "warpsize", "warporg", "warp" (texts); "bmid",
// "cshift", "opacity" (bitmaps)}. Style records name their fields as the style keys
// do, with stored values (radians, fractions, document units), not the rounded key
// values. Members left out keep their defaults; members of a wrong type, unknown kinds,
// outlines that do not decode and pictures that do not read fail the whole read.
#pragma once

#include <cstdint>
#include <string>

class LxSceneHolder;

class DesignForm {
 public:
  static constexpr const char* kExtension = ".zkd";
  static constexpr const char* kFormat = "zenka-design";
  // Version 2 adds the objects' "hidden" and "locked" flags; a design without them is
  // written as version 1.
  static constexpr int32_t kVersion = 2;
  static constexpr int32_t kFirstVersion = 1;
  // Parser nesting limit: a group takes two levels, so this passes the group limit.
  static constexpr int kStackLimit = 1000;

  // Whether path names a file of this form (the extension in any letter case).
  static bool IsDesignPath(const std::string& path);

  // The text of the document (its pictures from the bitmap store).
  static std::string ToString(const LxSceneHolder& doc);
  // Reads text into doc, which must be empty; pictures go to the bitmap store. false
  // for anything malformed (doc then holds a partial tree the caller drops).
  static bool FromString(LxSceneHolder& doc, const std::string& text);

  // The same with files; no messages (the document's Save and Open give them).
  static bool Write(const LxSceneHolder& doc, const std::string& path);
  static bool Read(LxSceneHolder& doc, const std::string& path);
};
