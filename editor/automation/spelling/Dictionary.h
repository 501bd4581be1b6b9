#pragma once
// A word list of the spelling checker (the main dictionary, the custom dictionary or the
// words a pane ignores): 27 sorted buckets, one per first letter and one for every other
// first character, the acceptance rules applied around a look-up, the sound-alike
// suggestions, and the dictionary file (FILE_SPELLING) it is read from and written to.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "editor/automation/spelling/WordBucket.h"

class CustomDictionaryFile;
class MainStatusBar;

// The rule options a dictionary judges words by.
struct SpellRules {
  int english = 1;     // English possessive and suffix rules
  int numbers = 1;     // a word holding a digit is correct
  int capitals = 1;    // a word of capitals is looked up in small letters
  int character = 1;   // a one-character word is correct
  int underscore = 0;  // "Treat underscores as spaces": kept with the rules, checks nothing
};

class Dictionary {
 public:
  static constexpr int kNameLength = 40;
  static constexpr int kLetterCount = 26;
  static constexpr char kDefaultName[] = "Custom Dictionary";

  // filePath: the dictionary's file, or null for a list that is never read or written.
  // With createIfMissing, loading first writes an empty file when there is none.
  // Messages go to the status bar (which may be null).
  Dictionary(const char* filePath, bool createIfMissing, MainStatusBar* statusBar = nullptr);
  // Writes the dictionary back when words were added after it was read.
  virtual ~Dictionary();
  Dictionary(const Dictionary&) = delete;
  Dictionary& operator=(const Dictionary&) = delete;

  // Non-zero when the file was read (a damaged bucket stops the reading; what was read
  // stays) or written.
  int Load();
  int Save();

  // 1 when the word counts as correctly spelled by these words and rules.
  int AcceptWord(const char* word, int length);
  // 1 when the word was added; a word that is already accepted is not.
  int AddWord(const char* word);
  // Appends every word that sounds like the word and is at most one character longer
  // or shorter (any length for a one-character word), in bucket and sorted order.
  void SuggestWords(std::vector<std::string>& list, const char* word, int length) const;
  // 1 when the word's first length characters (made small with lower) are held.
  int Lookup(const char* word, int length, bool lower);

  const SpellRules& Rules() const { return rules_; }
  void SetRules(const SpellRules& rules) { rules_ = rules; }
  const char* Name() const { return szDictionaryName; }
  // The stored name, cut to kNameLength characters.
  void SetName(const char* name);
  // Replaces the words by these (any order, repeats dropped), each in its bucket with as
  // many slots as adding them one by one would have made; not
  // counted as added words.
  void Fill(std::vector<std::string> words);
  const std::string& FilePath() const { return szFilePath; }
  bool IsLoaded() const { return fLoaded != 0; }
  bool IsModified() const { return fModified != 0; }
  // The bucket that holds (or would hold) words of this first character.
  WordBucket& BucketFor(char first);
  const WordBucket& OtherBucket() const { return otherBucket_; }
  const WordBucket& LetterBucket(int index) const { return letterBuckets_[index]; }
  std::uint32_t WordCount() const;

 private:
  int Write(bool report);
  int RuleLookup(const char* word, int length, bool lower);
  int StripEnglishSuffix(const char* word, int length, bool lower);
  int LookupScratch(int length, bool lower);
  void ReportOpenFailure() const;
  void ReportDamage() const;

  int fModified = 0;
  int fLoaded = 0;
  int fCreateIfMissing = 0;
  SpellRules rules_;
  char szDictionaryName[kNameLength + 1] = {};
  std::string szFilePath;
  WordBucket otherBucket_{0};
  std::array<WordBucket, kLetterCount> letterBuckets_;
  MainStatusBar* statusBar_;
  // The file's words were not all read: writing it back would lose the rest.
  bool readIncomplete_ = false;
  // The word under test while the suffix rules write over its end.
  std::string scratch_;
};
