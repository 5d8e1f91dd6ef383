/*
 * Holds each picture once under a text identifier, with a chain of levels that halve exactly,
 * padding the picture with a border when its size needs one. Every way in (AddImage, AddPicture,
 * AddFile or a read block) creates a BitmapEntry, builds its levels through Init and appends it to
 * entries_, where Find scans by identifier in order. GetBitmap picks a level for a drawing scale
 * and FreeBitmaps drops pictures no longer named. Archives carry only level 0; the other levels
 * are rebuilt on reading.
 */
#include "raster/BitmapMan.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "frame/Archive.h"
#include "frame/CallTrace.h"


// The copying form passes no owner, so level 0 is always a copy of img0, bordered or not.
bool BitmapEntry::CreateMips(const SImage& img0) { return BuildLevels(img0, nullptr); }

bool BitmapEntry::CreateMips(SImage&& img0) { return BuildLevels(img0, &img0); }

bool BitmapEntry::BuildLevels(const SImage& img0, SImage* own) {
  const int W = img0.w, H = img0.h;
  int d = 0, cw = W, ch = H, padW = 0, padH = 0;
  // Tries the most halvings first and keeps d at 0 when no c from 15 to 1 qualifies. d is at most
  // 15, so the d + 1 levels fit the 16 slots.
  for (int c = 15; c >= 1; c--) {
    const int e = 1 << c;
    const int tcw = (W + e - 1) / e, tch = (H + e - 1) / e;
    const int pw = e * tcw - W, ph = e * tch - H;
    // A border that would take a picture near the size limit past it is not taken: a
    // smaller number of halvings needs a narrower one.
    const bool fits = int64_t(e) * tcw * e * tch < SImage::kMaxPixels;
    // W / pw > 10 keeps each border under about a tenth of its side. Example 1000x600: c = 8 needs
    // 168 extra rows (600 / 168 = 3) and fails. c = 7 gives 8x5 blocks of 128, so within the size
    // limit img[0] is 1024x640 with the picture at (12, 20), and the levels run down to 8x5, eight
    // in all.
    if ((pw == 0 || W / pw > 10) && (ph == 0 || H / ph > 10) && fits) {
      d = c;
      cw = tcw;
      ch = tch;
      padW = pw;
      padH = ph;
      break;
    }
  }
  // Earlier levels are dropped, so an entry can be built again. imgs stays 0 until the chain is
  // complete, so a failure below leaves an entry that counts as empty.
  for (auto& level : img) level.Free();
  imgs = 0;
  // A picture that needs no border is taken as it is when it is ours to take, so that
  // the store holds the picture once and its levels add at most a third.
  if (own && padW == 0 && padH == 0) {
    img[0].Swap(*own);
  } else if (d == 0) {
    if (!img0.Copy(&img[0])) return false;
  } else {
    const int w0 = (1 << d) * cw, h0 = (1 << d) * ch;
    if (!CHECKED_T("img[0].Create(w,h,0,1)", img[0].Create(w0, h0, 0, 1))) return false;
    if (!CHECKED_T("img0.Copy(img[0],CPoint(d1/2,d2/2))", img0.Copy(img[0], IPoint{padW / 2, padH / 2})))
      return false;
  }
  // img0 either was swapped into img[0] and now holds the freed old level, or it was copied;
  // either way the moved-from picture ends up empty.
  if (own) own->Free();
  if (d == 0) {
    imgs = 1;
    return true;
  }
  // Each level is a 2:1 resample of the one above. The border chosen above makes every size even,
  // and the check stops the chain if one is not.
  for (int m = 0; m < d; m++) {
    const int w = img[m].w, h = img[m].h, w_ = w / 2, h_ = h / 2;
    if (!CHECKED_T("(w_*2==w)&&(h_*2==h)", (w_ * 2 == w) && (h_ * 2 == h))) return false;
    if (!CHECKED_T("img[m+1].Create(w_,h_,0,0)", img[m + 1].Create(w_, h_, 0, 0))) return false;
    img[m].Resample(img[m + 1]);
  }
  // After d halvings the smallest level is cw by ch, the block counts found above.
  CHECKED_T("(w==m1)&&(h==m2)", img[d].w == cw && img[d].h == ch);
  imgs = d + 1;
  return true;
}

void BitmapEntry::Init(const SImage& img0, const std::string& ident) {
  id = ident;
  CHECKED_T("CreateMips(img0)", CreateMips(img0));
}

void BitmapEntry::Init(SImage&& img0, const std::string& ident) {
  id = ident;
  CHECKED_T("CreateMips(img0)", CreateMips(std::move(img0)));
}

bool BitmapEntry::Write(ArchiveOut& ar, const std::string& ident) const {
  if (ident != id) return false;
  ar.WriteInt(1);
  ar.WriteString(id);
  CHECKED_T("img[0].Write(a)", img[0].Write(ar));
  return true;
}

bool BitmapEntry::Read(ArchiveIn& ar) {
  CHECKED_T("imgs==0", imgs == 0);
  const int32_t version = ar.ReadInt();
  id = ar.ReadString();
  // The identifier is read before the version test, so it is filled in even when the record is
  // refused. Only level 0 is stored; the levels are rebuilt from it.
  if (version > 1) return false;
  SImage img0;
  if (!img0.Read(ar)) return false;
  return CHECKED_T("CreateMips(img0)", CreateMips(std::move(img0)));
}

