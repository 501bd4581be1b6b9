#pragma once

#include "editor/document/undo/UndoAction.h"

#include <string>

// The actions that change one character at the document's cursor. Each
// makes sure the cursor line is a real line first, counts as a modification
// and keeps the comment depths up to date.

// Stores a character at the cursor (appends at the end of the text).
class UndoOverwriteChar : public UndoAction {
 public:
  UndoOverwriteChar(TextDocument& document, char newChar);
  int Apply() override;
  int Revert() override;

 private:
  int Store(char c, char& previous);

  char newChar_;
  char oldChar_ = 0;
  std::string cut_;  // the text a NUL cut off, until it is put back
};

// Inserts a character at the cursor; the cursor stays before it.
class UndoInsertChar : public UndoAction {
 public:
  UndoInsertChar(TextDocument& document, char c);
  int Apply() override;
  int Revert() override;

 private:
  char char_;
};

// Removes the character at the cursor.
class UndoDeleteChar : public UndoAction {
 public:
  explicit UndoDeleteChar(TextDocument& document);
  int Apply() override;
  int Revert() override;

 private:
  char deleted_ = 0;
};
