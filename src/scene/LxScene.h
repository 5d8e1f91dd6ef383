// The document: the design being edited, a holder of the top-level objects and the
// settings (LxSceneHolder.h) with what editing adds: the undo history (UndoStack.h),
// the selection, the live transform of the selection, canvas rendering, the style
// list, the renders of exports and the project file. One class in several files:
//   LxScene.cpp           life cycle, the root's object operations, undo, style pages
//   LxSceneSelection.cpp  selection by clicks and bands, the focused text
//   LxSceneEdits.cpp      edits of the top-level list, pastes, library replacements
//   LxSceneTransform.cpp  the live transform of the selection and its commit
//   LxSceneRender.cpp     canvas rendering and the renders of exports
//   LxSceneFile.cpp       saving and opening project files and designs
//   LxSceneLayers.cpp     the layers list: places in the tree, hiding, locking, moves
//   LxScenePaths.cpp      path operations: shapes and texts combined, texts to shapes
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "geometry/PathBoolean.h"
#include "scene/DrawPlan.h"
#include "scene/LxSceneHolder.h"
#include "scene/UndoStack.h"

class LxShape;
class LxText;

class LxScene : public LxSceneHolder {
 public:
  // Runtime state.
  int32_t editing = 0;  // a live selection transform is pending
  float zoom = 1.0f;
  IPoint zpos;
  Matrix4 pms;  // pending style scale
  Matrix4 pmo;  // pending selection transform, canvas pixels
  LxGroup stylelist;  // the styles used in the document, after four grey entries

  // Identifiers of pictures held by others that the picture clean-up must keep (the
  // style library adds its own here).
  static std::function<void(std::vector<std::string>&)> extra_pictures;
  // Called after the selection changed through ClickSelect, SelectInRect or SelectAll,
  // for the user interface to refresh (no call when unset).
  std::function<void()> on_selection;

  LxScene();
  ~LxScene() override;

  // ---- life cycle ----
  void Clear();
  void MarkSaved();
  bool IsModified() const;
  const LxSceneHolder* SavedCopy() const { return saved_.get(); }

  // A copy of another root replaces the contents: the objects and the root's own
  // record become copies of from's, the six settings from's; the root stays the
  // document's root (kind -2) and the undo history stays as it is.
  void ReplaceWith(const LxSceneHolder& from);

  // ---- project file ----
  // Writes the document (the readable design form for a ".zkd" path); false (after
  // "File could not be saved: " + path) on any file
  // error, the previous file being left as it was.
  bool Save(const std::string& path);
  // Replaces the contents by the file's; false (after "File could not be opened: " +
  // path, or silently for JSON that does not parse) leaving the document unchanged.
  bool Open(const std::string& path);
  // The same from a file's bytes already in memory (path names it for the message and
  // decides the JSON form).
  bool OpenBytes(const uint8_t* data, size_t size, const std::string& path);
  // The same from an unpacked archive (the document record).
  bool OpenArchive(const uint8_t* data, size_t size, const std::string& path);
  // The same from the text of the readable design form (DesignForm.h).
  bool OpenDesign(const uint8_t* data, size_t size, const std::string& path);
  // The project file's bytes for the current document; false when packing fails.
  bool SaveBytes(std::vector<uint8_t>& out);

  // ---- object operations of the root ----
  void ApplyStyle(const LxObj& src) override;
  void SetParam(const std::string& key, ParamValue value) override;
  void Invalidate() override;
  void InvalidateSel() override;
  bool IsValid() const override;
  void SelectOnly(const LxObj* obj) override;

  // ---- undo ----
  // A checkpoint before an edit: whether one was taken (not when nothing changed since
  // the last, nor while checkpoints are held).
  bool PushUndo();
  // While held (a live edit runs), PushUndo takes nothing: the live edit becomes one
  // step at its end through PushUndoFrom.
  void HoldUndo(bool on) { undo_held_ += on ? 1 : (undo_held_ > 0 ? -1 : 0); }
  bool UndoHeld() const { return undo_held_ > 0; }
  // A checkpoint of an earlier state of this document (the start of a live edit);
  // false when it is the present state.
  bool PushUndoFrom(const LxSceneHolder& before);
  // The document back to an earlier state without a step (a cancelled live edit).
  void RestoreState(const LxSceneHolder& state);
  // 0 when a step was undone or redone, 1 when there was none (nothing changes then).
  int Undo();
  int Redo();
  bool CanUndo() const { return undo_.CanUndo(); }
  bool CanRedo() const { return undo_.CanRedo(); }

  // ---- selection ----
  bool IsSel() const { return selected != 0; }
  // flag 1: every top-level object that can be picked (not hidden, not locked); 0:
  // nothing.
  void SelectAll(int flag);
  // obj (a top-level object) becomes the whole selection.
  void SelectObject(const LxObj* obj);
  // These top-level objects become the selection (none: nothing selected).
  void SelectObjects(const std::vector<const LxObj*>& list);
  // Selects the object under a view point (add: to the selection). cycle is the
  // caller's count of repeated clicks, which picks the next object down a stack.
  bool ClickSelect(IPoint point, bool add, int& cycle);
  bool SelectInRect(const IRect& rect);
  void HitTest(IPoint point, std::vector<LxObj*>& list);
  bool IsOverSelection(IPoint point);
  int CountSelected() const;
  LxText* GetFocusText();
  void FocusNext(bool down);

