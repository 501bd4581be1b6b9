// Runs that must end within a time limit: a program started once per
// argument list, or a function called for each item in forked workers.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/utilities/golden/GoldenRun.h"

namespace golden {

// How one run ended.
struct TimedRun {
  std::vector<std::string> args;  // the program's arguments, or the worker's items
  int status = -1;                // exit status when it exited
  int signal = 0;                 // the signal that ended it, if one did
  bool timedOut = false;
  std::string err;       // its standard error
  std::string progress;  // a worker: the items it began, one a line
};

// How many runs to keep going at once.
inline unsigned RunnersAtOnce() {
  const unsigned cores = std::thread::hardware_concurrency();
  return cores == 0 ? 2 : std::min(cores, 8u);
}

namespace detail {

// Starts run `index` as a child whose standard error goes to `errPath`;
// answers its process id, or -1.
using Starter = std::function<pid_t(std::size_t index, const std::string& errPath)>;

// Keeps up to `parallel` children going, killing any that outlives `limit`.
inline void Supervise(std::vector<TimedRun>& runs, const std::string& folder,
                      std::chrono::milliseconds limit, unsigned parallel, const Starter& start) {
  struct Active {
    pid_t pid;
    std::size_t index;
    std::chrono::steady_clock::time_point deadline;
  };
  auto errPath = [&](std::size_t index) { return folder + "/.stderr." + std::to_string(index); };
  auto progressPath = [&](std::size_t index) {
    return folder + "/.progress." + std::to_string(index);
  };
  std::vector<Active> active;
  std::size_t next = 0;
  while (next < runs.size() || !active.empty()) {
    while (next < runs.size() && active.size() < parallel) {
      const pid_t child = start(next, errPath(next));
      if (child < 0) {
        ++next;
        continue;
      }
      active.push_back({child, next, std::chrono::steady_clock::now() + limit});
      ++next;
    }
    for (std::size_t i = 0; i < active.size();) {
      TimedRun& run = runs[active[i].index];
      int status = 0;
      pid_t done = waitpid(active[i].pid, &status, WNOHANG);
      if (done == 0 && std::chrono::steady_clock::now() > active[i].deadline) {
        kill(active[i].pid, SIGKILL);
        run.timedOut = true;
        done = waitpid(active[i].pid, &status, 0);
      }
      if (done == 0) {
        ++i;
        continue;
      }
      if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
      if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
      std::error_code ignored;
      run.err = ReadFile(errPath(active[i].index));
      run.progress = ReadFile(progressPath(active[i].index));
      std::filesystem::remove(errPath(active[i].index), ignored);
      std::filesystem::remove(progressPath(active[i].index), ignored);
      active.erase(active.begin() + static_cast<std::ptrdiff_t>(i));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace detail

// Runs `program` in `folder` once for each entry of `runs`; standard output
// is thrown away, standard error kept.
inline void RunProgramTimed(const std::string& program, std::vector<TimedRun>& runs,
                            const std::string& folder, std::chrono::milliseconds limit) {
  detail::Supervise(
      runs, folder, limit, RunnersAtOnce(), [&](std::size_t index, const std::string& errPath) {
        // posix_spawn, not fork: copying this sanitized process per run costs
        // more than the run itself.
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const std::string& arg : runs[index].args)
          argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        pid_t child = -1;
        const int failed =
            posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        return failed == 0 ? child : pid_t(-1);
      });
}

// Calls `work` for every item in forked workers of `perWorker` items each,
// each worker within `limit`. A worker notes each item before it starts on
// it (TimedRun::progress), so a crash or a hang names its item; `work`
// reports a wrong result by writing to standard error.
inline std::vector<TimedRun> RunInWorkersTimed(
    const std::vector<std::string>& items, std::size_t perWorker, const std::string& folder,
    std::chrono::milliseconds limit, const std::function<void(const std::string&)>& work) {
  std::vector<TimedRun> runs;
  for (std::size_t i = 0; i < items.size(); i += perWorker) {
    TimedRun run;
    run.args.assign(
        items.begin() + static_cast<std::ptrdiff_t>(i),
        items.begin() + static_cast<std::ptrdiff_t>(std::min(items.size(), i + perWorker)));
    runs.push_back(std::move(run));
  }
  std::fflush(nullptr);
  detail::Supervise(
      runs, folder, limit, RunnersAtOnce(), [&](std::size_t index, const std::string& errPath) {
        const pid_t child = fork();
        if (child != 0) return child;
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const std::string progressPath = folder + "/.progress." + std::to_string(index);
        const int progress = open(progressPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (err < 0 || progress < 0) _exit(127);
        dup2(err, STDERR_FILENO);
        for (const std::string& item : runs[index].args) {
          const std::string line = item + "\n";
          if (write(progress, line.data(), line.size()) < 0) _exit(127);
          work(item);
        }
        std::fflush(nullptr);
        _exit(0);
      });
  return runs;
}

}  // namespace golden
