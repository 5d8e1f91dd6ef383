#include "ui/SceneClipboard.h"

#include <vector>

#include "frame/CallTrace.h"
#include "frame/UserMessage.h"
#include "output/ClipboardFormat.h"
#include "output/SvgImport.h"
#include "platform/api/WindowSystem.h"
#include "raster/BitmapMan.h"
#include "raster/ColorConv.h"
#include "raster/SImage.h"
#include "scene/AppState.h"
#include "scene/LxGroup.h"
#include "scene/LxScene.h"
#include "ui/commands/DocEditor.h"

namespace ui {
namespace {

plat::Clipboard* ClipboardOf(plat::Window* window) {
  (void)window;  // the clipboard is the program's; the window only names the owner
  plat::WindowSystem* ws = plat::WindowSystem::Get();
  return ws ? &ws->Clip() : nullptr;
}

}  // namespace

bool SceneClipboard::CopyToClipboard(LxScene& scene, plat::Window* window) {
  plat::Clipboard* clip = ClipboardOf(window);
  if (!clip) return false;

  LxScene holder;
  ClipboardFormat::BuildHolder(scene, holder);

  plat::ClipData data;
  // The bitmap for other programs: the objects over the holder's background, opaque.
  const IRect bb = holder.ExportBounds(1.0f);
  if (!bb.IsEmpty()) {
    SImage img;
    if (CHECKED_T("img.Create(iw,ih)", img.Create(bb.Width(), bb.Height())) &&
        CHECKED_RC_T("scene.ExportRender(img,-bb.TopLeft())",
                     holder.ExportRender(img, IPoint{-bb.left, -bb.top}, 1.0f)) == 0) {
      img.Flatten(HslToRgb(holder.bkcolor));
      CHECKED_T("img.ToCBitmap(bmp)", img.ToCBitmap(data.bitmap));
    }
  }

  std::vector<uint8_t> block;
  if (ClipboardFormat::Write(holder, block))
    data.formats.emplace_back(ClipboardFormat::kName, std::move(block));
  else
    UserMessage::Show(kCopyError);

  if (data.bitmap.buf == nullptr && data.formats.empty()) return false;
  return CHECKED_T("SetClipboardData(fmt,mh)!=NULL", clip->Put(std::move(data)));
}

bool SceneClipboard::PasteFromClipboard(DocEditor& editor, plat::Window* window) {
  plat::Clipboard* clip = ClipboardOf(window);
  if (!clip) return false;

  if (clip->HasFormat(ClipboardFormat::kName)) {
    std::vector<uint8_t> block;
    if (!clip->GetFormat(ClipboardFormat::kName, block) || block.empty()) {
      UserMessage::Show(ClipboardFormat::kInvalid);
      return false;
    }
    // The block is read into a scratch holder and store first, so that a block that does
    // not read leaves no undo step. The checkpoint comes before the pictures enter the
    // program's store: its clean-up would free them while nothing in the document
    // refers to them yet.
    LxSceneHolder pasted;
    BitmapMan pictures;
    if (!ClipboardFormat::Read(block.data(), block.size(), pasted, pictures)) return false;
    editor.Edit([&](LxScene& scene) {
      App().bitman.Adopt(pictures);
      scene.PasteObjects(pasted);
    });
    return true;
  }

  // A copied SVG picture: under its type, or as text that is an SVG document.
  std::vector<uint8_t> svg;
  if (clip->HasFormat(kSvgFormat) && clip->GetFormat(kSvgFormat, svg) && !svg.empty())
    return PasteSvg(editor, std::string(svg.begin(), svg.end()));
  std::string text;
  if (clip->HasText() && clip->GetText(text) && SvgImport::LooksLikeSvg(text)) return PasteSvg(editor, text);

  if (clip->HasBitmap()) {
    SImage bmp, img;
    if (!CHECKED_T("hbm!=NULL", clip->GetBitmap(bmp))) return false;
    if (!img.FromHBitmap(bmp)) return false;
    LxObj* obj = nullptr;
    editor.Edit([&](LxScene& scene) { obj = scene.AddPictureObject(img, kPictureName); });
    return obj != nullptr;
  }
  return false;
}

bool SceneClipboard::PasteSvg(DocEditor& editor, const std::string& bytes) {
  std::unique_ptr<LxGroup> group = SvgImport::ReadCentred(bytes, kSvgName);
  return group && PlaceGroup(editor, std::move(group));
}

bool SceneClipboard::PlaceGroup(DocEditor& editor, std::unique_ptr<LxGroup> group) {
  LxSceneHolder holder;
  holder.objs.push_back(std::move(group));
  editor.Edit([&](LxScene& scene) { scene.PasteObjects(holder); });
  return true;
}

bool SceneClipboard::IsClipboardData(plat::Window* window) {
  plat::Clipboard* clip = ClipboardOf(window);
  if (!clip) return false;
  if (clip->HasBitmap() || clip->HasFormat(ClipboardFormat::kName) || clip->HasFormat(kSvgFormat)) return true;
  std::string text;
  return clip->HasText() && clip->GetText(text) && SvgImport::LooksLikeSvg(text);
}

}  // namespace ui
