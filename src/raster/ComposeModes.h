// The two ways pictures are composed in the program.
//
// Blend: how an object's picture is composed onto what lies below it (SImage::Overlay).
// An object's mode is stored as this number in project files, the readable design form
// and the clipboard block, so the codes never change. A stored number outside 0..4
// composes the picture behind what lies below (D over S).
//
// MaskMode: how a colour or a gradient is painted through a coverage mask into a
// picture (LxAlpha::Compose, RenderGradient, SImage::BlendRect). Not stored; the codes
// are the ones the effects' descriptions use ("mode 2, behind").
#pragma once

#include <cstdint>

enum class Blend : int32_t {
  kOverlay = 0,       // "Overlay (Default)": S over D
  kKnockout = 1,      // "Knockout Mask": D out S, D kept only where S is transparent
  kClipping = 2,      // "Clipping Mask": D in S, D cleared everywhere S is not
  kIntersection = 3,  // "Intersection": S atop D, drawn only where D has alpha
  kAddition = 4,      // "Addition": S plus D with saturation
};

enum class MaskMode : int {
  kReplace = 0,  // the covered pixels are replaced by the colour
  kOver = 1,     // the colour over the picture
  kBehind = 2,   // the colour behind the picture: shows only where it is not opaque
  kAtop = 3,     // the colour atop the picture: only where it has alpha, alpha kept
};
