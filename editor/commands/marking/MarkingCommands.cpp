/*
 * Implements the marking commands as small handlers that check the context, call the document's
 * mark operations and are bound to command ids in the table at the end. A mark is started with a
 * kind, follows the cursor until it is ended, and stays until it is cleared. Handlers that change
 * text get their document from WritableDocument, the others use the context's document directly.
 * The result 0 matters inside the file: the Ex forms of cut, copy, paste and delete take it as
 * nothing marked and fall back to LineCut, LineCopy, ClipboardPaste or CharDelete.
 */
#include "editor/commands/marking/MarkingCommands.h"

#include <array>
#include <cstring>
#include <string>

#include "editor/commands/editing/EditingCommands.h"
#include "editor/commands/handlers/HandlerSupport.h"
#include "editor/commands/movement/MovementCommands.h"
#include "editor/document/helpers/MessageBoxes.h"
#include "editor/document/helpers/WaitCursor.h"
#include "editor/view/keymaps/CommandIds.h"
#include "editor/view/keymaps/Keymap.h"
#include "platform/win/Backend.h"

using namespace handlers;

namespace {

constexpr int kInvalidMove = 2937;
constexpr int kInvalidCopy = 2938;
constexpr int kNoActiveDocument = 4142;
constexpr int kNothingMarked = 4161;
constexpr int kCannotWrite = 3109;

// Without a keymap the mark is kept.
bool CutCopyRemovesMark(const CommandContext& context) {
  return context.keymap != nullptr && context.keymap->cutCopyRemovesMark != 0;
}

// Starting a mark of a kind: a mark of another kind changes kind and keeps its first end.
void StartMark(TextDocument& document, int kind) {
  // A mark of the same kind is left untouched, so repeating the command does not restart it.
  if (document.MarkType() == kind) return;
  if (document.MarkType() == kNoMark) {
    // The kind is set before the mark begins, an order the other starting handlers keep too.
    document.SetMarkType(kind);
    document.BeginMark();
    return;
  }
  document.SetMarkType(kind);
  document.ExtendMarkToCursor();
}

// The kind is a template argument so that each table row gets a plain function pointer with the
// kind built in.
template <int Kind>
int MarkSet(CommandContext& context) {
  if (context.document == nullptr) return 0;
  StartMark(*context.document, Kind);
  return 1;
}

// Only a mark of the same kind is cleared. With a line mark present, the column toggle turns it
// into a column mark, and a second column toggle removes it.
template <int Kind>
int MarkToggle(CommandContext& context) {
  TextDocument* document = context.document;
  if (document == nullptr) return 0;
  if (document->MarkType() == Kind)
    document->ClearMark();
  else
    StartMark(*document, Kind);
  return 1;
}

// Unlike MarkSet, this drops an existing mark, even one of the same kind, and starts a new one at
// the cursor instead of keeping the first end.
template <int Kind>
int MarkSetEx(CommandContext& context) {
  TextDocument* document = context.document;
  if (document == nullptr) return 0;
  if (document->MarkType() == kNoMark) {
    StartMark(*document, Kind);
    return 1;
  }
  document->ClearMark();
  document->SetMarkType(Kind);
  document->BeginMark();
  document->ExtendMarkToCursor();
  return 1;
}

// Fixes the mark where it is without removing it. The kind is not checked, which is why the line,
// block and column reset commands can share this handler.
int MarkReset(CommandContext& context) {
  if (context.document == nullptr) return 0;
  context.document->EndMark();
  return 1;
}

// The key filter sends this before the first movement of a Shift hold. A CUA mark left from an
// earlier hold is continued rather than restarted, so a selection can be extended after Shift was
// released.
int MarkCuaStart(CommandContext& context) {
  TextDocument* document = context.document;
  if (document == nullptr) return 0;
  if (!document->HasCuaMark()) {
    document->SetMarkType(kCuaMark);
    document->BeginMark();
  } else {
    document->ContinueMark(kCuaMark);
  }
  return 1;
}

int MarkCuaEnd(CommandContext& context) {
  TextDocument* document = context.document;
  if (document == nullptr) return 0;
  // A mark that no longer follows the cursor is already ended; the command still counts as done.
  if (document->MarkFollowsCursor()) document->EndMark();
  return 1;
}

// The cursor to the first corner (0), the last (1) or the other one (-1).
int CursorToCorner(CommandContext& context, int which) {
  TextDocument* document = context.document;
  if (document == nullptr) return 0;
  // Nothing marked means nowhere to go, which is not treated as a failure.
  if (!document->HasMark()) return 1;
  // Ended before the cursor moves, since a mark that still followed the cursor would change its
  // extent with the jump.
  if (document->MarkFollowsCursor()) document->EndMark();
  TextPosition first, last;
  document->MarkBlock(first, last);
  if (which < 0) which = document->CursorPosition() == first ? 1 : 0;
  const TextPosition target = which == 0 ? first : last;
  document->GotoLine(target.line);
  // Taken after GotoLine so that the column is converted to an offset within the target line, not
  // the line the cursor came from.
  TextLine& line = document->CurrentLine();
  line.SetCursorOffset(line.ColumnToOffset(target.column));
  return 1;
}
int MarkCursorStart(CommandContext& context) { return CursorToCorner(context, 0); }
int MarkCursorEnd(CommandContext& context) { return CursorToCorner(context, 1); }
int MarkCursorToggle(CommandContext& context) { return CursorToCorner(context, -1); }

// The 0 for a missing mark is what makes MarkCutEx cut the line instead.
int MarkCut(CommandContext& context) {
  TextDocument* document = WritableDocument(context);
  if (document == nullptr || !document->HasMark()) return 0;
  WaitCursorScope wait;
  document->CutMark();
  // Cleared only after the cut, which still needs the mark to know its text.
  if (CutCopyRemovesMark(context)) document->ClearMark();
  return 1;
}
int MarkCutEx(CommandContext& context) {
  // Checked first so that a document that cannot be written ends the command here; a 0 from
  // MarkCut below is then read as nothing marked. MarkPasteEx and MarkDeleteEx do the same.
  if (WritableDocument(context) == nullptr) return 0;
  return MarkCut(context) != 0 ? 1 : LineCut(context);
}

// The output window's lines when it is current: 0, and true.
bool CopyOutputWindow(CommandContext& context) {
  // The output window counts only when no pane is current, so an open document has precedence.
  if (context.pane != nullptr || context.outputWindow == nullptr) return false;
  context.outputWindow->CopyToClipboard();
  return true;
}
int CopyMarkOfPane(CommandContext& context) {
  TextDocument* document = context.document;
  if (document == nullptr || !document->HasMark()) return 0;
  WaitCursorScope wait;
  // The mark goes only if the copy succeeded and the keymap asks for it. The result is 1 even when
  // the copy failed, so MarkCopyEx does not go on to copy a line in its place.
  if (document->CopyMark() != 0 && CutCopyRemovesMark(context)) document->ClearMark();
  return 1;
}
int MarkCopy(CommandContext& context) {
  if (CopyOutputWindow(context)) return 0;
  return CopyMarkOfPane(context);
}
int MarkCopyEx(CommandContext& context) {
  // Leaving here keeps the 0 of the output window case from being taken as a missing mark, which
  // would start LineCopy.
  if (CopyOutputWindow(context)) return 0;
  return CopyMarkOfPane(context) != 0 ? 1 : LineCopy(context);
}

// Replaces marked text only; without a mark it returns 0 and MarkPasteEx inserts the clipboard by
// ClipboardPaste.
int MarkPaste(CommandContext& context) {
  TextDocument* document = WritableDocument(context);
  if (document == nullptr || !document->HasMark()) return 0;
  WaitCursorScope wait;
  document->PasteOverMark();
  if (CutCopyRemovesMark(context)) document->ClearMark();
  return 1;
}
int ClipboardPaste(CommandContext& context) {
  TextDocument* document = WritableDocument(context);
  if (document == nullptr) return 0;
  WaitCursorScope wait;
  return document->Paste(0);
}
int MarkPasteEx(CommandContext& context) {
  if (WritableDocument(context) == nullptr) return 0;
  return MarkPaste(context) != 0 ? 1 : ClipboardPaste(context);
}
int ClipboardPasteAndMark(CommandContext& context) {
  TextDocument* document = WritableDocument(context);
  if (document == nullptr) return 0;
  TextClipboard* clipboard = document->Clipboard();
  // An empty clipboard ends the command before the wait cursor appears and before the document is
  // touched.
  if (clipboard == nullptr || clipboard->HasText() == 0) return 0;
  WaitCursorScope wait;
  return document->PasteAndMark();
}

int MarkDelete(CommandContext& context) {
  TextDocument* document = WritableDocument(context);
  if (document == nullptr || !document->HasMark()) return 0;
  WaitCursorScope wait;
  document->DeleteMark();
  // The mark is cleared whatever the keymap says, unlike after cut, copy and paste, because the
  // text it covered is gone.
  document->ClearMark();
  return 1;
}
int MarkDeleteEx(CommandContext& context) {
  if (WritableDocument(context) == nullptr) return 0;
  return MarkDelete(context) != 0 ? 1 : CharDelete(context);
}

int MarkHide(CommandContext& context) {
  if (context.document == nullptr) return 0;
  context.document->ClearMark();
  return 1;
}

// Printing goes through the handler registered for FilePrint, so there is no second print path to
// maintain. Without a mark nothing is printed and the command still counts as done, as it does
// when that row has no handler.
int MarkPrint(CommandContext& context) {
  if (context.document == nullptr) return 0;
  if (!context.document->HasMark()) return 1;
  const CommandEntry* print = CommandRow(cmd::FilePrint);
  return print != nullptr && print->handler != nullptr ? print->handler(context) : 1;
}

int MarkSelectAll(CommandContext& context) {
  if (context.document == nullptr) return 0;
  // The order makes the selection: with nothing marked yet, the mark begins where the cursor
  // stands, so the cursor goes to the start before and to the end after, drawing the mark along.
  MoveDocumentStart(context);
  MarkSet<kLineMark>(context);
  MoveDocumentEnd(context);
  return 1;
}
int MarkSelectAllEx(CommandContext& context) {
  if (MarkSelectAll(context) == 0) return 0;
  // Ends the mark so that later cursor movement does not change the selection; after plain
  // MarkSelectAll it still follows the cursor.
  MarkReset(context);
  return 1;
}

int NotYetImplemented(CommandContext& context) {
  ReportNotYetImplemented(context);
  return 1;
}

// The document method is the template argument, so lower, upper and toggle case share one body. A
// missing mark is not tested here, and the result is 1 whenever the document is writable.
template <void (TextDocument::*Change)()>
int MarkCase(CommandContext& context) {
  TextDocument* document = WritableDocument(context);
  if (document == nullptr) return 0;
  WaitCursorScope wait;
  (document->*Change)();
  return 1;
}

int ShiftMark(CommandContext& context, int direction) {
  TextDocument* document = WritableDocument(context);
  if (document == nullptr || !document->HasMark()) return 0;
  WaitCursorScope wait;
  // The sign of the distance carries the direction: with a tab size of 4, right passes 4 and left
  // passes -4.
  document->ShiftMark(direction * EffectiveTabSize(), CurrentTextSettings().UseTabs());
  return 1;
}

// A column mark on the cursor line over part of the word under the cursor.
int MarkWordPart(CommandContext& context, bool fromStart, bool toEnd) {
  TextDocument* document = context.document;
  if (document == nullptr) return 0;
  ColumnRange word;
  if (!WordUnderCursor(context, *document, word)) return 0;
  const int line = document->CursorLine();
  const int cursor = document->CurrentLine().CursorColumn();
  // Both ends lie on the cursor line. For a word from column 5 to 9 with the cursor at 7,
  // MarkWordEnd marks 7 to 9, MarkWordStart 5 to 7 and MarkWordCurrent 5 to 9.
  document->MarkRange({fromStart ? word.first : cursor, line}, {toEnd ? word.last : cursor, line});
  return 1;
}
int MarkWordEnd(CommandContext& context) { return MarkWordPart(context, false, true); }
int MarkWordStart(CommandContext& context) { return MarkWordPart(context, true, false); }

// The result tells the outcomes apart: 2 when there is no pane, no mark or no chosen file name, 0
// when there is no document or the write failed, and otherwise the value from WriteMarkToFile.
int MarkWriteToFile(CommandContext& context) {
  if (context.pane == nullptr) {
    ReportMessage(context, kNoActiveDocument, 64);
    return 2;
  }
  TextDocument* document = context.document;
  if (document == nullptr) return 0;
  if (!document->HasMark()) {
    ReportMessage(context, kNothingMarked, 64);
    return 2;
  }
  std::string chosen;
  if (context.frame == nullptr || !context.frame->AskSaveFileName(document->FileName(0), chosen))
    return 2;
  const int result = document->WriteMarkToFile(chosen.c_str());
  if (result == 0) {
    // The message names only the last part of the path: /tmp/a.txt is shown as a.txt, and a name
    // without a slash is shown whole.
    const char* slash = std::strrchr(chosen.c_str(), '/');
    ShowMessageBox(TheMessageText().Format(kCannotWrite, slash ? slash + 1 : chosen.c_str()),
                   "Vexa Error", win::MB_ICONHAND);
    return 0;
  }
  context.Report("Write successful.", 0);
  return result;
}

// Shared by the four move and copy commands. The document does the work and gets markAgain
// unchanged; a 0 from it is reported with the message for a move or a copy and then returned.
int MoveOrCopyToCursor(CommandContext& context, bool move, bool markAgain) {
  TextDocument* document = WritableDocument(context);
  if (document == nullptr) return 0;
  WaitCursorScope wait;
  const int result =
      move ? document->MoveMarkToCursor(markAgain) : document->CopyMarkToCursor(markAgain);
  if (result == 0) ReportMessage(context, move ? kInvalidMove : kInvalidCopy, 64);
  return result;
}
int MarkMoveToCursor(CommandContext& context) { return MoveOrCopyToCursor(context, true, false); }
int MarkMoveToCursorEx(CommandContext& context) { return MoveOrCopyToCursor(context, true, true); }
int MarkCopyToCursor(CommandContext& context) { return MoveOrCopyToCursor(context, false, false); }
int MarkCopyToCursorEx(CommandContext& context) { return MoveOrCopyToCursor(context, false, true); }

// A missing mark leaves the text alone and still returns 1; only a document that cannot be written
// gives 0.
template <int InTextOnly>
int MarkFillWithSpace(CommandContext& context) {
  TextDocument* document = WritableDocument(context);
  if (document == nullptr) return 0;
  if (document->HasMark()) {
    WaitCursorScope wait;
    document->FillMarkWithSpaces(InTextOnly);
  }
  return 1;
}

}  // namespace

