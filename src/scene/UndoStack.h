// The undo history of a document: snapshots of its objects and settings, the position
// in them, and the picture clean-up that frees the pictures of the store nobody names
// any more (dropping the history when it alone holds too many bytes).
//
// The snapshots are taken before edits. Position p names the state that Undo restores
// next; while at the top, Undo first keeps the present, so that Redo can return to it.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "scene/LxSceneHolder.h"

class UndoStack {
 public:
  // Bytes held only by snapshots above which the history is dropped.
  static constexpr size_t kPictureLimit = 104857600;

  // Adds the identifiers of the pictures that the clean-up must keep besides those of
  // the snapshots (the document's own, the style library's).
  using PictureList = std::function<void(std::vector<std::string>&)>;

  explicit UndoStack(PictureList kept, size_t picture_limit = kPictureLimit)
      : kept_(std::move(kept)), picture_limit_(picture_limit) {}

  bool CanUndo() const { return pos_ >= 0; }
  bool CanRedo() const { return !states_.empty() && pos_ < static_cast<int>(states_.size()) - 2; }
  // Drops every snapshot (the pictures are left to the next clean-up).
  void Clear();
  // A snapshot of doc on top of the current position, dropping the states that Redo
  // would have restored; then the picture clean-up. False (and nothing taken) when the
  // current snapshot already holds doc's state.
  bool Push(const LxSceneHolder& doc);
  // doc back to the state before the last checkpoint; false when there is none (doc
  // untouched), also when keeping the present dropped the history through the
  // picture clean-up.
  bool Undo(LxSceneHolder& doc);
  // doc forward to the state that the last Undo left; false when there is none.
  bool Redo(LxSceneHolder& doc);

  // Identifiers of the pictures that the snapshots name, each once, added to ids.
  void CollectPictures(std::vector<std::string>& ids) const;
  // Frees the pictures of the store named neither by a snapshot nor by the kept list;
  // when the pictures named only by snapshots hold more than the limit's bytes, the
  // history is dropped and they are freed too.
  void FreePictures();

 private:
  std::vector<std::unique_ptr<LxSceneHolder>> states_;
  int pos_ = -1;
  PictureList kept_;
  size_t picture_limit_;
};
