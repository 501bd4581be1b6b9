#pragma once

#include "editor/document/undo/UndoAction.h"

#include <memory>
#include <vector>

// A document's undo and redo history: two stacks of actions, undone and
// redone a whole group (one command) at a time.
class UndoManager {
 public:
  UndoManager() = default;
  ~UndoManager();
  UndoManager(const UndoManager&) = delete;
  UndoManager& operator=(const UndoManager&) = delete;

  // Starts a new group; called before each command, typed character or click.
  void NextGroup() { ++group_; }
  // Stamps the action with the current group and pushes it. A change made
  // outside Undo and Redo empties the redo stack, whose actions no longer
  // fit the text.
  void Push(std::unique_ptr<UndoAction> action);
  // Reverts the newest group; 0 when there is nothing to undo.
  int Undo();
  // Applies the newest undone group again; 0 when there is nothing to redo.
  int Redo();
  // Deletes every action (with the lines they hold); the group restarts at 0.
  void Clear();

  bool IsUndoEmpty() const { return undo_.empty(); }
  bool IsRedoEmpty() const { return redo_.empty(); }
  // Number of actions that Undo can revert (for measurements).
  std::size_t UndoSize() const { return undo_.size(); }
  unsigned Group() const { return group_; }
  // True while Undo or Redo replays actions (cursor moves then leave the mark alone).
  bool IsReplaying() const { return replaying_; }

 private:
  using Stack = std::vector<std::unique_ptr<UndoAction>>;  // newest at the back
  int Replay(Stack& from, Stack& to, bool apply);

  unsigned group_ = 0;
  Stack undo_;
  Stack redo_;
  bool replaying_ = false;
};
