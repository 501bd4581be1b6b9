// Keystroke to command: the key filter looks a key up in the default keymap and sends its
// command to the frame, whose dispatcher runs a line movement on a 1,000,000-line document.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "editor/commands/context/CommandContext.h"
#include "editor/commands/table/CommandTable.h"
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

win::LRESULT FrameProc(win::HWND hwnd, win::UINT message, win::WPARAM wParam, win::LPARAM lParam) {
  if (message == win::WM_COMMAND) return CurrentCommandContext()->DispatchCommand(wParam);
  return win::DefWindowProcA(hwnd, message, wParam, lParam);
}

// Stand-ins for the movement commands: the text store's own line moves.
int LineDown(CommandContext& context) { return context.document->LineDown(); }
int LineUp(CommandContext& context) { return context.document->LineUp(); }

void BM_KeystrokeToCommand(benchmark::State& state) {
  Settings settings;
  InstallTextSettings(&settings);
  win::WNDCLASSA frameClass;
  frameClass.lpfnWndProc = &FrameProc;
  frameClass.lpszClassName = "BenchFrame";
  win::RegisterClassA(&frameClass);
  FakeFrame frame;
  frame.window = win::CreateWindowExA(0, "BenchFrame", "Vexa", win::WS_OVERLAPPEDWINDOW, 0, 0, 400,
                                      300, nullptr, nullptr, nullptr, nullptr);
  FakePane pane;
  pane.window = win::CreateWindowExA(0, "BenchFrame", "", win::WS_CHILD, 0, 0, 300, 200,
                                     frame.window, nullptr, nullptr, nullptr);
  auto document = std::make_unique<TextDocument>();
  document->SetTextPresent(true);
  constexpr int kLines = 1000000;
  for (int i = 0; i < kLines; ++i)
    document->Lines().AppendLine(std::make_unique<TextLine>(
        "    int value = compute(first, second); // note", document.get()));
  document->GotoLine(kLines / 2);
  pane.document = document.get();
  const CommandHandler down = ReplaceCommandHandler(cmd::MoveLineDown, &LineDown);
  const CommandHandler up = ReplaceCommandHandler(cmd::MoveLineUp, &LineUp);
  {
    CommandContext context(&frame);
    context.SelectPane(&pane);
    std::vector<double> samples;
    bool goDown = true;
    for (auto _ : state) {
      win::MSG key;
      key.hwnd = pane.window;
      key.message = win::WM_KEYDOWN;
      key.wParam = goDown ? win::VK_DOWN : win::VK_UP;
      key.lParam = 1;
      goDown = !goDown;
      const auto start = std::chrono::steady_clock::now();
      const bool consumed = context.FilterKeyMessage(frame.window, key);
      const double seconds =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      benchmark::DoNotOptimize(consumed);
      state.SetIterationTime(seconds);
      samples.push_back(seconds * 1e6);
    }
    std::sort(samples.begin(), samples.end());
    if (!samples.empty()) {
      state.counters["median_us"] = samples[samples.size() / 2];
      state.counters["p99_us"] = samples[std::min(samples.size() - 1, samples.size() * 99 / 100)];
    }
    state.counters["line"] = document->CursorLine();
  }
  ReplaceCommandHandler(cmd::MoveLineDown, down);
  ReplaceCommandHandler(cmd::MoveLineUp, up);
  win::DestroyWindow(frame.window);
  InstallTextSettings(nullptr);
}
BENCHMARK(BM_KeystrokeToCommand)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(100000);

}  // namespace
