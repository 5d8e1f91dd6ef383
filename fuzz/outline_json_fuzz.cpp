// Fuzz target: the JSON item array of an outline (LxOutline::FromJson). Any JSON
// value must give success or failure without a crash; an outline that is built must
// survive the archive round trip unchanged and export and rasterise cleanly.
#include <json/json.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include "fonts/FtLib.h"
#include "frame/Archive.h"
#include "geometry/LxOutline.h"
#include "geometry/PathSink.h"
#include "raster/LxAlpha.h"

namespace {

class NullSink : public PathSink {
 public:
  bool bpath() override { return true; }
  void moveto(float, float) override {}
  void lineto(float, float) override {}
  void conicto(float, float, float, float) override {}
  void cubicto(float, float, float, float, float, float) override {}
  bool epath() override { return true; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = FtLib::EnsureLibrary();
  if (!ready) return 0;
  Json::Value value;
  try {
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string err;
    const char* text = reinterpret_cast<const char*>(data);
    if (!reader->parse(text, text + size, &value, &err)) return 0;
  } catch (const std::exception&) {
    return 0;  // the parser gave up (nesting too deep)
  }

  LxOutline o;
  if (!o.FromJson(value)) {
    if (!o.IsEmpty()) std::abort();
    return 0;
  }
  if (o.n_points < 1 || o.n_contours < 1 || o.contours[o.n_contours - 1] != o.n_points - 1) std::abort();

  ArchiveOut out;
  o.Store(out);
  ArchiveIn in(out.Data());
  LxOutline back;
  if (!back.Load(in) || !back.IsEqual(o)) std::abort();

  NullSink sink;
  if (o.Export(&sink) != 0) std::abort();
  IRect r = o.GetRect(0);
  LxAlpha mask;
  // The rectangle of a far-flung outline can be wider than an int holds.
  int64_t rw = int64_t(r.right) - r.left, rh = int64_t(r.bottom) - r.top;
  int w = int(rw < 64 ? rw : 64), h = int(rh < 64 ? rh : 64);
  if (mask.Init(w, h)) o.Render(mask, IPoint{r.left, r.top});
  return 0;
}
