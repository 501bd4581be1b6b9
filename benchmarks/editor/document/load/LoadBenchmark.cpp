// Loading and saving a 100 MB file of 2,000,000 lines in-process. The
// comparison with vim runs both as whole processes: compare-vim.sh.
#include "editor/document/text/DocumentSettings.h"
#include "editor/document/text/TextDocument.h"

#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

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

}  // namespace
