// Fuzz target: the archive readers of the style set (every effect record), the base
// record of an object and the group record. The first byte chooses the reader, the
// rest is the archive. Whatever the bytes hold, a reader must succeed, fail or throw
// ArchiveError; what it accepted must store to bytes that read back and store again
// to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fonts/FtLib.h"
#include "frame/Archive.h"
#include "frame/CallTrace.h"
#include "scene/LxGroup.h"
#include "styles/DropShadowStyle.h"
#include "styles/EmbossStyle.h"
#include "styles/FillStyle.h"
#include "styles/GlossStyle.h"
#include "styles/InnerGlowStyle.h"
#include "styles/InnerShadowStyle.h"
#include "styles/OuterGlowStyle.h"
#include "styles/ReflectStyle.h"
#include "styles/StrokeStyle.h"

namespace {

// The one report a group record may raise: a child kind the factory does not make.
ReportAnswer OnReport(const std::string& text) {
  if (text.find("Error in line: o!=NULL\r\n") == std::string::npos) std::abort();
  return ReportAnswer::Retry;
}

// Reads with read(record, archive) -> success, then checks the store-read-store cycle.
template <class Rec, class Read, class Write>
void Cycle(const uint8_t* data, size_t size, Read read, Write write) {
  ArchiveIn in(data, size);
  Rec rec;
  try {
    if (!read(rec, in)) return;
  } catch (const ArchiveError&) {
    return;
  }
  ArchiveOut first;
  write(rec, first);
  ArchiveIn back(first.Data());
  Rec again;
  bool ok = false;
  try {
    ok = read(again, back);
  } catch (const ArchiveError&) {
    std::abort();
  }
  if (!ok || !back.AtEnd()) std::abort();
  ArchiveOut second;
  write(again, second);
  if (second.Data() != first.Data()) std::abort();
}

template <class Rec>
void Record(const uint8_t* data, size_t size) {
  Cycle<Rec>(
      data, size, [](Rec& r, ArchiveIn& ar) { return r.Read(ar); },
      [](Rec& r, ArchiveOut& ar) { r.Write(ar); });
}

template <class Obj>
void Object(const uint8_t* data, size_t size) {
  Cycle<Obj>(
      data, size, [](Obj& o, ArchiveIn& ar) { return o.Load(ar); }, [](Obj& o, ArchiveOut& ar) { o.Store(ar); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = FtLib::EnsureLibrary() && (FatalReport::SetPresenter(OnReport), true);
  if (!ready || size < 1) return 0;
  const uint8_t* p = data + 1;
  const size_t n = size - 1;
  switch (data[0] % 11) {
    case 0: Record<FillStyle>(p, n); break;
    case 1: Record<StrokeStyle>(p, n); break;
    case 2: Record<DropShadowStyle>(p, n); break;
    case 3: Record<OuterGlowStyle>(p, n); break;
    case 4: Record<InnerShadowStyle>(p, n); break;
    case 5: Record<InnerGlowStyle>(p, n); break;
    case 6: Record<EmbossStyle>(p, n); break;
    case 7: Record<GlossStyle>(p, n); break;
    case 8: Record<ReflectStyle>(p, n); break;
    case 9: Object<LxObj>(p, n); break;
    case 10: Object<LxGroup>(p, n); break;
  }
  return 0;
}
