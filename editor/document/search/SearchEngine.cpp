#include "editor/document/search/SearchEngine.h"

#include <cstring>
#include <string_view>

#include "editor/document/helpers/IniFile.h"
#include "editor/document/helpers/TextHelpers.h"
#include "editor/document/options/EditorOptions.h"
#include "editor/document/text/TextDocument.h"
#include "editor/document/text/TextLine.h"
#include "editor/document/text/TextSettings.h"

namespace {

const IniFile* OptionsIni() {
  const EditorOptions* options = EditorOptions::Instance();
  return options == nullptr ? nullptr : &options->Ini();
}

std::string Cut(const char* text) {
  return std::string(text, strnlen(text, SearchEngine::kMaxText));
}

}  // namespace

SearchEngine::SearchEngine(SearchFrame* frame) : SearchEngine(frame, OptionsIni()) {}

SearchEngine::SearchEngine(SearchFrame* frame, const IniFile* ini) : frame_(frame), ini_(ini) {
  ReadSettings();
  matchLine_ = 0;
  matchOffset_ = 0;
  atLineEnd_ = 0;
  matchPending_ = 0;
}

SearchEngine::~SearchEngine() { WriteSettings(); }

void SearchEngine::ReadSettings() {
  if (ini_ == nullptr) return;
  SetFindText(ini_->ReadString(kSection, "FindText", "").c_str(), 0);
  SetReplaceText(ini_->ReadString(kSection, "ReplaceText", "").c_str());
  forward = ini_->ReadInt(kSection, "Forward", 1) ? 1 : 0;
  caseCheck_ = ini_->ReadInt(kSection, "CaseCheck", 0) ? 1 : 0;
  wholeWord_ = ini_->ReadInt(kSection, "WholeWord", 0) ? 1 : 0;
  replaceAll_ = ini_->ReadInt(kSection, "ReplaceAll", 0) ? 1 : 0;
  regExpress_ = ini_->ReadInt(kSection, "RegExpress", 0) ? 1 : 0;
}

void SearchEngine::WriteSettings() const {
  if (ini_ == nullptr) return;
  ini_->WriteString(kSection, "FindText", findTyped_.c_str());
  ini_->WriteString(kSection, "ReplaceText", replaceTyped_.c_str());
  const struct {
    const char* key;
    int value;
  } flags[] = {{"Forward", forward},
               {"CaseCheck", caseCheck_},
               {"WholeWord", wholeWord_},
               {"ReplaceAll", replaceAll_},
               {"RegExpress", regExpress_}};
  for (const auto& flag : flags) ini_->WriteString(kSection, flag.key, flag.value ? "1" : "0");
}

int SearchEngine::SetFindText(const char* text, int pending) {
  if (text == nullptr) return 0;
  const std::string typed = Cut(text);
  if (typed != findTyped_) matchPending_ = pending;
  findTyped_ = typed;
  find_ = ConvertFindEscapes(typed);
  return 1;
}

int SearchEngine::SetReplaceText(const char* text) {
  if (text == nullptr) return 0;
  replaceTyped_ = Cut(text);
  DeriveOutput();
  return 1;
}

void SearchEngine::DeriveOutput() {
  template_ = ReplacementTemplate::Convert(replaceTyped_);
  output_ = template_.HasSlots() ? std::string() : template_.text;
}

void SearchEngine::SaveSettings() {
  saved_ = {find_,         findTyped_, template_.text, replaceTyped_, forward,
            matchPending_, caseCheck_, wholeWord_,     replaceAll_,   regExpress_};
}

void SearchEngine::RestoreSettings() {
  find_ = saved_.find;
  findTyped_ = saved_.findTyped;
  replaceTyped_ = saved_.replaceTyped;
  DeriveOutput();
  forward = saved_.forward;
  matchPending_ = saved_.pending;
  caseCheck_ = saved_.caseCheck;
  wholeWord_ = saved_.wholeWord;
  replaceAll_ = saved_.replaceAll;
  regExpress_ = saved_.regExpress;
}

