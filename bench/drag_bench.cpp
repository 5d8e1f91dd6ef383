// Dragging on the canvas: a 50-object design (shapes and texts with fill, stroke, drop
// shadow and outer glow) on a 1920 x 1080 canvas at 100 %, shown in a 1920 x 1080
// view; one object is dragged by 3 pixels a frame. A frame is what the canvas does
// for one mouse move: the live offset, the document's update and render over the
// desk, and the copy to the window. Beside it, copying one full 1920 x 1080 frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "fonts/FtLib.h"
#include "frame/StBase.h"
#include "BenchStar.h"
#include "geometry/CuShape.h"
#include "platform/api/WindowSystem.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "scene/LxScene.h"
#include "scene/LxShape.h"
#include "scene/LxText.h"
#include "ui/canvas/MainView.h"
#include "ui/canvas/Ruler.h"
#include "ui/commands/DocEditor.h"
#include "ui/controls/drawn/ViewScroll.h"

namespace {

constexpr int kW = 1920, kH = 1080;

void Styled(LxShape& s, int i) {
  s.grad.fill = 1;
  s.grad.color = HslColor{static_cast<float>(i * 37 % 240), 200, 110};
  s.stroke.enable = 1;
  s.outshad.enable = 1;
  s.outglow.enable = 1;
}

void Design(LxScene& doc) {
  doc.fixed = 1;
  doc.cwidth = kW;
  doc.cheight = kH;
  CuShape star;
  StarOutline(star);
  for (int i = 0; i < 50; i++) {
    const float x = -850.0f + 170.0f * (i % 10), y = -420.0f + 210.0f * static_cast<float>(i / 10);
    std::unique_ptr<LxShape> o;
    if (i % 2 == 0) {
      o = std::make_unique<LxShape>();
      o->SetOutline(star);
      o->transform = Matrix4::Scaling(120, 120) * Matrix4::Translation(x, y);
    } else {
      auto t = std::make_unique<LxText>();
      t->text = "Logo";
      t->font = "Montserrat Bold";
      t->transform = Matrix4::Scaling(60, 60) * Matrix4::Translation(x, y);
      o = std::move(t);
    }
    Styled(*o, i);
    doc.objs.push_back(std::move(o));
  }
}

class MainWin : public plat::Window {
 public:
  ~MainWin() override { Destroy(); }
};

void BM_DragFrame(benchmark::State& state) {
  StBase::exe_path = StBase::FindExePath() + "/../bin";
  if (FtLib::InitFt() != 0) {
    state.SkipWithError("no font library in build/bin/data");
    return;
  }
  {
    plat::HeadlessBackend hl;
    plat::WindowSystem ws(hl);
    MainWin main;
    plat::CreateParams p;
    p.kind = plat::WindowKind::kMain;
    p.rect = IRect{0, 0, kW + 40, kH + 80};
    main.Create(p);
    ui::ViewScroll hscr, vscr;
    ui::Ruler hrul, vrul;
    ui::MainView view;
    hscr.Create(&main, IRect{0, kH + 60, kW, kH + 80}, 1, 0);
    vscr.Create(&main, IRect{kW + 20, 40, kW + 40, kH + 60}, 2, 1);
    hrul.Create(&main, IRect{20, 20, kW + 20, 40}, 3, 0);
    vrul.Create(&main, IRect{0, 20, 20, kH + 60}, 4, 1);
    view.hscr = &hscr;
    view.vscr = &vscr;
    view.hrul = &hrul;
    view.vrul = &vrul;
    view.CreateChild(&main, IRect{20, 40, kW + 20, kH + 40}, 5);
    LxScene doc;
    Design(doc);
    ui::DocEditor editor;
    editor.Attach(&doc, &main);
    view.SetScene(&doc, &editor);
    view.DrawToBuf(kW, kH);  // the caches fill once, as on screen
    doc.SelectOnly(doc.objs[22].get());
    doc.selected = 1;
    SImage screen;
    screen.Create(kW, kH);
    int dx = 0;
    for (auto _ : state) {
      dx = (dx + 3) % 300;
      doc.PreviewMove(static_cast<float>(dx), static_cast<float>(dx / 2));
      view.DrawToBuf(kW, kH);
      view.si.Copy(screen, IPoint{0, 0});
      benchmark::DoNotOptimize(screen.buf);
    }
    view.SetScene(nullptr, nullptr);
    doc.objs.clear();
  }
  FtLib::FreeFt();
}
BENCHMARK(BM_DragFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CopyFullFrame(benchmark::State& state) {
  SImage a, b;
  a.Create(kW, kH, 0xFF808080u);
  b.Create(kW, kH);
  for (auto _ : state) {
    a.Copy(b, IPoint{0, 0});
    benchmark::DoNotOptimize(b.buf);
  }
}
BENCHMARK(BM_CopyFullFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
