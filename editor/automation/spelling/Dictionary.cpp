/*
 * Judges words against sorted buckets chosen by first letter. AcceptWord applies the number and
 * capital rules, RuleLookup adds the one-character and possessive rules and falls back on
 * StripEnglishSuffix, and the look-ups beneath them work on a copy in scratch_. Since scratch_
 * belongs to the object, a look-up changes it, and two threads must not query one dictionary at
 * once. AddWord runs the same acceptance test first, so what gets stored depends on the rules then
 * in force.
 */
#include "editor/automation/spelling/Dictionary.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "editor/automation/spelling/PhoneticKey.h"

namespace {

// These tests know ASCII letters alone: a word beginning with an accented or UTF-8 letter goes to
// the other bucket, and lowering leaves such bytes as they are.
bool IsSmall(char c) { return c >= 'a' && c <= 'z'; }
bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Small(char c) { return IsCapital(c) ? static_cast<char>(c - 'A' + 'a') : c; }

// The word ends in the suffix, compared without regard to case.
bool EndsWith(const char* word, int length, const char* suffix) {
  const int n = static_cast<int>(std::strlen(suffix));
  if (length < n) return false;
  for (int i = 0; i < n; ++i)
    if (Small(word[length - n + i]) != suffix[i]) return false;
  return true;
}

bool EndsInPossessive(const char* word, int length) {
  return length >= 2 && word[length - 2] == '\'' &&
         (word[length - 1] == 's' || word[length - 1] == 'S');
}

// An ending and the repairs tried on what is left. "making" without "ing" is "mak", and tryE finds
// "make"; "happiness" without "ness" is "happi", and tryY finds "happy".
struct Suffix {
  const char* text;
  bool tryE;  // try the stem with "e" added
  bool tryY;  // try the stem with a final i made y
};

// In the order they are tested: the first that ends the word is taken.
constexpr Suffix kSuffixes[] = {
    {"able", true, false},   {"ant", true, false},   {"ed", true, false},   {"ent", true, false},
    {"er", true, true},      {"ery", true, false},   {"es", true, true},    {"est", true, false},
    {"ful", false, true},    {"ing", true, false},   {"ings", true, false}, {"ion", true, false},
    {"ish", true, false},    {"less", false, false}, {"ly", true, true},    {"ment", false, false},
    {"ments", false, false}, {"ness", false, true},  {"s", true, false},    {"y", true, false},
};

// Words a dictionary file can hold: the stored length (with the NUL) is 16 bits.
constexpr std::size_t kLongestWord = 65534;

}  // namespace

Dictionary::Dictionary(const char* filePath, bool createIfMissing, MainStatusBar* statusBar)
    : fCreateIfMissing(createIfMissing ? 1 : 0),
      szFilePath(filePath ? filePath : ""),
      statusBar_(statusBar) {
  std::strcpy(szDictionaryName, kDefaultName);
  // Lookup and SuggestWords find a bucket by its letter, so the letters have to be set before
  // first use.
  for (int i = 0; i < kLetterCount; ++i) letterBuckets_[i] = WordBucket(static_cast<char>('a' + i));
}

// fLoaded is set by a successful Load alone, so words added to a list that was never read from its
// file are not written here.
Dictionary::~Dictionary() {
  // Quietly: the status bar may be gone by the time the owner lets go.
  if (fLoaded && fModified) Write(false);
}

void Dictionary::SetName(const char* name) {
  // Clearing the whole field ends a name of 40 or more characters with a NUL and leaves no rest of
  // an older name; Write copies all 41 bytes to the file.
  std::memset(szDictionaryName, 0, sizeof szDictionaryName);
  if (name) std::strncpy(szDictionaryName, name, kNameLength);
}

void Dictionary::Fill(std::vector<std::string> words) {
  // unique drops only neighbouring repeats, so sorting has to come first. "Word" and "word" differ
  // and both stay.
  std::sort(words.begin(), words.end());
  words.erase(std::unique(words.begin(), words.end()), words.end());
  std::array<std::vector<std::string>, kLetterCount + 1> split;
  for (std::string& word : words) {
    if (word.empty() || word.size() > kLongestWord) continue;
    const char letter = Small(word[0]);
    split[IsSmall(letter) ? letter - 'a' : kLetterCount].push_back(std::move(word));
  }
  for (int i = 0; i <= kLetterCount; ++i) {
    WordBucket& bucket = i < kLetterCount ? letterBuckets_[i] : otherBucket_;
    // Words of one bucket may begin with a small or a capital letter: keep byte order.
    std::sort(split[i].begin(), split[i].end());
    const auto count = static_cast<std::uint32_t>(split[i].size());
    // Rounds up to whole growth steps: no words give 0 slots, one word gives kGrowth, and kGrowth
    // + 1 words give twice that.
    const std::uint32_t slots =
        (count + WordBucket::kGrowth - 1) / WordBucket::kGrowth * WordBucket::kGrowth;
    bucket.Fill(bucket.Letter(), slots, std::move(split[i]));
  }
}

WordBucket& Dictionary::BucketFor(char first) {
  const char letter = Small(first);
  return IsSmall(letter) ? letterBuckets_[letter - 'a'] : otherBucket_;
}

std::uint32_t Dictionary::WordCount() const {
  std::uint32_t count = otherBucket_.Count();
  for (const WordBucket& bucket : letterBuckets_) count += bucket.Count();
  return count;
}

