#pragma once

#include "editor/document/text/TextPosition.h"
#include "editor/document/undo/UndoAction.h"

// The actions that change the document's mark. None counts as a modification.

// Moves both mark ends by a number of columns and lines (block shifts).
class UndoShiftMarks : public UndoAction {
 public:
  UndoShiftMarks(TextDocument& document, int columnDelta, int lineDelta);
  int Apply() override;
  int Revert() override;

 private:
  void Shift(int sign);

  int columnDelta_;
  int lineDelta_;
};

// Starts a mark that follows the cursor.
class UndoSetMarkStart : public UndoAction {
 public:
  UndoSetMarkStart(TextDocument& document, TextPosition end, TextPosition anchor);
  int Apply() override;
  int Revert() override;

 private:
  TextPosition newEnd_;
  TextPosition newAnchor_;
  TextPosition oldEnd_;
  TextPosition oldAnchor_;
  bool oldFollows_ = false;
};

// Places the moving end; the mark stops following the cursor.
class UndoSetMarkEnd : public UndoAction {
 public:
  UndoSetMarkEnd(TextDocument& document, TextPosition end);
  int Apply() override;
  int Revert() override;

 private:
  int oldType_ = 0;
  TextPosition newEnd_;
  TextPosition oldEnd_;
  bool oldFollows_ = false;
};

// Removes the mark.
class UndoClearMarks : public UndoAction {
 public:
  explicit UndoClearMarks(TextDocument& document) : UndoAction(document) {}
  int Apply() override;
  int Revert() override;

 private:
  TextPosition end_;
  TextPosition anchor_;
  bool follows_ = false;
  int type_ = 0;
};

// Sets the mark type and makes the mark follow the cursor again.
class UndoContinueMark : public UndoAction {
 public:
  UndoContinueMark(TextDocument& document, int newType) : UndoAction(document), newType_(newType) {}
  int Apply() override;
  int Revert() override;

 private:
  int newType_;
  int oldType_ = 0;
  bool oldFollows_ = false;
};

// Sets the mark type.
class UndoSetMarkType : public UndoAction {
 public:
  UndoSetMarkType(TextDocument& document, int newType) : UndoAction(document), newType_(newType) {}
  int Apply() override;
  int Revert() override;

 private:
  int newType_;
  int oldType_ = 0;
};
