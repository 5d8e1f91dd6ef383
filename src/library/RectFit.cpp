/*
 * Packs blocks of cells into a grid W columns wide. Init sizes the occupancy map (0 free, 1 taken)
 * and must come first; each AddItem turns an aspect ratio into a block size. Place then puts the
 * blocks into free cells in reading order, and Grow widens and heightens them into the cells still
 * free. The map is the state every step shares, and the bottom row that Place records is the limit
 * of Grow's downward growth.
 */
#include "library/RectFit.h"

#include <algorithm>

#include "frame/CallTrace.h"

void RectFit::Init(int w, int n) {
  CHECKED_T("(map==NULL)&&(pitm==NULL)", map.empty() && pitm.empty());
  W = std::max(w, 1);
  expected = std::max(n, 0);
  // Four rows per item is at least the tallest block (4 cells), so even a layout that stacks every
  // item fits inside the map.
  rows = 4 * expected;
  map.assign(static_cast<size_t>(W) * static_cast<size_t>(rows), 0);
  pitm.clear();
  pitm.reserve(static_cast<size_t>(expected));
  added = 0;
  bottom = 0;
}

void RectFit::AddItem(float r) {
  Item it;
  if (r < 0.6f) it.w = 2, it.h = 4;
  else if (r < 0.8f) it.w = 2, it.h = 3;
  else if (r < 1.3f) it.w = 2, it.h = 2;
  else if (r < 3.5f) it.w = 3, it.h = 2;
  else it.w = 4, it.h = 1;
  pitm.push_back(it);
  added++;
}

bool RectFit::Taken(int c, int y) const {
  // Cells outside the map count as taken, so Fits and the growth loops stop at the edges without
  // their own bounds checks.
  if (c < 0 || c >= W || y < 0 || y >= rows) return true;
  return map[static_cast<size_t>(y) * static_cast<size_t>(W) + static_cast<size_t>(c)] != 0;
}

bool RectFit::Fits(const Item& it, int c, int y) const {
  if (c + it.w > W) return false;
  for (int j = y; j < y + it.h; j++)
    for (int i = c; i < c + it.w; i++)
      if (Taken(i, j)) return false;
  return true;
}

// True when the column just right of the block, on row y only, is a single free cell before the
// edge or a taken cell. Example with W = 10 and w = 2: at c = 7, next is 9 = W - 1 and free, so
// that is a gap; at c = 6, next is 8, and if 9 is free there is no gap.
bool RectFit::LeavesGap(const Item& it, int c, int y) const {
  const int next = c + it.w;
  return next < W && !Taken(next, y) && (next == W - 1 || Taken(next + 1, y));
}

void RectFit::Mark(int c, int y, int w, int h) {
  for (int j = y; j < y + h; j++)
    for (int i = c; i < c + w; i++)
      if (i >= 0 && i < W && j >= 0 && j < rows) map[static_cast<size_t>(j) * static_cast<size_t>(W) + static_cast<size_t>(i)] = 1;
}

void RectFit::Place() {
  // Counting the unplaced items lets the scan stop as soon as the last one is placed.
  int left = static_cast<int>(std::count_if(pitm.begin(), pitm.end(), [](const Item& it) { return !it.placed; }));
  for (int y = 0; y < rows && left > 0; y++)
    for (int c = 0; c < W && left > 0; c++) {
      // Taken cells are skipped, so each block's top-left corner is the first free cell in reading
      // order.
      if (Taken(c, y)) continue;
      Item* chosen = nullptr;
      for (Item& it : pitm)
        if (!it.placed && Fits(it, c, y) && !LeavesGap(it, c, y)) {
          chosen = &it;
          break;
        }
      if (!chosen)
        for (Item& it : pitm)
          if (!it.placed && Fits(it, c, y)) {
            chosen = &it;
            break;
          }
      // No item fits here; the cell stays free and Grow may fill it later.
      if (!chosen) continue;
      Mark(c, y, chosen->w, chosen->h);
      chosen->col = c;
      chosen->row = y;
      chosen->placed = true;
      bottom = std::max(bottom, y + chosen->h);
      left--;
    }
}

void RectFit::Grow() {
  for (Item& it : pitm) {
    if (!it.placed) continue;
    for (;;) {
      // Each pass adds one column, and only while every cell of that column across the item's rows
      // is free; earlier items claim free cells first.
      const int c = it.col + it.w;
      if (c >= W) break;
      bool free = true;
      for (int j = it.row; j < it.row + it.h && free; j++) free = !Taken(c, j);
      if (!free) break;
      Mark(c, it.row, 1, it.h);
      it.w++;
    }
  }
  // All widening finishes before any heightening starts, so free cells to the right go to their
  // left neighbour before the item above can take them.
  for (Item& it : pitm) {
    if (!it.placed) continue;
    for (;;) {
      const int y = it.row + it.h;
      // Height stops at bottom, so growth never makes the layout taller than Place left it.
      if (y >= bottom) break;
      bool free = true;
      for (int i = it.col; i < it.col + it.w && free; i++) free = !Taken(i, y);
      if (!free) break;
      Mark(it.col, y, it.w, 1);
      it.h++;
    }
  }
}
