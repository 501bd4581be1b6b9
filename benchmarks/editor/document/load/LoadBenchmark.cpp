// Loading and saving a 100 MB file of 2,000,000 lines, and the same file
// loaded and written by vim in the same run as the anchor.
#include "editor/document/text/DocumentSettings.h"
#include "editor/document/text/TextDocument.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kLines = 2'000'000;

// Lines of 20 to 78 characters, 49 on average: with LF, 100,000,000 bytes.
class GeneratedFile {
 public:
  GeneratedFile() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp ? tmp : "/tmp") + "/vexa-load-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back(0);
    folder_ = mkdtemp(name.data()) ? name.data() : "";
    path_ = folder_ + "/big.txt";
    std::FILE* file = std::fopen(path_.c_str(), "wb");
    const std::string words = "the quick brown fox jumps over the lazy dog; int x = f(y) + 42; ";
    std::string line;
    for (int i = 0; i < kLines; ++i) {
      const int length = 20 + (i * 37) % 59;
      char number[16];
      std::snprintf(number, sizeof number, "%07d ", i);
      line = number;
      while (static_cast<int>(line.size()) < length) line += words;
      line.resize(static_cast<std::size_t>(length));
      line += '\n';
      std::fwrite(line.data(), 1, line.size(), file);
    }
    std::fclose(file);
    struct stat st {};
    stat(path_.c_str(), &st);
    bytes_ = static_cast<double>(st.st_size);
  }
  ~GeneratedFile() {
    std::remove(path_.c_str());
    std::remove(Output().c_str());
    rmdir(folder_.c_str());
  }
  const std::string& Path() const { return path_; }
  std::string Output() const { return folder_ + "/saved.txt"; }
  double Bytes() const { return bytes_; }

 private:
  std::string folder_;
  std::string path_;
  double bytes_ = 0;
};

const GeneratedFile& TheFile() {
  static const GeneratedFile file;
  return file;
}

// The peak resident set since the last reset, in bytes.
double PeakResident() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) * 1024.0;
  return 0;
}

void ResetPeakResident() { std::ofstream("/proc/self/clear_refs") << "5"; }

void SetFigures(benchmark::State& state, double peak) {
  const double bytes = TheFile().Bytes();
  state.counters["file_MB"] = bytes / 1e6;
  state.counters["peak_MB"] = peak / 1e6;
  state.counters["peak_per_file_byte"] = peak / bytes;
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void BM_LoadLargeFile(benchmark::State& state) {
  const std::string& path = TheFile().Path();
  const DocumentSettings lf;
  InstallDocumentSettings(&lf);
  double peak = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ResetPeakResident();
    const double base = PeakResident();
    state.ResumeTiming();
    {
      TextDocument document;
      document.SetFileName(path.c_str());
      benchmark::DoNotOptimize(document.Load());
      if (document.StoredLineCount() != kLines) state.SkipWithError("wrong line count");
      state.PauseTiming();
      peak = std::max(peak, PeakResident() - base);
    }
    state.ResumeTiming();
  }
  InstallDocumentSettings(nullptr);
  SetFigures(state, peak);
}
BENCHMARK(BM_LoadLargeFile)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SaveLargeFile(benchmark::State& state) {
  const DocumentSettings lf;
  InstallDocumentSettings(&lf);
  TextDocument document;
  document.SetFileName(TheFile().Path().c_str());
  document.Load();
  document.SetFileName(TheFile().Output().c_str());
  for (auto _ : state) {
    if (!document.Save()) state.SkipWithError("save failed");
  }
  InstallDocumentSettings(nullptr);
  SetFigures(state, 0);
}
BENCHMARK(BM_SaveLargeFile)->Unit(benchmark::kMillisecond)->Iterations(3);

// Runs vim on the file with the commands; wall time and the child's peak resident set.
bool RunVim(const std::vector<std::string>& commands, double& seconds, double& peak) {
  std::vector<std::string> words = {"vim", "-u", "NONE", "-i", "NONE", "-N", "-n", "-es"};
  for (const std::string& command : commands) {
    words.push_back("-c");
    words.push_back(command);
  }
  words.push_back(TheFile().Path());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  for (int fd = 0; fd < 3; ++fd)
    posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int spawned = posix_spawnp(&child, "vim", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return false;
  int status = 0;
  struct rusage usage {};
  wait4(child, &status, 0, &usage);
  seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  peak = static_cast<double>(usage.ru_maxrss) * 1024.0;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void VimBenchmark(benchmark::State& state, const std::vector<std::string>& commands) {
  double peak = 0;
  for (auto _ : state) {
    double seconds = 0, childPeak = 0;
    if (!RunVim(commands, seconds, childPeak)) {
      state.SkipWithError("vim did not run");
      break;
    }
    state.SetIterationTime(seconds);
    peak = std::max(peak, childPeak);
  }
  SetFigures(state, peak);
}

void BM_VimLoadLargeFile(benchmark::State& state) { VimBenchmark(state, {"qa!"}); }
BENCHMARK(BM_VimLoadLargeFile)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

void BM_VimSaveLargeFile(benchmark::State& state) {
  VimBenchmark(state, {"w! " + TheFile().Output(), "qa!"});
}
BENCHMARK(BM_VimSaveLargeFile)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

}  // namespace
