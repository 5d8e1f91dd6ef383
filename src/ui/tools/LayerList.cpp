/*
 * Rows flattens the document into display order, and every method rebuilds the rows rather than
 * keeping them. RowAt, PartAt and DropAt map a point to a row, a column or an insertion place. The
 * mouse handlers turn presses, drags, releases and double clicks into the on_ callbacks, giving
 * each object as a path. press_row_, dragging_ and drop_ carry a drag from press to release, and
 * Draw reads hovered_ and drop_ for feedback.
 */
#include "ui/tools/LayerList.h"

#include <algorithm>
#include <cstdlib>

#include "frame/StBase.h"
#include "frame/Utf8.h"
#include "scene/LxScene.h"
#include "scene/LxText.h"
#include "ui/UiContext.h"
#include "ui/controls/CtlDraw.h"

namespace ui {

using namespace plat;

namespace {

// Columns of a row: the eye, the lock, then per depth an indent before the kind's icon.
int Unit() { return static_cast<int>(20 * StBase::ui_scale); }
int Indent() { return static_cast<int>(14 * StBase::ui_scale); }
constexpr int kDragStart = 4;  // pixels the pointer moves before a press becomes a drag
constexpr int kNameChars = 40;

const char* KindIcon(int kind) {
  switch (kind) {
    case kKindGroup: return "shape_group.png";
    case kKindText: return "font.png";
    case kKindBitmap: return "picture.png";
    default: return "shape_square.png";
  }
}

void AddRows(LxGroup& g, const LayerList::Path& at, int depth, std::vector<LayerList::Row>& out) {
  // Counting down lists the last child, the topmost, first, and each group's rows follow it
  // directly. For example, objs [A, G[B, C]] give G {1}, C {1,1}, B {1,0}, A {0}.
  for (size_t i = g.objs.size(); i-- > 0;) {
    LayerList::Row row;
    row.obj = g.objs[i].get();
    row.parent = &g;
    row.path = at;
    row.path.push_back(i);
    row.depth = depth;
    out.push_back(row);
    if (auto* sub = dynamic_cast<LxGroup*>(row.obj)) AddRows(*sub, row.path, depth + 1, out);
  }
}

// Whether path lies inside (or is) the object at path `outer`.
bool Within(const LayerList::Path& path, const LayerList::Path& outer) {
  // Within({2,0,1}, {2}) and Within({2}, {2}) hold, but Within({3}, {2}) and Within({}, {2}) do
  // not. Any path is within {}.
  return path.size() >= outer.size() && std::equal(outer.begin(), outer.end(), path.begin());
}

}  // namespace

int LayerList::RowHeight() { return static_cast<int>(22 * StBase::ui_scale); }

std::vector<LayerList::Row> LayerList::Rows() const {
  std::vector<Row> rows;
  if (doc_) AddRows(*doc_, Path{}, 0, rows);
  return rows;
}

LxObj* LayerList::Resolve(LxScene& doc, const Path& path) {
  LxGroup* g = &doc;
  LxObj* obj = nullptr;
  for (size_t i : path) {
    // A path stops resolving when an index is out of range or a step before the last is not a
    // group. An empty path yields null.
    if (!g || i >= g->objs.size()) return nullptr;
    obj = g->objs[i].get();
    g = dynamic_cast<LxGroup*>(obj);
  }
  return obj;
}

int LayerList::RowAt(int y) const {
  // offset is zero or negative. With rows 22 high and offset -44, y 10 gives (10 + 44) / 22 = row
  // 2. The check on y - offset stops truncation toward zero from turning a point just above the
  // list into row 0.
  const int n = (y - offset) / RowHeight();
  if (y - offset < 0 || n >= static_cast<int>(Rows().size())) return -1;
  return n;
}

LayerList::Part LayerList::PartAt(int x, const Row& row) const {
  if (x < 0) return Part::kNone;
  if (x < Unit()) return Part::kEye;
  // Only top-level rows have a lock column; deeper rows have nothing there.
  if (x < 2 * Unit()) return row.depth == 0 ? Part::kLock : Part::kNone;
  return Part::kName;
}

LayerList::Drop LayerList::DropAt(int from, int y) const {
  const std::vector<Row> rows = Rows();
  Drop d;
  if (from < 0 || from >= static_cast<int>(rows.size())) return d;
  const Path& moving = rows[static_cast<size_t>(from)].path;
  const int h = RowHeight();
  const int n = static_cast<int>(rows.size());
  const int at = (y - offset) / h;
  if (y - offset < 0 || at >= n) {
    // Above the list: on top of everything; below it: at the very bottom.
    const bool top = y - offset < 0;
    d.valid = true;
    // Index doc_->objs.size() is past the last top-level object, which is the top of the list;
    // index 0 is the bottom.
    d.index = top && doc_ ? doc_->objs.size() : 0;
    d.marker = top ? offset : offset + n * h;
    return d;
  }
  const Row& row = rows[static_cast<size_t>(at)];
  const bool lower = (y - offset) - at * h >= h / 2;
  const bool group = dynamic_cast<LxGroup*>(row.obj) != nullptr;
  const Path parent(row.path.begin(), row.path.end() - 1);
  // The lower half of a group's row targets the group itself, after its last child (its top). That
  // row is framed, and no insertion line is drawn.
  if (lower && group) {
    d.into = row.path;
    d.index = static_cast<LxGroup*>(row.obj)->objs.size();
    d.onto = at;
  } else {
    d.into = parent;
    // The list shows the topmost first: above a row is one place higher in its list.
    d.index = row.path.back() + (lower ? 0 : 1);
    // The insertion line sits under the row for its lower half and over it for its upper half.
    d.marker = offset + (lower ? at + 1 : at) * h;
  }
  // An object cannot go into itself or a group inside it.
  d.valid = !Within(d.into, moving);
  // For example, moving {2} onto the lower half of the group row {2, 0} gives into {2, 0}, which
  // lies within {2}, so the drop is invalid.
  return d;
}

void LayerList::DrawRow(SImage& dc, const Row& row, int y, bool selected) const {
  const int h = RowHeight(), u = Unit();
  const IRect band{0, y, dc.w, y + h};
  if (selected) dc.FillRect(band, kSelected | 0xFF000000u);
  SImage icon;
  auto put = [&](const char* name, int x, bool faint) {
    if (!UiContext::GetImage(name, icon)) return;
    const IPoint at{x + (u - icon.w) / 2, y + (h - icon.h) / 2};
    if (!faint) {
      dc.Overlay(icon, at, Blend::kOverlay);
    } else {
      // A quarter of the icon's strength: the state is off.
      SImage soft;
      if (icon.Copy(&soft)) {
        for (int i = 0; i < soft.w * soft.h; i++) {
          uint32_t& p = soft.buf[i];
          // Every channel, alpha included, is divided by 4: 255 becomes 63.
          const uint32_t a = (p >> 24) / 4, r = ((p >> 16) & 255) / 4, g = ((p >> 8) & 255) / 4, b = (p & 255) / 4;
          p = (a << 24) | (r << 16) | (g << 8) | b;
        }
        dc.Overlay(soft, at, Blend::kOverlay);
      }
    }
  };
  put("eye.png", 0, row.obj->hidden);
  // An unlocked object's lock is drawn faint. Deeper rows get no lock, matching PartAt.
  if (row.depth == 0) put("lock.png", u, !row.obj->locked);
  const int x = 2 * u + row.depth * Indent();
  put(KindIcon(row.obj->type), x, false);
  std::string name = row.obj->ShownName();
  // A name of more than kNameChars characters keeps 37 of them plus "...", 40 in all. The count is
  // in UTF-8 characters, not bytes.
  if (Utf8::Count(name) > kNameChars) name = name.substr(0, Utf8::ByteOffset(name, kNameChars - 3)) + "...";
  const uint32_t colour = row.obj->hidden ? RGB_MAKE(150, 150, 150) : RGB_MAKE(20, 20, 20);
  Caption(dc, name, IRect{x + u + 4, y, dc.w - 2, y + h}, LXT_LEFT, 0, colour);
  CtlDraw::ShadeHLine(dc, y + h - 1, 0, dc.w, -8);
}

void LayerList::Draw(SImage& dc, const IRect& r) {
  dc.FillRect(r, kBack | 0xFF000000u);
  const std::vector<Row> rows = Rows();
  const int h = RowHeight();
  for (size_t i = 0; i < rows.size(); i++) {
    const int y = offset + static_cast<int>(i) * h;
    // Rows wholly above the top, or starting at or below r.bottom, are not drawn.
    if (y + h <= 0 || y >= r.bottom) continue;
    // A row is shaded when the object TopLevelOf returns for it is selected.
    const LxObj* top = doc_ ? doc_->TopLevelOf(rows[i].obj) : nullptr;
    DrawRow(dc, rows[i], y, top && top->selected);
    // The hover highlight is left out while a drag is under way.
    if (static_cast<int>(i) == hovered_ && !dragging_) dc.BlendRect(IRect{0, y, r.right, y + h}, ARGB_MAKE(40, 255, 255, 255), MaskMode::kOver);
  }
  if (dragging_ && drop_.valid) {
    // A drop into a group frames that group's row twice. Otherwise, a 2-pixel line is drawn across
    // marker.
    if (drop_.onto >= 0) {
      const int y = offset + drop_.onto * h;
      Frame(dc, IRect{1, y, r.right - 1, y + h}, kMarker);
      Frame(dc, IRect{2, y + 1, r.right - 2, y + h - 1}, kMarker);
    } else {
      dc.FillRect(IRect{0, drop_.marker - 1, r.right, drop_.marker + 1}, kMarker | 0xFF000000u);
    }
  }
  Frame(dc, r, RGB_MAKE(160, 168, 180));
}

int LayerList::OnPress(unsigned flags, int x, int y) {
  // Each press starts with no drag; only a press on a name arms one.
  press_row_ = -1;
  dragging_ = false;
  const int n = RowAt(y);
  if (n < 0) return 0;
  const Row row = Rows()[static_cast<size_t>(n)];
  switch (PartAt(x, row)) {
    case Part::kEye:
      if (on_toggle_hidden) on_toggle_hidden(row.path);
      return 1;
    case Part::kLock:
      if (on_toggle_locked) on_toggle_locked(row.path);
      return 1;
    case Part::kName:
      press_row_ = n;
      press_at_ = IPoint{x, y};
      if (on_select) on_select(row.path, (flags & mod::kCtrl) != 0);
      return 1;
    default:
      return 0;
  }
}

int LayerList::OnMove(unsigned, int x, int y) {
  if (pressed && press_row_ >= 0) {
    // Distance is measured as |dx| + |dy|: 2 right and 2 down reach 4 and start the drag. Once
    // dragging, drop_ is recomputed on every move.
    if (!dragging_ && std::abs(y - press_at_.y) + std::abs(x - press_at_.x) < kDragStart) return 0;
    dragging_ = true;
    drop_ = DropAt(press_row_, y);
    return 1;
  }
  // Without an armed press, a move only tracks the hovered row, and it returns 1 only when that
  // row changes.
  const int n = RowAt(y);
  if (n == hovered_) return 0;
  hovered_ = n;
  return 1;
}

int LayerList::OnRelease(unsigned, int, int y) {
  const bool drop = dragging_ && press_row_ >= 0;
  dragging_ = false;
  if (drop) {
    // The drop is recomputed from the release point rather than taken from drop_. The object is
    // given by the path of the pressed row in the rows rebuilt now.
    const Drop d = DropAt(press_row_, y);
    const std::vector<Row> rows = Rows();
    if (d.valid && on_move) on_move(rows[static_cast<size_t>(press_row_)].path, d.into, d.index);
  }
  press_row_ = -1;
  return 1;
}

int LayerList::OnDoubleClick(unsigned, int x, int y) {
  const int n = RowAt(y);
  if (n < 0) return 0;
  const Row row = Rows()[static_cast<size_t>(n)];
  if (PartAt(x, row) == Part::kName && on_rename) on_rename(row.path);
  // Returns 0 even when on_rename is called.
  return 0;
}

int LayerList::OnLeave() {
  if (hovered_ < 0) return 0;
  hovered_ = -1;
  return 1;
}

}  // namespace ui
