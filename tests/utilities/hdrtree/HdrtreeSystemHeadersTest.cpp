// hdrtree over every header of the system C library: each listing, following
// system includes along the compiler's own search list, must end in time
// without a crash or a sanitizer report.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/utilities/golden/GoldenWorkspace.h"
#include "tests/utilities/golden/SystemHeaders.h"
#include "tests/utilities/golden/TimedRuns.h"
#include "utilities/hdrtree/HdrtreeProgram.h"

namespace {

TEST(HdrtreeSystemHeaders, EveryHeaderRunsToTheEnd) {
  const std::vector<std::string> folders = golden::CompilerIncludeFolders();
  const std::vector<std::string> headers = golden::HeadersBelow(folders);
  if (headers.empty()) GTEST_SKIP() << "no C compiler or no system headers here";

  std::string include;
  for (const std::string& folder : folders) include += (include.empty() ? "" : ";") + folder;
  golden::ScopedEnvironment environment;
  environment.Set("INCLUDE", include);
  golden::Workspace work;
  ASSERT_FALSE(work.Root().empty());

  // Thousands of headers: the program's own logic runs in forked workers
  // rather than one sanitized process per header.
  const std::vector<golden::TimedRun> runs = golden::RunInWorkersTimed(
      headers, 400, work.Root().string(), std::chrono::seconds(120), [](const std::string& header) {
        std::FILE* out = std::fopen("/dev/null", "w");
        if (!out) return;
        HdrtreeProgram program(out);
        const int status = program.Run({"-s", "-f", header});
        std::fclose(out);
        // 255 is the refusal of a tree of more than 200 names.
        if (status != HdrtreeProgram::kListed && status != HdrtreeProgram::kStopped)
          std::fprintf(stderr, "%s: status %d\n", header.c_str(), status);
      });
  for (const golden::TimedRun& run : runs) {
    const std::string last =
        run.progress.substr(run.progress.rfind('\n', run.progress.size() - 2) + 1);
    EXPECT_FALSE(run.timedOut) << "hangs at " << last;
    EXPECT_EQ(run.signal, 0) << "killed at " << last;
    EXPECT_EQ(run.status, 0) << "ended at " << last;
    EXPECT_EQ(run.err, "") << "at " << last;
  }
}

}  // namespace
