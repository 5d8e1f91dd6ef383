/*
 * Snapshots sit in a vector with a position index. Push cuts everything above the position before
 * it appends, and Undo at the top pushes the present first. Every push runs the picture clean-up,
 * which can empty the whole history.
 */
#include "scene/UndoStack.h"

#include "frame/CallTrace.h"
#include "frame/StBase.h"
#include "raster/BitmapMan.h"
#include "scene/AppState.h"

void UndoStack::Clear() {
  states_.clear();
  pos_ = -1;
}

void UndoStack::CollectPictures(std::vector<std::string>& ids) const {
  for (const auto& s : states_) s->CollectPictures(ids);
}

void UndoStack::FreePictures() {
  std::vector<std::string> ub, fb;
  CollectPictures(ub);
  if (kept_) kept_(fb);
  // The count returned is compared with the limit as bytes named only by snapshots. Above it the
  // history goes, and a second call with no snapshot names must then free everything left.
  if (App().bitman.FreeBitmaps(ub, fb) > picture_limit_) {
    Clear();
    const std::vector<std::string> ub2;
    CHECKED_T("StBase::bitman.FreeBitmaps(ub2,fb)==0", App().bitman.FreeBitmaps(ub2, fb) == 0);
  }
}

bool UndoStack::Push(const LxSceneHolder& doc) {
  if (pos_ >= 0 && pos_ < static_cast<int>(states_.size()) && states_[pos_]->SameState(doc)) return false;
  states_.resize(static_cast<size_t>(pos_ + 1));
  auto snap = std::make_unique<LxSceneHolder>();
  doc.CopyStateTo(*snap);
  states_.push_back(std::move(snap));
  CHECKED_T("pundo==undoes.size()-2", pos_ == static_cast<int>(states_.size()) - 2);
  pos_ = static_cast<int>(states_.size()) - 1;
  FreePictures();
  return true;
}

bool UndoStack::Undo(LxSceneHolder& doc) {
  if (pos_ < 0) return false;
  if (!CHECKED_T("pundo<(int)undoes.size()", pos_ < static_cast<int>(states_.size()))) return false;
  // With three snapshots and pos 2, the push makes four with pos 3 and the decrement gives 2.
  // State 2 is restored and pos ends at 1, and CanRedo holds since 1 < 4 - 2.
  if (pos_ == static_cast<int>(states_.size()) - 1 && Push(doc)) {
    // The present is kept for Redo; its clean-up may have dropped the whole history.
    if (states_.empty()) return false;
    pos_--;
  }
  if (pos_ < 0) return false;
  states_[pos_]->CopyStateTo(doc);
  pos_--;
  return true;
}

bool UndoStack::Redo(LxSceneHolder& doc) {
  if (!CanRedo()) return false;
  pos_++;
  if (!CHECKED_T("(pundo>=0)&&(pundo<((int)undoes.size())-1)", pos_ >= 0 && pos_ < static_cast<int>(states_.size()) - 1))
    return false;
  states_[pos_ + 1]->CopyStateTo(doc);
  return true;
}
