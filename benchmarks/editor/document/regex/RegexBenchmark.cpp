// Throughput of the regular-expression engine over a generated text of
// source-like lines, searched line by line as the editor and grep do.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "editor/document/regex/CaseBlind.h"
#include "editor/document/regex/RegexCompile.h"
#include "editor/document/regex/RegexExecute.h"
#include "editor/document/regex/RegexMatcher.h"

namespace {

constexpr std::size_t kTextSize = 32u << 20;

// The lines, each NUL-terminated in one buffer.
struct LineText {
  std::string bytes;
  std::vector<std::size_t> starts;
};

const LineText& Text() {
  static const LineText text = [] {
    static const char* const words[] = {
        "int",    "char", "static", "return", "if",     "else",  "for",  "while", "count", "index",
        "buffer", "size", "length", "{",      "}",      "(",     ")",    ";",     "=",     "==",
        "+",      "->",   "value",  "Node",   "Buffer", "0",     "1",    "42",    "1024",  "0x7f",
        "//",     "TODO", "switch", "case",   "break",  "const", "void", "*p",    "x[i]",  "NULL"};
    constexpr std::size_t wordCount = sizeof(words) / sizeof(words[0]);
    LineText result;
    result.bytes.reserve(kTextSize + 256);
    std::uint32_t seed = 12345;
    auto next = [&seed] {
      seed = seed * 1103515245u + 12345u;
      return seed >> 16;
    };
    std::size_t line = 0;
    while (result.bytes.size() < kTextSize) {
      result.starts.push_back(result.bytes.size());
      result.bytes.append(next() % 4 * 2, ' ');
      const std::size_t length = 3 + next() % 10;
      for (std::size_t i = 0; i < length; ++i) {
        result.bytes += words[next() % wordCount];
        result.bytes += ' ';
      }
      if (++line % 997 == 0) result.bytes += "needle_7x";  // a rare hit
      result.bytes += '\0';
    }
    return result;
  }();
  return text;
}

void ReportThroughput(benchmark::State& state, const LineText& text, std::size_t hits) {
  const double bytes = static_cast<double>(text.bytes.size());
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * state.iterations());
  state.counters["MB"] =
      benchmark::Counter(bytes / 1e6, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["hits"] = static_cast<double>(hits);
}

void ScanLines(benchmark::State& state, const char* pattern, int caseBlind) {
  const LineText& text = Text();
  CaseBlindMatching = caseBlind;
  RegexProgramPtr program = RegexCompile(pattern);
  std::size_t hits = 0;
  for (auto _ : state) {
    hits = 0;
    for (std::size_t start : text.starts)
      hits += RegexExecute(program.get(), text.bytes.data() + start);
    benchmark::DoNotOptimize(hits);
  }
  CaseBlindMatching = 0;
  ReportThroughput(state, text, hits);
}

// The editor's path: RegexMatcher compiles the pattern anew for every line.
void ScanLinesWithMatcher(benchmark::State& state, const char* pattern) {
  const LineText& text = Text();
  RegexMatcher matcher(1);
  std::size_t hits = 0;
  for (auto _ : state) {
    hits = 0;
    for (std::size_t start : text.starts) hits += matcher.Find(text.bytes.data() + start, pattern);
    benchmark::DoNotOptimize(hits);
  }
  ReportThroughput(state, text, hits);
}

BENCHMARK_CAPTURE(ScanLines, Literal, "needle", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScanLines, LiteralCaseBlind, "NEEDLE", 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScanLines, ClassRepeat, "[0-9]+x", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScanLines, Alternation, "needle|TODO x|xyzzy", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScanLinesWithMatcher, Literal, "needle")->Unit(benchmark::kMillisecond);

}  // namespace
