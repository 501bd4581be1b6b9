// Running a command line through the command interpreter, as DOS system()
// does: the child shares the console and the caller waits for it.
#pragma once

#include <string>

namespace dos {

// Runs `/bin/sh -c command` with the caller's standard streams and answers
// the shell's exit status; 128 plus the signal number when a signal ended
// it, -1 when it could not be started.
int Spawn(const std::string& command);

}  // namespace dos
