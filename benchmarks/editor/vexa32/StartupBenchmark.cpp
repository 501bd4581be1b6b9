// The real editor, started in this process on the offscreen Qt platform as its main routine
// starts it: the time from the start to the first painted document window (a 1,000-line C
// file and a 100 MB file named on the command line), the memory of the idle editor, and
// typing into the middle of a 1,000,000-line document through the whole key path (a Qt key
// event, the program's loop, the key filter and keymap, the typed-character path, the
// repaint), one key after the paint of the one before.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "editor/document/options/EditorOptions.h"
#include "editor/shell/frame/MainFrame.h"
#include "editor/vexa32/VexaEntry.h"
#include "editor/view/keymaps/CommandIds.h"
#include "editor/view/pane/EditPane.h"
#include "editor/view/window/DocumentWindow.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/QtProgram.h"
#include "platform/qt/WindowWidget.h"
#include "platform/win/Gui.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

// Runs from inside the editor's loop on every pass until it answers true.
std::function<bool()> poll;

int Polled(int argc, char** argv) {
  QTimer timer;
  timer.setInterval(0);
  QObject::connect(&timer, &QTimer::timeout, [] {
    if (poll && poll()) poll = nullptr;
  });
  timer.start();
  return RunVexa(argc, argv);
}

// A fresh INI file for each run, so no run reopens the files of the one before.
void ForgetSettings() {
  std::string path;
  {
    EditorOptions options;
    path = options.Ini().Path();
  }
  std::remove(path.c_str());
}

void RunEditor(std::vector<std::string> words, std::function<bool()> until) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ForgetSettings();
  poll = std::move(until);
  words.insert(words.begin(), "vexa32");
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  qt::RunWithQt(static_cast<int>(words.size()), argv.data(), Polled);
}

// The active document window is shown and its pane has nothing left to paint.
bool DocumentPainted() {
  MainFrame* frame = MainFrame::Instance();
  DocumentWindow* window = frame ? frame->ActiveDocumentWindow() : nullptr;
  if (window == nullptr || qt::QtPlatform::Current() == nullptr) return false;
  const win::HWND pane = window->Pane()->Handle();
  return win::IsWindowVisible(pane) && !win::GetUpdateRect(pane, nullptr, win::FALSE) &&
         qt::QtPlatform::Current()->Presenter().PaintCount() > 0;
}

void Close() { win::PostMessageA(MainFrame::Instance()->Handle(), win::WM_CLOSE, 0, 0); }

// Answers the save question of the close with No, once it shows.
void AnswerNo() {
  QTimer::singleShot(20, [] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return AnswerNo();
    for (QAbstractButton* button : box->buttons())
      if (button->text() == "&No") button->click();
  });
}

long StatusKilobytes(const char* key) {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word)
    if (word == key) {
      long kilobytes = 0;
      status >> kilobytes;
      return kilobytes;
    }
  return 0;
}

fs::path Folder() {
  static const fs::path folder = [] {
    fs::path path = fs::temp_directory_path() / "vexa32-bench";
    fs::create_directories(path);
    return path;
  }();
  return folder;
}

// A C file of the given number of lines (24 bytes a line on average), written once.
std::string CFile(long lines) {
  const fs::path path = Folder() / ("lines" + std::to_string(lines) + ".c");
  if (!fs::exists(path)) {
    std::ofstream out(path, std::ios::binary);
    const char* body[] = {"static int compute(struct item *first, int count)",
                          "{",
                          "    int total = 0;",
                          "    for (int i = 0; i < count; ++i)",
                          "        total += first[i].weight * first[i].size;",
                          "    return total; /* the sum */",
                          "}",
                          ""};
    for (long i = 0; i < lines; ++i) out << body[i % 8] << '\n';
  }
  return path.string();
}

// Registered first: the peak then is the idle editor's and the benchmark program's alone.
void BM_IdleEditorMemory(benchmark::State& state) {
  long rss = 0;
  for (auto _ : state) {
    RunEditor({}, [&] {
      MainFrame* frame = MainFrame::Instance();
      if (frame == nullptr || !win::IsWindowVisible(frame->Handle())) return false;
      rss = StatusKilobytes("VmRSS:");
      Close();
      return true;
    });
  }
  state.counters["rss_MB"] = static_cast<double>(rss) / 1024;
  state.counters["peak_MB"] = static_cast<double>(StatusKilobytes("VmHWM:")) / 1024;
}
BENCHMARK(BM_IdleEditorMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

// The argument is the file's size: 0 a 1,000-line C file, otherwise megabytes.
void BM_StartToFirstPaint(benchmark::State& state) {
  const long megabytes = state.range(0);
  const std::string name = megabytes == 0 ? CFile(1000) : CFile(megabytes * 1000000 / 24);
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    double seconds = 0;
    RunEditor({name}, [&] {
      if (!DocumentPainted()) return false;
      seconds = std::chrono::duration<double>(Clock::now() - start).count();
      Close();
      return true;
    });
    state.SetIterationTime(seconds);
  }
  state.counters["file_MB"] = static_cast<double>(fs::file_size(name)) / 1e6;
}
BENCHMARK(BM_StartToFirstPaint)
    ->Arg(0)
    ->Arg(100)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_TypingThroughTheKeyPath(benchmark::State& state) {
  const int keys = static_cast<int>(state.range(0));
  const std::string name = CFile(1000000);
  for (auto _ : state) {
    int typed = 0;
    bool waiting = false;
    Clock::time_point start;
    double seconds = 0;
    RunEditor({"-l500000", name}, [&] {
      if (!DocumentPainted()) return false;
      if (waiting) {
        // The key before has been taken and painted.
        win::MSG pending;
        if (win::PeekMessageA(&pending, nullptr, 0, 0, win::PM_NOREMOVE)) return false;
        waiting = false;
      }
      if (typed == 0) start = Clock::now();
      if (typed == keys) {
        seconds = std::chrono::duration<double>(Clock::now() - start).count();
        AnswerNo();
        Close();
        return true;
      }
      QWidget* frame =
          qt::QtPlatform::Current()->Presenter().WidgetOf(MainFrame::Instance()->Handle());
      QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
      QApplication::sendEvent(frame, &press);
      QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier);
      QApplication::sendEvent(frame, &release);
      ++typed;
      waiting = true;
      return false;
    });
    state.SetIterationTime(seconds);
    state.counters["keys_per_s"] = seconds > 0 ? keys / seconds : 0;
  }
}
BENCHMARK(BM_TypingThroughTheKeyPath)
    ->Arg(2000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