  // ---- edits of the top-level list ----
  LxObj* NewObject(int kind);
  // A copy of a library shape on top, 100 pixels across at the origin, the whole
  // selection; null when it cannot be made.
  LxObj* AddLibraryShape(const LxObj& entry);
  void Delete();
  void BringToFront();
  void SendToBack();
  void MoveForward();
  void MoveBackward();
  bool CanBringToFront() const;
  bool CanSendToBack() const;
  bool CanMoveForward() const;
  bool CanMoveBackward() const;
  // Paste: a copy of every top-level object of the holder joins the document on top,
  // in order, at its stored position; the pasted objects are the new selection.
  void PasteObjects(const LxSceneHolder& from);
  // A picture from outside (a pasted bitmap): the undo checkpoint is taken first, so
  // that its picture clean-up cannot free the picture that is about to be used; then
  // the picture enters the store and a bitmap object named name shows it. Null when
  // the store refuses the picture.
  LxObj* AddPictureObject(const SImage& img, const std::string& name);
  // Replaces every selected top-level object by a copy of a library item that takes
  // over its style, centre and size (one undo step per object).
  void ReplaceWithLibraryItem(const LxObj& item);

  // ---- the layers list ----
  // The group that holds obj (the document itself for a top-level object), with obj's
  // index in it; null when obj is not in the document.
  LxGroup* ParentOf(const LxObj* obj, size_t* index = nullptr);
  // The top-level object that is obj or holds it; null when obj is not in the document.
  LxObj* TopLevelOf(const LxObj* obj);
  // Moves obj into the group into (the document or a group in it) before the child now
  // at index (into's size: on top); its drawing stays where it was. A group the move
  // leaves empty is removed, and obj's top-level object becomes the selection. False,
  // nothing changed, when obj or into is not in the document or into is obj or lies
  // inside it.
  bool MoveObject(LxObj* obj, LxGroup* into, size_t index);
  // Hides or shows obj; a hidden top-level object leaves the selection.
  void SetHidden(LxObj* obj, bool on);
  void SetLocked(LxObj* obj, bool on);
  // ---- path operations ----
  // Whether the selection is two or more top-level shapes and texts and nothing else.
  bool CanCombinePaths() const;
  // Whether a top-level text is selected.
  bool CanTextToShape() const;
  // The selected shapes and texts, bottom first, combined by op as they are drawn
  // (embolden included) into a new shape that draws where they were, with the bottom
  // one's name and style (its embolden drawn into the outline). The document is not
  // changed. Null when the result is empty, too large or failed (why says which), or
  // when the selection cannot be combined (why: kEmpty).
  std::unique_ptr<LxShape> CombinedPaths(PathBoolean::Op op, PathBoolean::Result* why = nullptr) const;
  // shape takes the place of the bottom selected top-level object, the other selected
  // objects are deleted, and shape becomes the selection.
  void ReplaceSelection(std::unique_ptr<LxObj> shape);
  // Every selected top-level text that draws something becomes a shape of the same
  // outline, style and name, selected; the number of texts changed.
  int TextsToShapes();

  // ---- live transform of the selection ----
  void PreviewMove(float dx, float dy);
  void PreviewScale(float sx, float sy, float px, float py, bool withStyles);
  void PreviewTransform(float skewX, float skewY, float px, float py, float angle, float sx, float sy);
  void Commit();

  // ---- canvas rendering ----
  using LxGroup::Render;
  using LxGroup::Update;
  int Update();
  // The canvas picture: the design, the selection's frames dashed from phase (0..9;
  // negative hides them) and, with focus, the caret of the focused text (shown while
  // phase is above 5). The frame phase is the canvas view's.
  int Render(SImage& img, IPoint pos, bool focus, int phase);

  // ---- style pages ----
  int EnableState(int page);
  void RefreshStyleList();

  // ---- renders of exports (output/ writes the files) ----
  IRect ExportBounds(float scale);
  // Draws the design at scale into img, whose top-left is at -pos in device space,
  // within budget bytes of working memory (see DrawPlan). 0, or the failed step's code.
  int ExportRender(SImage& img, IPoint pos, float scale, int64_t budget = DrawPlan::kBudget);

 private:
  // Draws the updated design into img at pos: the children straight onto img (direct),
  // or through the root's own image.
  int DrawExport(SImage& img, IPoint pos, bool direct);
  // The pictures the clean-up keeps besides the history's: the document's and those
  // of extra_pictures.
  void KeptPictures(std::vector<std::string>& ids) const;
  // Takes over the objects and settings of a holder just read.
  void TakeOver(LxSceneHolder& fresh, bool withSettings);
  // Runtime state back to its initial values.
  void ResetRuntime();
  // The clean-up of pictures added by a read that failed (the history stays).
  void DropUnusedPictures();
  void Refreshed() { valid = 0; }

  UndoStack undo_{[this](std::vector<std::string>& ids) { KeptPictures(ids); }};
  std::unique_ptr<LxSceneHolder> saved_;
  LxText* focus_ = nullptr;
  int undo_held_ = 0;
};