int Dictionary::Lookup(const char* word, int length, bool lower) {
  scratch_.assign(word, length > 0 ? static_cast<std::size_t>(length) : 0);
  return LookupScratch(static_cast<int>(scratch_.size()), lower);
}

int Dictionary::LookupScratch(int length, bool lower) {
  if (lower)
    for (int i = 0; i < length; ++i) scratch_[i] = Small(scratch_[i]);
  const std::string_view copy(scratch_.data(), length);
  const char first = copy.empty() ? '\0' : Small(copy[0]);
  for (const WordBucket& bucket : letterBuckets_)
    if (bucket.Letter() == first && bucket.Contains(copy)) return 1;
  // A word that its letter bucket lacks also gets here, so the other bucket has the last say.
  return otherBucket_.Contains(copy);
}

// The first rule that fits accepts the word: a digit anywhere, then a capital followed by small
// letters, then all capitals, and last the spelling as given. "Hello" is thus also tried as
// "hello", but "hELLO" only as it stands. A null or empty word is accepted.
int Dictionary::AcceptWord(const char* word, int length) {
  if (word == nullptr || length < 0) length = 0;
  if (rules_.numbers)
    for (int i = 0; i < length; ++i)
      if (IsDigit(word[i])) return 1;
  if (length > 0 && IsCapital(word[0])) {
    bool restSmall = true;
    for (int i = 1; i < length && restSmall; ++i) restSmall = IsSmall(word[i]);
    if (restSmall && RuleLookup(word, length, true)) return 1;
  }
  if (rules_.capitals && length > 0) {
    // In "NASA's" only the four letters before the possessive must be capitals. RuleLookup still
    // gets the full length and cuts the ending itself.
    const int stem = rules_.english && EndsInPossessive(word, length) ? length - 2 : length;
    bool capitals = stem > 0;
    for (int i = 0; i < stem && capitals; ++i) capitals = IsCapital(word[i]);
    if (capitals && RuleLookup(word, length, true)) return 1;
  }
  return RuleLookup(word, length, false);
}

int Dictionary::RuleLookup(const char* word, int length, bool lower) {
  if (length == 0) return 1;
  // Tested before the possessive is cut, so "x's" does not pass by this rule: its "x" must be in
  // the list.
  if (rules_.character && length == 1) return 1;
  if (rules_.english && EndsInPossessive(word, length)) length -= 2;
  if (Lookup(word, length, lower)) return 1;
  return rules_.english ? StripEnglishSuffix(word, length, lower) : 0;
}

// The whole word has just been looked up by the caller; this tries its stem.
int Dictionary::StripEnglishSuffix(const char* word, int length, bool lower) {
  const Suffix* found = nullptr;
  for (const Suffix& suffix : kSuffixes) {
    // The word must be longer than the suffix, which leaves a stem of at least one character and
    // keeps word[stem - 1] below in range.
    if (length > static_cast<int>(std::strlen(suffix.text)) &&
        EndsWith(word, length, suffix.text)) {
      found = &suffix;
      break;
    }
  }
  if (found != nullptr) {
    const int stem = length - static_cast<int>(std::strlen(found->text));
    if (Lookup(word, stem, lower)) return 1;
    // "tries" without "es" is "tri"; the i becomes y and "try" is looked up.
    if (found->tryY && (word[stem - 1] == 'i' || word[stem - 1] == 'I')) {
      scratch_.assign(word, stem);
      scratch_[stem - 1] = 'y';
      if (LookupScratch(stem, lower)) return 1;
    }
    if (found->tryE) {
      // The copy is taken anew because the y step may have replaced its last letter: "dies" leaves
      // "di", tries "dy", then "die".
      scratch_.assign(word, stem);
      scratch_.push_back('e');
      if (LookupScratch(stem + 1, lower)) return 1;
    }
  }
  // Drops just the last letter and so keeps the word's own e: without lowering, "AGREED" is tried
  // here as "AGREE", where the step above tried "AGREe".
  if (length > 2 && (EndsWith(word, length, "ed") || EndsWith(word, length, "er") ||
                     EndsWith(word, length, "es")))
    return Lookup(word, length - 1, lower);
  return 0;
}

int Dictionary::AddWord(const char* word) {
  if (word == nullptr) return 0;
  const std::size_t length = std::strlen(word);
  // The length is checked before it is narrowed to int. An empty word counts as accepted and
  // returns here, as does "mp3" while the number rule is on.
  if (length > kLongestWord || AcceptWord(word, static_cast<int>(length))) return 0;
  if (!BucketFor(word[0]).Add(std::string_view(word, length))) return 0;
  fModified = 1;
  return 1;
}

void Dictionary::SuggestWords(std::vector<std::string>& list, const char* word, int length) const {
  if (word == nullptr || length <= 0) return;
  char key[kPhoneticKeySize];
  PhoneticKey(std::string_view(word, length), key);
  // A one-letter word has sound-alikes of every length.
  const long shortest = length == 1 ? LONG_MIN : length - 2L;
  const long longest = length == 1 ? LONG_MAX : length + 2L;
  // Keys start with a capital but buckets carry small letters. Suggestions therefore share the
  // word's first letter or come from the other bucket: "fone" does not bring up "phone" from the p
  // bucket.
  const char first = Small(key[0]);
  for (const WordBucket& bucket : letterBuckets_)
    if (bucket.Letter() == first) bucket.Suggest(list, key, shortest, longest);
  otherBucket_.Suggest(list, key, shortest, longest);
}
