/*
 * Edits one document type record through a form that is filled once by Fill and written back once,
 * at the end of ValidateDelimiters, when OK is accepted. Between the two, the controls hold the
 * only copy of the changes, including the keyword list, so leaving without OK keeps the record as
 * it was. Button clicks pass through small event handlers to virtual methods, which is how the
 * new-extension form supplies its own import. The caller runs the dialog and then asks Confirmed
 * whether the record was written.
 */
#include "editor/shell/extensions/EditExtensionDialog.h"

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "editor/document/doctypes/DocumentType.h"
#include "editor/document/files/DirectoryGuard.h"
#include "editor/document/helpers/MessageBoxes.h"
#include "editor/document/helpers/MessageText.h"
#include "editor/document/options/EditorOptions.h"
#include "editor/shell/dialogs/ListLines.h"
#include "editor/shell/dialogs/OpenFileQuestion.h"
#include "editor/shell/status/ReportStatus.h"
#include "platform/win/Backend.h"

namespace {

constexpr int kDelimiterUsed = 2940;
constexpr int kCharacterUsed = 2941;
// Limits both a typed keyword and a line of an imported file.
constexpr int kKeywordRoom = 20;
constexpr int kImportPathSize = 256;

// A zero character stands for "not set" and shows as an empty field. FirstChar is the reverse and
// turns an empty field back into zero.
std::string CharText(char c) { return c ? std::string(1, c) : std::string(); }

char FirstChar(kit::Edit& field) {
  const std::string text = field.Text();
  return text.empty() ? '\0' : text[0];
}

void EnableIf(kit::Window& window, bool on) { on ? window.Enable() : window.Disable(); }

}  // namespace

EditExtensionDialog::EditExtensionDialog(kit::Window* owner, DocumentType& record,
                                         MainStatusBar* statusBar, const char* caption, int helpId,
                                         bool newForm)
    : HelpDialog(owner, kResource, helpId, true),
      record_(record),
      statusBar_(statusBar),
      newForm_(newForm),
      extension_(this, 2801),
      preprocessor_(this, 2802),
      description_(this, 3702),
      quote_(this, 2803),
      literal_(this, 1502),
      lineComment_(this, 2806),
      commentStart_(this, 2804),
      commentEnd_(this, 2805),
      delimiters_(this, 2807),
      prefix_(this, 2812),
      postfix_(this, 2813),
      keyword_(this, 2201),
      keywords_(this, 2601),
      ignoreCase_(this, 2811),
      add_(this, 2001),
      delete_(this, 2002),
      update_(this, 91),
      import_(this, 2809),
      ok_(this, 1) {
  SetText(caption);
  // The table serves twice: to set the limits, and after Fill to bind the change handler. A field
  // added here gets both.
  const std::pair<kit::Edit*, int> limits[] = {
      {&preprocessor_, 1},
      {&description_, DocumentType::kDescriptionLength},
      {&quote_, 1},
      {&literal_, 1},
      {&lineComment_, DocumentType::kTokenLength},
      {&commentStart_, DocumentType::kTokenLength},
      {&commentEnd_, DocumentType::kTokenLength},
      {&delimiters_, DocumentType::kDelimitersLength},
      {&prefix_, 1},
      {&postfix_, 1},
      {&keyword_, kKeywordRoom},
  };
  for (const auto& [field, limit] : limits) field->SetLimit(limit);
  Fill();
  // Bound only after Fill, so that filling the fields cannot count as a change by the user and
  // enable OK. The keyword field is left out because it has its own handler below.
  for (const auto& [field, limit] : limits)
    if (field != &keyword_) field->BindChange(this, &EditExtensionDialog::OnFieldChange);
  ignoreCase_.BindClick(this, &EditExtensionDialog::OnFieldChange);
  keyword_.BindChange(this, &EditExtensionDialog::OnKeywordChange);
  keywords_.BindSelectionChange(this, &EditExtensionDialog::OnKeywordSelectEvent);
  // The list's own delete message takes the same path as the Delete button.
  Bind(DeletableList::DeleteItemMessage(), this, &EditExtensionDialog::OnDeleteClick);
  add_.BindClick(this, &EditExtensionDialog::OnAddClick);
  delete_.BindClick(this, &EditExtensionDialog::OnDeleteClick);
  update_.BindClick(this, &EditExtensionDialog::OnUpdateClick);
  import_.BindClick(this, &EditExtensionDialog::OnImportClick);
  // A new extension can be confirmed as it stands, while an existing one needs a change before OK
  // is enabled. Import is offered only for a new one.
  if (newForm_) {
    ok_.Enable();
    import_.Show();
    description_.SetFocus();
  } else {
    ok_.Disable();
    import_.Hide();
    keyword_.SetFocus();
  }
}

