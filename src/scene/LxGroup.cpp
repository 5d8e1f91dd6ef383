/*
 * A group of objects kept in drawing order in objs, the first drawn first. Most overrides walk the
 * children. Style keys reach only selected children, and reads answer from the first selected one.
 * Update bounds the shown children and then places the group's gloss and reflection. Render draws
 * the children into gimg over the visible part, then overlays it with the group's blend. Export
 * and UpdateClips let clipping, knockout and intersection children act on their siblings. The list
 * edits reorder, group, ungroup and duplicate children. Load limits nesting through a depth
 * counter shared by every group read.
 */
#include "scene/LxGroup.h"

#include <algorithm>
#include <cstdint>

#include "frame/Archive.h"
#include "frame/CallTrace.h"
#include "geometry/VectorSink.h"
#include "scene/ObjFactory.h"

namespace {

// Nesting of group records being read at this moment (everything runs on one thread).
int g_loadDepth = 0;

// Entering Load raises the counter and leaving it by any path lowers it again, also when an
// archive read throws.
struct LoadDepth {
  LoadDepth() { g_loadDepth++; }
  ~LoadDepth() { g_loadDepth--; }
  LoadDepth(const LoadDepth&) = delete;
  LoadDepth& operator=(const LoadDepth&) = delete;
};

// The parts of a split key from index `from` on, joined by dots again.
std::string Rest(const std::vector<std::string>& parts, size_t from) {
  // Example: the parts styles, a, b, c taken from 2 give "b.c"; a start past the end gives "".
  std::string r;
  for (size_t i = from; i < parts.size(); i++) {
    if (i > from) r += '.';
    r += parts[i];
  }
  return r;
}

}  // namespace

LxGroup::~LxGroup() { Clear(); }

// ---- children ----

std::unique_ptr<LxObj> LxGroup::MakeObject(int kind) {
  // An unknown kind can give null, so every caller checks the result.
  std::unique_ptr<LxObj> o = ObjFactory::Create(kind);
  CHECKED_T("o!=NULL", o != nullptr);
  return o;
}

LxObj* LxGroup::NewObject(int kind) {
  std::unique_ptr<LxObj> o = MakeObject(kind);
  if (!o) return nullptr;
  // A new child goes last, so it is drawn above the others.
  objs.push_back(std::move(o));
  return objs.back().get();
}

LxObj* LxGroup::FirstSelectedChild() const {
  for (const auto& c : objs)
    if (c->selected) return c.get();
  return nullptr;
}

// ---- overrides ----

void LxGroup::ApplyStyle(const LxObj& src) {
  // Only selected children take the style; the root also invalidates each one it changed.
  for (auto& c : objs) {
    if (!c->selected) continue;
    c->ApplyStyle(src);
    if (type == kKindRoot) c->Invalidate();
  }
}

LxObj* LxGroup::GetStyleShape() {
  for (auto& c : objs)
    if (c->type == kKindText || c->type == kKindShape) return c.get();
  return nullptr;
}

void LxGroup::CopyTo(LxObj& dst) const {
  LxObj::CopyTo(dst);
  // Copying into something that is not a group copies only the base fields. Copying into itself
  // stops here, before Clear would wipe the children being copied.
  auto* g = dynamic_cast<LxGroup*>(&dst);
  if (!g || g == this) return;
  g->Clear();
  for (const auto& c : objs) {
    // Children are rebuilt by kind and copied in depth, so nested groups are copied whole.
    LxObj* o = g->NewObject(c->type);
    if (o) c->CopyTo(*o);
  }
}

bool LxGroup::IsEqual(const LxObj& other) const {
  if (!LxObj::IsEqual(other)) return false;
  auto* g = dynamic_cast<const LxGroup*>(&other);
  // The kinds are compared before each child's IsEqual, which lets each child cast other to its
  // own kind.
  if (!g || g->objs.size() != objs.size()) return false;
  for (size_t i = 0; i < objs.size(); i++)
    if (objs[i]->type != g->objs[i]->type || !objs[i]->IsEqual(*g->objs[i])) return false;
  return true;
}

