#include "editor/document/undo/UndoAction.h"

#include "editor/document/text/TextDocument.h"
#include "editor/document/undo/UndoManager.h"

void UndoAction::Record(std::unique_ptr<UndoAction> action) {
  UndoManager& manager = action->Document().GetUndoManager();
  manager.Push(std::move(action));
}

int UndoAction::Run(std::unique_ptr<UndoAction> action) {
  const int result = action->Apply();
  if (result) Record(std::move(action));
  return result;
}
