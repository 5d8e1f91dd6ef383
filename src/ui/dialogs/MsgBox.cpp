/*
 * Builds and runs the program's own message box. Build sizes a template from the text: it wraps at
 * a maximum width, converts the pixel size to dialog units, reserves room for an optional icon and
 * centres a row of buttons whose first is the default. PaintClient draws the icon itself as a disc
 * or triangle with a blended sign. Show runs the box modally and turns a non-positive result into
 * the button set's cancel-like answer. InstallHook routes the window system's message boxes
 * through Show.
 */
#include "ui/dialogs/MsgBox.h"

#include <algorithm>
#include <cmath>

#include "frame/StBase.h"
#include "platform/api/WindowSystem.h"
#include "raster/ColorConv.h"
#include "scene/LxText.h"
#include "ui/controls/CtlDraw.h"
#include "ui/controls/standard/CtlPaint.h"

namespace ui {

namespace {

constexpr int kMargin = 7;      // dialog units around the contents
constexpr int kIconDlu = 21;    // the icon's width in dialog units (about 32 pixels)
constexpr int kButtonW = 50, kButtonH = 14, kButtonGap = 4;
constexpr int kMaxTextW = 230;  // dialog units

int UnitsX(int px) { return static_cast<int>(std::ceil(px / (1.5 * StBase::ui_scale))); }
int UnitsY(int px) { return static_cast<int>(std::ceil(px / (1.625 * StBase::ui_scale))); }

DlgTemplate Build(const std::string& text, const std::string& caption, plat::Buttons buttons,
                  MsgIcon icon) {
  struct B {
    int id;
    const char* text;
  };
  std::vector<B> bs;
  // Each button's id is its answer code, so the id of the pressed button is the answer.
  switch (buttons) {
    case plat::Buttons::kOk: bs = {{plat::answer::kOk, "OK"}}; break;
    case plat::Buttons::kOkCancel: bs = {{plat::answer::kOk, "OK"}, {plat::answer::kCancel, "Cancel"}}; break;
    case plat::Buttons::kYesNo: bs = {{plat::answer::kYes, "Yes"}, {plat::answer::kNo, "No"}}; break;
    case plat::Buttons::kYesNoCancel:
      bs = {{plat::answer::kYes, "Yes"}, {plat::answer::kNo, "No"}, {plat::answer::kCancel, "Cancel"}};
      break;
  }
  // The text's size: wrapped at the widest line that fits kMaxTextW.
  const int maxpx = Dialog::DluX(kMaxTextW);
  const std::vector<std::string> lines = CtlPaint::Wrap(text, maxpx);
  int widest = 0;
  for (const auto& l : lines) widest = std::max(widest, CtlPaint::TextWidth(l));
  // The width is the widest wrapped line plus 4 scaled pixels, in units, capped at kMaxTextW. The
  // height is the number of lines times the line step.
  const int tw = std::min(kMaxTextW, UnitsX(widest + CtlPaint::Px(4)));
  const int th = UnitsY(static_cast<int>(lines.size()) * CtlPaint::LineStep());
  // The icon takes 21 units plus a margin at the left. The body is as tall as the taller of the
  // text and the icon.
  const int ix = icon == MsgIcon::kNone ? 0 : kIconDlu + kMargin;
  const int icon_h = icon == MsgIcon::kNone ? 0 : UnitsY(CtlPaint::Px(32));
  const int body_h = std::max(th, icon_h);
  const int nb = static_cast<int>(bs.size());
  const int row_w = nb * kButtonW + (nb - 1) * kButtonGap;
  // The box fits both the text row and the button row. Three buttons need 3*50+2*4 = 158 units,
  // plus 14 for the margins, which is 172.
  const int w = std::max(kMargin * 2 + ix + tw, kMargin * 2 + row_w);
  // The text is centred vertically against the icon.
  const int ty = kMargin + (body_h - th) / 2;
  DlgTemplate t;
  // An empty caption is replaced by the program's name.
  t.caption = caption.empty() ? "Zenka Logo Designer" : caption;
  t.w = w;
  t.h = kMargin + body_h + kMargin + kButtonH + kMargin;
  t.items.push_back(DlgItem{Ctl::kLabel, MsgBox::kTextId, text, kMargin + ix, ty, tw, th, 0});
  // The button row is centred horizontally, and the first button is the default.
  int x = (w - row_w) / 2;
  const int by = kMargin + body_h + kMargin;
  for (int i = 0; i < nb; i++, x += kButtonW + kButtonGap)
    t.items.push_back(DlgItem{i == 0 ? Ctl::kDefButton : Ctl::kButton, bs[static_cast<size_t>(i)].id,
                              bs[static_cast<size_t>(i)].text, x, by, kButtonW, kButtonH, 0});
  return t;
}

// A disc of colour c with anti-aliased rim.
void Disc(SImage& img, const IRect& r, uint32_t c) {
  const float cx = (r.left + r.right) / 2.0f, cy = (r.top + r.bottom) / 2.0f, rad = r.Width() / 2.0f;
  for (int y = r.top; y < r.bottom; y++)
    for (int x = r.left; x < r.right; x++) {
      // The coverage a is how far the pixel centre lies inside the radius, clamped to 0..1, so
      // only pixels within one pixel of the rim blend. Each channel mixes c and the old pixel by
      // a, and the result is opaque.
      const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
      const float a = std::clamp(rad - d, 0.0f, 1.0f);
      uint32_t* p = img.Pixel(x, y);
      // Pixels that Pixel returns as null are skipped.
      if (!p || a <= 0) continue;
      uint32_t out = 0xFF000000u;
      for (int sh = 0; sh < 24; sh += 8) {
        const float v = ((c >> sh) & 0xFF) * a + ((*p >> sh) & 0xFF) * (1 - a);
        out |= static_cast<uint32_t>(std::lround(v)) << sh;
      }
      *p = out;
    }
}

// A triangle pointing up, filled with c.
void Triangle(SImage& img, const IRect& r, uint32_t c) {
  const float cx = (r.left + r.right) / 2.0f;
  for (int y = r.top; y < r.bottom; y++) {
    // The half-width grows linearly and reaches half the width on the last row. For a 32x32 rect,
    // row 0 spans 0.5 each side and row 31 spans 16.
    const float half = (y + 1 - r.top) * (r.Width() / 2.0f) / r.Height();
    CtlDraw::HLine(img, y, static_cast<int>(std::lround(cx - half)), static_cast<int>(std::lround(cx + half)), c);
  }
}

}  // namespace

MsgBox::MsgBox(const std::string& text, const std::string& caption, plat::Buttons buttons, MsgIcon icon)
    : Dialog(Build(text, caption, buttons, icon)), icon_(icon) {}

// Repeats Build's placement in pixels: a 32-pixel scaled square at the left margin, centred
// vertically against the text label, which is item 0.
IRect MsgBox::IconRect() const {
  if (icon_ == MsgIcon::kNone) return IRect{};
  const IPoint o = ClientOrigin();
  const int s = CtlPaint::Px(32);
  const int body = std::max(DluY(Template().items[0].h), s);
  const int x = o.x + DluX(kMargin), y = o.y + DluY(kMargin) + (body - s) / 2;
  return IRect{x, y, x + s, y + s};
}

void MsgBox::OnCommand(int id, int code) {
  // Only Yes and No clicks end the dialog here. This override takes no action for other ids.
  if (code == plat::notify::kClicked && (id == plat::answer::kYes || id == plat::answer::kNo)) EndDialog(id);
}

void MsgBox::PaintClient(SImage& img, const IRect&) {
  const IRect r = IconRect();
  if (r.IsEmpty()) return;
  const char* glyph = "i";
  // The defaults give the information look: a blue disc with a white "i".
  uint32_t back = RGB_MAKE(38, 110, 200) | 0xFF000000u, fore = RGB_MAKE(255, 255, 255);
  switch (icon_) {
    case MsgIcon::kInformation: break;
    case MsgIcon::kQuestion: glyph = "?"; break;
    case MsgIcon::kError:
      glyph = "X";
      back = RGB_MAKE(210, 40, 40) | 0xFF000000u;
      break;
    case MsgIcon::kWarning:
      glyph = "!";
      back = RGB_MAKE(245, 196, 30) | 0xFF000000u;
      fore = RGB_MAKE(0, 0, 0);
      break;
    case MsgIcon::kNone: return;
  }
  if (icon_ == MsgIcon::kWarning)
    Triangle(img, r, back);
  else
    Disc(img, r, back);
  // The sign, in the interface font at about two thirds of the icon's height.
  SImage layer;
  if (!layer.Create(r.Width(), r.Height(), 0)) return;
  UiText sign(glyph, r.Height() * 0.8f / StBase::ui_scale - 16, 0);
  sign.SetColor(RgbToHsl(static_cast<float>((fore >> 16) & 0xFF), static_cast<float>((fore >> 8) & 0xFF),
                         static_cast<float>(fore & 0xFF)),
                1);
  // On the triangle, the sign moves down an eighth of the height, toward the wider base.
  const int dy = icon_ == MsgIcon::kWarning ? r.Height() / 8 : 0;
  sign.Draw(layer, IRect{0, dy, r.Width(), r.Height() + dy}, LXT_CENTER);
  // The layer is composited as premultiplied: each source channel is added to the destination,
  // which is scaled by 255 minus alpha with rounding and clamped at 255.
  for (int y = 0; y < layer.h; y++)
    for (int x = 0; x < layer.w; x++) {
      const uint32_t s = *layer.Pixel(x, y);
      const uint32_t a = s >> 24;
      uint32_t* d = img.Pixel(r.left + x, r.top + y);
      if (!a || !d) continue;
      uint32_t out = 0xFF000000u;
      for (int sh = 0; sh < 24; sh += 8)
        out |= std::min<uint32_t>(255, ((s >> sh) & 0xFF) + (((*d >> sh) & 0xFF) * (255 - a) + 127) / 255) << sh;
      *d = out;
    }
}

int MsgBox::Show(plat::Window* owner, const std::string& text, const std::string& caption,
                 plat::Buttons buttons, MsgIcon icon) {
  MsgBox box(text, caption, buttons, icon);
  const int r = box.DoModal(owner);
  // A positive result is the id of the pressed button. Otherwise an Ok-only box answers Ok, Yes/No
  // answers No, and the other sets answer Cancel.
  if (r > 0) return r;
  return buttons == plat::Buttons::kOk ? plat::answer::kOk
         : buttons == plat::Buttons::kYesNo ? plat::answer::kNo
                                             : plat::answer::kCancel;
}

MsgIcon MsgBox::DefaultIcon(plat::Buttons buttons) {
  // Ok-only boxes get the information icon, and every other button set gets the question icon.
  return buttons == plat::Buttons::kOk ? MsgIcon::kInformation : MsgIcon::kQuestion;
}

void MsgBox::InstallHook() {
  plat::WindowSystem* ws = plat::WindowSystem::Get();
  if (!ws) return;
  // From here on, the window system's message boxes go through Show with the default icon. Without
  // a window system, nothing is installed.
  ws->SetMessageBoxHook([](plat::Window* owner, const std::string& text, const std::string& caption,
                           plat::Buttons buttons) {
    return Show(owner, text, caption, buttons, DefaultIcon(buttons));
  });
}

}  // namespace ui
