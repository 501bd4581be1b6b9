/*
 * Carries out the editing commands on the current document and binds each to its command id in the
 * table returned by EditingCommands. A handler that changes text first asks WritableDocument for
 * the document and returns 0 when there is none or it is read-only; 1 means the command was
 * handled, even if nothing changed. Edits go through the current TextLine at its cursor, so many
 * handlers place the cursor, edit, and then put it back. Offsets count characters while columns
 * count display positions, and the two differ once a line holds tabs. Typing follows the shared
 * text settings, which some handlers override for the length of one call.
 */
#include "editor/commands/editing/EditingCommands.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "editor/commands/editing/TypingModes.h"
#include "editor/commands/handlers/HandlerSupport.h"
#include "editor/commands/marking/MarkingCommands.h"
#include "editor/commands/movement/MovementCommands.h"
#include "editor/document/undo/UndoManager.h"
#include "editor/view/binding/ContextPane.h"
#include "editor/view/keymaps/CommandIds.h"

using namespace handlers;

namespace {

constexpr int kLineWrapIs = 2925;
constexpr int kTypeLiteral = 2926;
constexpr int kUndoFlushed = 2936;
constexpr int kReversedLimit = 80;

TextLine& EditLine(TextDocument& document) { return document.CurrentLineForEdit(); }

// ---- Lines ----

int LineDelete(CommandContext& context) {
  TextDocument* document = WritableDocument(context);
  if (document == nullptr) return 0;
  // The display column is kept rather than the offset, so the cursor stays visually in place even
  // when the line that moves up has other tabs.
  const int column = document->CurrentLine().CursorColumn();
  document->DeleteLine(document->CursorLine());
  // Fetched only after the deletion, because the current line is now a different one.
  TextLine& line = document->CurrentLine();
  line.PlaceCursor(line.ColumnToOffset(column));
  return 1;
}

// Edit is a template argument, so each instantiation is a plain function whose address fits the
// command table, and the read-only check is written once.
template <void (*Edit)(TextLine&)>
int OnEditLine(CommandContext& context) {
  TextDocument* document = WritableDocument(context);
  if (document == nullptr) return 0;
  Edit(EditLine(*document));
  return 1;
}
void DeleteEnd(TextLine& line) { line.DeleteToEnd(); }
// At the end of the line there is nothing left to clear, so one character is deleted there
// instead; LineWrapMarkedArea uses the same call at a line's end to pull up the next line.
void DeleteEndEx(TextLine& line) {
  if (line.AtEnd())
    line.DeleteChars(1);
  else
    line.DeleteToEnd();
}
void DeleteStart(TextLine& line) { line.DeleteToStart(); }
// The copy must come first, since the deletion removes the text it reads.
void CutEnd(TextLine& line) {
  line.CopyEndToClipboard();
  line.DeleteToEnd();
}
void CutEndEx(TextLine& line) {
  if (line.AtEnd())
    line.DeleteChars(1);
  else
    CutEnd(line);
}
void CutStart(TextLine& line) {
  line.CopyStartToClipboard();
  line.DeleteToStart();
}
void LowerLine(TextLine& line) { line.LowerCase(0, line.Length()); }
void UpperLine(TextLine& line) { line.UpperCase(0, line.Length()); }
void ToggleLine(TextLine& line) { line.ToggleCase(0, line.Length()); }

// Types a text that must go in whatever the insert mode, so that it never overwrites the
// characters beside it.
void InsertText(TextDocument& document, const std::string& text) {
  // The scope installs itself as the current text settings and its destructor puts the outer ones
  // back, so insertion is forced only until this function returns.
  TypingModeScope inserting(true, TypingModeScope::kKeepTabs);
  for (char c : text) EditLine(document).TypeChar(c, 1);
}

int LineTextReverse(CommandContext& context) {
  TextDocument* document = WritableDocument(context);
  if (document == nullptr) return 0;
  TextLine& line = EditLine(*document);
  const int offset = line.CursorOffset();
  // A copy is taken because the line is emptied before the text is typed back.
  std::string text = line.Text();
  std::reverse(text.begin(), text.end());
  // From offset 0, DeleteToEnd clears the whole line.
  line.SetCursorOffset(0);
  line.DeleteToEnd();
  InsertText(*document, text);
  // Typing left the cursor behind the last character, so it is returned to its old offset.
  document->CurrentLine().PlaceCursor(offset);
  return 1;
}

// Works without an options object or a frame: the parts that are missing are skipped and the
// message is still reported.
int SetLineWrap(CommandContext& context, bool on) {
  if (EditorOptions* options = EditorOptions::Instance()) options->lineWrap = on ? 1 : 0;
  if (context.frame != nullptr) context.frame->SetWrapIndicator(on);
  context.Report(TheMessageText().Format(kLineWrapIs, on ? "On" : "Off"), 0);
  return 1;
}
int LineWrapSet(CommandContext& context) { return SetLineWrap(context, true); }
int LineWrapReset(CommandContext& context) { return SetLineWrap(context, false); }
int LineWrapToggle(CommandContext& context) {
  // Without an options object the fallback 0 reads as off, so the toggle then asks for on.
  return SetLineWrap(context, Option(&EditorOptions::lineWrap, 0) == 0);
}

// Breaks the line at most once. The cursor goes to the end first, so that WrapAtMargin receives
// the full length as its offset and takes its branch for a cursor behind the text, where the typed
// character plays no part.
int LineWrapCommand(CommandContext& context) {
  TextDocument* document = WritableDocument(context);
  if (document == nullptr) return 0;
  const int line = document->CursorLine();
  const int offset = document->CurrentLine().CursorOffset();
  TextLine& edited = EditLine(*document);
  edited.CursorToEnd();
  WrapAtMargin(context, edited.CursorOffset(), ' ');
  // The wrap leaves the cursor on the new line, so both line and offset are restored.
  document->GotoLine(line);
  document->CurrentLine().SetCursorOffset(offset);
  return 1;
}

// Reflows the marked lines as one paragraph: each pass wraps the current line at the margin, then
// joins the next marked line to what is left over. Without a mark it returns 1 and changes
// nothing.
int LineWrapMarkedArea(CommandContext& context) {
  TextDocument* document = WritableDocument(context);
  if (document == nullptr) return 0;
  if (!document->HasMark()) return 1;
  TextPosition first, last;
  document->MarkBlock(first, last);
  int n = last.line - first.line;
  const int line = document->CursorLine();
  const int offset = document->CurrentLine().CursorOffset();
  const int kind = document->MarkType();
  // A stream mark ending at column 0 does not really enter its last line.
  if ((kind == kStreamMark || kind == kCuaMark) && document->CurrentLine().CursorColumn() == 0) --n;
  document->GotoLine(first.line);
  for (int i = 0; i <= n; ++i) {
    TextLine& current = EditLine(*document);
    current.CursorToEnd();
    WrapAtMargin(context, current.CursorOffset(), ' ');
    if (i < n) {
      // Fetched again because the wrap may have moved the cursor to a new line.
      TextLine& joined = EditLine(*document);
      joined.CursorToEnd();
      // A blank is added only where the text does not already end in one, so the words on both
      // sides of the join stay apart. An empty line gets none.
      if (joined.Length() > 0 && joined.CharAt(joined.Length() - 1) != ' ') {
        joined.TypeChar(' ', 1);
      }
      // With the cursor at the end of the text, this deletion joins the following line.
      EditLine(*document).DeleteChars(1);
    }
  }
  // The remainder may still reach the margin after the last pass, so it gets one more wrap.
  TextLine& current = EditLine(*document);
  current.CursorToEnd();
  WrapAtMargin(context, current.CursorOffset(), ' ');
  document->ClearMark();
  document->GotoLine(line);
  document->CurrentLine().SetCursorOffset(offset);
  return 1;
}

// ---- Words ----

int WordCopy(CommandContext& context) {
  if (context.document == nullptr) return 0;
  context.document->CopyWord();
  return 1;
}

int WordDelete(CommandContext& context) {
  TextDocument* document = WritableDocument(context);
  if (document == nullptr) return 0;
  ColumnRange word;
  // A miss has already been reported by WordUnderCursor, so 0 is returned without a further
  // message.
  if (!WordUnderCursor(context, *document, word)) return 0;
  EditLine(*document).DeleteColumns(word);
  return 1;
}

int WordCut(CommandContext& context) {
  // Checked before the copy, so that a read-only document stops the command before WordCopy runs.
  if (WritableDocument(context) == nullptr) return 0;
  WordCopy(context);
  return WordDelete(context);
}

int WordDeletePart(CommandContext& context, bool toEnd) {
  TextDocument* document = WritableDocument(context);
  if (document == nullptr) return 0;
  ColumnRange word;
  if (!WordUnderCursor(context, *document, word)) return 0;
  TextLine& line = EditLine(*document);
  const int cursor = line.CursorColumn();
  // The cursor column splits the word, and the last column is exclusive. For a word at columns 4
  // to 9 with the cursor at 6, the end part is {6, 9} and the start part {4, 6}.
  line.DeleteColumns(toEnd ? ColumnRange{cursor, word.last} : ColumnRange{word.first, cursor});
  return 1;
}
int WordDeleteEnd(CommandContext& context) { return WordDeletePart(context, true); }
int WordDeleteStart(CommandContext& context) { return WordDeletePart(context, false); }

// Lets NextWord find the distance, then removes the characters passed by backspacing from there.
// If it moves the cursor from offset 0 to 4, Backspace(4) deletes those four. When the cursor does
// not advance, nothing is deleted.
int WordDeleteNext(CommandContext& context) {
  TextDocument* document = WritableDocument(context);
  if (document == nullptr) return 0;
  TextLine& line = EditLine(*document);
  const int from = line.CursorOffset();
  line.NextWord();
  const int passed = line.CursorOffset() - from;
  if (passed > 0) line.Backspace(passed);
  return 1;
}

int WordDeletePrevious(CommandContext& context) {
  TextDocument* document = WritableDocument(context);
  if (document == nullptr) return 0;
  TextLine& line = EditLine(*document);
  // The cursor may stand past the end of the text, where there are no characters to delete. With
  // length 5, cursor 8 and a word start at 3, the count is 2 and not 5.
  const int from = std::min(line.CursorOffset(), line.Length());
  line.PreviousWord();
  const int passed = from - line.CursorOffset();
  if (passed > 0) line.DeleteChars(passed);
  return 1;
}

// The case change is a template argument, so the three commands share one body and each still has
// its own address for the table.
template <void (TextLine::*Change)(int, int)>
int WordCase(CommandContext& context) {
  TextDocument* document = WritableDocument(context);
  if (document == nullptr) return 0;
  ColumnRange word;
  if (!WordUnderCursor(context, *document, word)) return 0;
  TextLine& line = EditLine(*document);
  (line.*Change)(word.first, line.ColumnToOffset(word.last) - line.ColumnToOffset(word.first));
  return 1;
}

int WordTextReverse(CommandContext& context) {
  TextDocument* document = WritableDocument(context);
  if (document == nullptr) return 0;
  char word[kReversedLimit + 1] = "";
  // Stops before anything is deleted when no word could be read.
  if (context.WordAtCursor(word, sizeof word) == 0 || word[0] == 0) return 0;
  std::string reversed = word;
  std::reverse(reversed.begin(), reversed.end());
  // Read before the deletion, which can move the cursor; the reversed word is typed wherever
  // WordDelete leaves it.
  const int offset = document->CurrentLine().CursorOffset();
  if (WordDelete(context) == 0) return 0;
  InsertText(*document, reversed);
  document->CurrentLine().PlaceCursor(offset);
  return 1;
}

// ---- Characters ----

int CharQuote(CommandContext& context) {
  // InsertTypedChar reads this flag to skip the Alt and Ctrl checks and template expansion, and
  // clears it once the character is typed.
  context.quoteNext = true;
  // The prompt is left out during macro playback, where nobody is about to press a key.
  if (context.recorder == nullptr || !context.recorder->IsPlaying())
    ReportMessage(context, kTypeLiteral, 64);
  return 1;
}

// Types the character at the cursor's display column of another line, or a blank.
void CopyFromLine(TextDocument& document, const TextLine& from) {
  const int column = document.CurrentLine().CursorColumn();
  const int offset = from.ColumnToOffset(column);
  // Converting the offset back to a column detects a column inside a tab. If a tab covers columns
  // 0 to 7 and the cursor is at 4, no offset maps back to 4, so a blank is typed.
  const bool within = offset < from.Length() && from.OffsetToColumn(offset) == column;
  EditLine(document).TypeChar(within ? from.CharAt(offset) : ' ', 1);
}

int CharCopyFromLineAbove(CommandContext& context) {
  TextDocument* document = WritableDocument(context);
  if (document == nullptr) return 0;
  const int line = document->CursorLine();
  // The first line has no line above; the command still counts as handled.
  if (line > 0) CopyFromLine(*document, document->LineAt(line - 1));
  return 1;
}

int CharCopyFromLineBelow(CommandContext& context) {
  TextDocument* document = WritableDocument(context);
  if (document == nullptr) return 0;
  const int line = document->CursorLine();
  // The cursor can stand below the last stored line, where there is nothing to copy.
  if (line >= document->StoredLineCount()) return 1;
  // On the last stored line the shared empty line stands in for the missing one, which makes
  // CopyFromLine type a blank.
  CopyFromLine(*document, line + 1 < document->StoredLineCount() ? document->LineAt(line + 1)
                                                                 : document->SharedEmptyLine());
  return 1;
}

// Takes the character out and types it back one place further on. With "ab" and the cursor at 0,
// 'a' is deleted, the cursor goes to 1 behind 'b', and typing gives "ba"; the cursor then returns
// to 0.
int CharSwapNext(CommandContext& context) {
  TextDocument* document = WritableDocument(context);
  if (document == nullptr) return 0;
  TextLine& line = EditLine(*document);
  if (!line.WithinText()) return 1;
  const int offset = line.CursorOffset();
  const char c = line.CharAt(offset);
  line.DeleteChars(1);
  line.SetCursorOffset(offset + 1);
  InsertText(*document, std::string(1, c));
  document->CurrentLine().SetCursorOffset(offset);
  return 1;
}

int CharSwapPrevious(CommandContext& context) {
  TextDocument* document = WritableDocument(context);
  if (document == nullptr) return 0;
  TextLine& line = EditLine(*document);
  const int offset = line.CursorOffset();
  // Needs a character under the cursor and another before it.
  if (!line.WithinText() || offset == 0) return 1;
  const char c = line.CharAt(offset);
  line.DeleteChars(1);
  line.SetCursorOffset(offset - 1);
  // Typing advances the cursor by one from offset - 1, so it ends at its old offset without being
  // reset.
  InsertText(*document, std::string(1, c));
  return 1;
}

int InsertSpace(CommandContext& context) {
  TextDocument* document = WritableDocument(context);
  if (document == nullptr) return 0;
  TextLine& line = EditLine(*document);
  line.TypeChar(' ', 1);
  // Typing moved the cursor behind the blank; stepping back leaves the blank under the cursor.
  line.SetCursorOffset(line.CursorOffset() - 1);
  return 1;
}

int SpaceDelete(CommandContext& context) {
  if (WritableDocument(context) == nullptr) return 0;
  ReportNotYetImplemented(context);
  return 1;
}

// ---- Tabs ----

int TabChar(CommandContext& context) {
  TextDocument* document = WritableDocument(context);
  if (document == nullptr) return 0;
  TextLine& line = EditLine(*document);
  const int column = line.CursorColumn();
  const int stop = document->NextTabStop(column);
  // In overwrite mode the text stays as it is and only the cursor moves. In insert mode the gap is
  // filled with blanks or one tab character: from column 5 to a stop at 8, three blanks.
  if (!InsertModeOn())
    line.SetCursorOffset(line.ColumnToOffset(stop));
  else if (!CurrentTextSettings().UseTabs())
    line.TypeChar(' ', stop - column);
  else
    line.TypeChar('\t', 1);
  return 1;
}

template <TypingModeScope::Tabs Tabs>
int TabForced(CommandContext& context) {
  if (WritableDocument(context) == nullptr) return 0;
  // Passing false leaves the insert mode alone; only the answer of UseTabs changes, and only while
  // TabChar runs.
  TypingModeScope tabs(false, Tabs);
  return TabChar(context);
}

// Moves the cursor without touching the text, so a read-only document is accepted.
int TabBackChar(CommandContext& context) {
  TextDocument* document = context.document;
  if (document == nullptr) return 0;
  TextLine& line = document->CurrentLine();
  line.SetCursorOffset(line.ColumnToOffset(document->PreviousTabStop(line.CursorColumn())));
  return 1;
}

// ---- Backspace ----

int Backspace(CommandContext& context) {
  TextDocument* document = WritableDocument(context);
  if (document == nullptr) return 0;
  document->CurrentLine().Backspace(1);
  return 1;
}

int BackspaceEx(CommandContext& context) {
  TextDocument* document = WritableDocument(context);
  if (document == nullptr) return 0;
  if (document->CurrentLine().CursorOffset() != 0) return Backspace(context);
  const int line = document->CursorLine();
  // On the first line the cursor has no line to move up to. The line number then stays the same,
  // and the check below prevents a join with the line underneath.
  MoveLineUpAndLast(context);
  if (document->CursorLine() != line) document->JoinNextLine();
  return 1;
}

// ---- Insert mode and undo ----

int SetInsertMode(CommandContext& context, bool on) {
  // The mode is switched through the frame; without one it stays as it was and the command still
  // returns 1.
  if (context.frame != nullptr) context.frame->SetInsertMode(on);
  return 1;
}
int InsertModeSet(CommandContext& context) { return SetInsertMode(context, true); }
int InsertModeReset(CommandContext& context) { return SetInsertMode(context, false); }
int InsertModeToggle(CommandContext& context) { return SetInsertMode(context, !InsertModeOn()); }

int Replay(CommandContext& context, bool redo) {
  TextDocument* document = context.document;
  if (document == nullptr) return 0;
  // Must be switched off again below, so do not return between the two calls.
  document->SetMarkEdit(true);
  UndoManager& undo = document->GetUndoManager();
  if ((redo ? undo.Redo() : undo.Undo()) == 0)
    context.Report(redo ? "Nothing to redo!" : "Nothing to undo!", 64);
  document->SetMarkEdit(false);
  return 1;
}
int Undo(CommandContext& context) { return Replay(context, false); }
int Redo(CommandContext& context) { return Replay(context, true); }

int UndoFlush(CommandContext& context) {
  if (context.document == nullptr) return 0;
  context.document->FlushUndo();
  ReportMessage(context, kUndoFlushed, 0);
  return 1;
}

}  // namespace

