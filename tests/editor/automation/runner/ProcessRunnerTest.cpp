// The runner with real children: capture, status, exit status, descriptors, reaping.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>

#include "editor/automation/runner/ChildReaper.h"
#include "editor/automation/runner/ProcessRunner.h"
#include "tests/editor/automation/AutomationFixture.h"

namespace {

// Starts real children through a ProcessRunner, polls until they end, then reads the capture file
// and the exit status. A RunRequest is turned by Prepare into a command line, a title and a
// directory, and RunPrepared starts the child from these; Run takes a request in a single call. A
// runner holds one child at a time, so a test has to finish one run before it starts the next on
// the same runner. A child that outlives its runner passes to the ChildReaper, which the whole
// process shares.
class ProcessRunnerTest : public AutomationTest {
 protected:
  // A DOS command line run in the test's folder.
  RunRequest Command(const char* line) {
    // For this kind the line alone becomes the command; COMMAND.COM appears only in the title.
    RunRequest request("COMMAND.COM", line, temp_.Path().c_str());
    request.kind = RunRequest::kDosCommand;
    return request;
  }
  // Polls as the owner's timer does, never waiting in the system.
  static bool Finish(ProcessRunner& runner, int limitMs = 10000) {
    // The default limit allows 2000 polls of 5 ms, so a child that hangs fails the test instead of
    // blocking it.
    for (int waited = 0; waited < limitMs; waited += 5) {
      if (runner.IsDone()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }
  std::string Captured() const { return TempFolder::Read(capture_); }

  // Must stay declared before runner_, whose initializer uses it; members are initialized in the
  // order of declaration.
  std::string capture_ = temp_.File("VexaPip.dat");
  ProcessRunner runner_{capture_};
};

TEST_F(ProcessRunnerTest, CapturesOneOrBothStreamsAndReportsTheExitStatus) {
  RunRequest request = Command("echo out; echo err >&2; exit 3");
  // Sends standard error into the same capture as standard output.
  request.standardError = 1;
  ASSERT_TRUE(runner_.Run(request));
  EXPECT_EQ(runner_.Status(), ProcessRunner::kStarted);
  EXPECT_EQ(runner_.Command(), "echo out; echo err >&2; exit 3");  // nothing appended
  ASSERT_TRUE(Finish(runner_));
  EXPECT_EQ(Captured(), "out\nerr\n");
  EXPECT_EQ(runner_.ExitStatus(), 3);

  // Standard output alone; an old capture never survives into a new run.
  request = Command("echo only-out; echo not-captured >&2");
  ASSERT_TRUE(runner_.Run(request));
  ASSERT_TRUE(Finish(runner_));
  EXPECT_EQ(Captured(), "only-out\n");
  EXPECT_EQ(runner_.ExitStatus(), 0);

  // A command typed as "qStdErr ..." finds the program beside the editor.
  request = Command("qStdErr sh -c 'echo out; echo err >&2'");
  // standardError is not set in this request, so "err" can reach the capture only through qStdErr.
  ASSERT_TRUE(runner_.Run(request));
  ASSERT_TRUE(Finish(runner_));
  EXPECT_EQ(Captured(), "out\nerr\n");
}

TEST_F(ProcessRunnerTest, FailedStartsAreNeverReportedAsStarted) {
  // A program that the shell cannot find: the shell started, so the run did.
  RunRequest request = Command("no-such-program-here");
  request.standardError = 1;
  ASSERT_TRUE(runner_.Run(request));
  ASSERT_TRUE(Finish(runner_));
  // 127 is the shell's status for a command it cannot find. Its message goes to standard error,
  // which is why that stream is captured here.
  EXPECT_EQ(runner_.ExitStatus(), 127);
  EXPECT_NE(Captured().find("not found"), std::string::npos);

  // A program started directly must be there.
  RunRequest direct("no-such-program-here", "-x", temp_.Path().c_str());
  direct.kind = RunRequest::kWindowsProgram;
  EXPECT_FALSE(runner_.Run(direct));
  EXPECT_EQ(runner_.Status(), ProcessRunner::kFileNotFound);
  EXPECT_STREQ(runner_.FailureText(), "File not found.");

  // A folder that is gone fails the run instead of running it elsewhere.
  const std::string gone = temp_.File("gone");
  std::filesystem::create_directory(gone);
  RunRequest there("COMMAND.COM", "echo ran > ran.txt", gone.c_str());
  there.kind = RunRequest::kDosCommand;
  // The folder still exists at this point and is removed before RunPrepared, so the directory has
  // to be checked again at the start.
  ASSERT_TRUE(runner_.Prepare(there));
  std::filesystem::remove(gone);
  EXPECT_FALSE(runner_.RunPrepared());
  EXPECT_EQ(runner_.Status(), ProcessRunner::kBadDirectory);
  EXPECT_STREQ(runner_.FailureText(), "Directory not found.");
  EXPECT_FALSE(std::filesystem::exists(temp_.File("ran.txt")));
  // The relative name looks in the test's own current directory, where the command would have run
  // if the change of folder had been ignored.
  EXPECT_FALSE(std::filesystem::exists("ran.txt"));
  // A failed start leaves no child behind to wait for.
  EXPECT_TRUE(runner_.IsDone());

  // Nothing prepared.
  ProcessRunner fresh(capture_);
  EXPECT_FALSE(fresh.RunPrepared());
  EXPECT_EQ(fresh.Status(), ProcessRunner::kFailed);
}

TEST_F(ProcessRunnerTest, ACommandLineTooLongIsRefusedNotCut) {
  RunRequest request = Command("echo");
  // "echo " and 250 letters make 255 characters, which is accepted; with 300 letters it is 305,
  // which is refused.
  request.arguments = "echo " + std::string(250, 'a');
  ASSERT_TRUE(runner_.Prepare(request));
  request.arguments = "echo " + std::string(300, 'a');
  EXPECT_EQ(runner_.Prepare(request), 0);
  EXPECT_FALSE(runner_.RunPrepared());  // the earlier preparation is not run either
  EXPECT_STREQ(runner_.FailureText(), "The command line is too long to be run.");
  // Program and arguments of 255 characters each come to 511 with the space between them, so the
  // joined length has to be checked as well.
  RunRequest program(std::string(255, 'p').c_str(), std::string(255, 'a').c_str(),
                     temp_.Path().c_str());
  EXPECT_FALSE(runner_.Run(program));
  EXPECT_EQ(std::string(runner_.FailureText()).find("Spawn OK"), std::string::npos);
}

TEST_F(ProcessRunnerTest, AKilledChildEndsWithItsSignalAndASecondStartWaitsForIt) {
  ASSERT_TRUE(runner_.Run(Command("sleep 30")));
  const pid_t child = runner_.Child();
  EXPECT_FALSE(runner_.IsDone());
  EXPECT_FALSE(runner_.Run(Command("echo second")));
  EXPECT_EQ(runner_.Status(), ProcessRunner::kBusy);
  EXPECT_STREQ(runner_.FailureText(), "Spawn currently active, please wait.");
  EXPECT_EQ(runner_.Child(), child);
  // The child leads a session and a process group of its own.
  EXPECT_EQ(getsid(child), child);
  // The negative number signals the whole process group, so a sleep started by the shell dies
  // together with it.
  ASSERT_EQ(kill(-child, SIGKILL), 0);
  ASSERT_TRUE(Finish(runner_));
  // A child ended by a signal reports 128 plus its number, as shells do: 128 + 9 = 137 for
  // SIGKILL.
  EXPECT_EQ(runner_.ExitStatus(), 128 + SIGKILL);
  errno = 0;
  EXPECT_EQ(waitpid(child, nullptr, WNOHANG), -1);  // reaped: no zombie left
  EXPECT_EQ(errno, ECHILD);
}

TEST_F(ProcessRunnerTest, ChildrenGetNoDescriptorOfTheEditorAndEnglishMessages) {
  // F_DUPFD answers the lowest free descriptor from 40 upwards, away from the low numbers the
  // shell uses itself.
  const int leaked = fcntl(open("/dev/null", O_RDONLY), F_DUPFD, 40);  // inheritable
  ASSERT_GE(leaked, 40);
  // $$ is the shell's own process id, so the probe looks at the descriptors that the child really
  // received. The final cat ends at once only because standard input is /dev/null.
  const std::string probe = "test -e /proc/$$/fd/" + std::to_string(leaked) +
                            " && echo leaked || echo closed; readlink /proc/$$/fd/0;"
                            " echo \"$LC_MESSAGES $LC_CTYPE\"; cat -";
  runner_.SetEnglishMessages(true);
  ASSERT_TRUE(runner_.Run(Command(probe.c_str())));
  ASSERT_TRUE(Finish(runner_));
  EXPECT_EQ(Captured(), "closed\n/dev/null\nC C\n");
  close(leaked);
}

TEST_F(ProcessRunnerTest, AChildLeftByItsRunnerIsReapedWhenItEnds) {
  pid_t child = 0;
  {
    // The runner is destroyed at the end of the block while the child is still sleeping.
    ProcessRunner temporary(capture_);
    ASSERT_TRUE(temporary.Run(Command("sleep 0.2")));
    child = temporary.Child();
  }
  ChildReaper& reaper = ChildReaper::Instance();
  // At least one, not exactly one, since children of other runners in this process may be waiting
  // too.
  EXPECT_GE(reaper.Pending(), 1);
  // ReapEnded answers how many children are still left, so the loop stops at 0 or after about ten
  // seconds.
  for (int waited = 0; waited < 10000 && reaper.ReapEnded() > 0; waited += 5)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(reaper.Pending(), 0);
  errno = 0;
  EXPECT_EQ(waitpid(child, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}

TEST_F(ProcessRunnerTest, CommandLinesAndTitlesByKind) {
  struct Case {
    std::uint16_t kind;
    const char* program;
    const char* arguments;
    const char* command;
    const char* title;
  };
  // The title drops the folder but keeps its last slash, and keeps the space before empty
  // arguments, as in "/lint ". A program path with a space is quoted in the command. For a Windows
  // program, exec makes the shell give way to it, so the child's process id is the program's own.
  const Case cases[] = {
      {RunRequest::kDosProgram, "cc", "-c a.c", "cc -c a.c", "cc -c a.c"},
      {RunRequest::kDosProgram, "/usr/bin/cc", "-c a.c", "/usr/bin/cc -c a.c", "/cc -c a.c"},
      {RunRequest::kDosProgram, "/opt/my tools/lint", "", "'/opt/my tools/lint'", "/lint "},
      {RunRequest::kWindowsProgram, "sh", "-c true", "exec sh -c true", "sh -c true"},
      {RunRequest::kDosCommand, "COMMAND.COM", "make all", "make all", "COMMAND.COM make all"},
  };
  for (const Case& c : cases) {
    RunRequest request(c.program, c.arguments, temp_.Path().c_str());
    request.kind = c.kind;
    ASSERT_TRUE(runner_.Prepare(request)) << c.program;
    EXPECT_EQ(runner_.Command(), c.command);
    EXPECT_EQ(runner_.Title(), c.title);
    EXPECT_EQ(runner_.Directory(), temp_.Path());
  }
  // An empty directory means the one current when the run is prepared.
  RunRequest request("cc", "", "");
  runner_.Prepare(request);
  EXPECT_EQ(runner_.Directory(), CurrentDirectory());
  EXPECT_EQ(RunRequest("/usr/bin/make", "-k").DisplayText(), "/make -k");
}

}  // namespace
