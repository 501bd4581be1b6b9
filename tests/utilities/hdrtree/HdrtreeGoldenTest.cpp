// hdrtree run as a user runs it, against the golden cases in cases/.
#include <gtest/gtest.h>

#include "tests/utilities/golden/GoldenWorkspace.h"

namespace {

class HdrtreeGolden : public ::testing::TestWithParam<std::string> {};

// Cases may set INCLUDE and run in a sub-folder, so each runs in a copy of
// the fixtures.
TEST_P(HdrtreeGolden, PrintsTheGoldenOutput) {
  golden::ScopedEnvironment environment;
  environment.Set("INCLUDE", "");
  golden::CheckCaseInWorkspace("hdrtree", VEXA_TEST_DATA, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HdrtreeGolden,
    ::testing::ValuesIn(golden::CaseNames(std::filesystem::path(VEXA_TEST_DATA) / "cases")),
    [](const auto& info) { return info.param; });

}  // namespace