// Copying does not change the document, so it also works on a read-only one.
int LineCopy(CommandContext& context) {
  if (context.document == nullptr) return 0;
  context.document->CopyLine();
  return 1;
}

int LineCut(CommandContext& context) {
  // The check stands before the copy, so a refused cut does not run LineCopy. The copy in turn has
  // to precede the deletion.
  if (WritableDocument(context) == nullptr) return 0;
  LineCopy(context);
  return LineDelete(context);
}

int CharDelete(CommandContext& context) {
  TextDocument* document = WritableDocument(context);
  if (document == nullptr) return 0;
  document->CurrentLine().DeleteChars(1);
  // Deleting a character can shorten the longest line or join two lines, so the scroll range is
  // set anew from both measures.
  if (context.scroller != nullptr)
    context.scroller->SetExtent(document->LongestLine(), document->LineCount());
  return 1;
}

int Tab(CommandContext& context) {
  if (WritableDocument(context) == nullptr) return 0;
  // In insert mode a marked block is shifted first, and only a result of 0 leads on to the
  // cursor's own tab. In overwrite mode the shift is not tried.
  if (!InsertModeOn() || MarkShiftRight(context) == 0) return TabChar(context);
  return 1;
}

int TabBack(CommandContext& context) {
  if (WritableDocument(context) == nullptr) return 0;
  // Mirrors Tab, but the fallback only moves the cursor back to the previous stop.
  if (!InsertModeOn() || MarkShiftLeft(context) == 0) return TabBackChar(context);
  return 1;
}