int SearchEngine::Attach(SearchWindow* window) {
  pane_ = nullptr;
  document_ = nullptr;
  if (window == nullptr || window->WindowKind() != SearchWindow::kDocumentWindowKind) return 0;
  SearchPane* pane = window->Pane();
  if (pane != nullptr && !pane->IsWindowAlive()) {
    window->ClearPane();
    pane = nullptr;
  }
  if (pane != nullptr) {
    pane_ = pane;
    document_ = pane->Document();
  }
  return 1;
}

bool SearchEngine::DropDeadPane() {
  if (pane_ != nullptr && !pane_->IsWindowAlive()) {
    pane_ = nullptr;
    document_ = nullptr;
  }
  return pane_ != nullptr && document_ != nullptr;
}

int SearchEngine::FindInLine(const char* text, const char* find, const char* delimiters) {
  if (text == nullptr || find == nullptr) return 0;
  if (regExpress_) {
    matcher_.SetCaseMode(caseCheck_ ? 1 : 0);
    if (!matcher_.Find(text, find)) return 0;
    matchLength_ = matcher_.matchLength;
    matchOffset_ = matcher_.matchOffset;
    return 1;
  }
  if (*find == '\0') return 0;
  const char* hit = nullptr;
  if (caseCheck_) {
    hit = std::strstr(text, find);
  } else {
    const int at = FindNoCase(text, find);
    if (at >= 0) hit = text + at;
  }
  if (hit == nullptr) return 0;
  const std::size_t length = std::strlen(find);
  if (wholeWord_) {
    // Only the first occurrence is tried; a delimiter before it does not count.
    const char after = hit[length];
    const bool endsWord = after == '\0' || after == ' ' || after == '\t' ||
                          (delimiters != nullptr && std::strchr(delimiters, after) != nullptr);
    const bool startsWord = hit == text || hit[-1] == ' ' || hit[-1] == '\t';
    if (!endsWord || !startsWord) return 0;
  }
  matchLength_ = static_cast<std::uint32_t>(length);
  matchOffset_ = static_cast<std::uint32_t>(hit - text);
  return 1;
}

bool SearchEngine::IsAnchored() const {
  return regExpress_ && !find_.empty() && (find_.front() == '^' || find_.back() == '$');
}

bool SearchEngine::SearchLine(std::int64_t index, std::uint32_t offset) {
  const TextLine& line = document_->LineAt(static_cast<int>(index));
  if (offset > static_cast<std::uint32_t>(line.Length())) return false;
  if (!FindInLine(line.Text() + offset, find_.c_str(), document_->Delimiters())) return false;
  matchOffset_ += offset;
  matchLine_ = static_cast<std::uint32_t>(index);
  matchStartColumn_ =
      static_cast<std::uint32_t>(line.OffsetToColumn(static_cast<int>(matchOffset_)));
  matchEndColumn_ = static_cast<std::uint32_t>(
      line.OffsetToColumn(static_cast<int>(matchOffset_ + matchLength_)));
  return true;
}

bool SearchEngine::SearchDown(std::int64_t line, std::uint32_t offset) {
  const bool anchored = IsAnchored();
  if (anchored && offset != 0) {
    ++line;
    offset = 0;
  }
  for (; line < lineCount_; ++line, offset = 0) {
    if (anchored && matchPending_ && line == matchLine_) continue;
    if (SearchLine(line, offset)) return true;
  }
  return false;
}

bool SearchEngine::SearchUp(std::int64_t line, std::uint32_t offset) {
  if (line >= lineCount_) {
    line = static_cast<std::int64_t>(lineCount_) - 1;
    offset = 0;
  }
  if (IsAnchored() && offset != 0) {
    --line;
    offset = 0;
  }
  for (; line >= 0; --line, offset = 0)
    if (SearchLine(line, offset)) return true;
  return false;
}

int SearchEngine::FindNext(int refresh) { return Find(refresh, false); }

