#pragma once
// Checks the words of an edit pane's document against the main dictionary, the custom
// dictionary (VexaCust.dic) and the pane's list of ignored words: one word, or the whole
// document in steps from one unknown word to the next. It keeps the options of the INI
// section Spelling and remembers the last unknown word for the Spelling dialog.

#include <memory>
#include <string>
#include <vector>

#include "editor/automation/spelling/Dictionary.h"

class IniFile;
class MainStatusBar;
class SpellFrame;
class SpellPane;
class SyntaxTokenizer;
class TextDocument;
namespace kit {
class Window;
}

class SpellChecker {
 public:
  static constexpr int kMaxWord = 1024;
  static constexpr int kMaxDictionaryName = 255;
  static constexpr char kCustomDictionaryName[] = "VexaCust.dic";
  // The main dictionary the build makes from the system's English word list and installs
  // in the program folder.
  static constexpr char kDefaultDictionary[] = "VexaEng.dic";

  // spellFolder: the qSpell folder with its trailing '/'; programFolder: where an
  // installed main dictionary is found when qSpell has none of that name. ini may be null.
  SpellChecker(SpellFrame* frame, const IniFile* ini, std::string spellFolder,
               std::string programFolder);
  // Deletes the dictionaries; the custom one writes itself back when words were added.
  virtual ~SpellChecker();
  SpellChecker(const SpellChecker&) = delete;
  SpellChecker& operator=(const SpellChecker&) = delete;

  void LoadSpellOptions();
  void SaveSpellOptions() const;
  // Takes a new main dictionary name (when given and different), then hands the rule
  // options to the dictionaries and the bound pane's list.
  void ApplySpellOptions(const char* dictionaryName);
  // The main dictionary's stored name, or "No Dictionary Loaded".
  const char* DictionaryName() const;

  // Binds the pane and reads the dictionaries not read yet; true when there is a document
  // to check or the pane was bound already.
  bool PrepareSpelling(SpellPane* pane);
  void ReleasePane(SpellPane* pane);

  // 1 when the word is correct; else 0 after remembering it at the position.
  int CheckWord(const char* word, int length, int& position);
  int CheckWordAt(const char* word, int length) { return CheckWord(word, length, nBadOffset); }
  // Checks the words, strings and comments of one line's text from position on; 0 at
  // the first unknown word, 1 at the end of the line.
  int SpellCheckText(const char* text, int& position);
  // 0 when an unknown word was found and shown, 1 when the check reached its end.
  int FindNextBadWord();

  // The operations of the Spelling dialog.
  void ShowBadWord();
  void SkipWord() { nBadOffset += nBadLength; }
  void ResetScan();
  int AddToCustom();
  int IgnoreWord();
  int AddToPaneList(const char* word);
  void FillSuggestions(std::vector<std::string>& list) const;
  int ReplaceWord(const char* newWord, bool split);

  // The Spell Options dialog over the owner; non-zero when the options were changed and
  // confirmed. A main dictionary replaced there is read at once.
  int ShowOptions(kit::Window* owner);

  // The commands SpellingWordCurrent and SpellingDocument.
  int CheckCurrentWord(SpellPane* pane, const char* word, int length);
  int CheckDocument(SpellPane* pane);

  const char* BadWord() const { return szBadWord.c_str(); }
  int BadLine() const { return nBadLine; }
  int BadOffset() const { return nBadOffset; }
  int BadLength() const { return nBadLength; }
  SpellPane* BoundPane() const { return pPane; }
  Dictionary& MainDictionary() { return *pMainDictionary; }
  Dictionary& CustomDictionary() { return *pCustomDictionary; }
  const std::string& DictionaryFileName() const { return szDictionary; }
  const std::string& SpellFolder() const { return spellFolder_; }
  const std::string& ProgramFolder() const { return programFolder_; }
  MainStatusBar* StatusBar() const { return pStatusBar; }

  // The options of the section Spelling.
  int fHTML = 1;
  SpellRules rules;

 private:
  std::unique_ptr<Dictionary> MakeMainDictionary() const;
  void HandOnRules();
  void ClearBadWord();
  int CommentTokenLength(const char* token, int kind) const;
  void Report(const char* text, int beepKind) const;

  SpellPane* pPane = nullptr;
  TextDocument* pDocument = nullptr;
  SpellFrame* pFrame;
  SyntaxTokenizer* pTokenizer = nullptr;
  MainStatusBar* pStatusBar;
  const IniFile* ini_;
  std::string spellFolder_;
  std::string programFolder_;
  std::unique_ptr<Dictionary> pMainDictionary;
  std::unique_ptr<Dictionary> pCustomDictionary;
  Dictionary* pPaneDictionary = nullptr;
  int nBadLine = 0;
  int nBadOffset = 0;
  int nBadLength = 0;
  std::string szBadWord;
  int nLastLine = 0;
  int nStartLine = 0;
  int nScanLine = 0;
  int nWrapLine = 0;
  std::string szDictionary;
};
