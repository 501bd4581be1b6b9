// The spelling checker with the main dictionary the build makes (VexaEng.dic beside the
// benchmark): loading it, checking a document of 100,000 words, look-ups and suggestions.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "editor/automation/spelling/Dictionary.h"
#include "editor/automation/spelling/SpellBinding.h"
#include "editor/automation/spelling/SpellChecker.h"
#include "editor/document/syntax/SyntaxTokenizer.h"
#include "editor/document/text/LineList.h"
#include "editor/document/text/TextDocument.h"
#include "editor/document/text/TextLine.h"

namespace {

std::string BenchFolder() {
  std::error_code error;
  return std::filesystem::read_symlink("/proc/self/exe", error).parent_path().string() + "/";
}

std::string MainDictionaryPath() { return BenchFolder() + SpellChecker::kDefaultDictionary; }

// Every 97th word of the dictionary: a spread over all letters.
std::vector<std::string> SampleWords(const Dictionary& dictionary) {
  std::vector<std::string> words;
  int n = 0;
  for (int i = 0; i < Dictionary::kLetterCount; ++i)
    for (const std::string& word : dictionary.LetterBucket(i).Words())
      if (++n % 97 == 0) words.push_back(word);
  return words;
}

void BM_LoadMainDictionary(benchmark::State& state) {
  std::uint32_t words = 0;
  for (auto _ : state) {
    Dictionary dictionary(MainDictionaryPath().c_str(), false);
    if (!dictionary.Load()) {
      state.SkipWithError("no main dictionary beside the benchmark");
      return;
    }
    words = dictionary.WordCount();
  }
  state.counters["words"] = words;
}
BENCHMARK(BM_LoadMainDictionary)->Unit(benchmark::kMillisecond);

void BM_AcceptWord(benchmark::State& state) {
  Dictionary dictionary(MainDictionaryPath().c_str(), false);
  if (!dictionary.Load()) return state.SkipWithError("no main dictionary");
  std::vector<std::string> words = SampleWords(dictionary);
  // Half of them misspelled: the unknown ones run through every rule.
  for (std::size_t i = 0; i < words.size(); i += 2) words[i] += "q";
  std::size_t i = 0;
  for (auto _ : state) {
    const std::string& word = words[i++ % words.size()];
    benchmark::DoNotOptimize(dictionary.AcceptWord(word.data(), static_cast<int>(word.size())));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AcceptWord);

void BM_SuggestWords(benchmark::State& state) {
  Dictionary dictionary(MainDictionaryPath().c_str(), false);
  if (!dictionary.Load()) return state.SkipWithError("no main dictionary");
  const std::vector<std::string> words = SampleWords(dictionary);
  std::vector<std::string> list;
  std::size_t i = 0;
  for (auto _ : state) {
    const std::string& word = words[i++ % words.size()];
    list.clear();
    dictionary.SuggestWords(list, word.data(), static_cast<int>(word.size()));
    benchmark::DoNotOptimize(list.data());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SuggestWords);

class BenchPane : public SpellPane {
 public:
  BenchPane(TextDocument* document, SyntaxTokenizer* tokenizer)
      : document_(document), tokenizer_(tokenizer) {}
  TextDocument* Document() override { return document_; }
  SyntaxTokenizer* Tokenizer() override { return tokenizer_; }
  Dictionary* WordList() override { return &words_; }
  void Refresh() override {}

 private:
  TextDocument* document_;
  SyntaxTokenizer* tokenizer_;
  Dictionary words_{nullptr, false};
};

class BenchFrame : public SpellFrame {
 public:
  MainStatusBar* StatusBar() override { return nullptr; }
  void ScrollTextIntoView(int, int, int) override {}
  int RunSpellingDialog(int) override { return 1; }
};

// 10,000 lines of ten known words each, as a C comment would hold them.
void BM_CheckDocument(benchmark::State& state) {
  const std::string folder = BenchFolder();
  Dictionary dictionary(MainDictionaryPath().c_str(), false);
  if (!dictionary.Load()) return state.SkipWithError("no main dictionary");
  const std::vector<std::string> words = SampleWords(dictionary);
  TextDocument document;
  document.SetTextPresent(true);
  std::size_t next = 0;
  for (int line = 0; line < 10000; ++line) {
    std::string text = "// ";
    for (int w = 0; w < 10; ++w) text += words[next++ % words.size()] + (w < 9 ? " " : ".");
    document.Lines().AppendLine(std::make_unique<TextLine>(text.c_str(), &document));
  }
  SyntaxTokenizer tokenizer(nullptr, true);
  tokenizer.SetCommentStart("/*");
  tokenizer.SetCommentEnd("*/");
  tokenizer.SetLineComment("//");
  tokenizer.SetDelimiters(",;.(){}[]+-*/=<>!&|");
  tokenizer.JoinSpecialChars();
  BenchFrame frame;
  std::filesystem::create_directories(folder + "bench-qSpell");
  SpellChecker checker(&frame, nullptr, folder + "bench-qSpell/", folder);
  BenchPane pane(&document, &tokenizer);
  for (auto _ : state) {
    checker.PrepareSpelling(&pane);
    if (checker.FindNextBadWord() == 0) return state.SkipWithError(checker.BadWord());
  }
  state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_CheckDocument)->Unit(benchmark::kMillisecond);

}  // namespace