void LxGroup::CollectStyles(StyleList& list) {
  for (auto& c : objs) c->CollectStyles(list);
}

void LxGroup::CollectColors(ColorRefs& list, bool selectedOnly) {
  LxObj::CollectColors(list, selectedOnly);
  for (auto& c : objs) c->CollectColors(list, selectedOnly);
}

void LxGroup::CollectUsedColors(ColorList& list) {
  for (auto& c : objs) c->CollectUsedColors(list);
}

bool LxGroup::GetParam(const std::string& key, ParamValue& value) {
  const std::vector<std::string> parts = SplitKey(key);
  // Keys of the form styles.<base style>.<field> are answered from the first selected child alone.
  if (parts.size() >= 2 && parts[0] == "styles") {
    if (IsBaseStyle(parts[1])) {
      LxObj* c = FirstSelectedChild();
      if (!c) return false;
      const std::string field = Rest(parts, 2);
      bool known = false;
      // ForEachBaseStyle offers each base style's name with a member pointer; only the one named
      // parts[1] is asked for the field.
      ForEachBaseStyle([&](const char* name, auto member) {
        if (parts[1] == name) known = ((*c).*member).GetParam(field, value) != 0;
      });
      return known;
    }
    if (parts.size() == 3 && parts[1] == "general" && (parts[2] == "blend" || parts[2] == "objname")) {
      LxObj* c = FirstSelectedChild();
      if (!c) return false;
      // The name is passed as an address wrapped in the value, not as text.
      value = parts[2] == "blend" ? ParamValue{static_cast<int32_t>(c->blend)} : style_param::Address(c->objname);
      return true;
    }
  }
  // Any other key is answered by the first child that knows it.
  for (auto& c : objs)
    if (c->GetParam(key, value)) return true;
  return false;
}

void LxGroup::SetParam(const std::string& key, ParamValue value) {
  const std::vector<std::string> parts = SplitKey(key);
  if (parts.size() >= 2 && parts[0] == "styles") {
    if (IsBaseStyle(parts[1])) {
      const std::string field = Rest(parts, 2);
      for (auto& c : objs) {
        if (!c->selected) continue;
        // Every selected child gets the field and is invalidated, whether or not its style knew
        // the field.
        ForEachBaseStyle([&](const char* name, auto member) {
          if (parts[1] == name) ((*c).*member).SetParam(field, value);
        });
        c->Invalidate();
      }
      return;
    }
    if (parts.size() == 3 && parts[1] == "general" && parts[2] == "blend") {
      for (auto& c : objs) {
        if (!c->selected) continue;
        c->blend = static_cast<Blend>(value);
        c->Invalidate();
      }
      return;
    }
    if (parts.size() == 3 && parts[1] == "general" && parts[2] == "objname") {
      // A zero value holds no address. The address check skips assigning a child's name to itself
      // when the value points at that very string.
      if (value == 0) return;
      const std::string& name = style_param::At<std::string>(value);
      for (auto& c : objs)
        if (c->selected && &c->objname != &name) c->objname = name;
      return;
    }
  }
  // Other keys go to every child, selected or not; each child decides for itself.
  for (auto& c : objs) c->SetParam(key, value);
}

void LxGroup::Broadcast(int a, int b) {
  for (auto& c : objs) c->Broadcast(a, b);
}

IRect LxGroup::GetSelRect() {
  IRect r;
  for (auto& c : objs) {
    if (!c->selected) continue;
    // The root bounds selected children by GetRect(true); nested groups add their own bounds.
    if (type == kKindRoot) r = Union(r, c->GetRect(true));
    else c->AddBounds(r);
  }
  return r;
}

void LxGroup::SetSel(int flag) {
  // An empty group is never marked selected.
  selected = objs.empty() ? 0 : flag;
  for (auto& c : objs) c->SetSel(flag);
}

void LxGroup::SelectOnly(const LxObj* obj) {
  // Selecting the group itself selects all of its children. Otherwise the search goes down, and
  // the group is marked when any child ends up selected.
  if (obj == this) {
    selected = 1;
    for (auto& c : objs) c->SetSel(1);
    return;
  }
  for (auto& c : objs) {
    c->SelectOnly(obj);
    if (c->selected) selected = 1;
  }
}

