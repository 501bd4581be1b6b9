// Pasting the clipboard text as whole lines, a column block or stream text.
#include "editor/document/text/DocumentSettings.h"
#include "editor/document/text/MarkEditScope.h"
#include "editor/document/text/TextClipboard.h"
#include "editor/document/text/TextDocument.h"
#include "editor/document/text/TextLine.h"

#include <cstring>

namespace {

struct Piece {
  std::string text;
  bool endsLine;  // a CR LF followed it
};

// The text split at CR LF; a piece after the last CR LF only when it is not empty.
std::vector<Piece> SplitAtLineEnds(const char* text) {
  std::vector<Piece> pieces;
  for (;;) {
    const char* end = std::strstr(text, "\r\n");
    if (!end) break;
    pieces.push_back({std::string(text, static_cast<std::size_t>(end - text)), true});
    text = end + 2;
  }
  if (*text) pieces.push_back({text, false});
  return pieces;
}

}  // namespace

void TextDocument::PasteWholeLine(const char* text, bool& first, int type) {
  const bool after = CurrentDocumentSettings().insertAfterCursor;
  auto beginHere = [&] {
    if (type != 0 && first) {
      BeginMark();
      first = false;
    }
  };
  if (after) {
    if (LineDown()) {
      InsertLine(std::make_unique<TextLine>(text, this));
    } else {
      // An empty last line cannot be left downwards: a new empty line
      // takes its place, and the old one below takes the text.
      InsertEmptyLine();
      LineDown();
      TextLine& line = CurrentLineForEdit();
      line.SetCursorOffset(0);
      line.TypeText(text);
      line.SetCursorOffset(0);
    }
    beginHere();
  } else {
    beginHere();
    InsertLine(std::make_unique<TextLine>(text, this));
    LineDown();
  }
}

int TextDocument::Paste(int type) {
  // As every block operation: the mark stops following while the paste works.
  MarkEditScope scope(*this, true);
  if (!clipboard_ || !clipboard_->HasText()) return 1;
  const std::unique_ptr<char[]> text = clipboard_->GetText();
  if (!text) return 1;
  if (type != 0) SetMarkType(type);
  const std::vector<Piece> pieces = SplitAtLineEnds(text.get());
  const int blockType = std::strstr(text.get(), "\r\n") ? clipboard_->BlockType() : kColumnMark;
  const DocumentSettings settings = CurrentDocumentSettings();
  const TextPosition start = CursorPosition();

  if (blockType == kLineMark) {
    // Past the last line the lines go in above a real line made for the
    // paste: the place after an empty last line cannot be reached, so an
    // empty line pasted there would have the next ones land above it.
    const bool madeLine = !settings.insertAfterCursor && cursorLine_ >= StoredLineCount();
    if (madeLine) CurrentLineForEdit();
    bool first = true;
    for (const Piece& piece : pieces) PasteWholeLine(piece.text.c_str(), first, type);
    MoveCursorTo(cursorLine_, start.column);
    if (type != 0) {
      if (settings.insertAfterCursor) {
        EndMark();
      } else {
        LineUp();
        EndMark();
        LineDown();
      }
    }
    const int last = StoredLineCount() - 1;
    if (madeLine && last >= 0 && LineAt(last).Length() == 0) DeleteLine(last);
    return 1;
  }

  if (blockType == kColumnMark) {
    if (type != 0) BeginMark();
    for (const Piece& piece : pieces) {
      CurrentLineForEdit().TypeText(piece.text.c_str());
      if (piece.endsLine) {
        // Off an empty last line the next row needs a line to go to.
        if (!LineDown()) {
          InsertEmptyLine();
          LineDown();
        }
        MoveCursorTo(cursorLine_, start.column);
      }
    }
    const int rows = static_cast<int>(pieces.size());
    const int width = pieces.empty() ? 0 : static_cast<int>(pieces.front().text.size());
    if (type != 0) {
      if (rows <= 1) {
        EndMark();
      } else {
        MoveCursorTo(cursorLine_ - 1, start.column + width);
        EndMark();
        MoveCursorTo(cursorLine_ + 1, start.column);
      }
    }
    if (settings.briefCursor) MoveCursorTo(start.line + std::max(rows, 1), start.column);
    return 1;
  }

  // Stream text.
  const bool inLine = start.column != 0 || !settings.insertAfterCursor;
  // Otherwise it goes in as whole lines below the cursor line, and the mark
  // begins on the first of them.
  bool first = !inLine;
  if (type != 0 && inLine) BeginMark();
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const Piece& piece = pieces[i];
    if (i == 0 && inLine) {
      CurrentLineForEdit().TypeText(piece.text.c_str());
      if (piece.endsLine) {
        const int line = cursorLine_;
        NewLine(false);
        // Off an empty last line the break leaves the cursor on the upper of the two.
        if (cursorLine_ == line) LineDown();
      }
    } else if (piece.endsLine) {
      // A piece with its line end is a line of its own, also the last one.
      if (start.column != 0) {
        InsertLine(std::make_unique<TextLine>(piece.text.c_str(), this));
        LineDown();
      } else {
        PasteWholeLine(piece.text.c_str(), first, type);
      }
    } else if (inLine) {
      // The text after the last line end goes in front of what the break moved down.
      TextLine& line = CurrentLineForEdit();
      line.SetCursorOffset(0);
      line.TypeText(piece.text.c_str());
    } else {
      PasteWholeLine(piece.text.c_str(), first, type);
    }
  }
  // Whole lines are marked with their ends, the last one too.
  if (type != 0 && inLine) EndMark();
  if (type != 0 && !inLine) EndMarkAt({0, cursorLine_ + 1});
  return 1;
}

int TextDocument::PasteAndMark() {
  if (!clipboard_ || !clipboard_->HasText()) return 0;
  return Paste(clipboard_->BlockType());
}

int TextDocument::PasteOverMark() {
  DeleteMark();
  MoveCursorTo(firstMarkedLine_, corner1_.column);
  Paste(0);
  return 1;
}
