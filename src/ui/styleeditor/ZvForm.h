// ZvForm: a page of the style editor: a child window of field rows, scrolled by a
// vertical scroll control when the rows are taller than the window. Each field is
// bound to a key; a change the user makes goes to the document at once (SetParam) and
// the main window repaints the canvas (U+14); React applies the page's rules for
// fields that depend on others.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/api/Window.h"
#include "ui/controls/drawn/VScrollCtrl.h"
#include "ui/styleeditor/FcCtrl.h"

class LxScene;

namespace ui {

class ZvForm : public plat::Window {
 public:
  static constexpr int kMaxCtrls = 100;
  static constexpr int kScrollId = 1999;

  std::vector<std::unique_ptr<FcCtrl>> ctrl;
  int hcur = 10, hmax = 10;  // visible and content heights
  int pos = 0;               // scroll position
  VScrollCtrl scroll;

  explicit ZvForm(LxScene* doc) : doc_(doc) {}
  ~ZvForm() override;

  // A hidden child of parent at r; builds the fields and loads their values.
  bool Create(plat::Window* parent, const IRect& r);
  // A new row of k units; AddCtrl places a field on it (w dialog units, 0: to the right
  // edge) bound to key, and loads its value from the document.
  void NewRow(int k);
  bool AddCtrl(std::unique_ptr<FcCtrl> c, int w, const std::string& key);
  FcCtrl* FindCtrl(const std::string& name) const;
  ParamValue GetField(const std::string& name) const;
  void SetField(const std::string& name, ParamValue v);
  void EnableList(const std::string& names, bool on);
  // Reloads every field from the document and applies the rules.
  void Refresh();
  // Scrolls to a position (clamped to 0 .. hmax - hcur).
  void ScrollTo(int p);

 protected:
  virtual void Build() {}
  virtual void React(const std::string& name, ParamValue v, bool by_user) {
    (void)name;
    (void)v;
    (void)by_user;
  }
  LxScene* Doc() const { return doc_; }
  bool OnCreate() override;
  void OnPaint(SImage& img, const IRect& dirty) override;
  intptr_t OnMessage(const plat::Message& m) override;
  bool OnMouse(const plat::MouseEvent& e) override;

 private:
  void Place();
  LxScene* doc_;
  int m_ = 0, unit_ = 0, y_ = 0, row_h_ = 0;
  std::vector<IRect> rows_;  // each field's row rectangle at scroll 0
  static int next_id_;
};

}  // namespace ui