LxObj* LxGroup::FindSelText(LxObj* obj) {
  for (auto& c : objs)
    if (LxObj* t = c->FindSelText(obj)) return t;
  return nullptr;
}

int LxGroup::CountSel(int kind) const {
  int n = 0;
  for (const auto& c : objs) n += c->CountSel(kind);
  return n;
}

int LxGroup::Update(const Matrix4& m0, const Matrix4& ms, const Matrix4& mo) {
  // rect gathers AddRectBounds and r gathers AddBounds; r becomes vrect and feeds the reflection.
  rect = IRect{};
  IRect r;
  for (auto& c : objs) {
    if (c->hidden) {
      // Nothing of a hidden child is drawn, bounded or hit.
      c->rect = c->vrect = c->reflect.rect = IRect{};
      continue;
    }
    CHECKED_RC_T("(*it)->Update(m0,ms,mo)", c->Update(m0, ms, mo));
    c->AddBounds(r);
    c->AddRectBounds(rect);
  }
  // The gloss gets the centre 0.5, 0.5 with the group's matrix, the moved one while selected.
  const Matrix4 M = transform * (selected ? mo : m0);
  glitter.Update(0.5f, 0.5f, M);
  reflect.Update(r);
  vrect = r;
  return 0;
}

void LxGroup::RenderChild(LxObj& c, SImage& img, IPoint pos) {
  if (c.hidden) return;
  // A one-shot render keeps nothing, down to the deepest group's children.
  auto* group = release_caches ? dynamic_cast<LxGroup*>(&c) : nullptr;
  if (group) group->release_caches = true;
  CHECKED_RC_T("(*it)->Render(gimg,-grect.TopLeft())", c.Render(img, pos));
  if (group) group->release_caches = false;
  if (release_caches) c.FreeCaches();
}

int LxGroup::Render(SImage& img, IPoint zpos) {
  // The image's area in device coordinates, with the rows the reflection mirrors.
  IRect a{-zpos.x, -zpos.y, img.w - zpos.x, img.h - zpos.y};
  reflect.Clip(a);
  const IRect grect = IRect::Intersect(a, vrect);
  if (grect.IsEmpty()) return 0;
  if (!gimg.Create(grect.Width(), grect.Height(), 0)) return 0;
  // Children draw with grect's corner at the working image's origin.
  const IPoint origin{-grect.left, -grect.top};
  for (auto& c : objs) RenderChild(*c, gimg, origin);
  glitter.Render(1.0f, gimg, origin);
  reflect.Build(1.0f, gimg, origin);
  // The reflection goes into img before the group's own image, both with the group's blend.
  CHECKED_T("reflect.Overlay(img,zpos,blend)", reflect.Overlay(img, zpos, blend));
  CHECKED_T("img.Overlay(gimg,grect.TopLeft()+zpos,blend)",
            img.Overlay(gimg, IPoint{grect.left + zpos.x, grect.top + zpos.y}, blend));
  return 0;
}

void LxGroup::TransformSel(const Matrix4& ms, const Matrix4& mo) {
  LxObj::TransformSel(ms, mo);
  for (auto& c : objs) c->TransformSel(ms, mo);
}

void LxGroup::Transform(const Matrix4& m) {
  LxObj::Transform(m);
  for (auto& c : objs) c->Transform(m);
}

void LxGroup::Invalidate() {
  LxObj::Invalidate();
  for (auto& c : objs) c->Invalidate();
}

void LxGroup::InvalidateSel() {
  LxObj::InvalidateSel();
  for (auto& c : objs) c->InvalidateSel();
}

bool LxGroup::IsValid() const {
  // Hidden children count as valid because Update never touches them.
  return std::all_of(objs.begin(), objs.end(), [](const auto& c) { return c->hidden || c->IsValid(); });
}

