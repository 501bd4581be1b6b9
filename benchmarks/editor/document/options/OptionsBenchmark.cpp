// Start-up and shut-down cost of the options object: every option read from the INI
// file, every option written back.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "editor/document/options/EditorOptions.h"

namespace {

std::string MakeProgramFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "vexa-bench-XXXXXX").string();
  return std::string(mkdtemp(pattern.data())) + "/";
}

// A whole session with settings already on disk and nothing changed: all reads, and
// writes that find nothing to change.
void BM_OptionsSessionUnchanged(benchmark::State& state) {
  std::string folder = MakeProgramFolder();
  { EditorOptions first(folder + "vexa32"); }
  for (auto _ : state) {
    EditorOptions options(folder + "vexa32");
    benchmark::DoNotOptimize(options.tabSize);
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_OptionsSessionUnchanged)->Unit(benchmark::kMillisecond);

// The first shut-down: every key is new, so every write rewrites the file.
void BM_OptionsFirstShutdown(benchmark::State& state) {
  std::string folder = MakeProgramFolder();
  for (auto _ : state) {
    std::filesystem::remove(folder + "vexa32.INI");
    EditorOptions options(folder + "vexa32");
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_OptionsFirstShutdown)->Unit(benchmark::kMillisecond);

}  // namespace