std::span<const CommandHandlerBinding> EditingCommands() {
  // Static storage keeps the rows alive for the span that is returned.
  static const CommandHandlerBinding rows[] = {
      {cmd::LineCopy, &LineCopy},
      {cmd::LineCut, &LineCut},
      {cmd::LineDelete, &LineDelete},
      {cmd::LineDeleteEnd, &OnEditLine<DeleteEnd>},
      {cmd::LineDeleteEndEx, &OnEditLine<DeleteEndEx>},
      {cmd::LineDeleteStart, &OnEditLine<DeleteStart>},
      {cmd::LineCutEnd, &OnEditLine<CutEnd>},
      {cmd::LineCutEndEx, &OnEditLine<CutEndEx>},
      {cmd::LineCutStart, &OnEditLine<CutStart>},
      {cmd::LineCaseLower, &OnEditLine<LowerLine>},
      {cmd::LineCaseUpper, &OnEditLine<UpperLine>},
      {cmd::LineCaseTranspose, &OnEditLine<ToggleLine>},
      {cmd::LineTextReverse, &LineTextReverse},
      {cmd::LineWrapSet, &LineWrapSet},
      {cmd::LineWrapReset, &LineWrapReset},
      {cmd::LineWrapToggle, &LineWrapToggle},
      {cmd::LineWrap, &LineWrapCommand},
      {cmd::LineWrapMarkedArea, &LineWrapMarkedArea},
      {cmd::WordCopy, &WordCopy},
      {cmd::WordCut, &WordCut},
      {cmd::WordDelete, &WordDelete},
      {cmd::WordDeleteEnd, &WordDeleteEnd},
      {cmd::WordDeleteStart, &WordDeleteStart},
      {cmd::WordDeleteNext, &WordDeleteNext},
      {cmd::WordDeletePrevious, &WordDeletePrevious},
      {cmd::WordCaseLower, &WordCase<&TextLine::LowerCase>},
      {cmd::WordCaseUpper, &WordCase<&TextLine::UpperCase>},
      {cmd::WordCaseTranspose, &WordCase<&TextLine::ToggleCase>},
      {cmd::WordTextReverse, &WordTextReverse},
      {cmd::CharQuote, &CharQuote},
      {cmd::CharDelete, &CharDelete},
      {cmd::CharCopyFromLineAbove, &CharCopyFromLineAbove},
      {cmd::CharCopyFromLineBelow, &CharCopyFromLineBelow},
      {cmd::CharSwapNext, &CharSwapNext},
      {cmd::CharSwapPrevious, &CharSwapPrevious},
      {cmd::InsertSpace, &InsertSpace},
      {cmd::SpaceDelete, &SpaceDelete},
      {cmd::SpaceDeleteEnd, &SpaceDelete},
      {cmd::SpaceDeleteStart, &SpaceDelete},
      {cmd::TabChar, &TabChar},
      {cmd::TabHard, &TabForced<TypingModeScope::kTabsOn>},
      {cmd::TabSoft, &TabForced<TypingModeScope::kTabsOff>},
      {cmd::TabBackChar, &TabBackChar},
      {cmd::Tab, &Tab},
      {cmd::TabBack, &TabBack},
      {cmd::Backspace, &Backspace},
      {cmd::BackspaceEx, &BackspaceEx},
      {cmd::InsertModeSet, &InsertModeSet},
      {cmd::InsertModeReset, &InsertModeReset},
      {cmd::InsertModeToggle, &InsertModeToggle},
      {cmd::Undo, &Undo},
      {cmd::Redo, &Redo},
      {cmd::UndoFlush, &UndoFlush},
  };
  return rows;
}
