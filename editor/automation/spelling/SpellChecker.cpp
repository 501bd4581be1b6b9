/*
 * Walks a text token by token and stops at the first word that the main dictionary, the custom
 * dictionary and the pane's own list all reject. PrepareSpelling has to run first: it binds the
 * pane, takes its document and tokenizer, and loads dictionaries not yet read. A rejected word is
 * recorded with its line, offset and length for whoever handles it, and the caller's position
 * stays at its start. The rule options are held here and copied into the dictionaries, which do
 * the judging.
 */
#include "editor/automation/spelling/SpellChecker.h"

#include <strings.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "editor/automation/spelling/SpellBinding.h"
#include "editor/automation/spelling/SpellOptionsDialog.h"
#include "editor/document/helpers/IniFile.h"
#include "editor/document/helpers/MessageText.h"
#include "editor/document/syntax/SyntaxTokenizer.h"
#include "editor/document/syntax/TokenKind.h"
#include "editor/document/text/TextDocument.h"
#include "editor/shell/status/ReportStatus.h"

namespace {

constexpr char kSection[] = "Spelling";
constexpr int kLoading = 2950;
constexpr int kLoadFailed = 2954;

bool FileExists(const std::string& path) {
  std::error_code error;
  // With the error_code form a file-system error does not throw; the file then counts as missing.
  return std::filesystem::is_regular_file(path, error);
}

// An e-mail address can begin here: a run of the characters of its name and an '@'.
// Only then is the tokenizer's (costly) address search worth asking.
bool MayBeginAddress(const char* text) {
  while ((*text >= 'a' && *text <= 'z') || (*text >= 'A' && *text <= 'Z') ||
         (*text >= '0' && *text <= '9') || *text == '.' || *text == '_' || *text == '-')
    ++text;
  return *text == '@';
}

bool Begins(const char* text, const char* token) {
  const std::size_t n = std::strlen(token);
  // An empty token begins nothing, so a document type without a comment start does not match every
  // text.
  return n != 0 && std::strncmp(text, token, n) == 0;
}

}  // namespace

SpellChecker::SpellChecker(SpellFrame* frame, const IniFile* ini, std::string spellFolder,
                           std::string programFolder)
    : pFrame(frame),
      pStatusBar(frame ? frame->StatusBar() : nullptr),
      ini_(ini),
      spellFolder_(std::move(spellFolder)),
      programFolder_(std::move(programFolder)) {
  // The options come first because they name the main dictionary. Neither dictionary file is read
  // here; PrepareSpelling does that when a check begins.
  LoadSpellOptions();
  pMainDictionary = MakeMainDictionary();
  pCustomDictionary = std::make_unique<Dictionary>((spellFolder_ + kCustomDictionaryName).c_str(),
                                                   true, pStatusBar);
  // The options govern the check from the start, not only after the options dialog.
  HandOnRules();
}

SpellChecker::~SpellChecker() = default;

void SpellChecker::LoadSpellOptions() {
  // Without an ini file only the dictionary name is set; the other options keep the values they
  // have.
  if (ini_ == nullptr) {
    szDictionary = kDefaultDictionary;
    return;
  }
  szDictionary = ini_->ReadString(kSection, "Dictionary", kDefaultDictionary);
  if (szDictionary.size() > kMaxDictionaryName) szDictionary.resize(kMaxDictionaryName);
  fHTML = ini_->ReadInt(kSection, "HTML", 1) ? 1 : 0;
  rules.english = ini_->ReadInt(kSection, "English", 0) ? 1 : 0;
  rules.numbers = ini_->ReadInt(kSection, "Numbers", 1) ? 1 : 0;
  rules.capitals = ini_->ReadInt(kSection, "Capitals", 1) ? 1 : 0;
  rules.character = ini_->ReadInt(kSection, "Character", 1) ? 1 : 0;
  rules.underscore = ini_->ReadInt(kSection, "Underscore", 0) ? 1 : 0;
}

void SpellChecker::SaveSpellOptions() const {
  if (ini_ == nullptr) return;
  ini_->WriteString(kSection, "Dictionary", szDictionary.c_str());
  ini_->WriteInt(kSection, "HTML", fHTML != 0);
  ini_->WriteInt(kSection, "English", rules.english != 0);
  ini_->WriteInt(kSection, "Numbers", rules.numbers != 0);
  ini_->WriteInt(kSection, "Capitals", rules.capitals != 0);
  ini_->WriteInt(kSection, "Character", rules.character != 0);
  ini_->WriteInt(kSection, "Underscore", rules.underscore != 0);
}

