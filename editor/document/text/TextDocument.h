#pragma once

#include "editor/document/strings/DynString.h"
#include "editor/document/text/TextPosition.h"

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class CommentClassifier;
class LineList;
class LineReader;
class RegexMatcher;
class TextClipboard;
class TextLine;
class UndoManager;

// Mark kinds; the same numbers tag text on the clipboard.
enum MarkType : int { kNoMark = 0, kLineMark = 1, kStreamMark = 2, kColumnMark = 3, kCuaMark = 5 };

// The text of one open file: its lines, the cursor, the mark, ten bookmarks,
// the undo history, the file it belongs to and the comment, brace and word
// settings of its document type. Every change goes through an undo action.
class TextDocument {
 public:
  static constexpr int kBookmarks = 10;
  static constexpr int kNoMarkedLine = 32767;
  // Case of PropagateCommentState for an edit of token characters that the
  // classifier does not name (a token made and another broken at once).
  static constexpr int kCommentTokensChanged = 5;

  explicit TextDocument(TextClipboard* clipboard = nullptr);
  ~TextDocument();
  TextDocument(const TextDocument&) = delete;
  TextDocument& operator=(const TextDocument&) = delete;

  // Settings.
  void SetWordChars(const char* delimiters, char quote, char escape);
  void SetCommentTokens(const char* start, const char* end, const char* lineComment);
  const char* Delimiters() const { return delimiters_; }
  char QuoteChar() const { return quoteChar_; }
  char EscapeChar() const { return escapeChar_; }
  const char* CommentStartToken() const { return commentStart_; }
  const char* CommentEndToken() const { return commentEnd_; }
  const char* LineCommentToken() const { return lineComment_; }
  const char* OpeningBraces() const { return openingBraces_; }
  const char* ClosingBraces() const { return closingBraces_; }
  TextClipboard* Clipboard() const { return clipboard_; }

  // State.
  void InitEmpty();
  int SetFileName(const char* name);
  const char* FileName(int fullPath) const;
  bool HasFileName() const { return hasFileName_; }
  // The path to write to, or null without a real file name: touching,
  // testing or saving must never write into the placeholder file.
  const char* RealFilePath() const { return hasFileName_ ? fullPath_.Text() : nullptr; }
  int ChangedOnDisk();
  // Takes the file's status now (after a load or a save).
  void StoreFileStatus();
  // The file's size and time as taken at the last load or save (0 when unknown).
  std::int64_t StoredFileSize() const { return storedFileSize_; }
  std::time_t StoredFileTime() const { return storedFileTime_; }
  std::time_t EditTime();
  void SetEditTime(std::time_t time) { editTime_ = time; }
  int IsModified() const { return modifications_; }
  // +1 for an applied change, -1 for a reverted one.
  void CountChange(int delta) { modifications_ += delta; }
  void ResetModified() { modifications_ = 0; }
  bool IsReadOnly() const { return readOnly_; }
  void SetReadOnly(bool on) { readOnly_ = on; }
  bool NulsReplaced() const { return nulsReplaced_; }
  void SetNulsReplaced(bool on) { nulsReplaced_ = on; }
  bool LongLinesCut() const { return longLinesCut_; }
  void SetLongLinesCut(bool on) { longLinesCut_ = on; }
  bool InBackup() const { return inBackup_; }
  void SetInBackup(bool on) { inBackup_ = on; }
  bool TextPresent() const { return textPresent_; }
  void SetTextPresent(bool on) { textPresent_ = on; }
  UndoManager& GetUndoManager() const { return *undo_; }
  const CommentClassifier& CommentClassifierOf() const { return *classifier_; }
  int FlushUndo();

  // Lines.
  int LineCount() const;
  int StoredLineCount() const;
  TextLine& LineAt(int index) const;
  TextLine& CurrentLine() const;
  TextLine& CurrentLineForEdit();
  // The line that stands for every index past the end; its text never changes.
  TextLine& SharedEmptyLine() const;
  bool IsSharedEmptyLine(const TextLine& line) const { return &line == &SharedEmptyLine(); }
  LineList& Lines() const { return *lines_; }
  int CursorLine() const { return cursorLine_; }
  int PlaceCursorLine(int index);
  void NoteLineLength(const TextLine& line);
  int LongestLine() const { return longestLine_; }
  void SetLongestLine(int length) { longestLine_ = length; }
  bool TakeLayoutChanged();
  void SetFullRepaint() { fullRepaint_ = true; }
  bool TakeFullRepaint();

  // Cursor and positions.
  int GotoLine(int index);
  int JumpToLine(int index);
  int GotoPosition(int line, int column);
  int LineUp();
  int LineDown();
  int GotoStart();
  int GotoEnd();
  int PreviousTabStop(int column) const;
  int NextTabStop(int column) const;
  int DropBookmark(int n);
  int GotoBookmark(int n);
  int Bookmark(int n) const;

  // Line structure.
  int DeleteLine(int index);
  int InsertEmptyLine();
  int InsertLine(std::unique_ptr<TextLine> line);
  int JoinNextLine();
  int SplitLine();
  int NewLine(bool force);

  // Comment nesting.
  void RecomputeCommentDepths();
  void AddCommentDepth(int index, int& depth, int delta);
  int PropagateCommentState(int change, int index = 0);
  // The depth at the end of the line above the index (0 for line 0).
  int CommentDepthAbove(int index) const;

