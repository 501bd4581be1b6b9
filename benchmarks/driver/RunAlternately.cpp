// Runs two or more commands as separate processes in turn (A B A B ...),
// each with its standard output read from a pipe and thrown away, and prints
// for each the median wall time, its CPU time and its peak resident memory as
// the kernel accounts it for that process alone (wait4's ru_maxrss; a child
// started by a big parent would otherwise be measured with its parent's pages).
//
//   run-alternately [-n RUNS] [--input FILE] [--per-byte FILE] [--same-output]
//                   NAME COMMAND ARGS... [-- NAME COMMAND ARGS...]...
//
// The first command is the one the ratios are for: ratio = its median over
// the other's. --same-output fails (exit 1) when the outputs of the first run
// differ in length or digest; --per-byte also prints peak memory per byte of
// the named file.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Command {
  std::string name;
  std::vector<std::string> words;
  std::vector<double> seconds;
  std::vector<double> cpuSeconds;
  std::vector<double> peakBytes;
  std::uint64_t outputDigest = 0;
  std::uint64_t outputBytes = 0;
  int status = 0;
};

struct Run {
  double seconds = 0;
  double cpuSeconds = 0;
  double peakBytes = 0;
  std::uint64_t digest = 0;
  std::uint64_t bytes = 0;
  int status = -1;
};

// FNV-1a over everything the process wrote.
void Digest(std::uint64_t& digest, const char* data, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i) {
    digest ^= static_cast<unsigned char>(data[i]);
    digest *= 1099511628211ull;
  }
}

bool RunOnce(const Command& command, const char* input, bool digest, Run& run) {
  std::vector<char*> argv;
  std::vector<std::string> words = command.words;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, input ? input : "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  if (spawned != 0) {
    close(pipeEnds[0]);
    std::fprintf(stderr, "run-alternately: cannot start %s\n", argv[0]);
    return false;
  }
  run.digest = 1469598103934665603ull;
  run.bytes = 0;
  std::vector<char> buffer(1 << 16);
  for (;;) {
    const ssize_t got = read(pipeEnds[0], buffer.data(), buffer.size());
    if (got <= 0) break;
    if (digest) Digest(run.digest, buffer.data(), static_cast<std::size_t>(got));
    run.bytes += static_cast<std::uint64_t>(got);
  }
  close(pipeEnds[0]);
  int status = 0;
  struct rusage usage {};
  wait4(child, &status, 0, &usage);
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                   static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  run.peakBytes = static_cast<double>(usage.ru_maxrss) * 1024.0;
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return true;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

int Usage() {
  std::fprintf(stderr,
               "usage: run-alternately [-n RUNS] [--input FILE] [--per-byte FILE] "
               "[--same-output] NAME COMMAND ARGS... [-- NAME COMMAND ARGS...]...\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 5;
  const char* input = nullptr;
  const char* perByte = nullptr;
  bool sameOutput = false;
  int at = 1;
  for (; at < argc && argv[at][0] == '-' && std::strcmp(argv[at], "--") != 0; ++at) {
    const std::string option = argv[at];
    if (option == "-n" && at + 1 < argc) {
      runs = std::max(1, std::atoi(argv[++at]));
    } else if (option == "--input" && at + 1 < argc) {
      input = argv[++at];
    } else if (option == "--per-byte" && at + 1 < argc) {
      perByte = argv[++at];
    } else if (option == "--same-output") {
      sameOutput = true;
    } else {
      return Usage();
    }
  }
  std::vector<Command> commands;
  for (; at < argc; ++at) {
    if (std::strcmp(argv[at], "--") == 0 || commands.empty()) {
      if (std::strcmp(argv[at], "--") == 0 && ++at >= argc) break;
      commands.emplace_back();
      commands.back().name = argv[at];
      continue;
    }
    commands.back().words.push_back(argv[at]);
  }
  for (const Command& command : commands)
    if (command.words.empty()) return Usage();
  if (commands.empty()) return Usage();

  // Every command runs once before timing (page cache, lazy binding), then the
  // runs alternate, the order turned round on every other pass.
  for (std::size_t c = 0; c < commands.size(); ++c) {
    Run run;
    if (!RunOnce(commands[c], input, sameOutput, run)) return 2;
    commands[c].outputDigest = run.digest;
    commands[c].outputBytes = run.bytes;
    commands[c].status = run.status;
  }
  for (int r = 0; r < runs; ++r) {
    for (std::size_t k = 0; k < commands.size(); ++k) {
      Command& command = commands[r % 2 ? commands.size() - 1 - k : k];
      Run run;
      if (!RunOnce(command, input, false, run)) return 2;
      command.seconds.push_back(run.seconds);
      command.cpuSeconds.push_back(run.cpuSeconds);
      command.peakBytes.push_back(run.peakBytes);
    }
  }

  double fileBytes = 0;
  if (perByte) {
    struct stat st {};
    if (stat(perByte, &st) == 0) fileBytes = static_cast<double>(st.st_size);
  }
  const double firstSeconds = Median(commands[0].seconds);
  const double firstPeak = Median(commands[0].peakBytes);
  std::printf("| %s | %s | %s | %s | %s |%s %s | %s |\n", "program", "median wall s", "CPU s",
              "peak MiB", "time ratio", fileBytes > 0 ? " per file byte |" : "", "memory ratio",
              "exit, output bytes");
  std::printf("|---|---:|---:|---:|---:|%s---:|---|\n", fileBytes > 0 ? "---:|" : "");
  for (const Command& command : commands) {
    const double seconds = Median(command.seconds);
    const double peak = Median(command.peakBytes);
    char perByteText[32] = "";
    if (fileBytes > 0) std::snprintf(perByteText, sizeof perByteText, " %.2f |", peak / fileBytes);
    std::printf("| %s | %.3f | %.3f | %.1f | %.2fx |%s %.2fx | %d, %llu |\n", command.name.c_str(),
                seconds, Median(command.cpuSeconds), peak / (1024.0 * 1024.0),
                seconds > 0 ? firstSeconds / seconds : 0.0, perByteText,
                peak > 0 ? firstPeak / peak : 0.0, command.status,
                static_cast<unsigned long long>(command.outputBytes));
  }
  std::printf("(ratios: %s over each; medians of %d alternating runs)\n", commands[0].name.c_str(),
              runs);
  if (sameOutput) {
    for (const Command& command : commands) {
      if (command.outputBytes != commands[0].outputBytes ||
          command.outputDigest != commands[0].outputDigest) {
        std::printf("OUTPUTS DIFFER: %s and %s\n", commands[0].name.c_str(), command.name.c_str());
        return 1;
      }
    }
    std::printf("outputs agree\n");
  }
  return 0;
}
