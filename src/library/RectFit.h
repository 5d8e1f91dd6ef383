// RectFit: the grid packer of the template view. Each template gets a block of cells
// of a grid W cells wide whose shape suits its aspect ratio; the blocks are placed row
// by row, avoiding one-cell gaps where another choice exists, then grown into the
// free cells to their right and below. One packer serves one layout.
#pragma once

#include <cstdint>
#include <vector>

class RectFit {
 public:
  struct Item {
    int col = 0, row = 0;  // top-left cell
    int w = 0, h = 0;      // size in cells
    bool placed = false;
  };

  // Starts a layout of n items W cells wide (checked "(map==NULL)&&(pitm==NULL)": a
  // packer lays out once). The map gets 4 rows an item, more than any placement needs.
  void Init(int W, int n);
  // Appends an unplaced item sized by the aspect ratio r (width / height), the
  // thresholds compared with "less than": below 0.6 2 x 4 cells, below 0.8 2 x 3,
  // below 1.3 2 x 2, below 3.5 3 x 2, else (also for NaN) 4 x 1.
  void AddItem(float r);
  // Places the items scanning the free cells row by row: at each, the first unplaced
  // item that fits and leaves no one-cell gap, else the first that fits.
  void Place();
  // Widens every item into the free columns at its right, then makes every item taller
  // into the free rows below it, down to the bottom.
  void Grow();

  const std::vector<Item>& Items() const { return pitm; }
  int Bottom() const { return bottom; }
  // Whether cell (c, y) is taken; cells outside the map count as taken.
  bool Taken(int c, int y) const;

 private:
  bool Fits(const Item& it, int c, int y) const;
  bool LeavesGap(const Item& it, int c, int y) const;
  void Mark(int c, int y, int w, int h);

  std::vector<int32_t> map;  // W cells a row, row after row: 0 free, 1 taken
  std::vector<Item> pitm;    // one item per template, in order
  int added = 0;             // items added
  int expected = 0;          // items announced by Init
  int W = 0;                 // grid width in cells
  int rows = 0;              // rows of the map
  int bottom = 0;            // the largest row + height of a placed item
};
