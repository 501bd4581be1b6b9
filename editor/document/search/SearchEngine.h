// The program's find and replace settings (INI section "Searching") and the
// searches and replacements in the document of one attached window.
#pragma once

#include <cstdint>
#include <string>

#include "editor/document/regex/RegexMatcher.h"
#include "editor/document/search/SearchBinding.h"
#include "editor/document/search/SearchText.h"

class IniFile;
class TextDocument;

class SearchEngine {
 public:
  static constexpr int kMaxText = 80;
  static constexpr const char* kSection = "Searching";

  // Reads "Searching" from the options object's INI file, when there is one.
  explicit SearchEngine(SearchFrame* frame);
  SearchEngine(SearchFrame* frame, const IniFile* ini);
  SearchEngine(const SearchEngine&) = delete;
  SearchEngine& operator=(const SearchEngine&) = delete;
  // Writes "Searching" back.
  virtual ~SearchEngine();

  // 0 for no text. A text whose first 80 characters differ from the current
  // one sets match pending to the given value.
  int SetFindText(const char* text, int pending);
  const char* FindText() const { return findTyped_.c_str(); }
  int SetReplaceText(const char* text);
  const char* ReplaceText() const { return replaceTyped_.c_str(); }

  int IsRegex() const { return regExpress_; }
  void SetRegex(int on) { regExpress_ = on ? 1 : 0; }
  int IsCaseSensitive() const { return caseCheck_; }
  void SetCaseSensitive(int on) { caseCheck_ = on ? 1 : 0; }
  int IsWholeWord() const { return wholeWord_; }
  void SetWholeWord(int on) { wholeWord_ = on ? 1 : 0; }
  int IsReplaceAll() const { return replaceAll_; }
  void SetReplaceAll(int on) { replaceAll_ = on ? 1 : 0; }

  // The dialogs keep a copy when they open and go back to it on Cancel.
  void SaveSettings();
  void RestoreSettings();

  // Binds a document window's live pane and its document (1), or unbinds (0).
  int Attach(SearchWindow* window);

  // One-line match of find in text; non-zero when found, with the match
  // length and offset (relative to text) recorded.
  int FindInLine(const char* text, const char* find, const char* delimiters);

  // From the cursor in the Forward direction; marks and shows a match (1).
  int FindNext(int refresh);
  // Replaces the pending match or the next one, or all; the count.
  int ReplaceFound(int refresh);

  bool MatchPending() const { return matchPending_ != 0; }
  std::uint32_t MatchLine() const { return matchLine_; }
  std::uint32_t MatchOffset() const { return matchOffset_; }
  std::uint32_t MatchLength() const { return matchLength_; }
  // The text typed in place of a match when the replacement has no slots.
  const std::string& ReplacementOutput() const { return output_; }

  int forward = 1;  // set by its users before each search: 1 down, 0 up

 private:
  struct Saved {
    std::string find, findTyped, replace, replaceTyped;
    int forward = 1, pending = 0, caseCheck = 0, wholeWord = 0, replaceAll = 0, regExpress = 0;
  };

  void ReadSettings();
  void WriteSettings() const;
  bool DropDeadPane();
  bool IsAnchored() const;
  bool PendingMatchAtCursor() const;
  int Find(int refresh, bool stepOver);
  bool SearchDown(std::int64_t line, std::uint32_t offset);
  bool SearchUp(std::int64_t line, std::uint32_t offset);
  bool SearchLine(std::int64_t line, std::uint32_t offset);
  void ReplaceMatch();
  void DeriveOutput();

  SearchFrame* frame_;
  const IniFile* ini_;
  SearchPane* pane_ = nullptr;
  TextDocument* document_ = nullptr;
  RegexMatcher matcher_{1};

  std::uint32_t lineCount_ = 0;
  std::uint32_t matchLine_ = 0;
  std::uint32_t matchLength_ = 0;
  std::uint32_t matchOffset_ = 0;
  std::uint32_t matchEndColumn_ = 0;
  std::uint32_t matchStartColumn_ = 0;
  std::string matchText_;  // the bytes of the last match, to tell it still stands
  Saved saved_;
  std::string find_;  // after escape conversion
  std::string findTyped_;
  ReplacementTemplate template_;
  std::string output_;
  std::string replaceTyped_;
  int caseCheck_ = 0;
  int wholeWord_ = 0;
  int replaceAll_ = 0;
  int regExpress_ = 0;
  int atLineEnd_ = 0;
  int matchPending_ = 0;
};
