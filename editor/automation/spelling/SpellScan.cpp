// The document scan of the spelling checker, the operations of the Spelling dialog on
// the unknown word, and the two spelling commands.

#include <algorithm>
#include <cstring>

#include "editor/automation/spelling/SpellBinding.h"
#include "editor/automation/spelling/SpellChecker.h"
#include "editor/document/helpers/MessageText.h"
#include "editor/document/helpers/WaitCursor.h"
#include "editor/document/text/TextDocument.h"
#include "editor/document/text/TextLine.h"
#include "editor/document/text/TextSettings.h"

namespace {

constexpr int kWordIsKnown = 2948;
constexpr int kCheckComplete = 2951;
constexpr int kWordIsUnknown = 2952;

}  // namespace

int SpellChecker::FindNextBadWord() {
  if (pDocument == nullptr || pTokenizer == nullptr) return 1;
  WaitCursorScope wait;
  for (;;) {
    for (nScanLine = nStartLine; nScanLine <= nLastLine; ++nScanLine) {
      const TextLine& line = pDocument->LineAt(nScanLine);
      // The first line goes on behind the last word; the others start at the start.
      int position = nScanLine == nStartLine ? std::clamp(nBadOffset, 0, line.Length()) : 0;
      if (!SpellCheckText(line.Text() + position, position)) {
        nStartLine = nScanLine;
        ShowBadWord();
        return 0;
      }
    }
    if (nWrapLine == 0) break;
    // The pass from the top, down to the line where the check began.
    nBadOffset = nBadLength = 0;
    nStartLine = 0;
    nLastLine = nWrapLine;
    nWrapLine = 0;
  }
  Report(TheMessageText().Load(kCheckComplete), 64);
  ResetScan();
  return 1;
}

void SpellChecker::ShowBadWord() {
  if (szBadWord.empty() || pDocument == nullptr) return;
  const TextLine& line = pDocument->LineAt(nBadLine);
  const int first = line.OffsetToColumn(nBadOffset);
  const int last = line.OffsetToColumn(nBadOffset + nBadLength);
  if (pFrame) pFrame->ScrollTextIntoView(first, nBadLine, last - first);
  if (pDocument->HasMark()) pDocument->ClearMark();
  pDocument->JumpToLine(nBadLine);
  pDocument->CurrentLineForEdit().SetCursorOffset(nBadOffset);
  pDocument->MarkRange({first, nBadLine}, {last, nBadLine});
  if (pPane) pPane->Refresh();
}

void SpellChecker::ResetScan() {
  if (pDocument && pDocument->HasMark()) {
    pDocument->ClearMark();
    if (pPane) pPane->Refresh();
  }
  nStartLine = 0;
  ClearBadWord();
}

int SpellChecker::AddToCustom() { return pCustomDictionary->AddWord(szBadWord.c_str()); }

int SpellChecker::IgnoreWord() { return AddToPaneList(szBadWord.c_str()); }

int SpellChecker::AddToPaneList(const char* word) {
  return pPaneDictionary ? pPaneDictionary->AddWord(word) : 0;
}

void SpellChecker::FillSuggestions(std::vector<std::string>& list) const {
  list.clear();
  pMainDictionary->SuggestWords(list, szBadWord.c_str(), nBadLength);
  pCustomDictionary->SuggestWords(list, szBadWord.c_str(), nBadLength);
}

// Replaces the marked word. A mark on one line is replaced by its own characters only:
// with the split flag (the first of two typed words, the blank keeping the rest of the
// old word apart) no more characters go than the old word has, so a word at the end of
// a line never takes the next line with it.
int SpellChecker::ReplaceWord(const char* newWord, bool split) {
  if (pDocument == nullptr || newWord == nullptr || !pDocument->HasMark()) return 0;
  TextDocument& document = *pDocument;
  const int newLength = static_cast<int>(std::strlen(newWord));
  nBadLength = newLength;
  TextPosition corner1, corner2;
  document.MarkBlock(corner1, corner2);
  if (corner1.line == corner2.line) {
    const TextLine& marked = document.LineAt(corner1.line);
    const int from =
        std::min(marked.ColumnToOffset(std::min(corner1.column, corner2.column)), marked.Length());
    const int to =
        std::min(marked.ColumnToOffset(std::max(corner1.column, corner2.column)), marked.Length());
    document.ClearMark();
    document.GotoLine(corner1.line);
    document.CurrentLineForEdit().SetCursorOffset(from);
    document.CurrentLineForEdit().DeleteChars(split ? std::min(newLength, to - from) : to - from);
  } else {
    if (split) {
      document.ClearMark();
      document.CurrentLineForEdit().DeleteChars(newLength);
    } else {
      document.DeleteMark();
      document.ClearMark();
    }
  }
  // Typing the word always inserts, even in overwrite mode.
  InsertingSettings inserting;
  document.CurrentLineForEdit().TypeText(newWord);
  if (split) document.CurrentLineForEdit().TypeText(" ");
  if (pPane) pPane->Refresh();
  return 1;
}

int SpellChecker::CheckCurrentWord(SpellPane* pane, const char* word, int length) {
  if (!PrepareSpelling(pane)) return 0;
  if (word == nullptr || length < 0) length = 0;
  if (word == nullptr) word = "";
  if (CheckWordAt(word, length)) {
    Report(TheMessageText().Format(kWordIsKnown, std::string(word, length).c_str()), 0);
    return 1;
  }
  if (pFrame == nullptr || !pFrame->RunSpellingDialog(SpellFrame::kOneWord))
    Report(TheMessageText().Format(kWordIsUnknown, szBadWord.c_str()), 0);
  ResetScan();
  return 1;
}

int SpellChecker::CheckDocument(SpellPane* pane) {
  if (!PrepareSpelling(pane)) return 0;
  if (FindNextBadWord() == 0) {
    // Without the dialog the word stays marked and named on the status line.
    if (pFrame && pFrame->RunSpellingDialog(SpellFrame::kDocument))
      ResetScan();
    else
      Report(TheMessageText().Format(kWordIsUnknown, szBadWord.c_str()), 0);
  }
  return 1;
}
