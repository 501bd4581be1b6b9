// Console services: keys and lines from standard input, the shell, access
// tests, the one drive, and the clock.
#include <gtest/gtest.h>

#include "platform/dos/Clock.h"
#include "platform/dos/Console.h"
#include "platform/dos/Drive.h"
#include "platform/dos/Spawn.h"
#include "tests/platform/dos/TempFolder.h"

#include <fcntl.h>
#include <pty.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <string>

namespace {

// Puts a pipe holding `bytes` in place of standard input for its lifetime.
class PipedInput {
 public:
  explicit PipedInput(const std::string& bytes) {
    int ends[2];
    if (::pipe(ends) != 0) return;
    saved_ = ::dup(0);
    if (::write(ends[1], bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) return;
    ::close(ends[1]);
    ::dup2(ends[0], 0);
    ::close(ends[0]);
  }
  ~PipedInput() {
    if (saved_ >= 0) {
      ::dup2(saved_, 0);
      ::close(saved_);
    }
  }
  PipedInput(const PipedInput&) = delete;
  PipedInput& operator=(const PipedInput&) = delete;

 private:
  int saved_ = -1;
};

TEST(Console, KeysAndLinesShareOnePipedInput) {
  PipedInput input("ab\r\nline two\nxy");
  EXPECT_EQ(dos::GetKey(), 'a');
  std::string line;
  ASSERT_TRUE(dos::ReadInputLine(line));
  EXPECT_EQ(line, "b");  // the CR of CR LF is dropped
  ASSERT_TRUE(dos::ReadInputLine(line));
  EXPECT_EQ(line, "line two");
  ASSERT_TRUE(dos::ReadInputLine(line));
  EXPECT_EQ(line, "xy");  // a last line without its end
  EXPECT_FALSE(dos::ReadInputLine(line));
  EXPECT_EQ(dos::GetKey(), -1);
}

// A signal that ends the program while a key is awaited must leave the
// terminal echoing and line-editing again.
TEST(Console, ASignalDuringARawReadRestoresTheTerminal) {
  int master = -1, slave = -1;
  ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::dup2(slave, 0);
    dos::GetKey();
    ::_exit(0);
  }
  termios mode{};
  for (int tries = 0; tries < 500; ++tries) {  // until the child has gone raw
    ::tcgetattr(slave, &mode);
    if (!(mode.c_lflag & ECHO)) break;
    ::usleep(10000);
  }
  EXPECT_FALSE(mode.c_lflag & ECHO);
  ::kill(child, SIGTERM);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
  ASSERT_EQ(::tcgetattr(slave, &mode), 0);
  EXPECT_TRUE(mode.c_lflag & ECHO);
  EXPECT_TRUE(mode.c_lflag & ICANON);
  ::close(slave);
  ::close(master);
}

TEST(Spawn, AnswersTheShellStatus) {
  TempFolder folder;
  std::string file = folder.Slash() + "made";
  EXPECT_EQ(dos::Spawn("echo made > '" + file + "'"), 0);
  EXPECT_EQ(access(file.c_str(), F_OK), 0);
  EXPECT_EQ(dos::Spawn("exit 7"), 7);
  EXPECT_EQ(dos::Spawn("kill -TERM $$"), 128 + 15);
  EXPECT_EQ(dos::Spawn("no-such-command-here 2>/dev/null"), 127);
}

// The keyboard's interrupt ends the child, never the caller waiting for it.
TEST(Spawn, AnInterruptDuringTheChildLeavesTheCallerRunning) {
  struct sigaction before {
  }, after{};
  ::sigaction(SIGINT, nullptr, &before);
  EXPECT_EQ(dos::Spawn("kill -INT $PPID; kill -QUIT $PPID; exit 3"), 3);
  if (before.sa_handler == SIG_DFL) {
    EXPECT_EQ(dos::Spawn("kill -INT $$"), 128 + SIGINT);
  }
  ::sigaction(SIGINT, nullptr, &after);
  EXPECT_EQ(after.sa_handler, before.sa_handler);  // given back afterwards
}

TEST(Spawn, SharesOnlyTheStandardStreams) {
  TempFolder folder;
  const std::string file = folder.Write("held", "x");
  const int held = ::open(file.c_str(), O_RDONLY);  // no close-on-exec
  ASSERT_GE(held, 3);
  const std::string fd = std::to_string(held);
  EXPECT_EQ(dos::Spawn("test -e /proc/$$/fd/" + fd), 1);
  EXPECT_EQ(dos::Spawn("test -e /proc/$$/fd/1"), 0);
  ::close(held);
}

TEST(Drive, OneDriveAndAccessModes) {
  EXPECT_EQ(dos::CurrentDrive(), 0);
  EXPECT_EQ(dos::SelectDrive(3), 1);
  EXPECT_EQ(dos::CurrentDrive(), 0);

  TempFolder folder;
  std::string file = folder.Write("plain.txt", "x");
  ::chmod(file.c_str(), 0644);
  EXPECT_EQ(dos::Access(file, 0), 0);
  EXPECT_EQ(dos::Access(file, 6), 0);
  EXPECT_EQ(dos::Access(file, 1), -1);  // not executable
  EXPECT_EQ(dos::Access(folder.Slash() + "missing", 0), -1);
}

TEST(Drive, ChangesTheCurrentFolder) {
  TempFolder folder;
  char* before = ::getcwd(nullptr, 0);
  ASSERT_TRUE(dos::ChangeDirectory(folder.Path().string()));
  char* now = ::getcwd(nullptr, 0);
  EXPECT_EQ(std::string(now), folder.Path().string());
  EXPECT_FALSE(dos::ChangeDirectory(folder.Slash() + "missing"));
  ASSERT_TRUE(dos::ChangeDirectory(before));
  ::free(now);
  ::free(before);
}

TEST(Clock, FieldsAreInRange) {
  dos::DosDate date = dos::Today();
  EXPECT_GE(date.year, 2000);
  EXPECT_TRUE(date.month >= 1 && date.month <= 12);
  EXPECT_TRUE(date.day >= 1 && date.day <= 31);
  dos::DosTime time = dos::TimeOfDay();
  EXPECT_TRUE(time.hour >= 0 && time.hour < 24);
  EXPECT_TRUE(time.minute >= 0 && time.minute < 60);
  EXPECT_TRUE(time.second >= 0 && time.second <= 60);
  EXPECT_TRUE(time.hundredths >= 0 && time.hundredths < 100);
}

}  // namespace
