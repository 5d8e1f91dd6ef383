// DocEditor: the one path by which the interface changes the document. An edit takes
// the undo step, changes the document, invalidates it and posts one notification
// (msg::kUDocChange with the DocChange bits) to the main window, which hands it to
// every window. No window takes an undo step of its own.
//
// A live edit (the edit window's sliders, the style editor) keeps the state at its
// start; while it lasts the document takes no undo steps. It ends as one undo step
// (keep) or puts back exactly the state at its start (cancel). Any other edit, undo or
// redo first asks the live edit's owner to end it, keeping its changes.
#pragma once

#include <functional>
#include <memory>

class LxScene;
class LxSceneHolder;

namespace plat {
class Window;
}

namespace ui {

// What a change touched (the bits of msg::kUDocChange's a).
enum DocChange : unsigned {
  kChangeContent = 1,    // the design: the canvas draws it again
  kChangeSelection = 2,  // the selection: the edit window shows or hides its buttons
  kChangeReplaced = 4,   // a new or opened document: the style editor closes
  kChangeTitle = 8,      // the project's name or state: the title
};

class DocEditor {
 public:
  DocEditor();
  ~DocEditor();

  // The document edited and the window told of changes (the main window); a live
  // edit of the document before ends as it is.
  void Attach(LxScene* doc, plat::Window* notify);
  LxScene* Doc() const { return doc_; }

  // One undoable edit: ends a live edit, takes the undo step, applies op, invalidates,
  // posts the change.
  void Edit(const std::function<void(LxScene&)>& op, unsigned change = kChangeContent | kChangeSelection);
  // The undo step before a change the caller makes itself next (a burst of nudges or
  // typing); the caller reports the change with Changed.
  void Checkpoint();
  // A change of the selection alone: no undo step.
  void Select(const std::function<void(LxScene&)>& op);
  bool Undo();
  bool Redo();
  // Invalidates the document and posts the change.
  void Changed(unsigned change = kChangeContent);

  // ---- live edits ----
  // Starts a live edit owned by owner; on_interrupt is called when another edit must
  // end it first (it ends the owner's interface and calls EndLive). A live edit of
  // another owner is ended first.
  void BeginLive(const void* owner, std::function<void()> on_interrupt);
  // Ends owner's live edit: one undo step when the document changed (keep), or the
  // state at its start put back. False when owner has no live edit.
  bool EndLive(const void* owner, bool keep);
  bool Live() const { return live_owner_ != nullptr; }
  bool LiveOf(const void* owner) const { return owner && live_owner_ == owner; }
  // Ends whatever live edit runs, keeping its changes.
  void FinishLive();

  // ---- replacing the document ----
  // The document's state now, for ReplacedFrom.
  std::unique_ptr<LxSceneHolder> Snapshot() const;
  // The document was replaced (a template): one undo step returns to before, and the
  // new state counts as saved.
  void ReplacedFrom(const LxSceneHolder& before);

 private:
  void Post(unsigned change);
  // Undo (back) or redo one step.
  bool Step(bool back);

  LxScene* doc_ = nullptr;
  plat::Window* notify_ = nullptr;
  const void* live_owner_ = nullptr;
  std::function<void()> on_interrupt_;
  std::unique_ptr<LxSceneHolder> live_before_;
};

}  // namespace ui
