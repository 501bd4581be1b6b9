// The acceptance rules, the sound-alike keys and suggestions, and the dictionary file.

#include "editor/automation/spelling/Dictionary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "editor/automation/spelling/PhoneticKey.h"
#include "editor/document/datafiles/InfoFileHeader.h"
#include "tests/support/ScratchDirectory.h"

namespace {

// Checks word acceptance, sound-alike keys and suggestions, then the dictionary file. Most tests
// share a fixture whose dictionary is filled in memory with a small word list, so each expected
// result can be traced to a listed word or to a rule. The file tests save into a scratch folder,
// load through a second Dictionary object and compare raw bytes, which separates what reached the
// disk from what was still in memory. The last test runs on the dictionary made by the build and
// is skipped if there is none.
std::vector<std::string> FixtureWords() {
  return {"bake",   "box",   "cat",    "editor", "happy",   "hello", "make", "careless",
          "Robert", "robin", "rupert", "spell",  "checker", "robot", "Paris"};
}

// Binary mode keeps line-end translation out of the byte comparisons. A file that cannot be opened
// reads as an empty string.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteAll(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class DictionaryTest : public ::testing::Test {
 protected:
  DictionaryTest() { words.Fill(FixtureWords()); }
  int Accept(const char* word) {
    return words.AcceptWord(word, static_cast<int>(std::strlen(word)));
  }
  std::string Path(const char* name) const { return scratch.Path() + "/" + name; }

  ScratchDirectory scratch;
  // Has no file name, so the tests that save or load make their own Dictionary on a scratch path.
  Dictionary words{nullptr, false};
};

TEST_F(DictionaryTest, RulesJudgeWordsAsTheTableSays) {
  struct Case {
    const char* word;
    SpellRules rules;
    int accepted;
  };
  // The defaults leave the underscore rule off, which is why a separate set below turns it on.
  const SpellRules all{};  // English, numbers, capitals, one character
  const SpellRules none{0, 0, 0, 0, 0};
  SpellRules noCapitals = all;
  noCapitals.capitals = 0;
  SpellRules underscores = all;
  underscores.underscore = 1;
  // Rows come in pairs that differ in one thing. "making" is not in the list, so it can pass only
  // as a form of "make", and it fails once the rules are off. "Hello" passes without any rule
  // because a leading capital matches a lower-case entry, while "HELLO" needs the capitals rule
  // and "hELLO" fails even with it. The reverse does not hold: "robert" does not match the entry
  // "Robert".
  const Case cases[] = {
      {"hello", none, 1},
      {"helo", all, 0},
      {"Hello", none, 1},
      {"HELLO", all, 1},
      {"HELLO", noCapitals, 0},
      {"hELLO", all, 0},
      {"x86", all, 1},
      {"x86", none, 0},
      {"a", all, 1},
      {"q", none, 0},
      {"editor's", all, 1},
      {"editor's", none, 0},
      {"EDITOR'S", all, 1},
      {"EDITOR's", all, 1},
      {"EDITOR's", noCapitals, 0},
      {"making", all, 1},
      {"making", none, 0},
      {"happier", all, 1},
      {"boxes", all, 1},
      {"baked", all, 1},
      {"cats", all, 1},
      {"carelessness", all, 1},
      {"BAKED", all, 1},
      {"robert", all, 0},  // the list holds it capitalised
      {"Robert", none, 1},
      {"spell_checker", all, 0},
      {"spell_checker", underscores, 0},
      {"", none, 1},
  };
  for (const Case& c : cases) {
    // The rules stay in the dictionary until replaced, so they are set again before each word.
    words.SetRules(c.rules);
    EXPECT_EQ(Accept(c.word), c.accepted) << c.word;
  }
}

TEST_F(DictionaryTest, AddsOnlyWordsNotAcceptedYet) {
  // AddWord returns 0 when the word is already accepted, be it by a rule or by the list, and 1
  // when it was stored.
  EXPECT_EQ(words.AddWord("r2d2"), 0);  // a digit: accepted by the numbers rule
  EXPECT_EQ(words.AddWord("Hello"), 0);
  // Neither the refused words nor the earlier Fill count as a modification; the flag is set once
  // "vexa" has gone in.
  EXPECT_FALSE(words.IsModified());
  EXPECT_EQ(Accept("vexa"), 0);
  EXPECT_EQ(words.AddWord("vexa"), 1);
  EXPECT_EQ(Accept("vexa"), 1);
  EXPECT_EQ(Accept("Vexa"), 1);
  EXPECT_TRUE(words.IsModified());
  EXPECT_EQ(words.AddWord("_tmp"), 1);  // into the bucket of other characters
  // The fixture words all begin with a letter, so the one entry here must be "_tmp".
  EXPECT_EQ(words.OtherBucket().Count(), 1u);
}