// stepOver starts one character behind the cursor: after an empty match was
// replaced, the next search must not find the same place again.
int SearchEngine::Find(int refresh, bool stepOver) {
  if (!DropDeadPane()) return 0;
  TextDocument& document = *document_;
  lineCount_ = static_cast<std::uint32_t>(document.StoredLineCount());
  std::int64_t line = document.CursorLine();
  std::uint32_t offset = static_cast<std::uint32_t>(document.CurrentLine().CursorOffset());
  const int step = forward ? 1 : -1;
  if (matchPending_) {
    // Two rules of their own: past a match under the cursor (overlaps are found),
    // and off a line whose match started at its end, wherever the cursor went since.
    if (line == matchLine_ && offset == matchOffset_) ++offset;
    if (atLineEnd_) {
      line += step;
      offset = 0;
    }
  } else if (stepOver) {
    ++offset;
    if (offset > static_cast<std::uint32_t>(document.CurrentLine().Length())) {
      line += step;
      offset = 0;
    }
  }
  if (!(forward ? SearchDown(line, offset) : SearchUp(line, offset))) return 0;

  matchPending_ = 1;
  matchText_.assign(document.LineAt(static_cast<int>(matchLine_)).Text() + matchOffset_,
                    matchLength_);
  const int width = static_cast<int>(matchEndColumn_ - matchStartColumn_);
  if (frame_ != nullptr)
    frame_->ScrollTextIntoView(static_cast<int>(matchStartColumn_), static_cast<int>(matchLine_),
                               width);
  document.ClearMark();
  document.GotoPosition(static_cast<int>(matchLine_), static_cast<int>(matchStartColumn_));
  // Marked as a column block on its line; an empty match one column wide.
  const int endColumn = static_cast<int>(
      matchEndColumn_ > matchStartColumn_ ? matchEndColumn_ : matchStartColumn_ + 1);
  document.SetMarkType(kColumnMark);
  document.BeginMarkAt({static_cast<int>(matchStartColumn_), static_cast<int>(matchLine_)});
  document.EndMarkAt({endColumn, static_cast<int>(matchLine_)});
  atLineEnd_ = document.CurrentLine().WithinText() ? 0 : 1;
  pane_->Refresh(refresh);
  return 1;
}

// The pending match still stands under the cursor with the text it matched;
// not so in another document attached since, or after an edit there.
bool SearchEngine::PendingMatchAtCursor() const {
  if (!matchPending_) return false;
  const TextDocument& document = *document_;
  if (document.CursorLine() != static_cast<int>(matchLine_) ||
      matchLine_ >= static_cast<std::uint32_t>(document.StoredLineCount()))
    return false;
  const TextLine& line = document.CurrentLine();
  return line.CursorOffset() == static_cast<int>(matchOffset_) &&
         matchOffset_ + matchLength_ <= static_cast<std::uint32_t>(line.Length()) &&
         std::string_view(line.Text() + matchOffset_, matchLength_) == matchText_;
}

// Deletes exactly the matched bytes (none for an empty match) and inserts the
// replacement, its slots filled with the whole match.
void SearchEngine::ReplaceMatch() {
  TextDocument& document = *document_;
  TextLine& line = document.CurrentLineForEdit();
  const std::string match(line.Text() + matchOffset_, matchLength_);
  const std::string output = template_.HasSlots() ? template_.Fill(match) : output_;
  if (matchLength_ != 0) line.DeleteChars(static_cast<int>(matchLength_));
  document.ClearMark();
  InsertingSettings inserting;
  document.CurrentLineForEdit().TypeText(output.c_str());
}

int SearchEngine::ReplaceFound(int refresh) {
  if (!DropDeadPane()) return 0;
  TextDocument& document = *document_;
  const int rememberedLine = document.CursorLine();
  const int rememberedOffset = document.CurrentLine().CursorOffset();
  int count = 0;
  bool stepOver = false;
  for (;;) {
    const bool found = PendingMatchAtCursor() || Find(0, stepOver);
    if (!found) break;
    ++count;
    stepOver = matchLength_ == 0;
    ReplaceMatch();
    pane_->Refresh(0);
    matchPending_ = 0;
    if (!replaceAll_) break;
  }
  if (replaceAll_ && count != 0) {
    document.GotoLine(rememberedLine);
    document.CurrentLine().SetCursorOffset(rememberedOffset);
  }
  pane_->Refresh(refresh);
  return count;
}
