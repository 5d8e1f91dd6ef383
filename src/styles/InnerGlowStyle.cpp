#include "styles/InnerGlowStyle.h"

#include <cmath>

#include "frame/Archive.h"
#include "frame/CallTrace.h"
#include "geometry/LxOutline.h"
#include "raster/LxAlpha.h"
#include "raster/SImage.h"

using namespace style_param;

int InnerGlowStyle::GetParam(const std::string& f, ParamValue& v) {
  if (GetShared(f, v)) return enable;
  if (Is(f, "choke")) v = ToKey(choke, 1);
  else if (Is(f, "style")) v = style;
  else return 0;
  return enable;
}

bool InnerGlowStyle::SetParam(const std::string& f, ParamValue v) {
  if (SetShared(f, v)) return true;
  if (Is(f, "choke")) choke = FromKey(v, 1);
  else if (Is(f, "style")) style = static_cast<int32_t>(v);
  else return false;
  return true;
}

bool InnerGlowStyle::IsEqual(const InnerGlowStyle& o) const {
  return EqualShared(o, [&] { return choke == o.choke && style == o.style; });
}

void InnerGlowStyle::Write(ArchiveOut& ar) const {
  WriteShared(ar, kVersion);
  ar.WriteFloat(choke);
  ar.WriteInt(style);
}

int InnerGlowStyle::Read(ArchiveIn& ar) {
  if (!ReadShared(ar, kVersion)) return 0;
  choke = ar.ReadFloat();
  style = ar.ReadInt();
  return 1;
}

void InnerGlowStyle::MakeTable(uint8_t table[256], float objOpacity) const {
  const bool sharp = std::lround(CappedRadius()) == 0;
  Table(table, objOpacity, sharp ? 0.02 : 0.02 + 0.9 * choke / 100, 0.98, style == 0);
}

void InnerGlowStyle::Clip(const IRect& A, const IRect& padded, IRect& rclip) {
  work = IRect{};
  if (!enable || rclip.IsEmpty()) return;
  const int R = Margin();
  const IRect W = IRect::Intersect(padded, A.Inflated(3 * R));
  if (W.IsEmpty()) return;
  rclip = IRect::Union(rclip, W);
  work = W.Inflated(3 * R);
}

void InnerGlowStyle::Render(SImage& img, IPoint offset, const LxAlpha& ai, const IRect& rclip,
                            float objOpacity) const {
  uint8_t table[256];
  MakeTable(table, objOpacity);
  PaintCoverage(img, offset, ai, rclip, table, 0, 0, MaskMode::kAtop);
}

int InnerGlowStyle::ExportCr(SImage& si, const LxOutline& ol, float objOpacity) const {
  uint8_t table[256];
  MakeTable(table, objOpacity);
  return PaintOutline(si, ol, table, 0, 0);
}