EditExtensionDialog::~EditExtensionDialog() = default;

// The last argument picks the form: false here hides Import and starts with OK disabled, true in
// the constructor below does the opposite.
ChangeExtensionDialog::ChangeExtensionDialog(kit::Window* owner, DocumentType& record,
                                             MainStatusBar* statusBar)
    : EditExtensionDialog(owner, record, statusBar, "Edit Extension", kHelpId, false) {}

NewExtensionDialog::NewExtensionDialog(kit::Window* owner, DocumentType& record,
                                       MainStatusBar* statusBar)
    : EditExtensionDialog(owner, record, statusBar, "New Extension", kHelpId, true) {}

void EditExtensionDialog::Fill() {
  extension_.SetText(record_.Extension());
  preprocessor_.SetText(CharText(record_.preprocessorChar).c_str());
  quote_.SetText(CharText(record_.quoteChar).c_str());
  literal_.SetText(CharText(record_.escapeChar).c_str());
  prefix_.SetText(CharText(record_.keywordPrefix).c_str());
  postfix_.SetText(CharText(record_.keywordPostfix).c_str());
  lineComment_.SetText(record_.LineComment());
  commentStart_.SetText(record_.CommentStart());
  commentEnd_.SetText(record_.CommentEnd());
  delimiters_.SetText(record_.Delimiters());
  description_.SetText(record_.Description());
  ignoreCase_.SetChecked(record_.caseFlag == 1);
  keywords_.Clear();
  for (int i = 0; i < record_.KeywordCount(); ++i)
    if (const KeywordEntry* entry = record_.KeywordAt(i)) keywords_.Add(entry->word);
  // Nothing is typed or selected yet, so the three keyword buttons have nothing to act on.
  add_.Disable();
  update_.Disable();
  delete_.Disable();
}

void EditExtensionDialog::ReportError(const char* text) { ReportStatus(statusBar_, text, -1, 0); }

win::LRESULT EditExtensionDialog::OnFieldChange(const kit::Event&) {
  ok_.Enable();
  return 1;
}

// Add and Update need a word in the field. Delete depends on the list selection instead and is not
// touched here.
win::LRESULT EditExtensionDialog::OnKeywordChange(const kit::Event&) {
  ok_.Enable();
  const bool typed = !keyword_.Text().empty();
  EnableIf(add_, typed);
  EnableIf(update_, typed);
  return 1;
}

// Copies the selected word into the field, where it can be altered and put back with Update.
// Without a selection the field and buttons stay as they are.
int EditExtensionDialog::OnKeywordSelect() {
  const int selection = keywords_.Selection();
  if (selection < 0) return 1;
  keyword_.SetText(keywords_.ItemText(selection).c_str());
  update_.Enable();
  delete_.Enable();
  return 1;
}

