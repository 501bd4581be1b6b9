// Typing with undo and line insertion in large documents. Figures and how
// to run: docs/TextStore.md.
#include "editor/document/text/LineList.h"
#include "editor/document/text/TextDocument.h"
#include "editor/document/text/TextLine.h"
#include "editor/document/undo/UndoManager.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>

namespace {

constexpr int kTypedChars = 1'000'000;
constexpr int kLineWidth = 64;  // Enter after this many characters
constexpr int kLines = 1'000'000;

// Live heap bytes (glibc's count of the chunks in use).
std::size_t LiveHeapBytes() { return mallinfo2().uordblks; }

// Types the characters as a user does, one undo group each, with Enter (its
// own group) after every line's worth.
void TypeAll(TextDocument& doc) {
  for (int i = 0; i < kTypedChars; ++i) {
    doc.GetUndoManager().NextGroup();
    doc.CurrentLine().TypeChar(static_cast<char>('a' + i % 26), 1);
    if ((i + 1) % kLineWidth == 0) {
      doc.GetUndoManager().NextGroup();
      doc.NewLine(false);
    }
  }
}

void BM_TypeMillionCharacters(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto doc = std::make_unique<TextDocument>();
    doc->InitEmpty();
    state.ResumeTiming();
    TypeAll(*doc);
    state.PauseTiming();
    const auto actions = doc->GetUndoManager().UndoSize();
    const std::size_t withHistory = LiveHeapBytes();
    doc->FlushUndo();
    const std::size_t withoutHistory = LiveHeapBytes();
    state.counters["actions"] = static_cast<double>(actions);
    state.counters["bytes_per_action"] =
        static_cast<double>(withHistory - withoutHistory) / static_cast<double>(actions);
    state.counters["ns_per_char"] = benchmark::Counter(
        kTypedChars, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    doc.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_TypeMillionCharacters)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_UndoMillionCharacters(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto doc = std::make_unique<TextDocument>();
    doc->InitEmpty();
    TypeAll(*doc);
    state.ResumeTiming();
    long groups = 0;
    while (doc->GetUndoManager().Undo()) ++groups;
    state.PauseTiming();
    if (doc->StoredLineCount() != 1 || doc->LineAt(0).Length() != 0)
      state.SkipWithError("undo incomplete");
    state.counters["groups"] = static_cast<double>(groups);
    doc.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_UndoMillionCharacters)->Iterations(3)->Unit(benchmark::kMillisecond);

std::unique_ptr<TextDocument> MillionLines() {
  auto doc = std::make_unique<TextDocument>();
  doc->SetTextPresent(true);
  for (int i = 0; i < kLines; ++i)
    doc->Lines().AppendLine(
        std::make_unique<TextLine>("    int value = compute(value, 42);", doc.get()));
  return doc;
}

// Insert an empty line at the middle and delete it again: the list's current
// node stays at the cursor, so each lookup is a step or none.
void BM_InsertDeleteAtMiddle(benchmark::State& state) {
  auto doc = MillionLines();
  doc->GotoLine(kLines / 2);
  for (auto _ : state) {
    doc->GetUndoManager().NextGroup();
    doc->InsertEmptyLine();
    doc->GetUndoManager().NextGroup();
    doc->DeleteLine(doc->CursorLine());
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_InsertDeleteAtMiddle);

// The same at two places a given number of lines apart, taken in turn: every
// operation walks that distance from where the list's current node was left.
void BM_InsertDeleteApart(benchmark::State& state) {
  auto doc = MillionLines();
  const int distance = static_cast<int>(state.range(0));
  const int first = kLines / 2 - distance / 2;
  for (auto _ : state) {
    for (int at : {first, first + distance}) {
      doc->GetUndoManager().NextGroup();
      doc->GotoLine(at);
      doc->InsertEmptyLine();
      doc->DeleteLine(doc->CursorLine());
    }
  }
  state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(BM_InsertDeleteApart)->Arg(1'000)->Arg(10'000)->Arg(100'000);

}  // namespace
