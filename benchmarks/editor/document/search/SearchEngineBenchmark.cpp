// Searching a 2,000,000-line document forward for a literal that is not in
// it: the worst case of the search commands, every line read once.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "editor/document/search/SearchEngine.h"
#include "editor/document/text/LineList.h"
#include "editor/document/text/TextDocument.h"
#include "editor/document/text/TextLine.h"

namespace {

constexpr int kLines = 2000000;

class BenchPane : public SearchPane {
 public:
  bool IsWindowAlive() const override { return true; }
  TextDocument* Document() override { return &document; }
  void Refresh(int) override {}
  TextDocument document;
};

class BenchWindow : public SearchWindow {
 public:
  explicit BenchWindow(SearchPane* pane) : pane_(pane) {}
  int WindowKind() const override { return kDocumentWindowKind; }
  SearchPane* Pane() override { return pane_; }
  void ClearPane() override { pane_ = nullptr; }

 private:
  SearchPane* pane_;
};

// The document and the bytes it holds, built once.
BenchPane& Document(std::uint64_t& bytes) {
  static std::uint64_t total = 0;
  static BenchPane* pane = [] {
    auto* made = new BenchPane;
    static const char* const shapes[] = {
        "\tfor (index = 0; index < count; ++index) buffer[index] = value;",
        "static int Compare(const Node* left, const Node* right)",
        "\treturn length > 1024 ? Buffer::Grow(size) : 0; // keep it",
        "}",
    };
    made->document.SetWordChars(",;.(){}[]+-*/=<>!&|", '"', '\\');
    for (int i = 0; i < kLines; ++i) {
      const char* text = shapes[i % 4];
      made->document.Lines().AppendLine(std::make_unique<TextLine>(text, &made->document));
      total += std::char_traits<char>::length(text) + 1;
    }
    return made;
  }();
  bytes = total;
  return *pane;
}

void Search(benchmark::State& state, int caseCheck, int regex) {
  std::uint64_t bytes = 0;
  BenchPane& pane = Document(bytes);
  BenchWindow window(&pane);
  SearchEngine engine(nullptr, nullptr);
  engine.Attach(&window);
  engine.SetFindText("NotInThisText", 0);
  engine.SetCaseSensitive(caseCheck);
  engine.SetRegex(regex);
  for (auto _ : state) {
    pane.document.GotoLine(0);
    benchmark::DoNotOptimize(engine.FindNext(0));
  }
  state.counters["MB/s"] = benchmark::Counter(double(state.iterations()) * double(bytes) / 1e6,
                                              benchmark::Counter::kIsRate);
}

void BM_SearchMissingCaseSensitive(benchmark::State& state) { Search(state, 1, 0); }
void BM_SearchMissingCaseBlind(benchmark::State& state) { Search(state, 0, 0); }
void BM_SearchMissingRegex(benchmark::State& state) { Search(state, 1, 1); }
BENCHMARK(BM_SearchMissingCaseSensitive)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchMissingCaseBlind)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchMissingRegex)->Unit(benchmark::kMillisecond);

}  // namespace
