// Fuzz target: the outline's archive block (LxOutline::Load). Whatever the block
// holds, loading must end in success, failure or ArchiveError; an outline that loads
// must store back to an equal block and go through export, rasterisation, stroking
// and the geometric operations without a FreeType error or undefined arithmetic.
// Bytes after the block choose one geometric operation and its parameters.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fonts/FtLib.h"
#include "frame/Archive.h"
#include "frame/CallTrace.h"
#include "geometry/LxOutline.h"
#include "geometry/PathSink.h"
#include "raster/LxAlpha.h"

namespace {

class NullSink : public PathSink {
 public:
  bool bpath() override { return true; }
  void moveto(float, float) override { n++; }
  void lineto(float, float) override { n++; }
  void conicto(float, float, float, float) override { n++; }
  void cubicto(float, float, float, float, float, float) override { n++; }
  bool epath() override { return true; }
  long n = 0;
};

// The one report a loaded outline may raise: the stroker made nothing of an outline
// whose contours all have a single point or no length. The program answers Retry and
// goes on with an empty band; every other report is a finding.
ReportAnswer OnReport(const std::string& text) {
  if (text.find("Error in line: (np!=0)&&(nc!=0)\r\n") == std::string::npos) std::abort();
  return ReportAnswer::Retry;
}

void Exercise(LxOutline& o, ArchiveIn& rest) {
  // The geometric operation chosen by the bytes after the block.
  if (!rest.AtEnd()) {
    uint8_t op = 0;
    rest.ReadExact(&op, 1);
    switch (op % 4) {
      case 0: o.Embolden(rest.ReadFloat()); break;
      case 1: {
        int kind = op / 4 % 8;
        float amount = rest.ReadFloat(), origin = rest.ReadFloat(), size = rest.ReadFloat();
        FT_Vector a{0, 0}, b{64, 64};
        o.Warp(kind, amount, origin, size, &a, &b);
        break;
      }
      case 2: o.Transform(rest.ReadMatrix()); break;
      case 3: o.Shear(rest.ReadFloat()); break;
    }
  }
  NullSink sink;
  if (o.Export(&sink) != 0) std::abort();
  IRect r = o.GetRect(0);
  LxAlpha mask;
  // The rectangle of a far-flung outline can be wider than an int holds.
  int64_t rw = int64_t(r.right) - r.left, rh = int64_t(r.bottom) - r.top;
  int w = int(rw < 64 ? rw : 64), h = int(rh < 64 ? rh : 64);
  if (mask.Init(w, h)) o.Render(mask, IPoint{r.left, r.top});
  if (o.n_points <= 2000) {
    LxOutline band;
    band.Stroke(o, 64);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = FtLib::EnsureLibrary() && (FatalReport::SetPresenter(OnReport), true);
  if (!ready) return 0;
  ArchiveIn in(data, size);
  LxOutline o;
  try {
    if (!o.Load(in)) return 0;
  } catch (const ArchiveError&) {
    if (!o.IsEmpty()) std::abort();  // nothing may stay allocated after a short read
    return 0;
  }
  if (o.IsEmpty()) return 0;

  ArchiveOut out;
  o.Store(out);
  ArchiveIn back(out.Data());
  LxOutline again;
  if (!again.Load(back) || !again.IsEqual(o) || !back.AtEnd()) std::abort();

  try {
    Exercise(o, in);
  } catch (const ArchiveError&) {
    // the parameters ran out: nothing more to do
  }
  return 0;
}
