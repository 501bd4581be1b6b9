#include "platform/dos/Console.h"

#include <cerrno>
#include <cstdio>

#include <termios.h>
#include <unistd.h>

namespace dos {

namespace {

int ReadByte()
{
  unsigned char c = 0;
  for (;;) {
    ssize_t got = ::read(STDIN_FILENO, &c, 1);
    if (got == 1)
      return c;
    if (got == 0 || errno != EINTR)
      return -1;
  }
}

// Puts the terminal into raw mode for its lifetime.
class RawTerminal {
public:
  RawTerminal()
  {
    if (::tcgetattr(STDIN_FILENO, &saved) != 0)
      return;
    termios raw = saved;
    raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    active = ::tcsetattr(STDIN_FILENO, TCSANOW, &raw) == 0;
  }
  ~RawTerminal()
  {
    if (active)
      ::tcsetattr(STDIN_FILENO, TCSANOW, &saved);
  }
  RawTerminal(const RawTerminal&) = delete;
  RawTerminal& operator=(const RawTerminal&) = delete;

private:
  termios saved{};
  bool active = false;
};

}  // namespace

int GetKey()
{
  // A prompt written before the wait must be visible.
  std::fflush(stdout);
  if (!::isatty(STDIN_FILENO))
    return ReadByte();
  RawTerminal raw;
  return ReadByte();
}

bool ReadInputLine(std::string& line)
{
  std::fflush(stdout);
  line.clear();
  int c = ReadByte();
  if (c < 0)
    return false;
  for (; c >= 0 && c != '\n'; c = ReadByte())
    line += static_cast<char>(c);
  if (!line.empty() && line.back() == '\r')
    line.pop_back();
  return true;
}

const char* ClearScreenSequence()
{
  return "\033[2J\033[H";
}

}  // namespace dos
