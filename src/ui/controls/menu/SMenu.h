// SMenu: the program's owner-drawn popup menu: the main window's File, Edit and Help
// menus, the zoom menu, the canvas's context menu, the tool windows' menus.
//
// Items are added first (text items, separators, sliders with their caption line),
// then the menu opens under an anchor button or at a point. It is a popup window owned
// by the window that opened it: it closes when another of our windows becomes active,
// when an enabled text item is chosen, or on Close. Every item is a MenuButton child
// with the control number kFirstItemId + n and the menu's width.
//
// Notifications to the owner (posted):
//   U+11 (item id, this menu)  an enabled text item was chosen
//   U+12 (item id, position)   a slider moved (0 .. MenuButton::kSliderMax)
//   U+17                       the menu closed
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/api/Window.h"
#include "raster/SImage.h"
#include "ui/controls/menu/MenuButton.h"

namespace ui {

class BaseButton;

class SMenu : public plat::Window {
 public:
  static constexpr int kFirstItemId = 1252;  // control number of item 0
  static constexpr int kMaxItems = 1000;     // further additions are ignored
  static constexpr int kMinWidth = 100;
  static constexpr int kSliderWidth = 270;
  static constexpr uint32_t kTop = RGB_MAKE(255, 255, 255);
  static constexpr uint32_t kBottom = RGB_MAKE(224, 236, 243);
  static constexpr uint32_t kFrame = RGB_MAKE(134, 180, 202);

  SMenu() = default;
  ~SMenu() override;

  // The height of a text item: int(20 * UI scale).
  static int ItemHeight();

  // Appends a text item; flags as MenuButton (0 normal, 1 caption, 2 a check that
  // keeps the menu open, 3 disabled, 4 red).
  // "Label#Shortcut" draws the shortcut at the right. icon: a picture of the resource
  // package, or empty. A second item with the same id is the failed check
  // "GetItem(id)==NULL".
  bool AddText(int id, const std::string& text, const std::string& icon = "", int flags = 0);
  // A caption line (id -1) and below it a slider with id; the menu becomes at least
  // kSliderWidth wide. owner is told of the slider's moves (the menu's owner when null).
  bool AddSlider(int id, const std::string& caption, plat::Window* owner = nullptr);
  bool AddSeparator();
  // The place of a list (id 2) of the given size; its owner creates the list inside
  // the open menu at ListRect().
  bool AddList(int width, int height);
  // Where the list lies in the menu (empty when there is none).
  IRect ListRect() const;

  // Whether an item with this id was added; -1 finds nothing.
  bool HasId(int id) const;
  // The control of the item with this id (sliders included) while the menu is open,
  // or null; -1 finds nothing.
  MenuButton* GetItem(int id);
  bool SetSPos(int id, int position);
  // Replaces the caption line above the slider with this id.
  bool SetText(int id, const std::string& text);
  // Shows or hides the icon of item 1 (a check mark).
  void ShowIcon(bool show);

  // Opens the menu under anchor (a control of parent's window tree), parent its owner.
  // attached: a white line joins the menu to the anchor, which shows pressed while the
  // menu is open.
  bool Create(plat::Window* parent, BaseButton* anchor, bool attached = true);
  // Opens it at a point of the desktop (a context menu).
  bool CreateAt(plat::Window* parent, IPoint desktop);
  // Closes an open menu: tells the owner (U+17), gives the anchor its look back,
  // destroys the window and forgets the items.
  void Close();
  bool IsOpen() const { return open_; }

  int ItemCount() const { return static_cast<int>(entries_.size()); }
  int MenuWidth() const { return mszx_; }
  int ContentHeight() const { return ny_; }
  BaseButton* Anchor() const { return anchor_; }

 protected:
  void OnPaint(SImage& img, const IRect& dirty) override;
  intptr_t OnMessage(const plat::Message& m) override;
  void OnClose() override { Close(); }

 private:
  struct Entry {
    MenuButton::Kind kind;
    int id;
    std::string text;
    std::string icon;
    int flags;
    int y, h;
    plat::Window* notify;
  };
  bool Add(const Entry& e);
  bool Open(plat::Window* parent, IRect r);
  bool MakeBackground(int w, int h);

  std::vector<Entry> entries_;
  std::vector<std::unique_ptr<MenuButton>> items_;
  int mszx_ = 0;
  int ny_ = 5;
  bool has_slider_ = false;
  bool open_ = false;
  bool attached_ = false;
  plat::Window* owner_ = nullptr;
  BaseButton* anchor_ = nullptr;
  int anchor_x_ = 0, anchor_w_ = 0;  // the anchor's span, in menu pixels
  SImage bg_;
};

}  // namespace ui
