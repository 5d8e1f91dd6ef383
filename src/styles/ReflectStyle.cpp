/*
 * Builds and draws the reflection. Update places R below V, offset by pos and sized by size times
 * V's height. Clip finds the visible part and the mirrored source rows, and grows A so those rows
 * get rendered. Build then mirrors and fades them from the object's image, and Overlay composes
 * the result. Export mirrors from a whole object image. Assignment clears every derived rectangle
 * and the image.
 */
#include "styles/ReflectStyle.h"

#include <algorithm>
#include <cmath>

#include "frame/CallTrace.h"
#include "geometry/VectorSink.h"

ReflectStyle& ReflectStyle::operator=(const ReflectStyle& o) {
  if (this == &o) return *this;
  enable = o.enable;
  opacity = o.opacity;
  size = o.size;
  pos = o.pos;
  rect = vrect = visible = source = IRect{};
  image.Free();
  return *this;
}

void ReflectStyle::Update(const IRect& V) {
  rect = visible = source = IRect{};
  if (!enable) return;
  vrect = V;
  const int H = V.bottom - V.top;
  // Example: V from 0 to 100 with pos 0.1 and size 0.5 gives a top of 110 and a height of 50, so R
  // spans 110..160. The height is never below 1.
  const int top = V.bottom + static_cast<int>(H * pos);
  int height = static_cast<int>(H * size);
  if (height < 1) height = 1;
  rect = IRect{V.left, top, V.right, top + height};
}

void ReflectStyle::Clip(IRect& A) {
  visible = source = IRect{};
  if (!enable) return;
  visible = IRect::Intersect(rect, A);
  if (visible.IsEmpty()) return;
  const int H = vrect.bottom - vrect.top;
  // The visible rows are moved up by the gap and mirrored about V's bottom. With the example
  // above, rows 110..160 become 100..150 and then the source 50..100, so R's top row mirrors the
  // object's bottom row.
  const IRect up = visible.Moved(0, -static_cast<int>(H * pos));
  source = IRect{up.left, 2 * vrect.bottom - up.bottom, up.right, 2 * vrect.bottom - up.top};
  if (!CHECKED_T("r2c_.IsRectEmpty()==0", !source.IsEmpty())) return;
  CHECKED_T("rwnd.UnionRect(rwnd,r2c_)", true);
  // A grows to cover the source, so the object's image holds those rows when Build reads them.
  A = IRect::Union(A, source);
}

namespace {
// Row i of out is row (srcBottom - 1 - i) of src, faded from full at row t to nothing
// at row u (rows counted in out).
void MirrorRows(SImage& out, const SImage& src, int srcBottom, int srcLeft, float strength, int t, int u) {
  for (int i = 0; i < out.h; i++) {
    const int ys = srcBottom - 1 - i;
    if (!CHECKED_T("(ys>=0)&&(ys<h)&&(dest.w==w)", ys >= 0 && ys < src.h && srcLeft >= 0 && srcLeft + out.w <= src.w))
      continue;
    // f falls linearly from 1 at row t to 0 at row u, or stays 1 when u ≤ t. c is a 16.16 weight:
    // strength 0.25 and f 0.5 give 8192, and byte 200 becomes 25.
    const double f = u > t ? 1.0 - double(i - t) / (u - t) : 1.0;
    const int64_t c = static_cast<int64_t>(strength * 65536.0 * f);
    // Rows with zero weight, and fully zero source pixels, are skipped and keep the contents given
    // by Create.
    if (c <= 0) continue;
    const uint8_t* s = reinterpret_cast<const uint8_t*>(src.buf + static_cast<size_t>(ys) * src.w + srcLeft);
    uint8_t* d = reinterpret_cast<uint8_t*>(out.buf + static_cast<size_t>(i) * out.w);
    for (int x = 0; x < out.w; x++, s += 4, d += 4) {
      if ((s[0] | s[1] | s[2] | s[3]) == 0) continue;
      for (int k = 0; k < 4; k++) d[k] = static_cast<uint8_t>((s[k] * c) >> 16);
    }
  }
}
}  // namespace

void ReflectStyle::Build(float objOpacity, const SImage& img, IPoint offset) {
  image.Free();
  if (!enable || visible.IsEmpty()) return;
  image.Create(visible.Width(), visible.Height());
  // source is moved into img's pixels; its bottom is where the mirroring starts.
  const IRect s = source.Moved(offset.x, offset.y);
  // t and u are relative to visible, so the fade follows all of R even when only part of it is
  // visible.
  MirrorRows(image, img, s.bottom, s.left, objOpacity * opacity, rect.top - visible.top, rect.bottom - visible.top);
}

bool ReflectStyle::Overlay(SImage& img, IPoint zpos, Blend blend) const {
  // Having nothing to compose counts as success.
  if (!enable || visible.IsEmpty() || !image.buf) return true;
  return img.Overlay(image, IPoint{visible.left + zpos.x, visible.top + zpos.y}, blend);
}

int ReflectStyle::Export(VectorSink* svg, const SImage& src, float objOpacity) const {
  if (!enable || rect.IsEmpty() || !src.buf) return 0;
  SImage out;
  // The height is capped at src.h so that every mirrored row exists in src. The fade still runs
  // over R's full height.
  out.Create(rect.Width(), std::min(rect.Height(), src.h));
  MirrorRows(out, src, src.h, 0, objOpacity * opacity, 0, rect.Height());
  CHECKED_T("svg->image(si,rect.left,rect.top)", svg->image(out, rect.left, rect.top));
  return 0;
}
