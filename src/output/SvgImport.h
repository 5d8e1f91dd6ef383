// SvgImport: an SVG document read into editable objects of the program: one group
// holding a shape per filled outline and per stroke band (a stroke becomes a shape of
// its own, so that SVG's joins, caps and widths are kept), groups for <g>, <svg> and
// <use>, solid colours and gradients as the shapes' fills, and text lines as the
// outlines of the installed face that serves them best.
//
// Read: paths and the basic shapes, groups, transform, viewBox and
// preserveAspectRatio, fill and stroke (colour, opacity, width, joins, caps, miter
// limit, dashes, fill rule), linear and radial gradients (SvgGradient), opacity (multiplied
// into the shapes below it), presentation attributes, style attributes and simple
// <style> rules (SvgStyle), <use> of elements and <symbol>s of the same document,
// <defs>, <switch> (its first child), <a>, text, tspan.
//
// Left out, with one warning naming them (never a failure): filters, masks, clip
// paths, patterns, markers, images and foreign objects. A picture of nothing else
// imports as nothing (an empty design when opened).
//
// Refused with a reason: a document that is not well-formed XML or has no <svg> root;
// one larger than kMaxBytes; one of more than kMaxElements elements (counting every
// element that <use> copies); nesting deeper than kMaxDepth; path data longer than
// kMaxPathChars characters or of more segments than SvgPath reads. A path of more
// points than a shape holds becomes several shapes (a single contour beyond that is
// left out). Nothing outside the document is ever read: the XML parser
// loads no DTD, expands no external entity and touches no network, and references to
// other files or addresses count as missing.
#pragma once

#include <cstddef>
#include <memory>
#include <set>
#include <string>

class LxGroup;
class LxScene;
class LxSceneHolder;

class SvgImport {
 public:
  static constexpr size_t kMaxBytes = 32u << 20;      // 32 MB
  static constexpr size_t kMaxElements = 100000;
  static constexpr int kMaxDepth = 64;
  static constexpr size_t kMaxPathChars = 1u << 20;   // 1 MB of path data per element

  struct Result {
    std::unique_ptr<LxGroup> group;  // the picture, in document pixels, its top-left at (0, 0)
    double width = 0, height = 0;    // the document's size in pixels
    std::set<std::string> dropped;   // what was left out ("filters", "masks", ...)
    std::string error;               // why the document was refused
  };

  // Whether a file name ends in .svg (any letter case).
  static bool IsSvgPath(const std::string& path);
  // Whether text starts like an SVG document (after white space, an XML declaration,
  // comments and a doctype: an <svg element).
  static bool LooksLikeSvg(const std::string& text);

  // Reads the document; false with out.error set when it is refused.
  static bool Read(const std::string& bytes, Result& out, const std::string& name = "");
  static bool ReadFile(const std::string& path, Result& out);

  // The warning for what was left out ("" when nothing was).
  static std::string DroppedText(const std::set<std::string>& dropped);

  // The picture as a new design in the empty holder: the canvas is the document's
  // size, transparent, and the picture fills it. false with out.error set.
  static bool ToDesign(Result& read, LxSceneHolder& doc);
  // The picture as the whole of doc (ToDesign), its history cleared as when a file
  // opens. false when that cannot be done.
  static bool Load(Result& read, LxScene& doc);
  // Opens a design file of any kind the program opens: an SVG picture as above (with
  // "File could not be opened: ..." on refusal, and the warning for what was left out),
  // every other through LxScene::Open. false (after the message) leaving doc unchanged.
  static bool OpenAny(LxScene& doc, const std::string& path);
  // Reads a document for placing into an open design, centred on the origin, with the
  // program's messages as OpenAny. Null when refused or when there is nothing to place.
  static std::unique_ptr<LxGroup> ReadCentred(const std::string& bytes, const std::string& shownName);
};