int EditExtensionDialog::OnAddKeyword() {
  const std::string word = keyword_.Text();
  if (word.empty()) return 1;
  // A word that is already in the list is selected rather than added again, so typing a keyword
  // twice leaves one line.
  int index = FindExactLine(keywords_, word);
  if (index < 0) index = keywords_.Add(word.c_str());
  keywords_.Select(index);
  keyword_.SetText("");
  ok_.Enable();
  return 1;
}

// The old position is kept because SelectAfterRemoval needs it once the line is gone.
void EditExtensionDialog::RemoveSelectedKeyword() {
  const int selection = keywords_.Selection();
  if (selection < 0) return;
  keywords_.Delete(selection);
  SelectAfterRemoval(keywords_, selection);
}

int EditExtensionDialog::OnDeleteKeyword() {
  if (keywords_.Selection() < 0) return 1;
  RemoveSelectedKeyword();
  keyword_.SetText("");
  ok_.Enable();
  return 1;
}

// Replaces the selected word by deleting its line and adding the typed one. With "fro" selected
// and "for" typed, "fro" goes and "for" is added, or merely selected if the list already has it.
int EditExtensionDialog::OnUpdateKeyword() {
  if (keywords_.Selection() < 0) return 1;
  keywords_.Delete(keywords_.Selection());
  return OnAddKeyword();
}

// ValidateDelimiters checks and stores in one call, so a false result means that the record is
// unchanged and the dialog stays open. confirmed_ is set only here.
int EditExtensionDialog::OnOK() {
  if (!ValidateDelimiters()) return 1;
  confirmed_ = true;
  EndDialog(1);
  return 1;
}

// Marks the offending text, moves the focus to its field and reports why. A position of 3 selects
// from 3 to 4, just that character, while a negative one selects the whole field. The result is
// always false, so that a check can return it directly.
bool EditExtensionDialog::Refuse(kit::Edit& field, int message, const char* name, int position) {
  if (position < 0)
    field.SelectAll();
  else
    field.Send(win::EM_SETSEL, static_cast<win::WPARAM>(position),
               static_cast<win::LPARAM>(position + 1));
  field.SetFocus();
  ReportError(TheMessageText().Format(message, name));
  return false;
}

// All checks come before the first write to the record, so a refusal never leaves it half updated.
// The order of the checks decides which clash is reported when there are several.
bool EditExtensionDialog::ValidateDelimiters() {
  const char literal = FirstChar(literal_);
  const char preprocessor = FirstChar(preprocessor_);
  const char prefix = FirstChar(prefix_);
  const char postfix = FirstChar(postfix_);
  const char quote = FirstChar(quote_);
  const std::string delimiters = delimiters_.Text();
  const std::string commentStart = commentStart_.Text();
  const std::string lineComment = lineComment_.Text();
  const std::string commentEnd = commentEnd_.Text();

  // These three tests cover the six pairs among literal, pre-process, prefix and postfix. A zero
  // character is skipped, so two empty fields do not count as equal. The string character takes
  // part only in the delimiter check below.
  if (literal && (literal == prefix || literal == postfix || literal == preprocessor))
    return Refuse(literal_, kCharacterUsed, "literal");
  if (preprocessor && (preprocessor == prefix || preprocessor == postfix))
    return Refuse(preprocessor_, kCharacterUsed, "pre-process");
  if (postfix && postfix == prefix) return Refuse(postfix_, kCharacterUsed, "postfix");

  const std::pair<char, const char*> characters[] = {
      {literal, "literal"}, {preprocessor, "pre-process"}, {prefix, "prefix"}, {postfix, "postfix"},
      {quote, "string"},
  };
  // None of the special characters may also be a delimiter. With delimiters " ,;#" and "#" as the
  // pre-process character, find gives 3 and Refuse selects that "#" in the delimiter field.
  for (const auto& [c, name] : characters) {
    const std::size_t at = c ? delimiters.find(c) : std::string::npos;
    if (at != std::string::npos)
      return Refuse(delimiters_, kDelimiterUsed, name, static_cast<int>(at));
  }
  const std::pair<const std::string*, const char*> tokens[] = {
      {&commentEnd, "comment end"},
      {&lineComment, "comment line"},
      {&commentStart, "comment start"},
  };
  for (const auto& [token, name] : tokens) {
    // Only a token of one character is compared with the delimiters. A comment line token of "//"
    // passes even if "/" is a delimiter, whereas ";" is refused if ";" is one. An empty token is
    // skipped.
    const std::size_t at = token->size() == 1 ? delimiters.find((*token)[0]) : std::string::npos;
    if (at != std::string::npos)
      return Refuse(delimiters_, kDelimiterUsed, name, static_cast<int>(at));
  }

  // From here on nothing is refused, and the record takes the values that were checked above.
  record_.escapeChar = literal;
  record_.preprocessorChar = preprocessor;
  record_.keywordPrefix = prefix;
  record_.keywordPostfix = postfix;
  record_.quoteChar = quote;
  record_.SetCommentEnd(commentEnd.c_str());
  record_.SetLineComment(lineComment.c_str());
  record_.SetCommentStart(commentStart.c_str());
  record_.SetDelimiters(delimiters.c_str());
  record_.SetDescription(description_.Text().c_str());
  record_.caseFlag = ignoreCase_.IsChecked() ? 1 : 0;
  // The keywords are rebuilt from the list's text, in list order, because additions, deletions and
  // imports have changed only the list.
  std::vector<KeywordEntry> entries;
  for (int i = 0; i < keywords_.Count(); ++i)
    entries.push_back(MakeKeyword(keywords_.ItemText(i).c_str()));
  record_.SetKeywords(std::move(entries));
  return true;
}

