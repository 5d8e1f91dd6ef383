// Fuzzes the template file reader: first byte even, the rest is a whole template file;
// odd, it is the unpacked archive, read directly. Whatever was read, also before a
// failure, takes a company name and a tagline (every other input a long one, wrapped),
// is laid out as the template view lays it out, every thumbnail is drawn, and the
// first template is applied to a document that is then drawn and exported.
#include <cstddef>
#include <cstdint>

#include "FuzzDraw.h"
#include "FuzzQuiet.h"
#include "fonts/FtLib.h"
#include "library/TemplateFile.h"
#include "raster/SImage.h"
#include "scene/LxScene.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = fuzz::Quiet() && FtLib::EnsureLibrary();
  if (!ready || size == 0) return 0;
  TemplateFile tmp;
  static_cast<void>((data[0] & 1) ? tmp.LoadArchive(data + 1, size - 1) : tmp.LoadBytes(data + 1, size - 1));
  if (data[0] & 2) tmp.PutTexts((data[0] & 4) ? "Northern Lights Photography Studio" : "Ax", "Since 1998");
  float cell = 0;
  int bottom = 0;
  if (!tmp.Arrange(300, cell, bottom)) return 0;
  SImage view;
  if (!view.Create(300, 200)) return 0;
  {
    fuzz::Strict strict;
    for (auto& t : tmp.list) {
      float w = 0, h = 0;
      t->PlaceThumb(cell, 0, &w, &h);
      if (!IRect::Intersect(t->hit, IRect{0, 0, view.w, view.h}).IsEmpty()) t->DrawThumb(view, t->hit, w, h);
    }
  }
  LxScene doc;
  tmp.list.front()->ApplyTo(doc, 1.0f);
  fuzz::Draw(doc);
  return 0;
}
