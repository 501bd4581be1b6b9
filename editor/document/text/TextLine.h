#pragma once

#include "editor/document/strings/DynString.h"
#include "editor/document/text/ColumnRange.h"

#include <cstddef>

class CommentClassifier;
class TextDocument;

// One line of a document: its characters (no line end), its own cursor, a
// redraw flag and the comment bookkeeping that drives syntax colouring.
//
// Editing and cursor operations of a line that belongs to a document act at
// the document's cursor through undo actions, so call them on the cursor line.
class TextLine : public DynString {
 public:
  // Offset argument meaning "where the cursor is".
  static constexpr int kAtCursor = -1;
  // Offset argument meaning "the end of the line", however long it is.
  static constexpr int kLineEnd = 0x7fffffff;
  // Texts copied out for words and the clipboard stop at this many characters.
  static constexpr int kCopyLimit = 1024;
  // Edit kinds for ClassifyCommentEdit.
  enum EditKind { kOverwrite = 0, kInsert = 1, kDelete = 2, kJoin = 3, kSplit = 4 };

  explicit TextLine(const char* text = "", TextDocument* document = nullptr);
  // A line of the n characters at text, its buffer just fitting them.
  TextLine(const char* text, int n, TextDocument* document);
  ~TextLine();
  TextLine(const TextLine&) = delete;
  TextLine& operator=(const TextLine&) = delete;

  // Lines come from a pool: a document holds millions of them.
  static void* operator new(std::size_t size);
  static void operator delete(void* block, std::size_t size);

  TextDocument* Document() const { return document_; }

  // Cursor.
  int CursorOffset() const { return cursorOffset_; }
  int CursorColumn() const { return cursorColumn_; }
  // Without undo: sets the offset (negative becomes 0); returns the previous one.
  int PlaceCursor(int offset);
  // Moves the cursor through an undo action; returns the offset used.
  int SetCursorOffset(int offset);
  int CursorLeft(int n);
  void CursorRight(int n);
  void CursorToStart();
  void CursorToEnd();
  void CursorToFirstNonBlank();
  bool AtStart() const { return cursorOffset_ == 0; }
  bool WithinText() const { return cursorOffset_ < Length(); }
  bool AtEnd() const { return cursorOffset_ == Length(); }
  bool PastEnd() const { return cursorOffset_ > Length(); }

  // Display columns against byte offsets.
  int ColumnToOffset(int column) const;
  int OffsetToColumn(int offset) const;

  bool NeedsRedraw() const { return redraw_; }
  void SetRedraw() { redraw_ = true; }
  void ClearRedraw() { redraw_ = false; }

  // Editing at the cursor; each character change is one undo action.
  void PadToCursor(int length);
  void TypeChar(char c, int count);
  void OverwriteChar(char c, int count);
  void TypeText(const char* text);
  void TypeChars(const char* buffer, int count);
  void DeleteChars(int count);
  void Backspace(int count);
  void DeleteToStart();
  void DeleteToEnd();
  void DeleteColumns(ColumnRange range);
  void BlankColumns(int column, int count);
  void BlankColumnsInText(int column, int count);
  void LowerCase(int column, int count);
  void UpperCase(int column, int count);
  void ToggleCase(int column, int count);

  // Copying text out. The buffer forms write at most size - 1 characters and a NUL.
  int TextBeforeCursor(char* buffer, int size) const;
  int TextFromCursor(char* buffer, int size) const;
  int CopyStartToClipboard() const;
  int CopyEndToClipboard() const;
  void CopyRange(DynString& target, int offset, int count) const;
  void PaddedRange(DynString& target, int offset, int count) const;
  void TailFrom(DynString& target, int offset) const;
  void HeadTo(DynString& target, int n) const;

  // Words, by the document's delimiters, quote and escape characters.
  int WordAtCursor(ColumnRange& range) const;
  int NextWord();
  int PreviousWord();
  bool AtWordBoundary() const;

  // Comments.
  // Stores the incoming depth, counts the tokens; returns the depth at the end.
  int ScanComments(int incomingDepth);
  // Depth at the offset (kAtCursor, kLineEnd allowed), counting the tokens
  // that lie wholly before it.
  int CommentDepthAt(int offset) const;
  int& CommentDepth();
  int& CommentStartCount();
  int& CommentEndCount();
  bool HoldsCommentTokens() const { return commentStartCount_ != 0 || commentEndCount_ != 0; }
  int ClassifyCommentEdit(char c, int kind) const;
  bool FirstCommentEnd(int& offset) const;
  bool HasCommentEnd(int offset) const;
  // Whether the edit of the given kind at the cursor (with c the new
  // character for overwrite and insert) involves comment-token characters.
  bool EditTouchesCommentTokens(char c, int kind) const;

 private:
  TextLine& EditTarget();
  bool InsertAtCursor(char c);  // false when the character was refused (a NUL)
  void OverwriteAtCursor(char c);
  void DeleteAtCursor();
  void OverwriteInText(int column, int count, int (*convert)(int));
  int TokenAt(int position, int limit) const;  // 1 start, 2 end, 0 none
  bool IsDelimiter(char c) const;
  int FindUnescaped(int from, int limit, char quote, char escape) const;

  // The document's comment settings ("" and none without a document),
  // looked up rather than kept: a document holds millions of lines.
  const CommentClassifier* Classifier() const;
  const char* StartToken() const;
  const char* EndToken() const;

  TextDocument* document_ = nullptr;
  int cursorColumn_ = 0;
  int cursorOffset_ = 0;
  int commentEndCount_ = 0;
  int commentDepth_ = 0;
  int commentStartCount_ = 0;
  bool redraw_ = true;
};
