/*
 * Edits one line of text and translates between character offsets and display columns, where a tab
 * has a varying width. With a document, cursor moves and character edits become undo actions;
 * without one they change the line directly. Larger edits are built from single-character steps,
 * so they pass through the same undo path. Edits first ask EditTarget for the line to change,
 * because the cursor may stand on the shared empty line, which has to be replaced by a real one.
 * Comment scans count tokens from the depth inherited from above and return the depth for the next
 * line.
 */
#include "editor/document/text/TextLine.h"

#include "editor/document/strings/BlockPool.h"
#include "editor/document/syntax/CommentClassifier.h"
#include "editor/document/text/TextClipboard.h"
#include "editor/document/text/TextDocument.h"
#include "editor/document/text/TextSettings.h"
#include "editor/document/undo/CharacterActions.h"
#include "editor/document/undo/CursorActions.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <new>

namespace {

// The cursor may stand this far into the blank area right of the text.
constexpr int kCursorLimit = 1024;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

TextLine::TextLine(const char* text, TextDocument* document)
    : DynString(text ? text : ""), document_(document) {}

TextLine::TextLine(const char* text, int n, TextDocument* document)
    : DynString(text, static_cast<std::size_t>(std::max(n, 0))), document_(document) {}

TextLine::~TextLine() = default;

namespace {

BlockPool& LinePool() {
  // Stops the build if a line ever needs stricter alignment than a pointer.
  static_assert(alignof(TextLine) <= alignof(void*));
  // Made on first use and not destroyed, so lines freed while the program ends still find their
  // pool.
  static BlockPool& pool = *new BlockPool(sizeof(TextLine));
  return pool;
}

}  // namespace

void* TextLine::operator new(std::size_t size) {
  // The blocks fit exactly one TextLine, so another size, as a larger derived class would ask for,
  // goes to the general heap.
  if (!BlockPool::kPoolObjects || size != sizeof(TextLine)) return ::operator new(size);
  void* block = LinePool().Allocate();
  // An operator new of this form has to throw; a null result would be taken for a valid block.
  if (!block) throw std::bad_alloc();
  return block;
}

void TextLine::operator delete(void* block, std::size_t size) {
  // The same test as in operator new, so a block goes back to the place it came from.
  if (!BlockPool::kPoolObjects || size != sizeof(TextLine)) {
    ::operator delete(block);
    return;
  }
  LinePool().Release(block);
}

const CommentClassifier* TextLine::Classifier() const {
  return document_ ? &document_->CommentClassifierOf() : nullptr;
}

const char* TextLine::StartToken() const { return document_ ? document_->CommentStartToken() : ""; }

const char* TextLine::EndToken() const { return document_ ? document_->CommentEndToken() : ""; }

// ---- Cursor ----

int TextLine::PlaceCursor(int offset) {
  // Sets offset and column together, without undo and without the right-hand limit;
  // SetCursorOffset is the way in for ordinary moves.
  const int previous = cursorOffset_;
  cursorOffset_ = std::max(offset, 0);
  cursorColumn_ = OffsetToColumn(cursorOffset_);
  return previous;
}

int TextLine::SetCursorOffset(int offset) {
  // A move to the same place adds no undo action, except while there is a mark, when the action
  // runs anyway. For the limit below: in a line of 10 characters an offset of 1024 stands, while
  // 2000 becomes 1023.
  if (offset == cursorOffset_ && !(document_ && document_->HasMark())) return offset;
  if (offset < 0) offset = 0;
  // The blank area right of the text ends at the limit; a longer line (made
  // by joins or pastes) keeps every offset of its own text reachable.
  if (offset > kCursorLimit && offset > Length()) offset = std::max(kCursorLimit - 1, Length());
  if (!document_) {
    PlaceCursor(offset);
    return offset;
  }
  UndoAction::Run(std::make_unique<UndoSetColumn>(*document_, offset));
  return offset;
}

int TextLine::CursorLeft(int n) {
  // 0 tells the caller that the cursor was already at the start; Backspace stops on it.
  if (cursorOffset_ == 0) return 0;
  SetCursorOffset(std::max(0, cursorOffset_ - n));
  return 1;
}

void TextLine::CursorRight(int n) { SetCursorOffset(cursorOffset_ + n); }

void TextLine::CursorToStart() { SetCursorOffset(0); }

void TextLine::CursorToEnd() { SetCursorOffset(Length()); }

void TextLine::CursorToFirstNonBlank() {
  // A line of blanks alone leaves the cursor where it is.
  for (int i = 0; i < Length(); ++i) {
    const char c = CharAt(i);
    if (!IsBlank(c) && c != '\n') {
      SetCursorOffset(i);
      return;
    }
  }
}

// ---- Columns ----

int TextLine::ColumnToOffset(int column) const {
  // With tabs of 8, "a<tab>b" has its characters at columns 0, 1 and 8. Column 5 lies inside the
  // tab and gives offset 2, the character after it; column 12 is 3 past the end at column 9 and
  // gives offset 6.
  const int tab = EffectiveTabSize();
  int r = 0;
  for (int i = 0; i < Length(); ++i) {
    if (column <= r) return i;
    r += CharAt(i) == '\t' ? tab - r % tab : 1;
  }
  return column <= r ? Length() : Length() + (column - r);
}

int TextLine::OffsetToColumn(int offset) const {
  const int tab = EffectiveTabSize();
  // Beyond the text an offset counts as one column: in "a<tab>b" with tabs of 8, offset 2 gives 8
  // and offset 6 gives 9 + 3 = 12.
  const int end = std::min(offset, Length());
  int r = 0;
  for (int i = 0; i < end; ++i) r += CharAt(i) == '\t' ? tab - r % tab : 1;
  return offset > Length() ? r + (offset - Length()) : r;
}

// ---- Editing ----

TextLine& TextLine::EditTarget() { return document_ ? document_->CurrentLineForEdit() : *this; }

bool TextLine::InsertAtCursor(char c) {
  // The cursor does not advance here; callers move it themselves, and TypeChar does so only when
  // something went in.
  if (document_) return UndoAction::Run(std::make_unique<UndoInsertChar>(*document_, c)) != 0;
  if (c == 0) return false;
  InsertChar(c, cursorOffset_);
  return true;
}

void TextLine::OverwriteAtCursor(char c) {
  if (document_) {
    UndoAction::Run(std::make_unique<UndoOverwriteChar>(*document_, c));
  } else if (cursorOffset_ < Length()) {
    (*this)[cursorOffset_] = c;
  } else {
    Append(c);
  }
}

void TextLine::DeleteAtCursor() {
  if (document_)
    UndoAction::Run(std::make_unique<UndoDeleteChar>(*document_));
  else
    Erase(cursorOffset_, 1);
}

void TextLine::PadToCursor(int length) {
  TextLine& line = EditTarget();
  // When another line is the one to edit, the work and the cursor are that line's, and this object
  // stays untouched.
  if (&line != this) return line.PadToCursor(length);
  if (cursorOffset_ <= length) return;
  if (!CurrentTextSettings().UseTabs()) {
    // The gap is measured before the next line moves the cursor and loses it.
    const int n = cursorOffset_ - length;
    SetCursorOffset(length);
    for (int i = 0; i < n; ++i) InsertAtCursor(' ');
    SetCursorOffset(length + n);
    return;
  }
  const int tab = EffectiveTabSize();
  const int wanted = cursorColumn_;
  const int fromOffset = cursorOffset_;
  // Moving to the end of the text makes cursorColumn_ the column where the gap begins; the wanted
  // column and offset were saved above.
  SetCursorOffset(length);
  const int endColumn = cursorColumn_;
  // Counts the tab stops crossed. With tabs of 8, text ending at column 3 and the cursor at column
  // 18, this is 2 - 0 = 2 tabs, and 18 % 8 = 2 blanks remain. If no stop is crossed, the gap is
  // filled with blanks alone.
  const int tabs = wanted / tab - endColumn / tab;
  const int blanks = tabs > 0 ? wanted % tab : fromOffset - length;
  // Blanks first, then the tabs at the same place: the text reads tabs, blanks.
  for (int i = 0; i < blanks; ++i) InsertAtCursor(' ');
  for (int i = 0; i < tabs; ++i) InsertAtCursor('\t');
  // The offset is smaller than before, since a tab covers several columns, but the column is the
  // same: 3 + 2 + 2 = 7 in the example above.
  SetCursorOffset(length + tabs + blanks);
}

void TextLine::TypeChar(char c, int count) {
  if (CurrentTextSettings().InsertMode()) {
    TextLine& line = EditTarget();
    // The gap is filled first, so that the character lands at the column where the cursor was
    // seen.
    if (line.PastEnd()) line.PadToCursor(line.Length());
    for (int i = 0; i < count; ++i) {
      if (!line.InsertAtCursor(c)) break;  // nothing went in: the cursor stays
      line.CursorRight(1);
    }
  } else {
    OverwriteChar(c, count);
  }
}

void TextLine::OverwriteChar(char c, int count) {
  TextLine& line = EditTarget();
  // The blank area is filled here too, because an append would otherwise put the character
  // directly after the text.
  if (line.PastEnd()) line.PadToCursor(line.Length());
  for (int i = 0; i < count; ++i) {
    // At the end of the text the overwrite appends.
    line.OverwriteAtCursor(c);
    line.CursorRight(1);
  }
}

void TextLine::TypeText(const char* text) {
  // A null text types nothing.
  for (; text && *text; ++text) TypeChar(*text, 1);
}

void TextLine::TypeChars(const char* buffer, int count) {
  for (int i = 0; i < count; ++i) TypeChar(buffer[i], 1);
}

void TextLine::DeleteChars(int count) {
  // Only filling the gap needs a real line; at the end of the text (the
  // shared empty line included) a delete is a join, refused on the last line.
  TextLine* line = this;
  if (PastEnd()) {
    line = &EditTarget();
    line->PadToCursor(line->Length());
  }
  for (int i = 0; i < count; ++i) {
    // Checked on each round, as a join brings in more text: with the cursor at 1 in "ab", a count
    // of 3 deletes the b, joins the next line and deletes its first character.
    if (line->cursorOffset_ >= line->Length()) {
      if (!line->document_) return;
      line->document_->JoinNextLine();
    } else {
      line->DeleteAtCursor();
    }
  }
}

void TextLine::Backspace(int count) {
  for (int i = 0; i < count; ++i) {
    // Stops at the start of the line and does not join it to the one above.
    if (!CursorLeft(1)) return;
    if (!WithinText()) return;  // still in the blank area: only moved
    TextLine& line = EditTarget();
    // The cursor has already moved left, so this removes the character that stood before it.
    line.DeleteAtCursor();
  }
}

void TextLine::DeleteToStart() {
  const int offset = cursorOffset_;
  if (offset < 1) return;
  // Past the end only the text itself goes; deleting more would join lines.
  const int count = std::min(offset, Length());
  // With no text there is just the cursor to move; EditTarget is avoided because it could append a
  // real line.
  if (count == 0) {
    SetCursorOffset(0);
    SetRedraw();
    return;
  }
  TextLine& line = EditTarget();
  line.SetCursorOffset(0);
  // The cursor stays at 0 while the rest of the text moves up to it, so the same call repeated
  // removes count characters.
  for (int i = 0; i < count; ++i) line.DeleteAtCursor();
  line.SetRedraw();
}

void TextLine::DeleteToEnd() {
  // Measured before the first delete, since the length shrinks in the loop. A cursor at or past
  // the end gives 0 or less, and no line is joined.
  const int count = Length() - cursorOffset_;
  if (count <= 0) return;
  TextLine& line = EditTarget();
  for (int i = 0; i < count; ++i) line.DeleteAtCursor();
  line.SetRedraw();
}

void TextLine::DeleteColumns(ColumnRange range) {
  // Both columns become offsets before anything is deleted, because removing a tab or a character
  // shifts the columns behind it. The last column is exclusive: in "a<tab>b" with tabs of 8,
  // columns 1 to 8 are offsets 1 to 2, which is just the tab.
  const int first = ColumnToOffset(range.first);
  const int last = std::min(ColumnToOffset(range.last), Length());
  if (first >= Length() || last - first < 1) return;
  TextLine& line = EditTarget();
  line.SetCursorOffset(first);
  for (int i = first; i < last; ++i) line.DeleteAtCursor();
}

void TextLine::BlankColumns(int column, int count) {
  TextLine& line = EditTarget();
  const int saved = line.cursorOffset_;
  line.SetCursorOffset(line.ColumnToOffset(column));
  // This overwrite may run past the end and lengthen the line, unlike BlankColumnsInText.
  line.OverwriteChar(' ', count);
  line.SetCursorOffset(saved);
}

// Overwrites up to count characters from the column with their converted
// forms, never past the end of the text; the cursor ends where it was.
void TextLine::OverwriteInText(int column, int count, int (*convert)(int)) {
  const int offset = ColumnToOffset(column);
  // A column past the text gives a negative count, so the method returns before EditTarget can
  // create a line.
  const int n = std::min(count, Length() - offset);
  if (n <= 0) return;
  TextLine& line = EditTarget();
  const int saved = line.cursorOffset_;
  line.SetCursorOffset(offset);
  for (int i = 0; i < n; ++i) {
    // The character functions take values of unsigned char; a plain char above 127 could be
    // negative and outside their range.
    const auto c = static_cast<unsigned char>(line.CharAt(line.cursorOffset_));
    line.OverwriteAtCursor(static_cast<char>(convert(c)));
    line.CursorRight(1);
  }
  line.SetCursorOffset(saved);
}

namespace {
int SwapCase(int c) {
  if (std::islower(c)) return std::toupper(c);
  if (std::isupper(c)) return std::tolower(c);
  return c;
}
int Lower(int c) { return std::tolower(c); }
int Upper(int c) { return std::toupper(c); }
// Ignores its character, so that blanking can share the loop of the case changes.
int Blank(int) { return ' '; }
}  // namespace

void TextLine::BlankColumnsInText(int column, int count) { OverwriteInText(column, count, Blank); }

void TextLine::LowerCase(int column, int count) { OverwriteInText(column, count, Lower); }
void TextLine::UpperCase(int column, int count) { OverwriteInText(column, count, Upper); }
void TextLine::ToggleCase(int column, int count) { OverwriteInText(column, count, SwapCase); }

// ---- Copying ----

namespace {
void CopyOut(const char* from, int count, char* buffer, int size) {
  // One byte is kept for the ending NUL: a size of 4 takes 3 characters of 10. The size has to be
  // at least 1, which both callers check.
  const int n = std::max(0, std::min(count, size - 1));
  std::memcpy(buffer, from, static_cast<std::size_t>(n));
  buffer[n] = 0;
}
}  // namespace

int TextLine::TextBeforeCursor(char* buffer, int size) const {
  // Emptied before the other checks, so a caller that ignores the result still reads a proper
  // string.
  if (size > 0) buffer[0] = 0;
  if (cursorColumn_ == 0 || size < 1) return 0;
  // A cursor in the blank area yields the text alone, without the blanks up to it.
  CopyOut(Text(), std::min(cursorOffset_, Length()), buffer, size);
  return 1;
}

int TextLine::TextFromCursor(char* buffer, int size) const {
  if (size > 0) buffer[0] = 0;
  if (Length() == 0 || cursorOffset_ >= Length() || size < 1) return 0;
  CopyOut(Text() + cursorOffset_, Length() - cursorOffset_, buffer, size);
  return 1;
}

int TextLine::CopyStartToClipboard() const {
  // The fixed buffer cuts the copy at kCopyLimit characters.
  char buffer[kCopyLimit + 1];
  if (!TextBeforeCursor(buffer, sizeof buffer)) return 0;
  TextClipboard* clipboard = document_ ? document_->Clipboard() : nullptr;
  return clipboard ? clipboard->Put(buffer, kColumnMark) : 0;
}

int TextLine::CopyEndToClipboard() const {
  char buffer[kCopyLimit + 1];
  if (!TextFromCursor(buffer, sizeof buffer)) return 0;
  TextClipboard* clipboard = document_ ? document_->Clipboard() : nullptr;
  return clipboard ? clipboard->Put(buffer, kColumnMark) : 0;
}

void TextLine::CopyRange(DynString& target, int offset, int count) const {
  target = Substring(offset, count);
}

void TextLine::PaddedRange(DynString& target, int offset, int count) const {
  target = Substring(offset, count);
  // TailFrom passes a negative count when its offset lies past the end, and then no padding is
  // asked for.
  if (count > 0) target.PadRight(count);
}

void TextLine::TailFrom(DynString& target, int offset) const {
  PaddedRange(target, offset, Length() - offset);
}

void TextLine::HeadTo(DynString& target, int n) const {
  target = Substring(0, std::min(n, Length()));
}

// ---- Words ----

bool TextLine::IsDelimiter(char c) const {
  const char* set = document_ ? document_->Delimiters() : "";
  // The NUL is excluded first, because strchr would find it at the end of the set and call it a
  // delimiter.
  return c != 0 && set && std::strchr(set, c) != nullptr;
}

// A quote counts unless the escape character stands before it; an escape
// that is itself escaped does not escape.
int TextLine::FindUnescaped(int from, int limit, char quote, char escape) const {
  // Starts as not escaped, so the scan must not begin just after an escape character. With a
  // backslash as escape, the text a\"b" skips the quote at 2 and gives 4.
  bool escaped = false;
  for (int i = from; i < limit; ++i) {
    const char c = CharAt(i);
    if (escaped)
      escaped = false;
    else if (escape && c == escape)
      escaped = true;
    else if (c == quote)
      return i;
  }
  return -1;
}

int TextLine::WordAtCursor(ColumnRange& range) const {
  // Text beyond the copy limit is not looked at, so a cursor there finds no word.
  const int length = std::min(Length(), kCopyLimit);
  const int cursor = cursorOffset_;
  if (cursor >= length) return 0;
  const char quote = document_ ? document_->QuoteChar() : 0;
  const char escape = document_ ? document_->EscapeChar() : 0;
  // Counting the unescaped quotes at or before the cursor tells whether it
  // stands inside a string.
  if (quote) {
    int count = 0, opening = -1;
    for (int q = FindUnescaped(0, cursor + 1, quote, escape); q >= 0;
         q = FindUnescaped(q + 1, cursor + 1, quote, escape)) {
      ++count;
      opening = q;
    }
    // An odd count means a string is open. In x "ab" y with the cursor at 3, the one quote before
    // it is at 2 and the next at 5, so the range covers offsets 3 to 5. On the opening quote
    // itself the word rule below applies.
    if (count % 2 == 1 && cursor > opening) {
      const int q = FindUnescaped(opening + 1, length, quote, escape);
      // A string without a closing quote reaches to the end of the text looked at.
      const int close = q < 0 ? length : q;
      range = {OffsetToColumn(opening + 1), OffsetToColumn(close)};
      return 1;
    }
  }
  auto inWord = [&](char c) { return !IsBlank(c) && !IsDelimiter(c); };
  if (!inWord(CharAt(cursor))) return 0;
  int start = cursor;
  while (start > 0 && inWord(CharAt(start - 1))) --start;
  int end = cursor;
  while (end < length && inWord(CharAt(end))) ++end;
  // The range is in display columns with an exclusive end, the form DeleteColumns takes.
  range = {OffsetToColumn(start), OffsetToColumn(end)};
  return 1;
}

int TextLine::NextWord() {
  const int length = Length();
  int i = cursorOffset_;
  if (i >= length) return 0;
  // Blanks, delimiters and other characters form three kinds, and a run of one kind is one stop.
  // With a comma as delimiter, "foo, bar" stops at 3, at 5 and at the end.
  auto kind = [&](char c) { return IsBlank(c) ? 0 : IsDelimiter(c) ? 1 : 2; };
  const int current = kind(CharAt(i));
  while (i < length && kind(CharAt(i)) == current) ++i;
  while (i < length && IsBlank(CharAt(i))) ++i;
  SetCursorOffset(i);
  return 1;
}

int TextLine::PreviousWord() {
  int i = cursorOffset_;
  if (i == 0) return 0;
  // From the blank area the first step goes to the end of the text.
  if (i > Length()) {
    SetCursorOffset(Length());
    return 1;
  }
  auto kind = [&](char c) { return IsDelimiter(c) ? 1 : 2; };
  while (i > 0 && IsBlank(CharAt(i - 1))) --i;
  if (i > 0) {
    // The blanks before the cursor are already skipped, so this is the last character of the run
    // to cross. In "foo, bar" with a comma as delimiter, going back from the end stops at 5, 3 and
    // 0.
    const int current = kind(CharAt(i - 1));
    while (i > 0 && !IsBlank(CharAt(i - 1)) && kind(CharAt(i - 1)) == current) --i;
  }
  SetCursorOffset(i);
  return 1;
}

bool TextLine::AtWordBoundary() const {
  if (cursorOffset_ >= Length()) return true;
  const auto c = static_cast<unsigned char>(CharAt(cursorOffset_));
  // This test uses a fixed set of word characters and not the document's delimiters, so it can
  // differ from WordAtCursor.
  return !(std::isalnum(c) || c == '_' || c == '-');
}

// ---- Comments ----

int TextLine::TokenAt(int position, int limit) const {
  // Gives the token's size or 0. TokenAt returns it as positive for a start and negative for an
  // end, so callers get kind and length in one number.
  auto fits = [&](const char* token) {
    if (!token[0] || CharAt(position) != token[0]) return 0;
    const int size = token[1] ? 2 : 1;
    // A token cut by the limit does not count, so between its two characters it has not yet taken
    // effect.
    if (position + size > limit) return 0;
    return size == 1 || CharAt(position + 1) == token[1] ? size : 0;
  };
  // The start token is tried first, so with equal tokens this reports a start.
  if (const int size = fits(StartToken())) return size;
  if (const int size = fits(EndToken())) return -size;
  return 0;
}

int TextLine::ScanComments(int incomingDepth) {
  commentDepth_ = incomingDepth;
  commentStartCount_ = 0;
  commentEndCount_ = 0;
  // A negative incoming depth counts as 0 here, while the stored value stays as given until
  // CommentDepth raises it.
  int depth = std::max(incomingDepth, 0);
  const char startFirst = StartToken()[0];
  const char endFirst = EndToken()[0];
  // Without tokens nothing in the line can change the depth, so it passes straight through.
  if (!startFirst && !endFirst) return depth;
  const char* text = Text();
  for (int i = 0; i < Length();) {
    // Only a token's first character can start one.
    if (text[i] != startFirst && text[i] != endFirst) {
      ++i;
      continue;
    }
    const int token = TokenAt(i, Length());
    if (token > 0) {
      ++depth;
      ++commentStartCount_;
      i += token;
    } else if (token < 0) {
      // One end closes all open levels, which is why the depth after it does not depend on the
      // incoming one.
      depth = 0;
      ++commentEndCount_;
      i -= token;
    } else {
      ++i;
    }
  }
  return depth;
}

int TextLine::CommentDepthAt(int offset) const {
  if (offset == kAtCursor) offset = cursorOffset_;
  const int limit = std::min(offset, Length());
  // Counts again from the stored incoming depth and changes no stored value, so it can be asked
  // for a place inside the line.
  int depth = std::max(commentDepth_, 0);
  for (int i = 0; i < limit;) {
    const int token = TokenAt(i, limit);
    if (token > 0) {
      ++depth;
      i += token;
    } else if (token < 0) {
      depth = 0;
      i -= token;
    } else {
      ++i;
    }
  }
  return depth;
}

int& TextLine::CommentDepth() {
  // Raised to 0 before the reference goes out, since callers read it and also assign the depth
  // through it.
  commentDepth_ = std::max(commentDepth_, 0);
  return commentDepth_;
}

int& TextLine::CommentStartCount() {
  commentStartCount_ = std::max(commentStartCount_, 0);
  return commentStartCount_;
}

int& TextLine::CommentEndCount() { return commentEndCount_; }

int TextLine::ClassifyCommentEdit(char c, int kind) const {
  if (!Classifier()) return 0;
  const int at = cursorOffset_;
  const char cur = CharAt(at);
  const char before = at > 0 ? CharAt(at - 1) : 0;
  // A neighbour outside the line is passed as 0.
  const char after = at + 1 < Length() ? CharAt(at + 1) : 0;
  int result = 0;
  switch (kind) {
    case kOverwrite:
      result = Classifier()->ClassifyOverwrite(c, cur, before, after);
      break;
    case kInsert:
      result = Classifier()->ClassifyInsert(c, cur, before, after);
      break;
    case kDelete:
      result = Classifier()->ClassifyDelete(cur, before, after);
      break;
    case kJoin:
      result = Classifier()->ClassifyJoin(cur, before, after);
      break;
    case kSplit:
      result = Classifier()->ClassifySplit(cur, before, after);
      break;
    default:
      return 0;
  }
  // The classifier sees one character before the cursor; a two-character start token just before
  // it needs two, so that case is settled here.
  if (at >= 2 && at <= Length() && StartToken()[0] && StartToken()[1]) {
    const char b2 = CharAt(at - 2), b1 = CharAt(at - 1);
    const bool start = b2 == StartToken()[0] && b1 == StartToken()[1];
    const bool reversed = b2 == StartToken()[1] && b1 == StartToken()[0];
    if ((result == 3 || result == 4) && start) return 0;
    if ((result == 1 || result == 2) && reversed) return 0;
  }
  return result;
}

bool TextLine::EditTouchesCommentTokens(char c, int kind) const {
  if (!Classifier()) return false;
  const int at = cursorOffset_;
  auto token = [&](char ch) { return Classifier()->IsTokenChar(ch); };
  const char cur = CharAt(at);
  const char before = at > 0 ? CharAt(at - 1) : 0;
  switch (kind) {
    case kOverwrite:
      return token(c) || token(cur);
    case kInsert:
      // A plain character can matter too: an x put between / and * breaks the token.
      return token(c) || (token(before) && token(cur));
    case kDelete:
      // Deleting the x from "/x*" brings two token characters together, so both neighbours are
      // tested.
      return token(cur) || (token(before) && token(CharAt(at + 1)));
    default:
      // Joins and splits count as touching tokens without a look at the characters.
      return true;
  }
}

bool TextLine::FirstCommentEnd(int& offset) const {
  offset = 0;
  for (int i = 0; i < Length();) {
    const int token = TokenAt(i, Length());
    if (token < 0) {
      offset = i - token;
      break;
    }
    i += token > 0 ? token : 1;
  }
  // Tells whether the line begins inside a comment, whether or not an end was found, so callers
  // have to look at both.
  return commentDepth_ > 0;
}

bool TextLine::HasCommentEnd(int offset) const {
  if (offset == kAtCursor) offset = cursorOffset_;
  if (!EndToken()[0]) return false;
  for (int i = std::max(offset, 0); i < Length(); ++i) {
    if (CharAt(i) != EndToken()[0]) continue;
    if (EndToken()[1] && CharAt(i + 1) != EndToken()[1]) continue;
    if (i > 0 && StartToken()[0] && CharAt(i - 1) == StartToken()[0]) continue;
    return true;
  }
  return false;
}
