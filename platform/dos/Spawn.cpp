#include "platform/dos/Spawn.h"

#include <cerrno>
#include <csignal>
#include <cstdio>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace dos {

namespace {

// While the child runs, the keyboard's interrupt and quit reach it alone, so
// the caller lives on to hear its status (as with DOS system()). The child
// starts with them as the caller had them.
class ChildOwnsInterrupts {
 public:
  ChildOwnsInterrupts() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGINT, &ignore, &savedInterrupt);
    ::sigaction(SIGQUIT, &ignore, &savedQuit);
    sigemptyset(&defaults);
    if (savedInterrupt.sa_handler != SIG_IGN) sigaddset(&defaults, SIGINT);
    if (savedQuit.sa_handler != SIG_IGN) sigaddset(&defaults, SIGQUIT);
  }
  ~ChildOwnsInterrupts() {
    ::sigaction(SIGINT, &savedInterrupt, nullptr);
    ::sigaction(SIGQUIT, &savedQuit, nullptr);
  }
  ChildOwnsInterrupts(const ChildOwnsInterrupts&) = delete;
  ChildOwnsInterrupts& operator=(const ChildOwnsInterrupts&) = delete;

  // The signals the child must take back from "ignored".
  const sigset_t& ChildDefaults() const { return defaults; }

 private:
  struct sigaction savedInterrupt {};
  struct sigaction savedQuit {};
  sigset_t defaults{};
};

}  // namespace

int Spawn(const std::string& command) {
  // The child writes to the same descriptors: what we buffered goes first.
  std::fflush(nullptr);
  char shell[] = "/bin/sh";
  char flag[] = "-c";
  std::string line = command;
  char* argv[] = {shell, flag, line.data(), nullptr};
  // Only the standard streams are shared: files and pipes the caller holds
  // open stay out of the child (and out of whatever it leaves running).
  posix_spawn_file_actions_t actions;
  if (::posix_spawn_file_actions_init(&actions) != 0) return -1;
  posix_spawnattr_t attributes;
  if (::posix_spawnattr_init(&attributes) != 0) {
    ::posix_spawn_file_actions_destroy(&actions);
    return -1;
  }
  ChildOwnsInterrupts interrupts;
  pid_t child = 0;
  const bool started =
      ::posix_spawn_file_actions_addclosefrom_np(&actions, 3) == 0 &&
      ::posix_spawnattr_setsigdefault(&attributes, &interrupts.ChildDefaults()) == 0 &&
      ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF) == 0 &&
      ::posix_spawn(&child, shell, &actions, &attributes, argv, environ) == 0;
  ::posix_spawnattr_destroy(&attributes);
  ::posix_spawn_file_actions_destroy(&actions);
  if (!started) return -1;
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

}  // namespace dos