size_t BitmapEntry::Size() const {
  size_t n = 0;
  for (int i = 0; i < imgs; i++) {
    CHECKED_T("buf!=NULL", img[i].buf != nullptr);
    // Four bytes per pixel over each valid level. Since each level is a quarter of the one above,
    // this comes to at most about four thirds of level 0.
    n += size_t(img[i].w) * size_t(img[i].h) * 4;
  }
  return n;
}

BitmapEntry* BitmapMan::Find(const std::string& id) const {
  for (const auto& e : entries_)
    if (e->id == id) return e.get();
  return nullptr;
}

SImage* BitmapMan::GetBitmap(const std::string& id, float* scale) {
  BitmapEntry* e = Find(id);
  if (!e) return nullptr;
  if (!CHECKED_T("imgs>0", e->imgs > 0)) return nullptr;
  if (!scale) return &e->img[0];
  const float q = *scale;
  // At 0.7 and above the full picture is used. Below that, s halves until q reaches 0.7 * s or the
  // last level is reached. Example: q = 0.3 fails 0.35, then stops at level 2 with *scale 0.25
  // when that level exists.
  if (q >= 0.7f) {
    *scale = 1;
    return &e->img[0];
  }
  int i = 0;
  float s = 1;
  while (i < e->imgs - 1) {
    s /= 2;
    i++;
    if (q >= 0.7f * s) break;
  }
  *scale = s;
  return &e->img[i];
}

std::string BitmapMan::AddImage(const SImage& img) {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  const long long ms = static_cast<long long>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
  std::string id;
  // A fresh identifier: should another picture hold it, the next random number differs.
  do {
    char buf[64];
    // The identifier joins a random number and the monotonic clock in milliseconds.
    std::snprintf(buf, sizeof buf, "R%dT%lld", std::rand(), ms);
    id = buf;
  } while (Find(id) != nullptr);
  CHECKED_T("GetBitmap(id,NULL)==NULL", GetBitmap(id, nullptr) == nullptr);
  auto e = std::make_unique<BitmapEntry>();
  e->Init(img, id);
  entries_.push_back(std::move(e));
  return id;
}

bool BitmapMan::AddPicture(const std::string& id, SImage&& img) {
  // An empty image gives false. An identifier already stored gives true and leaves img untouched,
  // so the first picture stored under an identifier is the one kept.
  if (!img.buf || Find(id)) return img.buf != nullptr;
  auto e = std::make_unique<BitmapEntry>();
  e->Init(std::move(img), id);
  if (e->imgs == 0) return false;
  entries_.push_back(std::move(e));
  return true;
}

std::string BitmapMan::AddFile(const std::string& path, const SImage::Progress& progress) {
  struct statx sx {};
  long long created = 0, changed = 0, size = 0;
  if (statx(AT_FDCWD, path.c_str(), 0, STATX_BASIC_STATS | STATX_BTIME, &sx) != 0) return "";
  // The birth time is used when the file system reports one, else the status-change time. An
  // unchanged file maps to the same identifier and is not decoded again.
  created = (sx.stx_mask & STATX_BTIME) ? sx.stx_btime.tv_sec : sx.stx_ctime.tv_sec;
  changed = sx.stx_mtime.tv_sec;
  size = static_cast<long long>(sx.stx_size);
  const std::string id = path + "," + std::to_string(created) + "," + std::to_string(changed) + "," +
                         std::to_string(size);
  if (Find(id)) return id;
  SImage img;
  if (!img.LoadFile(path, progress)) return "";
  auto e = std::make_unique<BitmapEntry>();
  e->Init(std::move(img), id);
  entries_.push_back(std::move(e));
  return id;
}

size_t BitmapMan::FreeBitmaps(const std::vector<std::string>& ub, const std::vector<std::string>& fb) {
  auto has = [](const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
  };
  size_t held = 0;
  for (auto it = entries_.begin(); it != entries_.end();) {
    // Example: a picture named only in ub is kept and counted. One named in fb, with or without
    // ub, is kept but not counted. One named in neither is erased.
    const bool u = has(ub, (*it)->id), f = has(fb, (*it)->id);
    if (!u && !f) {
      it = entries_.erase(it);
      continue;
    }
    if (u && !f) held += (*it)->Size();
    ++it;
  }
  return held;
}

void BitmapMan::Write(ArchiveOut& ar, const std::vector<std::string>& ids) const {
  ar.WriteInt(1);
  ar.WriteInt(static_cast<int32_t>(ids.size()));
  for (const auto& id : ids) {
    int nbm = 0;
    // An entry writes a record only for its own identifier, so each identifier should give exactly
    // one record and the count written above should match the records. The checks flag an
    // identifier stored nowhere or twice.
    for (const auto& e : entries_) nbm += e->Write(ar, id);
    CHECKED_T("nbm!=0", nbm != 0);
    CHECKED_T("nbm<2", nbm < 2);
  }
}

bool BitmapMan::Read(ArchiveIn& ar) {
  if (ar.ReadInt() > 1) return false;
  const int32_t count = ar.ReadInt();
  // Each record holds at least its version, an identifier and a picture header.
  if (count < 0 || static_cast<uint64_t>(count) * 17 > ar.Remaining()) return false;
  for (int32_t i = 0; i < count; i++) {
    auto e = std::make_unique<BitmapEntry>();
    if (!e->Read(ar)) return false;
    // A record whose identifier is already present is still read through, which keeps the archive
    // in step, and is then dropped.
    if (!Find(e->id)) entries_.push_back(std::move(e));
  }
  return true;
}

void BitmapMan::Adopt(BitmapMan& other) {
  for (auto& e : other.entries_)
    if (e && !Find(e->id)) entries_.push_back(std::move(e));
  other.entries_.clear();
}
