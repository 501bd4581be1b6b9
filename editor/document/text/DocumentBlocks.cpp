// Copying, cutting, deleting and moving the marked text, and writing it to a file.
#include "editor/document/helpers/MessageText.h"
#include "editor/document/text/DocumentFile.h"
#include "editor/document/text/DocumentSettings.h"
#include "editor/document/text/DocumentStatus.h"
#include "editor/document/text/MarkEditScope.h"
#include "editor/document/text/ReplacingFile.h"
#include "editor/document/text/TextClipboard.h"
#include "editor/document/text/TextDocument.h"
#include "editor/document/text/TextLine.h"

#include <algorithm>

namespace {

constexpr int kOpenErrorText = 4164;
constexpr int kWriteErrorText = 3109;

std::string Piece(const TextLine& line, int offset, int count) {
  if (count <= 0 || offset >= line.Length()) return std::string();
  return std::string(line.Text() + offset,
                     static_cast<std::size_t>(std::min(count, line.Length() - offset)));
}

std::string Padded(const TextLine& line, int offset, int count) {
  std::string text = Piece(line, offset, count);
  if (count > 0) text.resize(static_cast<std::size_t>(count), ' ');
  return text;
}

}  // namespace

std::vector<std::string> TextDocument::MarkedPieces(int& kind) const {
  std::vector<std::string> pieces;
  kind = markType_;
  if (!HasMark()) return pieces;
  if (kind == kCuaMark || kind == kStreamMark)
    kind = corner1_.line == corner2_.line ? kColumnMark : kStreamMark;
  // A mark may reach past the last line; only real lines count. A stream
  // that does ends with the whole last line, without a line end.
  const int last = LastRealMarkedLine();
  for (int i = corner1_.line; i <= last; ++i) {
    const TextLine& line = LineAt(i);
    const int from = line.ColumnToOffset(corner1_.column);
    const int to = line.ColumnToOffset(corner2_.column);
    if (kind == kLineMark)
      pieces.emplace_back(line.Text(), static_cast<std::size_t>(line.Length()));
    else if (kind == kColumnMark)
      pieces.push_back(Padded(line, from, to - from));
    else if (i == corner1_.line)
      pieces.push_back(Piece(line, from, line.Length() - from));
    else if (i < corner2_.line)
      pieces.emplace_back(line.Text(), static_cast<std::size_t>(line.Length()));
    else
      pieces.push_back(corner2_.column == 0 ? std::string() : Piece(line, 0, to));
  }
  return pieces;
}

std::string TextDocument::MarkedText(int& blockType) const {
  int kind = 0;
  const std::vector<std::string> pieces = MarkedPieces(kind);
  blockType = kind == kStreamMark ? markType_ : kind;
  std::string text;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    text += pieces[i];
    // Rows of lines and blocks each end in CR LF when there are several;
    // a stream's last piece never does.
    const bool last = i + 1 == pieces.size();
    if (kind == kStreamMark ? !last : pieces.size() > 1) text += "\r\n";
  }
  return text;
}

int TextDocument::CopyMark() {
  if (!HasMark()) return 1;
  MarkEditScope scope(*this, true);
  int type = 0;
  const std::string text = MarkedText(type);
  if (clipboard_) clipboard_->Put(text.c_str(), type);
  return 1;
}

int TextDocument::CutMark() {
  CopyMark();
  DeleteMark();
  return 1;
}

