#include "editor/document/undo/UndoManager.h"

#include "editor/document/undo/WaitIndicator.h"

namespace {
// Groups longer than this show the wait cursor from the next action on.
constexpr int kQuickGroupSize = 50;
}  // namespace

UndoManager::~UndoManager() { Clear(); }

void UndoManager::Push(std::unique_ptr<UndoAction> action) {
  action->SetGroup(group_);
  if (!replaying_) redo_.clear();
  undo_.push_back(std::move(action));
}

int UndoManager::Undo() { return Replay(undo_, redo_, false); }

int UndoManager::Redo() { return Replay(redo_, undo_, true); }

int UndoManager::Replay(Stack& from, Stack& to, bool apply) {
  if (from.empty()) return 0;
  replaying_ = true;
  WaitIndicator* wait = nullptr;
  int handled = 0;
  const unsigned group = from.back()->Group();
  while (!from.empty() && from.back()->Group() == group) {
    if (++handled == kQuickGroupSize + 1 && (wait = CurrentWaitIndicator())) wait->Begin();
    std::unique_ptr<UndoAction> action = std::move(from.back());
    from.pop_back();
    if (apply)
      action->Apply();
    else
      action->Revert();
    to.push_back(std::move(action));
  }
  if (wait) wait->End();
  replaying_ = false;
  return 1;
}

void UndoManager::Clear() {
  // Newest first, so an action never outlives one recorded after it.
  while (!undo_.empty()) undo_.pop_back();
  while (!redo_.empty()) redo_.pop_back();
  group_ = 0;
}
