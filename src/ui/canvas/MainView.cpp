#include "ui/canvas/MainView.h"

#include <cmath>

#include "frame/CallTrace.h"
#include "raster/ColorConv.h"
#include "scene/LxScene.h"
#include "ui/controls/CtlDraw.h"

namespace ui {

void MainView::SetScene(LxScene* scene) {
  scene_ = scene;
  Recenter();
}

IPoint MainView::Origin() const { return IPoint{Width() / 2 + shift_.x, Height() / 2 + shift_.y}; }

void MainView::Recenter() {
  shift_ = IPoint{0, 0};
  if (Exists()) Invalidate();
}

IRect MainView::PageRect() const {
  if (!scene_) return IRect{};
  const float z = scene_->zoom;
  const int w = static_cast<int>(std::lround(scene_->cwidth * z));
  const int h = static_cast<int>(std::lround(scene_->cheight * z));
  const IPoint o = Origin();
  return IRect{o.x - w / 2, o.y - h / 2, o.x - w / 2 + w, o.y - h / 2 + h};
}

void MainView::OnSize(int, int) { Invalidate(); }

bool MainView::OnMouse(const plat::MouseEvent& e) {
  if (e.kind == plat::MouseKind::kLeftDown) SetFocus();
  return e.kind != plat::MouseKind::kWheel;
}

void MainView::OnPaint(SImage& img, const IRect&) {
  img.Fill(kSurround | 0xFF000000u);
  if (!scene_) return;
  const IRect page = PageRect();
  if (scene_->transparent) {
    CtlDraw::Checker(img, page, 8);
  } else {
    img.FillRect(page, HslToRgb(scene_->bkcolor) | 0xFF000000u);
  }
  CtlDraw::Bevel(img, IRect{page.left - 1, page.top - 1, page.right + 1, page.bottom + 1}, 15, 2, 40);
  if (!scene_->IsValid()) scene_->Update();
  scene_->Render(img, Origin(), HasFocus());
}

}  // namespace ui
