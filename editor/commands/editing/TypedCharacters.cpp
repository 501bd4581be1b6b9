// The typed-character path: insertion and overwrite, the key press that replaces a mark,
// keyword templates, word wrap at the margin, brace completion, automatic indent and the
// Enter commands that use them.
#include <cstring>
#include <string>

#include "editor/commands/editing/EditingCommands.h"
#include "editor/commands/handlers/HandlerSupport.h"
#include "editor/document/doctypes/DocumentType.h"
#include "editor/document/helpers/WaitCursor.h"
#include "editor/view/keymaps/CommandIds.h"
#include "editor/view/keymaps/Keymap.h"
#include "platform/win/backend/BackendCalls.h"

using namespace handlers;

namespace {

// Bits of the flags passed to InsertTypedChar, tested separately: a value of 6 has both set.
constexpr int kAltHeld = 4;
constexpr int kCtrlHeld = 2;
constexpr int kKeywordLimit = 10;

bool IsIndentBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// Without a keymap the mark is kept.
bool KeyPressRemovesMark(const CommandContext& context) {
  return context.keymap != nullptr && context.keymap->keyPressRemovesMark != 0;
}

void RemoveMarkForKey(CommandContext& context, TextDocument& document) {
  if (!KeyPressRemovesMark(context) || !document.HasMark()) return;
  WaitCursorScope wait;
  // The marked text is deleted first, while the mark still describes it; then the mark itself is
  // cleared.
  document.DeleteMark();
  document.ClearMark();
}

// Equals the line's length when the line is empty or all blanks, which is how AutoIndent
// recognizes lines without text.
int LeadingBlanks(const TextLine& line) {
  int n = 0;
  while (n < line.Length() && IsIndentBlank(line.CharAt(n))) ++n;
  return n;
}

// Types the body of a template at the cursor with its escapes.
void TypeTemplateBody(CommandContext& context, TextDocument& document, const char* body) {
  // A line of -1 means that no \c has been met. With several, the last one decides where the
  // cursor ends.
  int finalLine = -1, finalOffset = 0;
  for (const char* p = body; *p != 0; ++p) {
    if (*p == '\\') {
      // Looking one character ahead is valid even for a trailing backslash: it finds the
      // terminating zero and falls to the default.
      switch (p[1]) {
        case 'n':
        case 'N':
          // Goes through the full Enter command and so indents, but insertingTemplate keeps
          // BraceEnter from adding a closing brace to the template's own.
          Enter(context);
          ++p;
          continue;
        case 't':
        case 'T':
          Tab(context);
          ++p;
          continue;
        case 'b':
        case 'B':
          TabBack(context);
          ++p;
          continue;
        case 'c':
        case 'C':
          // Remembered as line and offset, because the rest of the body is still to be typed and
          // moves the cursor on.
          finalLine = document.CursorLine();
          finalOffset = document.CurrentLine().CursorOffset();
          ++p;
          continue;
        default:
          break;  // the backslash is typed; the next character is taken as it comes
      }
    }
    document.CurrentLineForEdit().TypeChar(*p, 1);
  }
  context.insertingTemplate = false;
  if (finalLine >= 0) {
    document.GotoLine(finalLine);
    document.CurrentLine().SetCursorOffset(finalOffset);
  }
}

}  // namespace

int ExpandTemplate(CommandContext& context) {
  TextDocument* document = context.document;
  if (document == nullptr || context.documentType == nullptr || context.templateSets == nullptr)
    return 0;
  const TextLine& line = document->CurrentLine();
  // The cursor has to stand directly behind the word: not beyond the end of the line, and not in
  // the middle of a word.
  if (line.PastEnd() || !(line.AtEnd() || line.AtWordBoundary())) return 0;
  const int cursor = line.CursorOffset();
  // Walks back over word breaks, then over the word itself. For "  for" with the cursor at 5 the
  // walk stops at 1, so start becomes 2 and length 3.
  int start = cursor - 1;
  while (start >= 0 && context.documentType->IsWordBreak(line.CharAt(start)) != 0) --start;
  while (start >= 0 && context.documentType->IsWordBreak(line.CharAt(start)) == 0) --start;
  ++start;
  const int length = cursor - start;
  if (length <= 0) return 0;
  const int keyLength = length > kKeywordLimit ? kKeywordLimit : length;
  const std::string keyword(line.Text() + start, static_cast<std::size_t>(keyLength));
  const char* body = context.templateSets->FindTemplateBody(keyword.c_str(), keyLength);
  if (body == nullptr) return 0;
  const std::string text = body;  // the sets may change while the body is typed
  TextLine& edited = document->CurrentLineForEdit();
  edited.SetCursorOffset(start);
  edited.DeleteChars(keyLength);
  // Set before the first character is typed; TypeTemplateBody clears it when the body is done.
  context.insertingTemplate = true;
  TypeTemplateBody(context, *document, text.c_str());
  return 1;
}

