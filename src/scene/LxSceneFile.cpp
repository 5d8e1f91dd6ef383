// Saving and opening the document: the project file (the document record in an
// archive, compressed and scrambled), the readable design form and JSON designs. A
// file that does not read leaves the document as it was.
#include "scene/LxScene.h"

#include <json/json.h>

#include <cstdio>
#include <sstream>

#include "frame/Archive.h"
#include "frame/Container.h"
#include "frame/FileUtil.h"
#include "frame/UserMessage.h"
#include "raster/BitmapMan.h"
#include "scene/AppState.h"
#include "scene/DesignForm.h"

bool LxScene::SaveBytes(std::vector<uint8_t>& out) {
  ArchiveOut ar;
  StoreDocument(ar);
  return Container::Pack(ar.Data().data(), ar.Size(), file_magic::kProject, FileKind::Project, out);
}

bool LxScene::Save(const std::string& path) {
  std::vector<uint8_t> bytes;
  const bool ok = DesignForm::IsDesignPath(path)
                      ? DesignForm::Write(*this, path)
                      : SaveBytes(bytes) && FileUtil::WriteAtomic(path, bytes.data(), bytes.size());
  if (!ok) {
    UserMessage::Show("File could not be saved: " + path);
    return false;
  }
  return true;
}

void LxScene::TakeOver(LxSceneHolder& fresh, bool withSettings) {
  ResetRuntime();
  objs = std::move(fresh.objs);
  fresh.objs.clear();
  if (withSettings) fresh.CopySettingsTo(*this);
  undo_.Clear();
  undo_.FreePictures();
  Invalidate();
}

bool LxScene::OpenArchive(const uint8_t* data, size_t size, const std::string& path) {
  LxSceneHolder fresh;
  CopySettingsTo(fresh);
  bool ok = false;
  try {
    ArchiveIn ar(data, size);
    ok = fresh.LoadDocument(ar);
  } catch (const ArchiveError&) {
    ok = false;
  }
  if (!ok) {
    fresh.objs.clear();
    DropUnusedPictures();
    UserMessage::Show("File could not be opened: " + path);
    return false;
  }
  TakeOver(fresh, true);
  return true;
}

bool LxScene::OpenDesign(const uint8_t* data, size_t size, const std::string& path) {
  LxSceneHolder fresh;
  if (!DesignForm::FromString(fresh, std::string(reinterpret_cast<const char*>(data), size))) {
    fresh.objs.clear();
    DropUnusedPictures();
    UserMessage::Show("File could not be opened: " + path);
    return false;
  }
  TakeOver(fresh, true);
  // The root's own record too: the form keeps every stored field.
  objname = fresh.objname;
  blend = fresh.blend;
  transform = fresh.transform;
  reflect = fresh.reflect;
  glitter = fresh.glitter;
  return true;
}

bool LxScene::OpenBytes(const uint8_t* data, size_t size, const std::string& path) {
  if (DesignForm::IsDesignPath(path)) return OpenDesign(data, size, path);
  if (FileUtil::LowerTail(path, 5) == ".json") {
    // Lines joined without their breaks.
    std::string text;
    text.reserve(size);
    for (size_t i = 0; i < size; i++)
      if (data[i] != '\n' && data[i] != '\r') text.push_back(static_cast<char>(data[i]));
    Json::Value root;
    Json::CharReaderBuilder builder;
    std::string errors;
    std::istringstream in(text);
    try {
      if (!Json::parseFromStream(builder, in, &root, &errors)) return false;
    } catch (const std::exception&) {  // the parser's nesting limit
      return false;
    }
    LxSceneHolder fresh;
    if (!fresh.LoadJson(root) || !fresh.Settle(App().bitman)) return false;
    TakeOver(fresh, false);
    return true;
  }
  std::vector<uint8_t> body;
  if (size == 0 ||
      Container::Unpack(data, size, file_magic::kProject, FileKind::Project, body) != Container::Result::Ok) {
    UserMessage::Show("File could not be opened: " + path);
    return false;
  }
  return OpenArchive(body.data(), body.size(), path);
}

// A project file's head and size are checked before the file is read: a file far beyond
// what the format can hold is refused at once.
static bool ProjectHeadFits(const std::string& path) {
  const std::string tail = FileUtil::LowerTail(path, 5);
  if (tail == ".json" || FileUtil::LowerTail(path, 4) == ".zkd") return true;
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return true;  // the read below reports it
  uint8_t head[8];
  const bool got = std::fread(head, 1, 8, f) == 8 && std::fseek(f, 0, SEEK_END) == 0;
  const long size = got ? std::ftell(f) : -1;
  std::fclose(f);
  if (!got || size < 0) return true;  // short files are the reader's to refuse
  return Container::CheckHead(head, static_cast<uint64_t>(size), file_magic::kProject, FileKind::Project) ==
         Container::Result::Ok;
}

bool LxScene::Open(const std::string& path) {
  if (!ProjectHeadFits(path)) {
    UserMessage::Show("File could not be opened: " + path);
    return false;
  }
  std::vector<uint8_t> bytes;
  if (!FileUtil::ReadWhole(path, bytes)) {
    if (FileUtil::LowerTail(path, 5) == ".json") return false;
    UserMessage::Show("File could not be opened: " + path);
    return false;
  }
  return OpenBytes(bytes.data(), bytes.size(), path);
}
