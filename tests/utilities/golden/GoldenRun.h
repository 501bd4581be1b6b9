// Runs a console program as a user does and compares it with golden files.
//
// A case is a folder holding `args` (one argument per line), optionally
// `stdin` (piped in; else /dev/null) and `status` (the exit status, else 0),
// and `out`, the expected standard output. The program runs in a folder of
// fixture files, so names in `args` are relative to it.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace golden {

struct RunResult {
  std::string out;
  int status = -1;
};

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The folder of the built programs ($VEXA_BIN_DIR).
inline std::string BinDir() {
  const char* dir = std::getenv("VEXA_BIN_DIR");
  return dir ? dir : "";
}

// Runs `program` with explicit argv in `folder`, stdin from `input` (a file,
// or /dev/null when empty); standard output is captured, stderr left alone.
inline RunResult Run(const std::string& program, const std::vector<std::string>& args,
                     const std::string& folder, const std::string& input) {
  RunResult result;
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return result;
  const pid_t child = fork();
  if (child == 0) {
    const int in = open(input.empty() ? "/dev/null" : input.c_str(), O_RDONLY);
    if (in < 0 || chdir(folder.c_str()) != 0) _exit(127);
    dup2(in, STDIN_FILENO);
    dup2(pipeFds[1], STDOUT_FILENO);
    close(pipeFds[0]);
    close(pipeFds[1]);
    close(in);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  close(pipeFds[1]);
  char buffer[4096];
  ssize_t got;
  while ((got = read(pipeFds[0], buffer, sizeof buffer)) > 0)
    result.out.append(buffer, static_cast<std::size_t>(got));
  close(pipeFds[0]);
  int status = 0;
  if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status))
    result.status = WEXITSTATUS(status);
  return result;
}

struct Case {
  std::string name;
  std::vector<std::string> args;
  std::string input;  // path of the stdin file, or empty
  std::string expected;
  int status = 0;
};

inline Case LoadCase(const std::filesystem::path& folder) {
  Case c;
  c.name = folder.filename().string();
  std::ifstream args(folder / "args");
  for (std::string line; std::getline(args, line);) c.args.push_back(line);
  if (std::filesystem::exists(folder / "stdin")) c.input = (folder / "stdin").string();
  c.expected = ReadFile(folder / "out");
  if (std::filesystem::exists(folder / "status"))
    c.status = std::atoi(ReadFile(folder / "status").c_str());
  return c;
}

// Runs the named case of `testData`/cases with the fixtures of
// `testData`/files; on a mismatch the output is kept as <case>.actual in the
// working folder for a look.
inline void CheckCase(const std::string& program, const std::filesystem::path& testData,
                      const std::string& name) {
  const Case c = LoadCase(testData / "cases" / name);
  const RunResult run =
      Run(BinDir() + "/" + program, c.args, (testData / "files").string(), c.input);
  EXPECT_EQ(run.out, c.expected);
  EXPECT_EQ(run.status, c.status);
  if (run.out != c.expected) std::ofstream(name + ".actual", std::ios::binary) << run.out;
}

// The names of the case folders below `root`, sorted.
inline std::vector<std::string> CaseNames(const std::filesystem::path& root) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(root))
    if (entry.is_directory()) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace golden
