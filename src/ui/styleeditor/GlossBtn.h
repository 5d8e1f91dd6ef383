// GlossBtn: the gloss field of the style editor. It previews the gloss over the area
// inside its margin, with a grid, and lets the user drag the four points of the
// gloss's shape. The points are stored in a -1000..1000 square mapped onto that area;
// points 0 and 3 stay on the left and right margins at one common height, points 1
// and 2 move freely, and when the segment 0-1 would cross the segment 2-3, points 1
// and 2 change places. Every move posts U+19 to the parent.
#pragma once

#include "styles/GlossStyle.h"
#include "ui/controls/drawn/BaseButton.h"

namespace ui {

class GlossBtn : public BaseButton {
 public:
  static constexpr int kMargin = 12;
  static constexpr int kReach = 5;  // a press this near a point (in x and in y) takes it
  static constexpr uint32_t kObject = RGB_MAKE(120, 150, 170);  // the area under the gloss

  GlossStyle* gloss = nullptr;  // the gloss edited (not owned)
  int hold = -1;                // the point being dragged

  ~GlossBtn() override { Destroy(); }
  // The area inside the margin.
  IRect Area() const;
  // A point of the shape in client pixels, and back (clamped into the area).
  IPoint ToClient(const Vec3f& p) const;
  Vec3f FromClient(int x, int y) const;
  // Whether the segments a-b and c-d cross.
  static bool Cross(const Vec3f& a, const Vec3f& b, const Vec3f& c, const Vec3f& d);

 protected:
  void Draw(SImage& dc, const IRect& r) override;
  int OnPress(unsigned flags, int x, int y) override;
  int OnMove(unsigned flags, int x, int y) override;
  int OnRelease(unsigned flags, int x, int y) override;
};

}  // namespace ui