int TextDocument::DeleteMark() {
  if (!HasMark()) return 1;
  MarkEditScope scope(*this, true);
  const TextPosition cursor = CursorPosition();
  const TextPosition c1 = corner1_, c2 = corner2_;
  const int type = markType_;
  // Offsets, not columns, say where the text right of the mark goes: a tab
  // in it may change its width when it moves.
  const int cursorOffset = LineAt(cursor.line).ColumnToOffset(cursor.column);
  const int endOffset = LineAt(c2.line).ColumnToOffset(c2.column);
  if (type == kLineMark) {
    GotoLine(firstMarkedLine_);
    const int count = LastRealMarkedLine() - firstMarkedLine_ + 1;
    for (int i = 0; i < count; ++i) DeleteLine(firstMarkedLine_);
    TextLine& line = CurrentLine();
    line.SetCursorOffset(line.ColumnToOffset(cursor.column));
    return 1;
  }
  if (type == kColumnMark || c1.line == c2.line) {
    const ColumnRange columns{std::min(c1.column, c2.column), std::max(c1.column, c2.column)};
    for (int i = c1.line; i <= std::min(c2.line, StoredLineCount() - 1); ++i) {
      GotoLine(i);
      CurrentLine().DeleteColumns(columns);
    }
  } else {
    const int linesBefore = StoredLineCount();
    GotoLine(c1.line);
    TextLine& first = CurrentLine();
    const int from = first.ColumnToOffset(c1.column);
    if (from < first.Length()) {
      first.SetCursorOffset(from);
      first.DeleteToEnd();
    }
    for (int i = c1.line + 1; i < c2.line; ++i) DeleteLine(c1.line + 1);
    bool joined = false;
    if (c1.line + 1 < StoredLineCount()) {
      GotoLine(c1.line + 1);
      TextLine& last = CurrentLine();
      if (last.OffsetToColumn(last.Length()) < c2.column) {
        // The mark holds the whole line with its end: nothing joins.
        DeleteLine(c1.line + 1);
      } else {
        last.DeleteColumns({0, c2.column});
        MoveCursorTo(c1.line, c1.column);
        CurrentLine().DeleteChars(1);
        joined = true;
      }
    }
    // Back to the same place in the text: below the mark its line moved
    // up, within it the place is gone and corner 1 takes its place.
    const int removed = linesBefore - StoredLineCount();
    if (cursor.line > c2.line) {
      MoveCursorTo(cursor.line - removed, cursor.column);
    } else if (joined && cursor.line == c2.line && cursor.column >= c2.column) {
      MoveCursorTo(c1.line, LineAt(c1.line).OffsetToColumn(from + (cursorOffset - endOffset)));
    } else if (cursor.line > c1.line || (cursor.line == c1.line && cursor.column > c1.column)) {
      MoveCursorTo(c1.line, c1.column);
    } else {
      MoveCursorTo(cursor.line, cursor.column);
    }
    return 1;
  }
  // A one-line stream mark: the cursor within or after the deleted text moves left with it,
  // so that typed text takes the mark's place.
  if (type != kColumnMark && cursor.line == c1.line && cursor.column > c1.column) {
    const int width = c2.column - c1.column;
    MoveCursorTo(cursor.line, cursor.column >= c2.column ? cursor.column - width : c1.column);
    return 1;
  }
  MoveCursorTo(cursor.line, cursor.column);
  return 1;
}

int TextDocument::CopyLine() {
  const std::string text = std::string(CurrentLine().Text()) + "\r\n";
  return clipboard_ ? clipboard_->Put(text.c_str(), kLineMark) : 0;
}

int TextDocument::MoveMarkToCursor(bool markAgain) {
  const TextPosition cursor = CursorPosition();
  if (!HasMark() || IsMarked(cursor.line, cursor.column)) return 0;
  const TextPosition c1 = corner1_, c2 = corner2_;
  const int type = markType_;
  // The target as a line and an offset: the text right of the mark moves by
  // bytes, and a tab in it may change its width.
  auto offsetOf = [this](int line, int column) { return LineAt(line).ColumnToOffset(column); };
  int line = cursor.line;
  int offset = offsetOf(cursor.line, cursor.column);
  if (type == kStreamMark || type == kCuaMark) {
    if (cursor.line == c2.line && cursor.column >= c2.column) {
      line = c1.line;
      offset = offsetOf(c1.line, c1.column) + (offset - offsetOf(c2.line, c2.column));
    } else if (cursor.line > c2.line) {
      line = cursor.line - (c2.line - c1.line);
    }
  } else if (type == kColumnMark) {
    if (cursor.line >= c1.line && cursor.line <= c2.line && cursor.column >= c2.column)
      offset -= offsetOf(cursor.line, c2.column) - offsetOf(cursor.line, c1.column);
  } else if (cursor.line >= c1.line) {
    line = std::max(0, cursor.line - (LastRealMarkedLine() - c1.line + 1));
  }
  MarkEditScope scope(*this, true);
  CutMark();
  const TextPosition target{LineAt(line).OffsetToColumn(offset), line};
  MoveCursorTo(target.line, target.column);
  ClearMark();
  Paste(markAgain ? type : 0);
  MoveCursorTo(target.line, target.column);
  return 1;
}

int TextDocument::CopyMarkToCursor(bool markAgain) {
  const TextPosition cursor = CursorPosition();
  if (!HasMark() || IsMarked(cursor.line, cursor.column)) return 0;
  const int type = markType_;
  MarkEditScope scope(*this, true);
  CopyMark();
  ClearMark();
  Paste(markAgain ? type : 0);
  MoveCursorTo(cursor.line, cursor.column);
  return 1;
}

int TextDocument::WriteMarkToFile(const char* path) {
  ReplacingFile file(path ? path : "");
  if (!file.Open()) {
    ReportDocumentStatus(TheMessageText().Format(kOpenErrorText, path ? path : ""), -1, 0);
    return 0;
  }
  const DocumentSettings settings = CurrentDocumentSettings();
  int kind = 0;
  for (const std::string& piece : MarkedPieces(kind)) {
    TextLine line(piece.c_str());
    file.NoteWrite(WriteTextLine(file.Stream(), line, settings) != 0);
  }
  if (!file.Commit()) {
    ReportDocumentStatus(TheMessageText().Format(kWriteErrorText, path), -1, 0);
    return 0;
  }
  return 1;
}
