#pragma once

#include "editor/document/undo/UndoAction.h"

// Moves the cursor within the cursor line (which may be the shared empty line).
class UndoSetColumn : public UndoAction {
 public:
  UndoSetColumn(TextDocument& document, int newOffset);
  int Apply() override;
  int Revert() override;

 private:
  int Place(int offset);

  int oldOffset_ = 0;
  int newOffset_;
};

// Moves the cursor to another line (0 to the number of lines).
class UndoSetLine : public UndoAction {
 public:
  UndoSetLine(TextDocument& document, int newLine);
  int Apply() override;
  int Revert() override;

 private:
  int Place(int line, int& previous);

  int oldLine_ = 0;
  int newLine_;
};

// What a cursor move does to the mark: a following mark stretches to the
// cursor; otherwise, unless a block operation, Undo or Redo runs, a shift-key
// mark goes, and any other mark goes when the keymap says so.
void ApplyCursorMoveMarkRule(TextDocument& document);
