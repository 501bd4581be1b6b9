// Key to screen: from a Qt key event to the repaint of the changed line, inside the program.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include "benchmarks/platform/qt/BenchmarkApp.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/WindowWidget.h"
#include "tests/platform/qt/SampleView.h"

namespace {

using bench::App;
using bench::RunUntilPainted;

void BM_KeyToScreen(benchmark::State& state) {
  App();
  qt::QtPlatform platform;
  sample::SampleView view(60, 120, 200);
  QWidget* frame = platform.Presenter().WidgetOf(view.Frame());
  RunUntilPainted(platform.Presenter(), 0);
  std::vector<double> samples;
  bool type = true;
  for (auto _ : state) {
    // A typed letter, then a backspace, so the line keeps its length.
    int key = type ? Qt::Key_X : Qt::Key_Backspace;
    QString text = type ? QStringLiteral("x") : QStringLiteral("\b");
    type = !type;
    unsigned long before = platform.Presenter().PaintCount();
    auto start = std::chrono::steady_clock::now();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(frame, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(frame, &release);
    RunUntilPainted(platform.Presenter(), before);
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    samples.push_back(seconds * 1e3);
  }
  std::sort(samples.begin(), samples.end());
  if (!samples.empty()) {
    state.counters["median_ms"] = samples[samples.size() / 2];
    state.counters["p99_ms"] = samples[std::min(samples.size() - 1, samples.size() * 99 / 100)];
  }
}
BENCHMARK(BM_KeyToScreen)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace
