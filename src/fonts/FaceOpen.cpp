/*
 * Opens FreeType faces from memory or from a file through one helper that tells FreeType to ignore
 * typographic family and subfamily names. It then builds a display name from the legacy family and
 * style that remain.
 */
#include "fonts/FaceOpen.h"

#include FT_PARAMETER_TAGS_H

namespace {

FT_Error OpenWith(FT_Library lib, FT_Open_Args& args, FT_Face* face, long index) {
  // params is a local array, so args must not be used for another open after this function
  // returns.
  FT_Parameter params[2] = {{FT_PARAM_TAG_IGNORE_TYPOGRAPHIC_FAMILY, nullptr},
                            {FT_PARAM_TAG_IGNORE_TYPOGRAPHIC_SUBFAMILY, nullptr}};
  args.flags |= FT_OPEN_PARAMS;
  args.num_params = 2;
  args.params = params;
  *face = nullptr;
  return FT_Open_Face(lib, &args, index, face);
}

}  // namespace

FT_Error OpenMemoryFace(FT_Library lib, const uint8_t* data, size_t size, FT_Face* face,
                        long index) {
  FT_Open_Args args{};
  args.flags = FT_OPEN_MEMORY;
  args.memory_base = data;
  args.memory_size = static_cast<FT_Long>(size);
  return OpenWith(lib, args, face, index);
}

FT_Error OpenFileFace(FT_Library lib, const std::string& path, FT_Face* face) {
  FT_Open_Args args{};
  args.flags = FT_OPEN_PATHNAME;
  args.pathname = const_cast<char*>(path.c_str());
  return OpenWith(lib, args, face, 0);
}

std::string FaceDisplayName(FT_Face face) {
  // A missing name adds nothing, so a face with neither name gives a single space.
  std::string name = face->family_name ? face->family_name : "";
  name += " ";
  name += face->style_name ? face->style_name : "";
  return name;
}
