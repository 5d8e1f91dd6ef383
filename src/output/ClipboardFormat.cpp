/*
 * Moves a document holder to and from the clipboard block. BuildHolder picks what a copy takes,
 * Write stores the holder's archive and packs it as a package container, and Read unpacks and
 * loads it, emptying the holder on any failure.
 */
#include "output/ClipboardFormat.h"

#include "frame/Archive.h"
#include "frame/Container.h"
#include "frame/UserMessage.h"
#include "raster/BitmapMan.h"
#include "scene/AppState.h"
#include "scene/LxScene.h"
#include "scene/ObjFactory.h"

void ClipboardFormat::BuildHolder(LxScene& scene, LxSceneHolder& holder) {
  // Cleared first so a selection copy holds only the copies made below; an object whose copy comes
  // back null is left out.
  holder.objs.clear();
  if (!scene.selected) {
    scene.CopyStateTo(holder);
    return;
  }
  // The object-level values only: the canvas settings keep a new holder's defaults.
  for (const auto& o : scene.objs)
    if (o->selected)
      if (auto copy = ObjFactory::Copy(*o)) holder.objs.push_back(std::move(copy));
}

bool ClipboardFormat::Write(LxSceneHolder& holder, std::vector<uint8_t>& block) {
  ArchiveOut ar;
  holder.StoreDocument(ar);
  return Container::Pack(ar.Data().data(), ar.Size(), file_magic::kPackage, FileKind::Package, block);
}

bool ClipboardFormat::Read(const uint8_t* data, size_t size, LxSceneHolder& holder) {
  return Read(data, size, holder, App().bitman);
}

bool ClipboardFormat::Read(const uint8_t* data, size_t size, LxSceneHolder& holder, BitmapMan& store) {
  std::vector<uint8_t> body;
  bool ok = Container::Unpack(data, size, file_magic::kPackage, FileKind::Package, body) == Container::Result::Ok;
  if (ok) {
    ArchiveIn ar(body);
    try {
      // An archive that throws counts as unreadable, like a container that does not unpack.
      ok = holder.LoadDocument(ar, store);
    } catch (const ArchiveError&) {
      ok = false;
    }
  }
  if (!ok) {
    // Objects loaded before a failure are dropped, so a failed read leaves the holder empty.
    holder.objs.clear();
    UserMessage::Show(kInvalid);
  }
  return ok;
}
