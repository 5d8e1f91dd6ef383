/*
 * Runs the styles library window: a selector of style names above a grid of the chosen style's
 * variants. A grid click builds that variant into held. With shapes or texts selected, the variant
 * is applied at once as one editor edit. Otherwise a popup menu offers a new shape or text, and
 * the choice returns later as a menu message that ApplyHeld handles. held lives until it is
 * applied, the menu is dismissed, or another click replaces it. Keys and the wheel step the
 * selector; Delete removes a style and saves the library.
 */
#include "ui/tools/ToolStyles.h"

#include "frame/CallTrace.h"
#include "frame/StBase.h"
#include "library/Libraries.h"
#include "platform/api/WindowSystem.h"
#include "scene/LxScene.h"
#include "scene/LxShape.h"
#include "scene/LxText.h"
#include "ui/commands/DocEditor.h"
#include "ui/controls/menu/SMenu.h"

namespace ui {

using namespace plat;

ToolStyles::ToolStyles() = default;

ToolStyles::~ToolStyles() {
  // The popup menu, created over this window, is released before the window itself.
  menu.reset();
  Destroy();
}

bool ToolStyles::Create(Window* parent, const IRect& r, DocEditor* editor) {
  editor_ = editor;
  doc_ = editor ? editor->Doc() : nullptr;
  return CHECKED_T("BaseToolWnd::Create(p,\"Styles Library\",r,BSZ_ALL,\"application_view_gallery.png\")",
                   BaseToolWnd::Create(parent, "Styles Library", r, BSZ_ALL, "application_view_gallery.png"));
}

bool ToolStyles::OnCreate() {
  if (!BaseToolWnd::OnCreate()) return false;
  const int a = 5 + static_cast<int>(20 * StBase::ui_scale);
  const IRect none{0, 0, 0, 0};
  if (!CHECKED_T("combo.Create(this,tr1,IDC_COMBO_LIST1)", combo.Create(this, none, IDC_COMBO_LIST1)) ||
      !CHECKED_T("stylelib.Create(this,tr2,IDC_STYLE_LIB_CTRL)", stylelib.Create(this, none, IDC_STYLE_LIB_CTRL)))
    return false;
  // Lets the window hold keyboard focus, which the arrows and Delete in OnKey rely on.
  SetStyle(style::kTabStop, true);
  Place(&combo, IRect{0, 0, -1, a});
  Place(&stylelib, IRect{0, a, -1, -1});
  Reload();
  return true;
}

void ToolStyles::Reload() {
  std::vector<std::string> names;
  Libraries::stlib.StyleNames(names);
  // An empty library still gives the selector one entry, so index 0 is always there to choose.
  if (names.empty()) names.push_back("Empty");
  combo.SetEntries(names, 0);
  stylelib.SetStyle(0);
}

bool ToolStyles::TakeVariant(int u, int v, IPoint at) {
  held = Libraries::stlib.GetVariant(stylelib.style, u, v, stylelib.Columns(), stylelib.Rows(), doc_);
  // No variant at that cell: the click counts as handled and nothing changes.
  if (!held) return true;
  // Selected shapes and texts are counted together; one selected text is enough to apply directly.
  if (doc_->CountSel(kKindShape) + doc_->CountSel(kKindText) > 0) {
    editor_->Edit([this](LxScene& d) { d.ApplyStyle(*held); });
    held.reset();
    return true;
  }
  // A menu still open from an earlier click is closed before the new one replaces it.
  if (menu && menu->IsOpen()) menu->Close();
  menu = std::make_unique<SMenu>();
  // The chain stops at the first item that fails, and the menu is then not shown.
  const bool ok = menu->AddText(-1, "No Shapes Selected", "exclamation_2.png", MenuButton::kRed) &&
                  menu->AddSeparator() && menu->AddText(kNewShape, "Apply to New Shape", "shape_square_key.png") &&
                  menu->AddText(kNewText, "Apply to New Text", "shape_square_edit.png") && menu->AddSeparator() &&
                  menu->AddText(kCancel, "Cancel");
  return ok && menu->CreateAt(this, at);
}

bool ToolStyles::ApplyHeld(int id) {
  // Cancel or any other id only drops held. Both branches run inside one Edit, so adding and
  // styling the object make a single undo step.
  if (held && (id == kNewShape || id == kNewText)) {
    editor_->Edit([&](LxScene& d) {
      LxObj* obj = nullptr;
      if (id == kNewShape) {
        // The new shape is the library's basic rounded square; if the library has none, the edit
        // adds nothing.
        const LxObj* entry = Libraries::slib.GetShape(ShapeLib::kBasicCat, ShapeLib::kRoundedSquare);
        if (entry) obj = d.AddLibraryShape(*entry);
      } else {
        obj = d.NewObject(kKindText);
        if (obj) static_cast<LxText*>(obj)->text = "New Text";
      }
      if (obj) {
        d.SelectObject(obj);
        d.ApplyStyle(*held);
      }
    });
  }
  held.reset();
  return true;
}

bool ToolStyles::OnMouse(const MouseEvent& e) {
  if (e.kind != MouseKind::kWheel) return false;
  wheel += e.wheel;
  // Turns add up until a full notch: three turns of 40 give one step. A single turn of 200 also
  // gives one step, and the extra 80 is dropped.
  if (wheel >= 120 || wheel <= -120) {
    combo.Step(wheel > 0 ? 1 : -1);
    wheel = 0;
  }
  return true;
}

bool ToolStyles::OnKey(const KeyEvent& e) {
  // Key releases and Ctrl or Alt combinations are not handled here, so they pass on as shortcuts.
  if (!e.down || e.Ctrl() || e.Alt()) return false;
  switch (e.code) {
    case key::kLeft:
    case key::kUp:
      combo.Step(-1);
      return true;
    case key::kRight:
    case key::kDown:
      combo.Step(1);
      return true;
    case key::kDelete: {
      const int s = combo.Current();
      // The first style, index 0, is never removed; the key is still consumed.
      if (s <= 0) return true;
      WindowSystem* ws = WindowSystem::Get();
      if (!ws || ws->MessageBox(this, kRemoveQuestion, "", Buttons::kOkCancel) != answer::kOk) return true;
      if (Libraries::stlib.RemoveStyle(s)) {
        (void)Libraries::stlib.SaveLib();  // a failed write has shown its message
        Reload();
      }
      return true;
    }
    default:
      return false;
  }
}

intptr_t ToolStyles::OnToolMessage(const Message& m) {
  switch (m.what) {
    case msg::kUListChange:
      stylelib.SetStyle(combo.Current());
      return 0;
    case msg::kULibClick:
      SetFocus();
      // Focus comes here so the following keys reach OnKey; the menu, if one is needed, opens at
      // the cursor.
      return TakeVariant(static_cast<int>(m.a), static_cast<int>(m.b), WindowSystem::Get()->CursorPos());
    case msg::kUMenuItem:
      // Messages whose b is not this window's current menu are ignored.
      if (menu && m.b == reinterpret_cast<intptr_t>(menu.get())) return ApplyHeld(static_cast<int>(m.a));
      return 0;
    case msg::kUMenuClosed:
      // Dismissed without a choice (Escape, a click elsewhere): the variant goes now,
      // while the fonts its outlines were made with are still there.
      if (menu && m.b == reinterpret_cast<intptr_t>(menu.get())) held.reset();
      return 0;
    default:
      return 0;
  }
}

}  // namespace ui
