#pragma once
// The words of one dictionary that begin with one letter (or with any other character),
// kept sorted by exact byte comparison so that a look-up is a binary search.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class WordBucket {
 public:
  // Slots are added this many at a time when a full bucket takes a word.
  static constexpr std::uint32_t kGrowth = 1000;

  // letter: a to z, or 0 for the bucket of every other first character.
  explicit WordBucket(char letter = 0) : cLetter(letter) {}
  virtual ~WordBucket() = default;

  char Letter() const { return cLetter; }
  std::uint32_t Count() const { return static_cast<std::uint32_t>(words_.size()); }
  std::uint32_t Capacity() const { return nCapacity; }
  bool IsRefused() const { return fRefused != 0; }
  const std::vector<std::string>& Words() const { return words_; }

  // Adds the word in its sorted place; 0 for a refused bucket.
  int Add(std::string_view word);
  // Restores the sorted order (Add keeps it; a filled bucket may need it).
  void Sort();
  int Contains(std::string_view word) const;
  // Appends every word whose length lies strictly between shortest and longest and whose
  // sound-alike key is key.
  void Suggest(std::vector<std::string>& list, const char* key, long shortest, long longest) const;

  // Empties the bucket (not refused, no slots).
  void Clear();
  // What a file gives: the letter and slot count as stored, the words in stored order.
  void Fill(char letter, std::uint32_t capacity, std::vector<std::string> words);
  // The bucket could not be read: it holds nothing and is left alone from now on.
  void Refuse();

 private:
  char cLetter;
  std::uint32_t nCapacity = 0;
  std::vector<std::string> words_;
  std::uint32_t fRefused = 0;
};