// The dictionary of that name in qSpell, else the one installed in the program folder;
// no file at all for an empty name.
std::unique_ptr<Dictionary> SpellChecker::MakeMainDictionary() const {
  if (szDictionary.empty()) return std::make_unique<Dictionary>(nullptr, false, pStatusBar);
  // Folder and name are joined as they are, so both folders must end in a slash. If neither place
  // has the file, the path in spellFolder_ stays and is the one named when loading fails.
  std::string path = spellFolder_ + szDictionary;
  if (!FileExists(path) && !programFolder_.empty() && FileExists(programFolder_ + szDictionary))
    path = programFolder_ + szDictionary;
  return std::make_unique<Dictionary>(path.c_str(), false, pStatusBar);
}

void SpellChecker::ApplySpellOptions(const char* dictionaryName) {
  // Null keeps the present dictionary, as does a name that differs only in case. Otherwise the old
  // object is destroyed, which writes back words added to it, and the new one is not loaded yet.
  if (dictionaryName && strcasecmp(dictionaryName, szDictionary.c_str()) != 0) {
    szDictionary.assign(dictionaryName, strnlen(dictionaryName, kMaxDictionaryName));
    pMainDictionary = MakeMainDictionary();
  }
  // Needed after a change of dictionary too, since a new one starts with default rules.
  HandOnRules();
}

void SpellChecker::HandOnRules() {
  pMainDictionary->SetRules(rules);
  pCustomDictionary->SetRules(rules);
  if (pPaneDictionary) pPaneDictionary->SetRules(rules);
}

const char* SpellChecker::DictionaryName() const {
  // Before its file is read a dictionary bears the default name "Custom Dictionary", which would
  // mislead here. The returned name belongs to the main dictionary and is gone once that is
  // replaced.
  return pMainDictionary->IsLoaded() ? pMainDictionary->Name() : "No Dictionary Loaded";
}

void SpellChecker::Report(const char* text, int beepKind) const {
  ReportStatus(pStatusBar, text, beepKind);
}

void SpellChecker::ClearBadWord() {
  nBadLine = nBadOffset = nBadLength = 0;
  szBadWord.clear();
}

bool SpellChecker::PrepareSpelling(SpellPane* pane) {
  if (pane == nullptr) return false;
  const bool wasBound = pane == pPane;
  // Only a newly bound pane resets the scan and the bad word; preparing the same pane again keeps
  // both and takes just the cursor line and line count afresh.
  if (!wasBound) {
    pPane = pane;
    nLastLine = nStartLine = nScanLine = 0;
    ClearBadWord();
    pPaneDictionary = pane->WordList();
    // The pane's list was not bound when the rules were last handed on, so it gets them now.
    if (pPaneDictionary) pPaneDictionary->SetRules(rules);
  }
  // Taken every time: the pane may have bound another document type since.
  pDocument = pane->Document();
  pTokenizer = pane->Tokenizer();
  if (pDocument) {
    nWrapLine = nStartLine = pDocument->CursorLine();
    nLastLine = pDocument->LineCount();
  }
  if (!pMainDictionary->IsLoaded() || !pCustomDictionary->IsLoaded()) {
    Report(TheMessageText().Load(kLoading), 0);
    // A failed load does not end the preparation: the check goes on with the other lists, and as
    // the dictionary still counts as not loaded, the next call tries again.
    if (!pMainDictionary->IsLoaded() && !pMainDictionary->Load())
      Report(TheMessageText().Load(kLoadFailed), -1);
    if (!pCustomDictionary->IsLoaded()) pCustomDictionary->Load();
    Report("", 0);
  }
  return pDocument != nullptr || wasBound;
}

void SpellChecker::ReleasePane(SpellPane* pane) {
  // Releasing a pane other than the bound one changes nothing. The bound pane must be released
  // before it is destroyed, because the checker keeps pointers to it and to its document,
  // tokenizer and word list.
  if (pane == nullptr || pane != pPane) return;
  pPane = nullptr;
  pDocument = nullptr;
  pTokenizer = nullptr;
  pPaneDictionary = nullptr;
  nLastLine = nStartLine = nScanLine = nWrapLine = 0;
  ClearBadWord();
}

