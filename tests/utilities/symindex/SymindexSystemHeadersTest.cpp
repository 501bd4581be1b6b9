// symindex over every header of the system C library, with every flag: each
// run must end in time without a crash or a sanitizer report.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/utilities/golden/GoldenWorkspace.h"
#include "tests/utilities/golden/SystemHeaders.h"
#include "tests/utilities/golden/TimedRuns.h"
#include "utilities/symindex/SymindexProgram.h"

namespace {

TEST(SymindexSystemHeaders, EveryHeaderRunsToTheEnd) {
  const std::vector<std::string> headers = golden::HeadersBelow(golden::CompilerIncludeFolders());
  if (headers.empty()) GTEST_SKIP() << "no C compiler or no system headers here";
  golden::Workspace work;
  ASSERT_FALSE(work.Root().empty());

  // The program takes a list of names, so a few runs cover them all.
  std::vector<golden::TimedRun> runs;
  constexpr std::size_t kPerRun = SymindexProgram::kMaxNames - 1;
  for (std::size_t i = 0; i < headers.size(); i += kPerRun) {
    golden::TimedRun run;
    run.args.push_back("-stvr");
    run.args.insert(
        run.args.end(), headers.begin() + static_cast<std::ptrdiff_t>(i),
        headers.begin() + static_cast<std::ptrdiff_t>(std::min(headers.size(), i + kPerRun)));
    runs.push_back(std::move(run));
  }
  golden::RunProgramTimed(golden::BinDir() + "/symindex", runs, work.Root().string(),
                          std::chrono::seconds(120));
  for (const golden::TimedRun& run : runs) {
    EXPECT_FALSE(run.timedOut) << "from " << run.args[1];
    EXPECT_EQ(run.signal, 0) << "from " << run.args[1];
    EXPECT_EQ(run.status, 0) << "from " << run.args[1];
    EXPECT_EQ(run.err, "") << "from " << run.args[1];
  }
}

}  // namespace