bool LxGroup::FindClipBase(int& index) const {
  if (objs.empty()) return false;
  int base = -1, bases = 0, inters = 0;
  for (size_t i = 0; i < objs.size(); i++) {
    const LxObj& c = *objs[i];
    if (c.hidden) continue;
    // Hidden children are skipped before the kind test, so a hidden text does not spoil the match.
    if (c.type != kKindShape) return false;
    if (c.blend == Blend::kOverlay) {
      bases++;
      base = static_cast<int>(i);
    } else if (c.blend == Blend::kIntersection) {
      inters++;
    } else {
      return false;
    }
  }
  // Exactly one overlay base and at least one intersection. Example: overlay, intersection, hidden
  // text gives index 0.
  if (bases != 1 || inters < 1) return false;
  index = base;
  return true;
}

bool LxGroup::Settle(const BitmapMan& pictures) {
  // The first child that fails stops the check.
  if (!LxObj::Settle(pictures)) return false;
  for (auto& c : objs)
    if (!c->Settle(pictures)) return false;
  return true;
}

bool LxGroup::Load(ArchiveIn& ar) {
  // Checked before the counter rises, so depths 0 to kMaxNesting−1 are read.
  if (g_loadDepth >= kMaxNesting) return false;
  LoadDepth depth;
  if (!LxObj::Load(ar)) return false;
  if (ar.ReadInt() > kGroupVersion) return false;
  const int32_t n = ar.ReadInt();
  if (n < 0) return false;
  // Every child takes at least its kind code.
  if (static_cast<uint64_t>(n) * 4 > ar.Remaining()) throw ArchiveError("archive ends early");
  for (int32_t i = 0; i < n; i++) {
    const int32_t kind = ar.ReadInt();
    LxObj* o = NewObject(kind);
    // On failure the children read so far stay in objs.
    if (!o || !o->Load(ar)) return false;
  }
  // Texts with no text are dropped once the whole list is read.
  DropEmptyTexts();
  return true;
}

void LxGroup::DropEmptyTexts() {
  std::erase_if(objs, [](const auto& c) { return c->type == kKindText && c->HasEmptyText(); });
}

void LxGroup::Store(ArchiveOut& ar) {
  // Store changes the group itself: children marked empty are removed before writing.
  std::erase_if(objs, [](const auto& c) { return c->empty != 0; });
  LxObj::Store(ar);
  ar.WriteInt(kGroupVersion);
  ar.WriteInt(static_cast<int32_t>(objs.size()));
  for (auto& c : objs) {
    // Each kind precedes its record, as Load reads it.
    ar.WriteInt(c->type);
    c->Store(ar);
  }
}

void LxGroup::Describe(std::string& text, bool full) const {
  CHECKED_T("objs.size() > 0", !objs.empty());
  // The short form joins the children's descriptions; the full one adds the group's own, then
  // bs:[{…},{…}].
  if (!full) {
    for (const auto& c : objs) c->Describe(text, false);
    return;
  }
  LxObj::Describe(text, true);
  text += "bs:[";
  for (size_t i = 0; i < objs.size(); i++) {
    if (i) text += ",";
    text += "{";
    objs[i]->Describe(text, true);
    text += "}";
  }
  text += "]";
}

std::vector<LxObj*> LxGroup::Shown() const {
  std::vector<LxObj*> list;
  for (const auto& c : objs)
    if (!c->hidden) list.push_back(c.get());
  return list;
}

bool LxGroup::IsClipComposition() const {
  const std::vector<LxObj*> shown = Shown();
  // Clip composition needs two or more shown children, the first an overlay shape or text and
  // every later one an intersection.
  if (shown.size() < 2) return false;
  const LxObj& first = *shown[0];
  if (first.blend != Blend::kOverlay || (first.type != kKindShape && first.type != kKindText)) return false;
  return std::all_of(shown.begin() + 1, shown.end(), [](const LxObj* c) { return c->blend == Blend::kIntersection; });
}