  // Mark state (placement without undo).
  TextPosition MarkEnd() const { return markEnd_; }
  TextPosition MarkStart() const { return markAnchor_; }
  void PlaceMarkStart(TextPosition anchor) { markAnchor_ = anchor; }
  void PlaceMarkEnd(TextPosition end);
  void PlaceMarkEndAt(TextPosition end);
  void MarkBlock(TextPosition& corner1, TextPosition& corner2) const;
  void MarkedLines(int& first, int& last) const;
  int MarkType() const { return markType_; }
  void PlaceMarkType(int type) { markType_ = type; }
  bool MarkFollowsCursor() const { return markFollows_; }
  void PlaceMarkFollows(bool on) { markFollows_ = on; }
  bool MarkEdit() const { return markEdit_; }
  void SetMarkEdit(bool on) { markEdit_ = on; }
  bool HasMark() const;
  bool HasCuaMark() const;
  void InvalidateMarkedLines();
  void ExtendMarkToCursor();
  void ResetMarks();
  // The cursor as a mark position.
  TextPosition CursorPosition() const;
  // To a display column of a line, making no line past the end.
  void MoveCursorTo(int line, int column);

  // Mark changes through undo actions.
  void SetMarkType(int type);
  void BeginMarkAt(TextPosition position);
  void BeginMark();
  void EndMarkAt(TextPosition position);
  void EndMark();
  void ContinueMark(int type);
  void ClearMark();
  void MarkRange(TextPosition from, TextPosition to);
  bool IsMarked(int line, int column) const;

  // Files (DocumentFile.cpp).
  int Load();
  int Save();
  int Reload();
  int InsertFile(const char* name, int line, bool returnToLine);
  int WriteBackup();
  int Touch();

  // Block operations (DocumentBlocks.cpp, DocumentPaste.cpp).
  int CopyMark();
  int CutMark();
  int DeleteMark();
  int CopyLine();
  int Paste(int type);
  int PasteAndMark();
  void PasteWholeLine(const char* text, bool& first, int type);
  int PasteOverMark();
  int MoveMarkToCursor(bool markAgain);
  int CopyMarkToCursor(bool markAgain);
  // The operation gets the display column and the character count of the
  // marked part of each marked line, with the cursor on that line.
  template <class Operation>
  void ForEachMarkedLine(Operation operation);
  void LowerCaseMark();
  void UpperCaseMark();
  void ToggleCaseMark();
  void FillMarkWithSpaces(int inTextOnly);
  int ShiftMark(int delta, bool useTabs);
  int WriteMarkToFile(const char* path);
  // The marked text as the clipboard gets it, with its block type.
  std::string MarkedText(int& blockType) const;

  // Braces and words (DocumentBraces.cpp, DocumentWords.cpp).
  int MatchBrace(int& line, int& offset);
  int MatchBraceForward(int& line, int& offset);
  int MatchBraceBackward(int& line, int& offset);
  int ScanForwardForBrace(char partner, char brace, int& line, int& offset);
  int ScanBackwardForBrace(char partner, char brace, int& line, int& offset);
  int CurrentWordText(char* buffer, int size, bool useMark) const;
  int CopyWord();
  int LastWordStart(int limit) const;
  int LineMatches(RegexMatcher& matcher, const char* pattern, int line) const;

 private:
  int LoadFrom(LineReader& reader);
  void ForEachMarkedRow(void (*operation)(TextLine&, int, int, void*), void* context);
  // The marked text, one piece per marked line (a one-line stream mark as a column block).
  std::vector<std::string> MarkedPieces(int& kind) const;
  int LastRealMarkedLine() const;
  void SettleCommentDepths(int first, int incoming);

  char quoteChar_ = 0;
  char escapeChar_ = 0;
  char commentEnd_[3] = {};
  char commentStart_[3] = {};
  char lineComment_[3] = {};
  std::unique_ptr<CommentClassifier> classifier_;
  char openingBraces_[10] = "{[(<";
  char closingBraces_[10] = "}])>";
  int cursorLine_ = 0;
  bool textPresent_ = false;
  bool readOnly_ = false;
  bool nulsReplaced_ = false;
  // The file whose reading failed part-way; saving over it would cut it short.
  std::string incompletePath_;
  bool hasFileName_ = false;
  DynString fullPath_;
  std::filesystem::file_time_type fileTime_{};
  bool fileTimeKnown_ = false;
  std::int64_t storedFileSize_ = 0;
  std::time_t storedFileTime_ = 0;
  std::time_t editTime_ = 0;
  bool inBackup_ = false;
  DynString namePart_;
  bool longestLineGrew_ = false;
  int longestLine_ = 80;
  int bookmarks_[kBookmarks];
  const char* delimiters_ = "";
  std::unique_ptr<UndoManager> undo_;
  std::unique_ptr<LineList> lines_;
  TextClipboard* clipboard_;
  bool fullRepaint_ = false;
  bool markEdit_ = false;
  int modifications_ = 0;
  TextPosition markEnd_;
  TextPosition markAnchor_;
  TextPosition corner1_;
  TextPosition corner2_;
  int firstMarkedLine_ = kNoMarkedLine;
  int lastMarkedLine_ = 0;
  int markType_ = kNoMark;
  bool markFollows_ = false;
  bool longLinesCut_ = false;
};

// The InsertMode option.
bool IsInsertMode();

template <class Operation>
void TextDocument::ForEachMarkedLine(Operation operation) {
  ForEachMarkedRow([](TextLine& line, int column, int count,
                      void* context) { (*static_cast<Operation*>(context))(line, column, count); },
                   &operation);
}