// A key is the capitalised first letter and four digits, filled up with zeros: "a" gives "A0000".
// Words with equal keys count as sound-alikes, as "Robert" and "Rupert" do. An empty word gives an
// empty key.
TEST(PhoneticKeyTest, KeysOfKnownWords) {
  char key[kPhoneticKeySize];
  EXPECT_STREQ(PhoneticKey("Robert", key), "R1318");
  EXPECT_STREQ(PhoneticKey("Rupert", key), "R1318");
  EXPECT_STREQ(PhoneticKey("a", key), "A0000");
  EXPECT_STREQ(PhoneticKey("Benton", key), "B1757");
  EXPECT_STREQ(PhoneticKey("", key), "");
}

TEST_F(DictionaryTest, SuggestsSoundAlikesOfNearLength) {
  std::vector<std::string> list;
  words.SuggestWords(list, "Rubert", 6);
  // "robin" and "robot" are only one letter shorter than "Rubert", so it is their key and not
  // their length that keeps them out. Suggestions come in the spelling the list holds.
  EXPECT_EQ(list, (std::vector<std::string>{"Robert", "rupert"}));
  list.clear();
  words.Fill({"abcd", "abcde", "abcdef", "abc", "abcdefg", "apbcd"});
  // The list also holds "abc" with 3 letters and "abcdefg" with 7, both just outside the allowed
  // length of one more or one less than the word.
  words.SuggestWords(list, "abcdx", 5);  // key A1244... only lengths 4 to 6 with that key
  for (const std::string& word : list) {
    EXPECT_GE(word.size(), 4u) << word;
    EXPECT_LE(word.size(), 6u) << word;
  }
}

TEST_F(DictionaryTest, SaveAndLoadRoundTripByteForByte) {
  Dictionary saved(Path("round.dic").c_str(), false);
  saved.SetName("Round Trip");
  std::vector<std::string> many;
  // Gives "m100000" to "m100999", a thousand words that all land in the bucket of m. The two words
  // added after them fill the last letter's bucket and the one for other characters.
  for (int i = 0; i < 1000; ++i) many.push_back("m" + std::to_string(100000 + i));
  many.push_back("zebra");
  many.push_back("_under");
  saved.Fill(many);
  ASSERT_EQ(saved.Save(), 1);
  const std::string bytes = ReadAll(Path("round.dic"));
  ASSERT_GT(bytes.size(), std::size_t{InfoFileHeader::kSize + 41});
  EXPECT_EQ(bytes.compare(InfoFileHeader::kSize, 10, "Round Trip"), 0);

  Dictionary loaded(Path("round.dic").c_str(), false);
  ASSERT_EQ(loaded.Load(), 1);
  EXPECT_STREQ(loaded.Name(), "Round Trip");
  EXPECT_EQ(loaded.LetterBucket('m' - 'a').Count(), 1000u);
  // A loaded bucket has no spare slots: its capacity equals its word count.
  EXPECT_EQ(loaded.LetterBucket('m' - 'a').Capacity(), 1000u);
  EXPECT_EQ(loaded.Lookup("m100999", 7, false), 1);
  EXPECT_EQ(loaded.Lookup("_under", 6, false), 1);
  // With the old file gone, the comparison can only see what the second Save wrote. It also shows
  // that Save writes a dictionary that has not been modified.
  std::filesystem::remove(Path("round.dic"));
  ASSERT_EQ(loaded.Save(), 1);
  EXPECT_EQ(ReadAll(Path("round.dic")), bytes);
}

TEST_F(DictionaryTest, CustomDictionaryIsCreatedAndKeepsAddedWords) {
  const std::string path = Path("VexaCust.dic");
  {
    Dictionary custom(path.c_str(), true);
    // No such file exists yet. With the second constructor argument true, Load still succeeds and
    // supplies a default name.
    ASSERT_EQ(custom.Load(), 1);
    EXPECT_STREQ(custom.Name(), "Custom Dictionary");
    EXPECT_EQ(custom.AddWord("qxzzy"), 1);
  }  // written back by its destructor
  Dictionary again(path.c_str(), true);
  ASSERT_EQ(again.Load(), 1);
  EXPECT_EQ(again.AcceptWord("qxzzy", 5), 1);
}