int LxGroup::ExportReflect(VectorSink* svg, LxObj& c) {
  if (!c.reflect.enable) return 0;
  // The child drawn without its reflection, then mirrored from that picture.
  c.Invalidate();
  c.reflect.enable = 0;
  const IRect r = c.GetRect(false);
  SImage si;
  if (si.Create(r.Width(), r.Height())) {
    CHECKED_RC_T("(*it)->Render(si,-rect.TopLeft())", c.Render(si, IPoint{-r.left, -r.top}));
    c.reflect.enable = 1;
    CHECKED_RC_T("(*it)->reflect.Export(cr,svg,si,(*it)->opacity)", c.reflect.Export(svg, si, c.opacity));
  }
  // The reflection is switched back on even when the image could not be made.
  c.reflect.enable = 1;
  c.Invalidate();
  return 0;
}

int LxGroup::ExportGlitter(VectorSink* svg, LxObj& c) {
  // Shapes and texts export their own gloss.
  if ((c.type != kKindGroup && c.type != kKindBitmap) || !c.glitter.enable) return 0;
  std::unique_ptr<LxOutline> ol = c.GetOutline();
  CHECKED_RC_T("(*it)->glitter.Export(cr,svg,ol,(*it)->opacity)", c.glitter.Export(svg, c.opacity, ol.get()));
  return 0;
}

int LxGroup::Export(VectorSink* svg) {
  const std::vector<LxObj*> shown = Shown();
  if (IsClipComposition()) {
    // The first child leaves a clip with its outline open; everything is cut to it.
    shown[0]->clipmark = 1;
    for (LxObj* c : shown) {
      CHECKED_RC_T("ExportReflect(cr,svg,it)", ExportReflect(svg, *c));
      CHECKED_RC_T("(*it)->Export(cr,svg)", c->Export(svg));
      CHECKED_RC_T("ExportGlitter(cr,svg,it)", ExportGlitter(svg, *c));
    }
    svg->eclip();
    return 0;
  }
  for (LxObj* c : shown) {
    // Knockout and clipping children are not drawn; they act through the clips UpdateClips gives
    // their siblings.
    if (c->blend == Blend::kKnockout || c->blend == Blend::kClipping) continue;  // masks act only through the clips
    CHECKED_T("(*it)->bClip(cr,svg)", (c->bClip(svg), true));
    CHECKED_RC_T("ExportReflect(cr,svg,it)", ExportReflect(svg, *c));
    CHECKED_RC_T("(*it)->Export(cr,svg)", c->Export(svg));
    CHECKED_RC_T("ExportGlitter(cr,svg,it)", ExportGlitter(svg, *c));
    CHECKED_T("(*it)->eClip(cr,svg)", (c->eClip(svg), true));
  }
  return 0;
}

std::unique_ptr<LxOutline> LxGroup::GetOutline() {
  std::unique_ptr<LxOutline> ol;
  for (LxObj* c : Shown()) {
    // Shown children's outlines are merged in order; the result is null when none has one.
    std::unique_ptr<LxOutline> _ol = c->GetOutline();
    if (!_ol) continue;
    if (!ol) ol = std::move(_ol);
    else CHECKED_RC_T("ol->Merge(*_ol)", ol->Merge(*_ol));
  }
  return ol;
}

int LxGroup::ResetClips() {
  LxObj::ResetClips();
  for (auto& c : objs) CHECKED_RC_T("(*it)->ResetClips()", c->ResetClips());
  return 0;
}

