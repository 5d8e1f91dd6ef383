// MainView: the canvas of the main window: the design drawn at the document's view
// scale around the middle of the view, on its page (the canvas rectangle, white or a
// checker board where the background is transparent) over a grey surround.
//
// This is the canvas as the desktop program shows it today: it paints the document,
// keeps the focus for the keyboard and recentres. Selecting, dragging and typing
// with the mouse, the rulers and the scroll bars come with the canvas's own work.
#pragma once

#include "platform/api/Window.h"

class LxScene;

namespace ui {

class MainView : public plat::Window {
 public:
  static constexpr uint32_t kSurround = RGB_MAKE(196, 204, 208);

  ~MainView() override { Destroy(); }

  // The document shown (not owned; null shows the surround alone).
  void SetScene(LxScene* scene);
  LxScene* Scene() const { return scene_; }
  // The document's origin (its canvas centre) in view pixels.
  IPoint Origin() const;
  // Puts the canvas centre back in the middle of the view and repaints.
  void Recenter();
  // The page (the canvas rectangle at the view scale) in view pixels.
  IRect PageRect() const;

 protected:
  void OnPaint(SImage& img, const IRect& dirty) override;
  bool OnMouse(const plat::MouseEvent& e) override;
  void OnSize(int w, int h) override;

 private:
  LxScene* scene_ = nullptr;
  IPoint shift_;  // the origin's offset from the middle of the view
};

}  // namespace ui