int WrapAtMargin(CommandContext& context, int offset, char typed) {
  TextDocument* document = context.document;
  const int margin = Option(&EditorOptions::wrapColumn, 80);
  if (document == nullptr || offset < margin) return 0;
  TextLine& line = document->CurrentLineForEdit();
  // Read before the cursor is moved to the break, since it decides below where the cursor belongs.
  const bool insideText = line.WithinText();
  const int start = document->LastWordStart(margin);
  line.SetCursorOffset(start);
  document->NewLine(false);
  AutoIndent(context);
  TextLine& moved = document->CurrentLine();
  // A cursor behind the text goes to the end of the moved part. One inside keeps its distance from
  // the break: with start 75, offset 82 and an indent of 4 it lands at 11. If a blank was just
  // typed at the break itself, it stays at the indent.
  if (!insideText) {
    moved.CursorToEnd();
  } else if (!(typed == ' ' && offset - start == 1)) {
    moved.SetCursorOffset(moved.CursorOffset() + offset - start);
  }
  return 1;
}

int AutoIndent(CommandContext& context) {
  TextDocument* document = context.document;
  if (document == nullptr || Option(&EditorOptions::smartIndent, 1) == 0) return 0;
  int above = document->CursorLine() - 1;
  // Skips empty and all-blank lines, so a gap between paragraphs does not reset the indent.
  while (above >= 0 && LeadingBlanks(document->LineAt(above)) == document->LineAt(above).Length())
    --above;
  // There is nothing to copy from, but indenting is on, so the result is still 1.
  if (above < 0) return 1;
  const TextLine& found = document->LineAt(above);
  const int n = LeadingBlanks(found);
  const int column = found.OffsetToColumn(n);
  // Copies the actual tabs and blanks, so the new line is built like the one above.
  const std::string indent(found.Text(), static_cast<std::size_t>(n));
  TextLine& line = document->CurrentLineForEdit();
  // An empty line gets no blanks typed into it; only the cursor is moved to the indent column
  // below.
  if (InsertModeOn() && line.Length() > 0) {
    const int blanks = LeadingBlanks(line);
    // The line's own leading blanks go first, or the two indents would add up.
    if (blanks > 0) {
      line.SetCursorOffset(0);
      line.DeleteChars(blanks);
    }
    line.SetCursorOffset(0);
    for (char c : indent) line.TypeChar(c, 1);
  }
  TextLine& indented = document->CurrentLine();
  indented.SetCursorOffset(indented.ColumnToOffset(column));
  return 1;
}

int BraceEnter(CommandContext& context) {
  TextDocument* document = context.document;
  if (document == nullptr || context.insertingTemplate ||
      Option(&EditorOptions::smartBrace, 1) == 0)
    return 0;
  TextLine& line = document->CurrentLine();
  const int cursor = line.CursorOffset();
  // The character before the cursor, or the last of the line when the cursor is past its end. On
  // an empty line this is -1 and the check below returns 0.
  const int q = cursor > line.Length() ? line.Length() - 1 : cursor - 1;
  if (q < 0 || line.CharAt(q) != '{') return 0;
  const int braceLine = document->CursorLine();
  // The brace's line after the split, with its cursor at the end of its text.
  auto braceLineEndsAtCursor = [&] {
    const TextLine& kept = document->LineAt(braceLine);
    return kept.AtEnd() || kept.PastEnd();
  };
  auto closeBlock = [&](bool tab) {
    document->CurrentLineForEdit().TypeChar('}', 1);
    document->InsertEmptyLine();
    AutoIndent(context);
    if (tab) Tab(context);
  };
  // In this mode the braces are indented along with the body.
  if (Option(&EditorOptions::braceMode, 0) == 1) {
    // The brace is the first text on its line, so it is taken out, the line is indented one stop
    // deeper and the brace is typed again. The body then lines up with it, and closeBlock adds no
    // further tab.
    if (q == LeadingBlanks(line)) {
      document->CurrentLineForEdit().Backspace(1);
      AutoIndent(context);
      Tab(context);
      document->CurrentLineForEdit().TypeChar('{', 1);
      document->NewLine(false);
      AutoIndent(context);
      if (braceLineEndsAtCursor()) closeBlock(false);
    } else {
      document->NewLine(false);
      AutoIndent(context);
      Tab(context);
      if (braceLineEndsAtCursor()) closeBlock(true);
    }
    return 1;
  }
  // Column and partner are looked up before NewLine, which splits the line and shifts the numbers
  // of those below.
  const int braceColumn = line.OffsetToColumn(q);
  int partnerLine = -1, partnerOffset = 0;
  const bool found = document->ScanForwardForBrace('}', '{', partnerLine, partnerOffset) == 1;
  // A partner on another line counts only in the same display column. For a brace at column 4, a
  // match at column 0 is taken to belong to an outer block, and a new closing brace is typed.
  const bool closed =
      found && (partnerLine == braceLine ||
                document->LineAt(partnerLine).OffsetToColumn(partnerOffset) == braceColumn);
  document->NewLine(false);
  AutoIndent(context);
  if (closed) {
    Tab(context);
    return 1;
  }
  closeBlock(true);
  return 1;
}

