#pragma once

#include "editor/document/strings/DynString.h"
#include "editor/document/text/TextLine.h"
#include "editor/document/undo/UndoAction.h"

#include <memory>

// The actions that insert, remove, join and split lines. Each counts as a
// modification and makes the pane repaint everything.
//
// A line taken out of the list belongs to the action (held) until the action
// puts it back; deleting the action deletes a held line, never one in the list.

// Inserts a given line at the cursor line index (appends past the end).
class UndoInsertLine : public UndoAction {
 public:
  UndoInsertLine(TextDocument& document, std::unique_ptr<TextLine> line);
  ~UndoInsertLine() override;
  int Apply() override;
  int Revert() override;

 private:
  std::unique_ptr<TextLine> held_;
  TextLine* line_;
  int index_ = 0;
};

// Inserts an empty line at the cursor line index, reused by every Redo.
class UndoInsertEmptyLine : public UndoInsertLine {
 public:
  explicit UndoInsertEmptyLine(TextDocument& document);
};

// Appends the next line to the cursor line; refused on the last line.
class UndoJoinLines : public UndoAction {
 public:
  explicit UndoJoinLines(TextDocument& document) : UndoAction(document) {}
  ~UndoJoinLines() override;
  int Apply() override;
  int Revert() override;

 private:
  std::unique_ptr<TextLine> removed_;
  int joint_ = 0;  // where the appended text began
};

// Moves the text from the cursor on into a new line below.
class UndoSplitLine : public UndoAction {
 public:
  explicit UndoSplitLine(TextDocument& document) : UndoAction(document) {}
  ~UndoSplitLine() override;
  int Apply() override;
  int Revert() override;

 private:
  DynString tail_;
  std::unique_ptr<TextLine> held_;
  TextLine* line_ = nullptr;
  int splitAt_ = 0;
};

// Removes the line at an index.
class UndoDeleteLine : public UndoAction {
 public:
  UndoDeleteLine(TextDocument& document, int index) : UndoAction(document), index_(index) {}
  ~UndoDeleteLine() override;
  int Apply() override;
  int Revert() override;

 private:
  int index_;
  std::unique_ptr<TextLine> removed_;
  int cursorFrom_ = -1;  // the cursor line the removal pulled up, for Revert
};
