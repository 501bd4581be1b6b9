// The edit pane on the Qt presenter over a 1,000,000-line C file in a 120 x 60 cell window:
// keystroke to painted line, full repaint, page down, thumb first to last, and opening a
// 100 MB file until its first page is painted.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "benchmarks/platform/qt/BenchmarkApp.h"
#include "editor/document/doctypes/ProfilePath.h"
#include "editor/document/options/EditorOptions.h"
#include "editor/view/window/DocumentWindow.h"
#include "resources/ProgramResources.h"
#include "tests/editor/view/FakeHost.h"

namespace {

using Clock = std::chrono::steady_clock;

// Typed characters go in at the cursor; a backspace takes the one before it out again.
class TypingCommands : public FakeCommands {
 public:
  explicit TypingCommands(EditPane* pane) : FakeCommands(pane), pane_(pane) {}
  int InsertTypedChar(int character, int modifiers) override {
    if (character != '\b') return FakeCommands::InsertTypedChar(character, modifiers);
    pane_->Document()->CurrentLineForEdit().Backspace(1);
    return 1;
  }

 private:
  EditPane* pane_;
};

std::string Folder() {
  static std::string folder = [] {
    std::string path = (std::filesystem::temp_directory_path() / "vexa-pane-bench").string();
    std::filesystem::create_directories(path + "/prog");
    return path;
  }();
  return folder;
}

// A C file of the given number of lines (comments, keywords, strings, numbers, tabs).
std::string CFile(const char* name, long lines) {
  std::string path = Folder() + "/" + name;
  if (std::filesystem::exists(path)) return path;
  std::ofstream out(path, std::ios::binary);
  const char* block[] = {"/* a block comment that spans",
                         "   two lines */ static int counter = 0;",
                         "int function(int value) {",
                         "\tif (value > 42) return value * 2; // a line comment",
                         "\tprintf(\"%d items\\n\", value);",
                         "\treturn counter++;",
                         "}",
                         ""};
  for (long i = 0; i < lines; ++i) out << block[i % 8] << '\n';
  return path;
}

// The program's options, resources, a C type and the frame with one document window sized
// to 120 x 60 cells.
struct Editor {
  Editor() {
    bench::App();
    std::string error;
    resources::InstallProgramResources("vexa32", error);
    options = std::make_unique<EditorOptions>(Folder() + "/prog/vexa32");
    std::filesystem::create_directories(options->Folder(EditorOptions::kConfigFolder)->Text());
    DocumentType c(true);
    c.SetExtension("c");
    c.Save(ProfilePath("c").c_str());
    host = std::make_unique<FakeHost>();
    host->Frame()->Move(0, 0, 1400, 1200);
    host->Frame()->Show();
  }
  ~Editor() {
    delete window;
    host.reset();
  }
  void Open(const std::string& path) {
    if (window) delete window;
    window = new DocumentWindow(host.get());
    pane = window->Pane();
    commands = std::make_unique<TypingCommands>(pane);
    pane->SetCommands(commands.get());
    PaneScroller& s = pane->GetScroller();
    win::RECT outer{}, inner{};
    win::GetWindowRect(window->Handle(), &outer);
    win::GetClientRect(pane->Handle(), &inner);
    int extraW = (outer.right - outer.left) - inner.right;
    int extraH = (outer.bottom - outer.top) - inner.bottom;
    window->Move(0, 0, s.marginX + 120 * s.unitWidth + extraW, 60 * s.unitHeight + extraH);
    unsigned long before = Presenter().PaintCount();
    window->OpenFile(path.c_str());
    pane->Activate(1);
    pane->Refresh(1);
    bench::RunUntilPainted(Presenter(), before);
  }
  qt::QtPresenter& Presenter() { return platform.Presenter(); }
  // Runs the action and the loop until the presenter shows the next paint; milliseconds.
  template <class Action>
  double UntilPainted(Action action) {
    unsigned long before = Presenter().PaintCount();
    auto start = Clock::now();
    action();
    bench::RunUntilPainted(Presenter(), before);
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  }

  std::unique_ptr<EditorOptions> options;
  qt::QtPlatform platform;
  std::unique_ptr<FakeHost> host;
  DocumentWindow* window = nullptr;
  EditPane* pane = nullptr;
  std::unique_ptr<TypingCommands> commands;
};

void Report(benchmark::State& state, std::vector<double>& samples) {
  std::sort(samples.begin(), samples.end());
  if (samples.empty()) return;
  state.counters["median_ms"] = samples[samples.size() / 2];
  state.counters["p99_ms"] = samples[std::min(samples.size() - 1, samples.size() * 99 / 100)];
}

template <class Step>
void Measure(benchmark::State& state, Editor& editor, Step step) {
  std::vector<double> samples;
  int i = 0;
  for (auto _ : state) {
    double ms = editor.UntilPainted([&] { step(i++); });
    state.SetIterationTime(ms / 1e3);
    samples.push_back(ms);
  }
  Report(state, samples);
}

void BM_PaneKeystroke(benchmark::State& state) {
  Editor editor;
  editor.Open(CFile("million.c", 1000000));
  editor.pane->MoveCursorToCell(8, 500000);
  editor.pane->Refresh(1);
  bench::RunUntilPainted(editor.Presenter(), editor.Presenter().PaintCount());
  Measure(state, editor, [&](int i) { editor.pane->Send(win::WM_CHAR, i % 2 ? '\b' : 'x', 1); });
}
BENCHMARK(BM_PaneKeystroke)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

void BM_PaneFullRepaint(benchmark::State& state) {
  Editor editor;
  editor.Open(CFile("million.c", 1000000));
  Measure(state, editor, [&](int) { editor.pane->Invalidate(false); });
}
BENCHMARK(BM_PaneFullRepaint)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(300);

void BM_PanePageDown(benchmark::State& state) {
  Editor editor;
  editor.Open(CFile("million.c", 1000000));
  Measure(state, editor, [&](int) { editor.pane->Send(win::WM_VSCROLL, win::SB_PAGEDOWN, 0); });
}
BENCHMARK(BM_PanePageDown)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(300);

void BM_PaneThumbFirstToLast(benchmark::State& state) {
  Editor editor;
  editor.Open(CFile("million.c", 1000000));
  Measure(state, editor, [&](int i) {
    int thumb = i % 2 ? 0 : 32767;
    editor.pane->Send(win::WM_VSCROLL, win::MAKEWPARAM(win::SB_THUMBPOSITION, thumb), 0);
  });
}
BENCHMARK(BM_PaneThumbFirstToLast)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(300);

void BM_PaneOpen100MB(benchmark::State& state) {
  Editor editor;
  std::string path = CFile("hundred.c", 4000000);  // about 100 MB
  std::vector<double> samples;
  for (auto _ : state) {
    auto start = Clock::now();
    editor.Open(path);
    double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    state.SetIterationTime(ms / 1e3);
    samples.push_back(ms);
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
  Report(state, samples);
}
BENCHMARK(BM_PaneOpen100MB)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
