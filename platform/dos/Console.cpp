#include "platform/dos/Console.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <iterator>

#include <termios.h>
#include <unistd.h>

namespace dos {

namespace {

int ReadByte() {
  unsigned char c = 0;
  for (;;) {
    ssize_t got = ::read(STDIN_FILENO, &c, 1);
    if (got == 1) return c;
    if (got == 0 || errno != EINTR) return -1;
  }
}

// The settings a raw read replaced, for a signal that ends the program
// during the read: the shell must not be left without echo.
termios savedTerminal{};
constexpr int kEndingSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM};
struct sigaction previousActions[std::size(kEndingSignals)];

void RestoreAndResignal(int signal) {
  ::tcsetattr(STDIN_FILENO, TCSANOW, &savedTerminal);
  for (std::size_t i = 0; i < std::size(kEndingSignals); ++i)
    ::sigaction(kEndingSignals[i], &previousActions[i], nullptr);
  // Delivered with the program's own disposition once this handler returns.
  ::raise(signal);
}

// Puts the terminal into raw mode for its lifetime.
class RawTerminal {
 public:
  RawTerminal() {
    if (::tcgetattr(STDIN_FILENO, &savedTerminal) != 0) return;
    struct sigaction restore {};
    restore.sa_handler = RestoreAndResignal;
    sigemptyset(&restore.sa_mask);
    for (int signal : kEndingSignals) sigaddset(&restore.sa_mask, signal);
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i)
      ::sigaction(kEndingSignals[i], &restore, &previousActions[i]);
    hooked = true;
    termios raw = savedTerminal;
    raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    active = ::tcsetattr(STDIN_FILENO, TCSANOW, &raw) == 0;
  }
  ~RawTerminal() {
    if (active) ::tcsetattr(STDIN_FILENO, TCSANOW, &savedTerminal);
    if (!hooked) return;
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i)
      ::sigaction(kEndingSignals[i], &previousActions[i], nullptr);
  }
  RawTerminal(const RawTerminal&) = delete;
  RawTerminal& operator=(const RawTerminal&) = delete;

 private:
  bool hooked = false;
  bool active = false;
};

}  // namespace

int GetKey() {
  // A prompt written before the wait must be visible.
  std::fflush(stdout);
  if (!::isatty(STDIN_FILENO)) return ReadByte();
  RawTerminal raw;
  return ReadByte();
}

bool ReadInputLine(std::string& line) {
  std::fflush(stdout);
  line.clear();
  int c = ReadByte();
  if (c < 0) return false;
  for (; c >= 0 && c != '\n'; c = ReadByte()) line += static_cast<char>(c);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

const char* ClearScreenSequence() { return "\033[2J\033[H"; }

}  // namespace dos
