#include "platform/dos/OutputCheck.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace {

// Runs FinishOutput in a child whose standard output goes to `target`, after
// writing a line to it, and answers the child's exit status.
int StatusWritingTo(const char* target, int status) {
  const pid_t child = fork();
  if (child == 0) {
    if (!std::freopen(target, "w", stdout)) _exit(99);
    std::fputs("a line of output\n", stdout);
    _exit(dos::FinishOutput("test", status));
  }
  int wait_status = 0;
  waitpid(child, &wait_status, 0);
  return WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -1;
}

TEST(OutputCheck, PassesTheStatusWhenTheOutputWasWritten) {
  EXPECT_EQ(StatusWritingTo("/dev/null", 0), 0);
  EXPECT_EQ(StatusWritingTo("/dev/null", 2), 2);
}

TEST(OutputCheck, AFailedWriteIsNeverASuccess) {
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full here";
  EXPECT_EQ(StatusWritingTo("/dev/full", 0), dos::kOutputFailedStatus);
  EXPECT_EQ(StatusWritingTo("/dev/full", 1), dos::kOutputFailedStatus);
}

}  // namespace