void LxGroup::UpdateClips() {
  // Hidden children take no part: the shown ones clip each other as if alone.
  const std::vector<LxObj*> shown = Shown();
  // Each shown child p is clipped by the later, higher siblings. A clipping sibling adds its
  // outline. A knockout sibling whose rect meets p's adds its outline inverted within p's rect.
  for (size_t i = 0; i < shown.size(); i++) {
    LxObj& p = *shown[i];
    // Nested groups settle their own clips first.
    if (auto* g = dynamic_cast<LxGroup*>(&p)) g->UpdateClips();
    const IRect r0 = p.GetRect(true);
    for (size_t j = i + 1; j < shown.size(); j++) {
      LxObj& q = *shown[j];
      if (q.blend == Blend::kClipping) {
        if (std::unique_ptr<LxOutline> clp = q.GetOutline()) p.AddClip(std::move(clp));
      } else if (q.blend == Blend::kKnockout && !IRect::Intersect(r0, q.GetRect(false)).IsEmpty()) {
        if (std::unique_ptr<LxOutline> clp = q.GetOutline()) {
          CHECKED_RC_T("clp->Invert(r0)", clp->Invert(r0));
          p.AddClip(std::move(clp));
        }
      }
    }
    // An intersection child is clipped to the merge of every earlier shown overlay sibling's
    // outline, nearest first: with A, B overlay and then C intersection, B's outline is merged
    // with A's.
    if (p.blend == Blend::kIntersection && i > 0) {
      std::unique_ptr<LxOutline> clp;
      for (size_t k = i; k-- > 0;) {
        if (shown[k]->blend != Blend::kOverlay) continue;
        std::unique_ptr<LxOutline> _clp = shown[k]->GetOutline();
        if (!_clp) continue;
        if (!clp) clp = std::move(_clp);
        else CHECKED_RC_T("clp->Merge(*_clp)", clp->Merge(*_clp));
      }
      if (clp) p.AddClip(std::move(clp));
    }
  }
}

// ---- group operations ----

std::unique_ptr<LxObj> LxGroup::MergeToShape() const {
  std::unique_ptr<LxObj> s;
  for (const auto& c : objs) {
    if (c->type != kKindShape) continue;
    // The first shape is copied whole, style included; later shapes add only their outline.
    // Non-shapes are ignored, and with no shape the result is null.
    if (!s) {
      s = MakeObject(kKindShape);
      if (!s) return nullptr;
      c->CopyTo(*s);
    } else {
      s->MergeOutline(*c);
    }
  }
  return s;
}

std::unique_ptr<LxObj> LxGroup::Simplify(std::unique_ptr<LxGroup> group) {
  if (!group) return nullptr;
  for (auto& c : group->objs) {
    if (!dynamic_cast<LxGroup*>(c.get())) continue;
    // Each child group is released and replaced by its simplified form, which may be a single
    // object.
    std::unique_ptr<LxGroup> sub(static_cast<LxGroup*>(c.release()));
    c = Simplify(std::move(sub));
  }
  if (group->objs.size() == 1) {
    const LxObj& only = *group->objs[0];
    // A group with one child becomes a copy of that child. If the copy cannot be made, the group
    // is kept.
    if (std::unique_ptr<LxObj> o = MakeObject(only.type)) {
      only.CopyTo(*o);
      return o;  // the group is deleted here
    }
  }
  return group;
}

void LxGroup::Normalize() {
  // After an update with identity matrices, the group is moved so its bounds are centred on the
  // origin with the longer side 1. Example: bounds 0..200 by 0..100 give centre (100,50) and k =
  // 0.005, so x spans −0.5..0.5 and y spans −0.25..0.25.
  transform = Matrix4::Identity();
  const Matrix4 m0;
  Invalidate();
  CHECKED_RC_T("Update(m0,m0,m0)", Update(m0, m0, m0));
  const int side = std::max(rect.Width(), rect.Height());
  if (side > 0) {
    const float cx = (static_cast<float>(rect.left) + static_cast<float>(rect.right)) / 2;
    const float cy = (static_cast<float>(rect.top) + static_cast<float>(rect.bottom)) / 2;
    const float k = 1.0f / static_cast<float>(side);
    Transform(Matrix4::Translation(-cx, -cy) * Matrix4::Scaling(k, k));
  }
  // Reflection and gloss go back to their defaults.
  reflect = ReflectStyle();
  glitter = GlossStyle();
  Invalidate();
}

// ---- list edits ----

