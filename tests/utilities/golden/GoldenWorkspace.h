// Golden cases that need more than GoldenRun.h gives: a scratch copy of the
// fixtures (for programs that write files or change folders), environment
// variables, the error output and the files a run leaves behind.
//
// Besides `args`, `stdin`, `status` and `out`, a case folder may hold
//   env    NAME=VALUE lines set for the run;
//   cwd    the sub-folder of the fixtures to run in;
//   err    the expected standard error (else it is not looked at);
//   after/ files that must exist with this content, relative to the folder
//          the program ran in.
// "@WORK@" in `args`, `env`, `out` and `err` stands for the scratch folder.
#pragma once

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/utilities/golden/GoldenRun.h"

namespace golden {

inline std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// A fresh folder, empty or holding a copy of `fixtures`, removed with the object.
class Workspace {
 public:
  Workspace() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vexa-golden-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) root_ = pattern;
  }
  explicit Workspace(const std::filesystem::path& fixtures) : Workspace() {
    if (!root_.empty())
      std::filesystem::copy(
          fixtures, root_,
          std::filesystem::copy_options::recursive | std::filesystem::copy_options::copy_symlinks);
  }
  ~Workspace() {
    std::error_code ignored;
    if (!root_.empty()) std::filesystem::remove_all(root_, ignored);
  }
  Workspace(const Workspace&) = delete;
  Workspace& operator=(const Workspace&) = delete;

  const std::filesystem::path& Root() const { return root_; }

 private:
  std::filesystem::path root_;
};

// Sets environment variables for its lifetime.
class ScopedEnvironment {
 public:
  ScopedEnvironment() = default;
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
  ~ScopedEnvironment() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->second)
        setenv(it->first.c_str(), it->second->c_str(), 1);
      else
        unsetenv(it->first.c_str());
    }
  }
  void Set(const std::string& name, const std::string& value) {
    const char* old = std::getenv(name.c_str());
    saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    setenv(name.c_str(), value.c_str(), 1);
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// Sends this process's standard error (and so a child's) to a file for its
// lifetime.
class StderrToFile {
 public:
  explicit StderrToFile(const std::string& path) {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd >= 0) {
      dup2(fd, STDERR_FILENO);
      close(fd);
    }
  }
  ~StderrToFile() {
    std::fflush(stderr);
    if (saved_ >= 0) {
      dup2(saved_, STDERR_FILENO);
      close(saved_);
    }
  }
  StderrToFile(const StderrToFile&) = delete;
  StderrToFile& operator=(const StderrToFile&) = delete;

 private:
  int saved_ = -1;
};

// Runs the named case of `testData`/cases in a scratch copy of `testData`/files.
inline void CheckCaseInWorkspace(const std::string& program, const std::filesystem::path& testData,
                                 const std::string& name) {
  const std::filesystem::path caseFolder = testData / "cases" / name;
  Case c = LoadCase(caseFolder);
  Workspace work(testData / "files");
  ASSERT_FALSE(work.Root().empty());
  const std::string root = work.Root().string();
  for (std::string& arg : c.args) arg = ReplaceAll(arg, "@WORK@", root);

  ScopedEnvironment environment;
  std::ifstream env(caseFolder / "env");
  for (std::string line; std::getline(env, line);) {
    const std::size_t equals = line.find('=');
    if (equals != std::string::npos)
      environment.Set(line.substr(0, equals), ReplaceAll(line.substr(equals + 1), "@WORK@", root));
  }
  // Links the case makes in its copy ("name target" a line), such as one to
  // /dev/full: committed as links they would hang anything reading the tree.
  std::ifstream links(caseFolder / "links");
  for (std::string name, target; links >> name >> target;) {
    const std::filesystem::path link = work.Root() / name;
    std::filesystem::create_directories(link.parent_path());
    std::filesystem::remove(link);
    std::filesystem::create_symlink(target, link);
  }
  std::filesystem::path folder = work.Root();
  if (std::filesystem::exists(caseFolder / "cwd")) {
    std::string sub = ReadFile(caseFolder / "cwd");
    while (!sub.empty() && (sub.back() == '\n' || sub.back() == '\r')) sub.pop_back();
    folder /= sub;
  }

  const bool checkErr = std::filesystem::exists(caseFolder / "err");
  const std::string errPath = root + ".err";
  RunResult run;
  {
    std::optional<StderrToFile> capture;
    if (checkErr) capture.emplace(errPath);
    run = Run(BinDir() + "/" + program, c.args, folder.string(), c.input);
  }
  const std::string expected = ReplaceAll(c.expected, "@WORK@", root);
  EXPECT_EQ(run.out, expected);
  EXPECT_EQ(run.status, c.status);
  if (run.out != expected) std::ofstream(name + ".actual", std::ios::binary) << run.out;
  if (checkErr) {
    EXPECT_EQ(ReadFile(errPath), ReplaceAll(ReadFile(caseFolder / "err"), "@WORK@", root))
        << "standard error";
    std::filesystem::remove(errPath);
  }
  const std::filesystem::path after = caseFolder / "after";
  if (std::filesystem::exists(after)) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(after)) {
      if (!entry.is_regular_file()) continue;
      const std::filesystem::path relative = std::filesystem::relative(entry.path(), after);
      EXPECT_EQ(ReadFile(folder / relative), ReadFile(entry.path())) << relative.string();
    }
  }
}

}  // namespace golden
