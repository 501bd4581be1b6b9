// One list of keywords of a document type: rows of at most 20 characters,
// kept sorted for the tokenizer's binary search.
#pragma once

#include <cstdint>
#include <vector>

// One row. A profile file holds it in 23 bytes, field by field (the length,
// little-endian, then the 21 characters); in memory the length is aligned, so
// the struct takes 24 bytes and is never read or written whole.
struct KeywordEntry {
  static constexpr int kMaxLength = 20;
  char word[kMaxLength + 1] = {};
  std::uint16_t length = 0;
};

// A row holding text, cut to 20 characters.
KeywordEntry MakeKeyword(const char* text);

// Bounded comparisons of two rows: the second row's length when the first
// row's length is 0 (a prefix look-up), otherwise the larger length.
int CompareKeyword(const KeywordEntry& a, const KeywordEntry& b);
int CompareKeywordNoCase(const KeywordEntry& a, const KeywordEntry& b);

// The rows of one list: either the shared built-in C/C++ list, which is never
// freed, or rows of its own.
class KeywordList {
 public:
  KeywordList() = default;

  static KeywordList BuiltIn();

  bool IsBuiltIn() const { return builtIn_; }
  const KeywordEntry* Entries() const;
  std::uint16_t Count() const;
  // Row i, or none when i is out of range.
  const KeywordEntry* At(int i) const;

  // Takes the rows over (at most 65535); the built-in list is left as it is.
  void Replace(std::vector<KeywordEntry> entries);
  void Clear() { Replace({}); }

  // Sorts its own rows; the built-in list is sorted already.
  void Sort(bool noCase);

  // The row equal to key (or, with key length 0, the row that begins the
  // key's text), by binary search; none when absent.
  const KeywordEntry* Search(const KeywordEntry& key, bool noCase) const;

 private:
  std::vector<KeywordEntry> own_;
  bool builtIn_ = false;
};