int SpellChecker::CheckWord(const char* word, int length, int& position) {
  if (pMainDictionary->AcceptWord(word, length) || pCustomDictionary->AcceptWord(word, length) ||
      (pPaneDictionary && pPaneDictionary->AcceptWord(word, length))) {
    // Only the text is cleared; the line, offset and length of an earlier bad word remain, so they
    // mean something only while szBadWord is not empty.
    szBadWord.clear();
    return 1;
  }
  nBadLine = nScanLine;
  nBadOffset = position;
  // The full length is kept even when the text below is cut to kMaxWord, so the recorded range
  // still covers the whole word in the line. The line comes from nScanLine, which must be current
  // before the check.
  nBadLength = length;
  szBadWord.assign(word, std::min(length, kMaxWord));
  return 0;
}

// The comment token that begins a comment token of the kind, by the document type: one
// or two characters.
int SpellChecker::CommentTokenLength(const char* token, int kind) const {
  const char* text = pTokenizer->CommentEnd();
  if (kind == TokenKind::kLineComment)
    text = pTokenizer->LineComment();
  else if (kind == TokenKind::kClosedComment || Begins(token, pTokenizer->CommentStart()))
    text = pTokenizer->CommentStart();
  return static_cast<int>(std::strlen(text));
}

// Returns 1 at the end of the line and 0 at an unknown word. position must hold the column of text
// on entry; each branch moves it as far as the tokenizer moves, so it stays the column of the next
// token.
int SpellChecker::SpellCheckText(const char* text, int& position) {
  if (pTokenizer == nullptr || text == nullptr) return 1;
  SyntaxTokenizer& tokenizer = *pTokenizer;
  tokenizer.position = text;
  for (;;) {
    std::uint32_t tokenLength = 0;
    int kind = TokenKind::kEndOfLine;
    const char* token = tokenizer.NextToken(tokenLength, kind);
    const int length = static_cast<int>(tokenLength);
    switch (kind) {
      case TokenKind::kEndOfLine:
        return 1;
      case TokenKind::kIdentifier: {
        // An address that begins at the word is stepped over whole.
        std::uint32_t address = 0, start = 0;
        // The search may find an address further along; start must be 0, or the words before that
        // address would be skipped unchecked.
        if (fHTML && MayBeginAddress(token) && tokenizer.FindMailAddress(token, address, &start) &&
            start == 0 && address != 0) {
          tokenizer.position = token + address;
          position += static_cast<int>(address);
          break;
        }
        if (!CheckWord(token, length, position)) return 0;
        position += length;
        break;
      }
      case TokenKind::kString:
        // The words inside a string are checked, and whatever follows it.
        if (length < 2) {
          position += length;
        } else {
          // Moving the tokenizer back to just behind the opening quote makes the contents come out
          // as separate tokens: for "teh cat" in quotes, the next token begins at the t, one
          // column on.
          tokenizer.position = token + 1;
          position += 1;
        }
        break;
      case TokenKind::kBlockComment:
      case TokenKind::kLineComment:
      case TokenKind::kClosedComment: {
        const int comment = CommentTokenLength(token, kind);
        // For "// teh" the token has 6 characters and the mark 2, so scanning resumes at column 2.
        // A bare mark is stepped over whole, and so is a token whose mark is empty, since moving
        // on by 0 would bring the same token again without end.
        if (comment == 0 || length <= comment) {
          position += length;
        } else {
          tokenizer.position = token + comment;
          position += comment;
        }
        break;
      }
      case TokenKind::kFtpString:
      case TokenKind::kHttpString:
      case TokenKind::kMailString:
        // With fHTML on, addresses are passed over; with it off, the whole address is looked up as
        // a single word.
        if (!fHTML && !CheckWord(token, length, position)) return 0;
        position += length;
        break;
      default:  // keywords, numbers, preprocessor words, delimiters, blanks, tabs, escapes
        position += length;
        break;
    }
  }
}

int SpellChecker::ShowOptions(kit::Window* owner) {
  const bool wasRead = pMainDictionary->IsLoaded();
  SpellOptionsDialog dialog(owner, *this, pStatusBar);
  const bool changed = dialog.Run();
  // The dialog may have put an unread dictionary in place of a loaded one, which is then read at
  // once. If none was loaded before, reading waits for PrepareSpelling.
  if (changed && wasRead && !pMainDictionary->IsLoaded()) {
    Report(TheMessageText().Load(kLoading), 0);
    if (!pMainDictionary->Load()) Report(TheMessageText().Load(kLoadFailed), -1);
  }
  return changed ? 1 : 0;
}
