// Tokenizing every line of a generated 100,000-line C file with the C++
// keywords, as the painter does for each line it draws.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "editor/document/syntax/SyntaxTokenizer.h"

namespace {

constexpr int kLines = 100000;

const std::vector<std::string>& CLines() {
  static const std::vector<std::string> lines = [] {
    static const char* const shapes[] = {
        "#include <stdio.h>",
        "static int count_items(const struct node *list, int limit)",
        "{",
        "\tint total = 0; /* running count */",
        "\twhile (list != NULL && total < limit) {",
        "\t\tif (list->value == 0x7f || list->flags & 3) break;",
        "\t\tprintf(\"item %d: %s\\n\", total, list->name);",
        "\t\ttotal += 1;  // next one",
        "\t\tlist = list->next;",
        "\t}",
        "\treturn total * 2.5e3;",
        "}",
        "",
        "/* a block comment that",
        "   runs over lines */",
    };
    std::vector<std::string> result;
    result.reserve(kLines);
    for (int i = 0; i < kLines; ++i)
      result.emplace_back(shapes[i % (sizeof shapes / sizeof shapes[0])]);
    return result;
  }();
  return lines;
}

void BM_TokenizeCFile(benchmark::State& state) {
  static const std::uint32_t slots[SyntaxTokenizer::kSlotCount] = {};
  SyntaxTokenizer tokenizer(slots, true);
  tokenizer.escapeChar = '\\';
  const auto& lines = CLines();
  std::uint64_t tokens = 0;
  for (auto _ : state) {
    for (const std::string& line : lines) {
      tokenizer.position = line.c_str();
      std::uint32_t length = 0;
      int kind = 0;
      do {
        tokenizer.NextToken(length, kind);
        benchmark::DoNotOptimize(tokenizer.TokenColor());
        ++tokens;
      } while (kind != TokenKind::kEndOfLine);
    }
  }
  state.counters["lines/s"] =
      benchmark::Counter(double(state.iterations()) * kLines, benchmark::Counter::kIsRate);
  state.counters["tokens/line"] = double(tokens) / (double(state.iterations()) * kLines);
}
BENCHMARK(BM_TokenizeCFile)->Unit(benchmark::kMillisecond);

}  // namespace
