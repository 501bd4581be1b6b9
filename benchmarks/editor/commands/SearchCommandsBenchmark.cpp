// The function list over a 100,000-line C file (FunctionFindAll through the command table),
// and Replace All of a common word over a 100 MB document (the search engine the Replace
// command drives).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "editor/commands/context/CommandContext.h"
#include "editor/commands/table/CommandTable.h"
#include "editor/document/search/SearchEngine.h"
#include "editor/document/text/LineList.h"
#include "editor/document/text/TextDocument.h"
#include "editor/document/text/TextLine.h"
#include "editor/document/text/TextSettings.h"
#include "editor/view/keymaps/CommandIds.h"
#include "platform/win/Gui.h"
#include "tests/editor/commands/ContextFakes.h"

namespace {

class Settings : public TextSettings {
 public:
  int TabSize() const override { return 4; }
  bool InsertMode() const override { return true; }
  bool UseTabs() const override { return false; }
};

class CountingOutput : public FakeOutputWindow {
 public:
  bool AddOutputLine(const char*) override {
    ++lines;
    return true;
  }
  int lines = 0;
};

class ListingFrame : public FakeFrame {
 public:
  ContextOutputWindow* StandardOutput(ContextPane*) override { return &output; }
  CountingOutput output;
};

// A window for the pane, so that the context takes it as alive.
win::HWND MakeWindow() {
  win::WNDCLASSA windowClass;
  windowClass.lpfnWndProc = &win::DefWindowProcA;
  windowClass.lpszClassName = "BenchPane";
  win::RegisterClassA(&windowClass);
  return win::CreateWindowExA(0, "BenchPane", "", win::WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr,
                              nullptr, nullptr, nullptr);
}

// One function of 20 lines, repeated.
const char* const kCFunction[] = {
    "static int compute_value(struct item *first, int count)",
    "{",
    "    int total = 0;",
    "    for (int i = 0; i < count; ++i) {",
    "        total += first[i].weight * first[i].size;",
    "        if (total > LIMIT)",
    "            break;",
    "    }",
    "    /* the remainder is kept for the next pass */",
    "    first->rest = total % LIMIT;",
    "    return total;",
    "}",
    "",
    "#define LIMIT 4096",
    "",
    "struct item table[64];",
    "",
    "extern int other(int a);",
    "",
    "",
};

void BM_FunctionFindAll(benchmark::State& state) {
  Settings settings;
  InstallTextSettings(&settings);
  ListingFrame frame;
  FakePane pane;
  pane.window = MakeWindow();
  auto document = std::make_unique<TextDocument>();
  document->SetTextPresent(true);
  constexpr int kLines = 100000;
  for (int i = 0; i < kLines; ++i)
    document->Lines().AppendLine(std::make_unique<TextLine>(kCFunction[i % 20], document.get()));
  pane.document = document.get();
  {
    CommandContext context(&frame);
    context.SelectPane(&pane);
    const CommandHandler findAll = CommandRow(cmd::FunctionFindAll)->handler;
    for (auto _ : state) {
      frame.output.lines = 0;
      benchmark::DoNotOptimize(findAll(context));
    }
    state.counters["functions"] = frame.output.lines;
  }
  win::DestroyWindow(pane.window);
  InstallTextSettings(nullptr);
}
BENCHMARK(BM_FunctionFindAll)->Unit(benchmark::kMillisecond)->Iterations(3);

// The size in megabytes is the argument; the time grows with the size (docs/Commands.md).
void BM_ReplaceAll(benchmark::State& state) {
  Settings settings;
  InstallTextSettings(&settings);
  const std::string line =
      "the quick brown fox jumps over the lazy dog while the cat watches the fox and waits.....";
  const long kBytes = state.range(0) * 1000L * 1000;
  const long lines = kBytes / static_cast<long>(line.size() + 1);
  for (auto _ : state) {
    state.PauseTiming();
    auto document = std::make_unique<TextDocument>();
    document->SetTextPresent(true);
    for (long i = 0; i < lines; ++i)
      document->Lines().AppendLine(std::make_unique<TextLine>(line.c_str(), document.get()));
    FakeSearchFrame frame;
    SearchEngine engine(&frame, nullptr);
    FakeSearchHost host;
    host.document = document.get();
    engine.Attach(&host);
    engine.SetFindText("the", 0);
    engine.SetReplaceText("THE");
    engine.SetCaseSensitive(1);
    engine.SetReplaceAll(1);
    engine.forward = 1;
    state.ResumeTiming();
    const int replaced = engine.ReplaceFound(0);
    state.PauseTiming();
    state.counters["replaced"] = replaced;
    engine.Attach(nullptr);
    document.reset();
    state.ResumeTiming();
  }
  InstallTextSettings(nullptr);
}
BENCHMARK(BM_ReplaceAll)->Arg(1)->Arg(4)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