TEST_F(DictionaryTest, DamagedFilesAreRefusedAndNeverOverwritten) {
  Dictionary good(Path("good.dic").c_str(), false);
  good.Fill({"apple", "banana", "cherry", "zulu"});
  ASSERT_EQ(good.Save(), 1);
  const std::string bytes = ReadAll(Path("good.dic"));
  // The file holds the info header, then the name, then the buckets in letter order, the first one
  // 41 bytes behind the header.
  const std::size_t bucketA = InfoFileHeader::kSize + 41;
  const std::size_t bucketB = bucketA + 9 + 2 + 6;  // letter, counts, "apple"

  // Applies one change to a copy of the intact bytes and writes it under its own name, so the
  // damage of one case never carries over to another.
  auto variant = [&](const char* name, auto change) {
    std::string copy = bytes;
    change(copy);
    WriteAll(Path(name), copy);
    return Path(name);
  };
  struct Case {
    std::string path;
    int loads;
    bool keepsApple;
  };
  // Load returns 0 if the header or the name is unusable. Once past these it returns 1 even if a
  // bucket is bad, and the buckets before the bad one stay usable: damage in b still leaves
  // "apple". The file marked "02.00" also returns 1, but none of its words are taken.
  const Case cases[] = {
      {variant("short.dic", [](std::string& b) { b.resize(60); }), 0, false},
      {variant("kind.dic", [](std::string& b) { b[125] = 'X'; }), 0, false},
      {variant("noname.dic", [&](std::string& b) { b.resize(bucketA - 5); }), 0, false},
      // bucket b claims four billion words: more than the file can hold
      {variant("count.dic", [&](std::string& b) { b.replace(bucketB + 1, 4, "\xff\xff\xff\xff"); }),
       1, true},
      // bucket b claims more words than slots
      {variant("slots.dic",
               [&](std::string& b) { b.replace(bucketB + 5, 4, std::string(4, '\0')); }),
       1, true},
      {variant("newer.dic", [](std::string& b) { b.replace(115, 5, "02.00"); }), 1, false},
      // the file ends inside bucket z
      {variant("cut.dic", [&](std::string& b) { b.resize(b.size() - 12); }), 1, true},
  };
  for (const Case& c : cases) {
    const std::string before = ReadAll(c.path);
    Dictionary damaged(c.path.c_str(), false);
    EXPECT_EQ(damaged.Load(), c.loads) << c.path;
    EXPECT_EQ(damaged.AcceptWord("apple", 5), c.keepsApple ? 1 : 0) << c.path;
    // "zulu" sits in the last bucket, which no damaged file gets as far as reading whole.
    EXPECT_EQ(damaged.AcceptWord("zulu", 4), 0) << c.path;
    EXPECT_EQ(damaged.Save(), 0) << c.path;  // what was not read must not be lost
    EXPECT_EQ(ReadAll(c.path), before) << c.path;
  }
}

TEST_F(DictionaryTest, FailedSaveIsReported) {
  // The name is taken by a folder: the new file cannot replace it.
  std::filesystem::create_directories(Path("taken.dic") + "/inside");
  // The folder is not empty, so it cannot be replaced by a file of the same name.
  Dictionary dictionary(Path("taken.dic").c_str(), false);
  dictionary.Fill({"word"});
  EXPECT_EQ(dictionary.Save(), 0);
  EXPECT_TRUE(std::filesystem::is_directory(Path("taken.dic") + "/inside"));
}

// The main dictionary the build made from the English word list.
TEST(MainDictionaryTest, BuiltDictionaryKnowsEnglish) {
  const char* bin = std::getenv("VEXA_BIN_DIR");
  const std::string path = std::string(bin ? bin : ".") + "/VexaEng.dic";
  if (!std::filesystem::exists(path)) GTEST_SKIP() << "no word list was installed at build time";
  Dictionary main(path.c_str(), false);
  ASSERT_EQ(main.Load(), 1);
  EXPECT_GT(main.WordCount(), 90000u);
  // The other rules keep their defaults. "HELLO" depends on this, as it needs the capitals rule.
  SpellRules rules;
  rules.english = 0;  // as the options have it by default
  main.SetRules(rules);
  for (const char* word : {"dictionary", "editor's", "making", "Paris", "HELLO", "a"})
    EXPECT_EQ(main.AcceptWord(word, static_cast<int>(std::strlen(word))), 1) << word;
  for (const char* word : {"dictionarry", "qzxv", "teh"})
    EXPECT_EQ(main.AcceptWord(word, static_cast<int>(std::strlen(word))), 0) << word;
  std::vector<std::string> suggestions;
  // The misspelling has 11 letters and "dictionary" 10, within the one letter of difference that
  // suggestions allow.
  main.SuggestWords(suggestions, "dictionarry", 11);
  EXPECT_NE(std::find(suggestions.begin(), suggestions.end(), "dictionary"), suggestions.end());
}

}  // namespace
