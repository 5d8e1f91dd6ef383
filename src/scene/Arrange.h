// Arrange: aligning and spacing the selected objects of a document by their boxes, the
// bounds of their geometry in document pixels without effects (a shadow or glow does not
// count), and the boxes that snapping measures against.
#pragma once

#include <vector>

#include "frame/Types.h"

class LxScene;
class LxObj;

class Arrange {
 public:
  enum class Edge { kLeft, kHCenter, kRight, kTop, kVCenter, kBottom };
  struct Box {
    LxObj* obj;
    IRect r;
  };

  // The top-level objects' boxes, selected (selected true) or not; objects that draw
  // nothing are left out. The document is drawn at scale 1 for it and then invalidated.
  static std::vector<Box> Boxes(LxScene& doc, bool selected);
  // The canvas a single object aligns to: the fixed canvas, or a page of the canvas
  // size around the origin.
  static IRect CanvasRect(const LxScene& doc);
  // Aligns the selected objects' boxes to the edge or centre of their common box (of
  // the canvas when one object is selected). False when nothing moved.
  static bool Align(LxScene& doc, Edge e);
  // Spaces three or more selected objects so that the gaps between their boxes are
  // equal across (horizontal) or down; the outermost two stay. False when nothing moved.
  static bool Distribute(LxScene& doc, bool horizontal);
  // Moves one top-level object by dx, dy document pixels.
  static void MoveBy(LxObj& o, float dx, float dy);
};