int Enter(CommandContext& context) {
  TextDocument* document = WritableDocument(context);
  if (document == nullptr) return 0;
  if (InsertModeOn()) RemoveMarkForKey(context, *document);
  // A result of 0 means no brace was handled, so the line is simply split and indented.
  if (BraceEnter(context) == 0) {
    document->NewLine(false);
    AutoIndent(context);
  }
  return 1;
}

namespace {

int EnterOpen(CommandContext& context) {
  TextDocument* document = WritableDocument(context);
  if (document == nullptr) return 0;
  document->NewLine(false);
  AutoIndent(context);
  // Returns from the new line to the one that was split and waits at its end.
  document->LineUp();
  document->CurrentLine().CursorToEnd();
  return 1;
}

int EnterNext(CommandContext& context) {
  TextDocument* document = WritableDocument(context);
  if (document == nullptr) return 0;
  TextLine& line = document->CurrentLine();
  // Moving to the end first keeps the rest of the line from being carried down.
  if (line.WithinText()) line.CursorToEnd();
  document->NewLine(true);
  AutoIndent(context);
  return 1;
}

// A bare line break, without brace completion or indent.
int EnterLine(CommandContext& context) {
  TextDocument* document = WritableDocument(context);
  if (document == nullptr) return 0;
  if (InsertModeOn()) RemoveMarkForKey(context, *document);
  document->NewLine(false);
  return 1;
}

}  // namespace

std::span<const CommandHandlerBinding> EnterCommands() {
  static const CommandHandlerBinding rows[] = {
      {cmd::Enter, &Enter},
      {cmd::EnterOpen, &EnterOpen},
      {cmd::EnterNext, &EnterNext},
      {cmd::EnterLine, &EnterLine},
  };
  return rows;
}

int CommandContext::InsertTypedChar(int character, int flags) {
  CheckPane();
  CheckOutputWindow();
  if (document == nullptr) return 0;
  if (RefuseReadOnly(*document)) return 0;
  // A quoted character bypasses both modifier checks.
  if (!quoteNext) {
    if ((flags & kAltHeld) != 0 && Option(&EditorOptions::allowAlt, 0) == 0) {
      win::MessageBeep(64);
      return 1;
    }
    if ((flags & kCtrlHeld) != 0 && Option(&EditorOptions::allowControl, 0) == 0) {
      win::MessageBeep(48);
      return 1;
    }
  }
  ++commandCounter;
  // A character typed in the middle of a key sequence cancels the sequence and is not inserted.
  if (keymap != nullptr && keymap->HasPendingPrefix()) {
    win::MessageBeep(48);
    keymap->ResetPendingPrefix();
    return 1;
  }
  // Starts the undo group before the mark is removed, so that removal and the character that
  // replaces it fall into the same group.
  document->GetUndoManager().NextGroup();
  if (recorder != nullptr && recorder->IsRecording()) recorder->RecordChar(character, flags);
  RemoveMarkForKey(*this, *document);
  const char c = static_cast<char>(character);
  // Only a blank can trigger a template. When one expands, the function returns here and the blank
  // is not typed.
  if (!quoteNext && Option(&EditorOptions::smartTemplate, 1) != 0 && InsertModeOn() &&
      IsIndentBlank(c) && ExpandTemplate(*this) != 0)
    return 1;
  TextLine& line = document->CurrentLineForEdit();
  line.TypeChar(c, 1);
  if (Option(&EditorOptions::lineWrap, 0) != 0)
    WrapAtMargin(*this, document->CurrentLine().CursorOffset(), c);
  // The current line is fetched again, because a wrap may have moved the cursor to a new one.
  document->NoteLineLength(document->CurrentLine());
  quoteNext = false;
  return 1;
}
