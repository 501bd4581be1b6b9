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
  pid_t child = 0;
  if (::posix_spawn(&child, shell, nullptr, nullptr, argv, environ) != 0)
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
