// qstderr command [argument...]: runs the command with its standard error going to the
// same place as its standard output, and ends with the command's exit status.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: qStdErr command [argument...]\n", stderr);
    return 2;
  }
  if (::dup2(STDOUT_FILENO, STDERR_FILENO) < 0) {
    std::fprintf(stderr, "qStdErr: %s\n", std::strerror(errno));
    return 126;
  }
  ::execvp(argv[1], argv + 1);
  const int error = errno;
  std::fprintf(stderr, "qStdErr: %s: %s\n", argv[1], std::strerror(error));
  return error == ENOENT ? 127 : 126;
}
