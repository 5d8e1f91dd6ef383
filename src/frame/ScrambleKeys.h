// The byte generator's constants for every scrambled file kind. The readers and the
// data packer use these and nothing else, so the values must never change once files
// exist: every project, library and template written by the program depends on them.
#pragma once

#include <cstdint>

enum class FileKind {
  Package,    // resource package (ires.dat), shape library (out7.dat), clipboard block
  Project,    // project files
  Fonts,      // font library (stdfs.dat)
  StyleLib,   // style library (style.dat)
  Presets,    // gradient presets (gset.dat)
  Templates,  // template files (templates/*.dat)
};

namespace scramble_keys {
constexpr uint32_t kSeed = 0x5A3C96E1u;

constexpr uint32_t Step(FileKind k) {
  switch (k) {
    case FileKind::Package: return 0x2F6B1D37u;
    case FileKind::Project: return 0x71C4A953u;
    case FileKind::Fonts: return 0x0D93E6B5u;
    case FileKind::StyleLib: return 0x4E27F08Bu;
    case FileKind::Presets: return 0x63A85C1Fu;
    case FileKind::Templates: return 0x18F5B2C9u;
  }
  return 0;
}
}  // namespace scramble_keys

// The outer magic numbers (the first 32 bits after unscrambling).
namespace file_magic {
constexpr uint32_t kPackage = 36202;       // resource package, shape library, clipboard
constexpr uint32_t kProject = 14815;
constexpr uint32_t kFonts = 11671;
constexpr uint32_t kStyleLib = 0xA934B209u;
constexpr uint32_t kPresets = 0x34915099u;
constexpr uint32_t kTemplates = 0xF039A2B4u;
}  // namespace file_magic