// These three have external linkage, unlike the handlers above, so code outside this file can call
// them directly as well as through the table.
int MarkShiftRight(CommandContext& context) { return ShiftMark(context, 1); }
int MarkShiftLeft(CommandContext& context) { return ShiftMark(context, -1); }
int MarkWordCurrent(CommandContext& context) { return MarkWordPart(context, true, true); }

std::span<const CommandHandlerBinding> MarkingCommands() {
  // Static, so the returned span stays valid for the whole run. A new handler takes effect only
  // when it has a row here, and several ids may share one handler, as the three reset rows do.
  static const CommandHandlerBinding rows[] = {
      {cmd::MarkCut, &MarkCut},
      {cmd::MarkCutEx, &MarkCutEx},
      {cmd::MarkCopy, &MarkCopy},
      {cmd::MarkCopyEx, &MarkCopyEx},
      {cmd::MarkPaste, &MarkPaste},
      {cmd::MarkPasteEx, &MarkPasteEx},
      {cmd::MarkDelete, &MarkDelete},
      {cmd::MarkDeleteEx, &MarkDeleteEx},
      {cmd::MarkHide, &MarkHide},
      {cmd::MarkPrint, &MarkPrint},
      {cmd::MarkSelectAll, &MarkSelectAll},
      {cmd::MarkSelectAllEx, &MarkSelectAllEx},
      {cmd::MarkTextReverse, &NotYetImplemented},
      {cmd::MarkFillWithChar, &NotYetImplemented},
      {cmd::MarkCaseLower, &MarkCase<&TextDocument::LowerCaseMark>},
      {cmd::MarkCaseUpper, &MarkCase<&TextDocument::UpperCaseMark>},
      {cmd::MarkCaseTranspose, &MarkCase<&TextDocument::ToggleCaseMark>},
      {cmd::MarkShiftRight, &MarkShiftRight},
      {cmd::MarkShiftLeft, &MarkShiftLeft},
      {cmd::MarkWordEnd, &MarkWordEnd},
      {cmd::MarkWordStart, &MarkWordStart},
      {cmd::MarkWordCurrent, &MarkWordCurrent},
      {cmd::MarkLineSet, &MarkSet<kLineMark>},
      {cmd::MarkBlockSet, &MarkSet<kStreamMark>},
      {cmd::MarkColumnSet, &MarkSet<kColumnMark>},
      {cmd::MarkLineSetEx, &MarkSetEx<kLineMark>},
      {cmd::MarkBlockSetEx, &MarkSetEx<kStreamMark>},
      {cmd::MarkColumnSetEx, &MarkSetEx<kColumnMark>},
      {cmd::MarkLineToggle, &MarkToggle<kLineMark>},
      {cmd::MarkBlockToggle, &MarkToggle<kStreamMark>},
      {cmd::MarkColumnToggle, &MarkToggle<kColumnMark>},
      {cmd::MarkLineReset, &MarkReset},
      {cmd::MarkBlockReset, &MarkReset},
      {cmd::MarkColumnReset, &MarkReset},
      {cmd::MarkCursorStart, &MarkCursorStart},
      {cmd::MarkCursorEnd, &MarkCursorEnd},
      {cmd::MarkCursorToggle, &MarkCursorToggle},
      {cmd::MarkWriteToFile, &MarkWriteToFile},
      {cmd::MarkMoveToCursor, &MarkMoveToCursor},
      {cmd::MarkMoveToCursorEx, &MarkMoveToCursorEx},
      {cmd::MarkCopyToCursor, &MarkCopyToCursor},
      {cmd::MarkCopyToCursorEx, &MarkCopyToCursorEx},
      {cmd::MarkFillWithSpace, &MarkFillWithSpace<0>},
      {cmd::MarkFillWithSpaceEx, &MarkFillWithSpace<1>},
      {cmd::ClipboardPaste, &ClipboardPaste},
      {cmd::ClipboardPasteAndMark, &ClipboardPasteAndMark},
      {cmd::MarkCUAStart, &MarkCuaStart},
      {cmd::MarkCUAEnd, &MarkCuaEnd},
  };
  return rows;
}
