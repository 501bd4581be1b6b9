#include "platform/dos/Spawn.h"

#include <cerrno>
#include <cstdio>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace dos {

int Spawn(const std::string& command)
{
  // The child writes to the same descriptors: what we buffered goes first.
  std::fflush(nullptr);
  char shell[] = "/bin/sh";
  char flag[] = "-c";
  std::string line = command;
  char* argv[] = {shell, flag, line.data(), nullptr};
  // Only the standard streams are shared: files and pipes the caller holds
  // open stay out of the child (and out of whatever it leaves running).
  posix_spawn_file_actions_t actions;
  if (::posix_spawn_file_actions_init(&actions) != 0)
    return -1;
  pid_t child = 0;
  const bool started = ::posix_spawn_file_actions_addclosefrom_np(&actions, 3) == 0 &&
                       ::posix_spawn(&child, shell, &actions, nullptr, argv, environ) == 0;
  ::posix_spawn_file_actions_destroy(&actions);
  if (!started)
    return -1;
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR)
      return -1;
  }
  if (WIFEXITED(status))
    return WEXITSTATUS(status);
  if (WIFSIGNALED(status))
    return 128 + WTERMSIG(status);
  return -1;
}

}  // namespace dos
