/*
 * Starts and stops the static shape and style libraries together with the font library.
 */
#include "library/Libraries.h"

#include "frame/CallTrace.h"
#include "frame/DataFiles.h"

ShapeLib Libraries::slib;
LxStyleLib Libraries::stlib;

int Libraries::InitFt(const FtLib::Status& status) {
  if (!CHECKED_T("FT_Init_FreeType(&library)", FtLib::EnsureLibrary())) return 1;
  const std::string path = DataFiles::ReadPath(ShapeLib::kFileName);
  const std::string text = "slib.Read(" + path + ")";
  // The result is only traced and then discarded: a shape library that fails to read does not stop
  // start-up, which goes on to the fonts.
  CHECKED_T(text.c_str(), slib.Read(path));
  return FtLib::InitFt(status);
}

int Libraries::FreeFt() {
  slib.Clear();
  stlib.Clear();
  return FtLib::FreeFt();
}
