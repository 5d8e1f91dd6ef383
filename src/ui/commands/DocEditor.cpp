/*
 * Sends every change the interface makes to the attached document through one place and posts the
 * touched DocChange bits to the notify window. Edit and Checkpoint first end any live edit, then
 * push an undo step. Select changes the document without one. Undo and Redo also end a live edit
 * first. A live edit holds the document's undo steps and keeps a snapshot of its start. EndLive
 * turns that snapshot into one undo step (keep) or restores it (cancel).
 */
#include "ui/commands/DocEditor.h"

#include "frame/CallTrace.h"
#include "platform/api/Messages.h"
#include "platform/api/Window.h"
#include "scene/LxScene.h"

namespace ui {

DocEditor::DocEditor() = default;

DocEditor::~DocEditor() {
  // A live edit still running releases the document's hold on undo steps. Its start state is
  // dropped rather than turned into a step.
  if (doc_ && live_owner_) doc_->HoldUndo(false);
}

void DocEditor::Attach(LxScene* doc, plat::Window* notify) {
  // A live edit of the previous document ends where it is.
  if (doc_ && live_owner_) doc_->HoldUndo(false);
  live_owner_ = nullptr;
  on_interrupt_ = nullptr;
  // The previous document's live edit leaves no undo step and is not restored; only the hold is
  // released above.
  live_before_.reset();
  doc_ = doc;
  notify_ = notify;
}

void DocEditor::Post(unsigned change) {
  // With no notify window, or one already destroyed, the change is not posted anywhere.
  if (notify_ && notify_->Exists()) notify_->Post(plat::msg::kUDocChange, static_cast<intptr_t>(change));
}

void DocEditor::Changed(unsigned change) {
  // Only the content bit invalidates; a title-only change (8) is just posted.
  if (doc_ && (change & kChangeContent)) doc_->Invalidate();
  Post(change);
}

void DocEditor::Edit(const std::function<void(LxScene&)>& op, unsigned change) {
  if (!doc_) return;
  // The step is taken before op runs, so undo returns to the state op started from.
  Checkpoint();
  op(*doc_);
  // The content bit is always added: Edit(op, kChangeTitle) posts 9.
  Changed(change | kChangeContent);
}

void DocEditor::Checkpoint() {
  if (!doc_) return;
  // While a live edit lasts the document takes no undo steps. Ending it first makes it its own
  // step, ahead of this one.
  FinishLive();
  doc_->PushUndo();
}

void DocEditor::Select(const std::function<void(LxScene&)>& op) {
  if (!doc_) return;
  op(*doc_);
  Changed(kChangeContent | kChangeSelection);
}

bool DocEditor::Undo() { return Step(true); }

bool DocEditor::Redo() { return Step(false); }

bool DocEditor::Step(bool back) {
  if (!doc_) return false;
  FinishLive();
  // Nothing to undo or redo still returns true, with nothing posted. False comes only when there
  // is no document.
  if (!(back ? doc_->CanUndo() : doc_->CanRedo())) return true;
  if (back) CHECKED_RC_T("StBase::gscene->Undo()", doc_->Undo());
  else CHECKED_RC_T("StBase::gscene->Redo()", doc_->Redo());
  Changed(kChangeContent | kChangeSelection);
  return true;
}

// ---------------------------------------------------------------- live edits

void DocEditor::BeginLive(const void* owner, std::function<void()> on_interrupt) {
  if (!doc_ || !owner) return;
  // A repeat call by the same owner only swaps the callback and keeps the first start state, so a
  // drag of many calls ends as one step.
  if (live_owner_ == owner) {
    on_interrupt_ = std::move(on_interrupt);
    return;
  }
  FinishLive();
  // The snapshot is taken before undo is held, so it is the state before any live change.
  live_before_ = Snapshot();
  live_owner_ = owner;
  on_interrupt_ = std::move(on_interrupt);
  doc_->HoldUndo(true);
}

bool DocEditor::EndLive(const void* owner, bool keep) {
  if (!doc_ || !owner || live_owner_ != owner) return false;
  // Owner and callback are cleared before the document is touched, so Live() is already false when
  // the change is posted.
  live_owner_ = nullptr;
  on_interrupt_ = nullptr;
  doc_->HoldUndo(false);
  std::unique_ptr<LxSceneHolder> before = std::move(live_before_);
  // With no start state the edit ends with no step and no notification.
  if (!before) return true;
  // keep pushes a step whose target is the start state, so one undo crosses the whole live edit.
  // Cancel restores it and also posts.
  if (keep) doc_->PushUndoFrom(*before);
  else doc_->RestoreState(*before);
  Changed(kChangeContent | kChangeSelection);
  return true;
}

void DocEditor::FinishLive() {
  if (!live_owner_) return;
  // The owner is kept aside because the callback normally calls EndLive, which clears live_owner_.
  const void* owner = live_owner_;
  // The owner closes its interface and ends the edit; if it does not, it ends here.
  if (std::function<void()> f = on_interrupt_) f();
  // Only an owner that did not end its edit in the callback is ended here, keeping its changes.
  if (live_owner_ == owner) EndLive(owner, true);
}

// ---------------------------------------------------------------- replacing

std::unique_ptr<LxSceneHolder> DocEditor::Snapshot() const {
  auto s = std::make_unique<LxSceneHolder>();
  // With no document the holder comes back empty.
  if (doc_) doc_->CopyStateTo(*s);
  return s;
}

void DocEditor::ReplacedFrom(const LxSceneHolder& before) {
  if (!doc_) return;
  FinishLive();
  // One undo goes back to before; MarkSaved then counts the new state as saved, and all four bits
  // are posted.
  doc_->PushUndoFrom(before);
  doc_->MarkSaved();
  Changed(kChangeContent | kChangeSelection | kChangeReplaced | kChangeTitle);
}

}  // namespace ui