void LxGroup::Group(float zoom) {
  const auto n = std::count_if(objs.begin(), objs.end(), [](const auto& c) { return c->selected != 0; });
  if (n < 2) return;
  auto g = std::make_unique<LxGroup>();
  IRect r;
  std::vector<std::unique_ptr<LxObj>> rest;
  // at is the number of unselected children before the last selected one. Example: a S1 b S2 c
  // gives a b G c.
  size_t at = 0;  // where the last moved child stood in the shortened list
  for (auto& c : objs) {
    if (c->selected) {
      c->AddBounds(r);
      at = rest.size();
      g->objs.push_back(std::move(c));
    } else {
      rest.push_back(std::move(c));
    }
  }
  CHECKED_T("g->objs.size()>1", g->objs.size() > 1);
  const float cx = (static_cast<float>(r.left) + static_cast<float>(r.right)) / 2;
  const float cy = (static_cast<float>(r.top) + static_cast<float>(r.bottom)) / 2;
  // The unit square is scaled to the bounds, centred on them and divided by zoom: the point
  // (0.5,0.5) lands at (r.right/zoom, r.bottom/zoom).
  g->transform = Matrix4::Scaling(static_cast<float>(r.Width()), static_cast<float>(r.Height())) *
                 Matrix4::Translation(cx, cy) * Matrix4::Scaling(1 / zoom, 1 / zoom);
  g->SetSel(1);
  rest.insert(rest.begin() + static_cast<std::ptrdiff_t>(at), std::move(g));
  objs = std::move(rest);
}

// A selected group gives 1 before any selected shape with several contours, which gives 2.
int LxGroup::UngroupState() const {
  for (const auto& c : objs)
    if (c->selected && c->type == kKindGroup) return 1;
  for (const auto& c : objs)
    if (c->selected && c->type == kKindShape && c->ContourCount() > 1) return 2;
  return 0;
}

void LxGroup::Ungroup() {
  // Contours are split only when no selected group is present.
  const bool split = UngroupState() == 2;
  std::vector<std::unique_ptr<LxObj>> out;
  for (auto& c : objs) {
    if (split && c->selected && c->type == kKindShape && c->ContourCount() > 1) {
      // The parts are appended where the shape stood.
      c->Disjoin(out, out.size());
      continue;  // the shape is replaced by its parts
    }
    auto* g = c->selected && c->type == kKindGroup ? dynamic_cast<LxGroup*>(c.get()) : nullptr;
    if (!split && g) {
      // Any group is replaced by its children, also one with a single child or none
      // (such groups come from files and templates).
      for (auto& k : g->objs) out.push_back(std::move(k));
      continue;
    }
    out.push_back(std::move(c));
  }
  objs = std::move(out);
}

bool LxGroup::SwapNext(int index) {
  if (index < 0 || static_cast<size_t>(index) + 1 >= objs.size()) return false;
  std::swap(objs[index], objs[index + 1]);
  return true;
}

bool LxGroup::SwapPrev(int index) {
  if (index < 1 || static_cast<size_t>(index) >= objs.size()) return false;
  std::swap(objs[index], objs[index - 1]);
  return true;
}

bool LxGroup::MoveToEnd(int index) {
  if (index < 0 || static_cast<size_t>(index) + 1 >= objs.size()) return false;
  // Example: a b c d with index 1 becomes a c d b.
  std::rotate(objs.begin() + index, objs.begin() + index + 1, objs.end());
  return true;
}

bool LxGroup::MoveToStart(int index) {
  if (index < 1 || static_cast<size_t>(index) >= objs.size()) return false;
  // Example: a b c d with index 2 becomes c a b d.
  std::rotate(objs.begin(), objs.begin() + index, objs.begin() + index + 1);
  return true;
}

bool LxGroup::DeleteAt(int index) {
  if (index < 0 || static_cast<size_t>(index) >= objs.size()) return false;
  objs.erase(objs.begin() + index);
  return true;
}

void LxGroup::Duplicate() {
  for (size_t i = 0; i < objs.size(); i++) {
    if (!objs[i]->selected) continue;
    std::unique_ptr<LxObj> copy = MakeObject(objs[i]->type);
    if (!copy) continue;
    objs[i]->CopyTo(*copy);
    // The copy is moved by 10,10 and placed right after its original, which is deselected. The i++
    // below skips the copy so it is not duplicated again.
    copy->Transform(Matrix4::Translation(10, 10));
    objs[i]->SetSel(0);
    objs.insert(objs.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::move(copy));
    i++;  // past the copy
  }
}
