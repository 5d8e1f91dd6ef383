// Compositor: the main window's surface, put together from the windows' images.
//
// Every window paints into an image of its own (Window::Backing). The compositor keeps
// the parts of the desktop that changed (the damage) and, when asked, copies the
// visible windows' images into the surface there, from the bottom of the z-order to
// the top, each window clipped to its parent, and hands each part to the backend to
// present. Every window is opaque; one not painted yet shows the button face.
#pragma once

#include <vector>

#include "frame/Types.h"
#include "raster/SImage.h"

namespace plat {

class Backend;
class Window;

class Compositor {
 public:
  // A surface of w x h pixels in the button face. The damage stays as it is.
  void Create(int w, int h);
  void Free();
  const SImage& Surface() const { return surface_; }

  // Adds a part of the desktop to compose again: merged into a part it touches,
  // else kept as a part of its own (more than 8 parts become their union). Returns
  // whether it kept a new part; a merge or an empty r returns false.
  bool Damage(const IRect& r);
  bool HasDamage() const { return !damage_.empty(); }
  void ForgetDamage() { damage_.clear(); }

  // Composes the damaged parts from the top-level windows (bottom first) and presents
  // each part; the damage is gone afterwards. Without a surface the damage is dropped.
  void Compose(const std::vector<Window*>& zorder, Backend& backend);

 private:
  void ComposeWindow(const Window* w, const IRect& clip);

  SImage surface_;
  std::vector<IRect> damage_;
};

}  // namespace plat
