#pragma once

#include <memory>

class TextDocument;

// One recorded change of a document: Apply makes (or redoes) it, Revert undoes
// it. Actions act on the document's current state, mostly at its cursor.
class UndoAction {
 public:
  explicit UndoAction(TextDocument& document) : document_(&document) {}
  virtual ~UndoAction() = default;
  UndoAction(const UndoAction&) = delete;
  UndoAction& operator=(const UndoAction&) = delete;

  // 1 when done, 0 when the action was refused and nothing changed.
  virtual int Apply() = 0;
  virtual int Revert() = 0;

  unsigned Group() const { return group_; }
  void SetGroup(unsigned group) { group_ = group; }

  // Pushes the action onto its document's undo manager, which owns it then.
  static void Record(std::unique_ptr<UndoAction> action);

  // The way every change is made: applies the action and records it, or
  // drops it when it was refused. Returns the result of Apply.
  static int Run(std::unique_ptr<UndoAction> action);

 protected:
  TextDocument& Document() const { return *document_; }

 private:
  unsigned group_ = 0;
  TextDocument* document_;
};
