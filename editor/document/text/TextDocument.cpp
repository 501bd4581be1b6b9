/*
 * Holds the state of an open document and hands out its lines, while edits elsewhere run as undo
 * actions against it. The constructor builds the classifier, the undo history and the line list,
 * and InitEmpty gives the document its first line. File name and file status are kept apart:
 * StoreFileStatus takes the time that ChangedOnDisk later compares. The Take methods report a
 * pending display change and clear it, so one reader consumes it.
 */
#include "editor/document/text/TextDocument.h"

#include "editor/document/syntax/CommentClassifier.h"
#include "editor/document/text/LineList.h"
#include "editor/document/text/TextLine.h"
#include "editor/document/text/TextSettings.h"
#include "editor/document/undo/UndoManager.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <system_error>

namespace {

// Shown and stored in place of a file name when the document has none.
constexpr const char* kPlaceholderPath = "bad.txt";

void CopyToken(char (&field)[3], const char* token) {
  // The third byte stays 0, so a token is cut to two characters and still ends properly.
  field[0] = field[1] = field[2] = 0;
  if (token) std::strncpy(field, token, 2);
}

}  // namespace

bool IsInsertMode() { return CurrentTextSettings().InsertMode(); }

TextDocument::TextDocument(TextClipboard* clipboard)
    : classifier_(std::make_unique<CommentClassifier>(commentStart_, commentEnd_)),
      fullPath_(""),
      namePart_(""),
      undo_(std::make_unique<UndoManager>()),
      lines_(std::make_unique<LineList>()),
      clipboard_(clipboard) {
  // -1 stands for an unset bookmark, since 0 is a valid line.
  std::fill(std::begin(bookmarks_), std::end(bookmarks_), -1);
  lines_->SetSharedEmptyLine(std::make_unique<TextLine>("", this));
}

TextDocument::~TextDocument() {
  // Actions may hold lines; they go first, then the list with its lines.
  undo_.reset();
  lines_.reset();
}

void TextDocument::SetWordChars(const char* delimiters, char quote, char escape) {
  // The pointer is kept and the text is not copied, so the caller's string has to outlive its use
  // here.
  delimiters_ = delimiters ? delimiters : "";
  quoteChar_ = quote;
  escapeChar_ = escape;
}

void TextDocument::SetCommentTokens(const char* start, const char* end, const char* lineComment) {
  CopyToken(commentStart_, start);
  CopyToken(commentEnd_, end);
  CopyToken(lineComment_, lineComment);
}

void TextDocument::InitEmpty() {
  SetFileName(nullptr);
  textPresent_ = true;
  nulsReplaced_ = false;
  longestLine_ = 80;
  lines_->AppendLine(std::make_unique<TextLine>("", this));
  // Throws away the change flags raised by the setup itself, so they are not reported later.
  TakeLayoutChanged();
}

int TextDocument::SetFileName(const char* name) {
  // The placeholder is still a path, so this flag is what tells RealFilePath and ChangedOnDisk
  // that no file belongs to the document.
  hasFileName_ = name != nullptr;
  fullPath_ = name ? name : kPlaceholderPath;
  const char* slash = std::strrchr(fullPath_.Text(), '/');
  namePart_ = slash ? slash + 1 : fullPath_.Text();
  return 1;
}

const char* TextDocument::FileName(int fullPath) const {
  return fullPath ? fullPath_.Text() : namePart_.Text();
}

void TextDocument::StoreFileStatus() {
  std::error_code error;
  fileTime_ = std::filesystem::last_write_time(fullPath_.Text(), error);
  // Time and size fail separately: an unreadable time leaves 0 and still lets the size be taken
  // below.
  fileTimeKnown_ = !error;
  storedFileTime_ = 0;
  if (fileTimeKnown_) {
    const auto system = std::chrono::file_clock::to_sys(fileTime_);
    storedFileTime_ = std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(system));
  }
  const auto size = std::filesystem::file_size(fullPath_.Text(), error);
  storedFileSize_ = error ? 0 : static_cast<std::int64_t>(size);
}

int TextDocument::ChangedOnDisk() {
  if (!hasFileName_) return 0;
  std::error_code error;
  const auto now = std::filesystem::last_write_time(fullPath_.Text(), error);
  // A file whose time cannot be read, such as a deleted one, counts as unchanged.
  if (error || (fileTimeKnown_ && now == fileTime_)) return 0;
  // Remembering the new time makes one outside change reported once.
  fileTime_ = now;
  fileTimeKnown_ = true;
  return 1;
}

std::time_t TextDocument::EditTime() {
  // While there are modifications the stored time stands; without them a call moves it to now.
  if (editTime_ != 0 && IsModified()) return editTime_;
  editTime_ = std::time(nullptr);
  return editTime_;
}

int TextDocument::FlushUndo() {
  undo_->Clear();
  return 1;
}

// Lines may be stored while the text does not yet count as present; StoredLineCount sees them,
// this count does not.
int TextDocument::LineCount() const { return textPresent_ ? lines_->Count() : 0; }

int TextDocument::StoredLineCount() const { return lines_->Count(); }

TextLine& TextDocument::LineAt(int index) const { return lines_->At(index); }

TextLine& TextDocument::CurrentLine() const { return lines_->At(cursorLine_); }

TextLine& TextDocument::SharedEmptyLine() const { return lines_->SharedEmptyLine(); }

int TextDocument::PlaceCursorLine(int index) {
  // Moves the cursor line without undo or a range check; the returned line lets a caller go back.
  const int previous = cursorLine_;
  cursorLine_ = index;
  return previous;
}

void TextDocument::NoteLineLength(const TextLine& line) {
  if (line.Length() <= longestLine_) return;
  longestLine_ = line.Length();
  longestLineGrew_ = true;
}

bool TextDocument::TakeLayoutChanged() {
  // The list is asked first: the other way round, a grown line would skip the call and leave the
  // list's flag for the next time.
  const bool changed = lines_->TakeStructureChanged() || longestLineGrew_;
  longestLineGrew_ = false;
  return changed;
}

bool TextDocument::TakeFullRepaint() {
  const bool repaint = fullRepaint_;
  fullRepaint_ = false;
  return repaint;
}
