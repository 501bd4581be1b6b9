/*
 * Keeps a sorted word list for binary look-up and for suggestions by matching phonetic key; once
 * refused, it takes and finds nothing until cleared or filled.
 */
#include "editor/automation/spelling/WordBucket.h"

#include <algorithm>

#include "editor/automation/spelling/PhoneticKey.h"

int WordBucket::Add(std::string_view word) {
  if (fRefused) return 0;
  // This is just a slot count kept beside the vector, which manages its own memory.
  if (words_.size() >= nCapacity) nCapacity += kGrowth;
  words_.insert(std::lower_bound(words_.begin(), words_.end(), word), std::string(word));
  return 1;
}

void WordBucket::Sort() {
  if (!std::is_sorted(words_.begin(), words_.end())) std::sort(words_.begin(), words_.end());
}

int WordBucket::Contains(std::string_view word) const {
  if (fRefused) return 0;
  return std::binary_search(words_.begin(), words_.end(), word) ? 1 : 0;
}

void WordBucket::Suggest(std::vector<std::string>& list, const char* key, long shortest,
                         long longest) const {
  if (fRefused) return;
  char wordKey[kPhoneticKeySize];
  for (const std::string& word : words_) {
    const long length = static_cast<long>(word.size());
    // Both bounds are exclusive: with 3 and 6, words of 4 or 5 bytes pass.
    if (length <= shortest || length >= longest) continue;
    if (std::string_view(PhoneticKey(word, wordKey)) == key) list.push_back(word);
  }
}

void WordBucket::Clear() {
  words_.clear();
  words_.shrink_to_fit();
  nCapacity = 0;
  fRefused = 0;
}

void WordBucket::Fill(char letter, std::uint32_t capacity, std::vector<std::string> words) {
  cLetter = letter;
  nCapacity = capacity;
  words_ = std::move(words);
  fRefused = 0;
}

void WordBucket::Refuse() {
  Clear();
  // Set after Clear, which resets the flag.
  fRefused = 1;
}