win::LRESULT EditExtensionDialog::OnKeywordSelectEvent(const kit::Event&) {
  return OnKeywordSelect();
}
win::LRESULT EditExtensionDialog::OnAddClick(const kit::Event&) { return OnAddKeyword(); }
win::LRESULT EditExtensionDialog::OnDeleteClick(const kit::Event&) { return OnDeleteKeyword(); }
win::LRESULT EditExtensionDialog::OnUpdateClick(const kit::Event&) { return OnUpdateKeyword(); }
// OnImport is virtual: the base version does nothing, and the new-extension form overrides it to
// read a keyword file.
win::LRESULT EditExtensionDialog::OnImportClick(const kit::Event&) { return OnImport(); }

int NewExtensionDialog::ImportKeywordFile() {
  const EditorOptions* options = EditorOptions::Instance();
  const DynString* folder = options ? options->Folder(EditorOptions::kExampleFolder) : nullptr;
  DirectoryGuard guard(folder ? folder->Text() : nullptr);
  const std::string path =
      AskOpenFileName(Handle(), "Keyword Definition File",
                      "Text Files (*.txt)|*.txt|All Files (*.*)|*.*|", kImportPathSize);
  // An empty path ends the import with the keyword list as it was.
  if (path.empty()) return 1;
  if (!ImportKeywordsFrom(path.c_str()))
    MessageBoxFor(Handle(),
                  TheMessageText().FormatText("Unable to open the file '%s'.", path.c_str()),
                  "Vexa Error", win::MB_OK);
  return 1;
}

bool NewExtensionDialog::ImportKeywordsFrom(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  // Cleared only after the file has opened, so a failed open keeps the present keywords. The
  // record itself takes the new list only on OK.
  KeywordList().Clear();
  std::string line;
  while (std::getline(in, line)) {
    // The file is read as binary, so a line ending in CR LF still has its CR here. Removing it
    // before the length test lets a keyword of exactly 20 characters pass, which would otherwise
    // count as 21. Blank lines are skipped further down.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A line longer than a keyword's room ends the import there.
    if (line.size() > static_cast<std::size_t>(kKeywordRoom)) break;
    if (!line.empty()) KeywordList().Add(line.c_str());
  }
  return true;
}
