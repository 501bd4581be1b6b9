// symindex run as a user runs it, against the golden cases in cases/.
#include <gtest/gtest.h>

#include "tests/utilities/golden/GoldenWorkspace.h"

namespace {

class SymindexGolden : public ::testing::TestWithParam<std::string> {};

// "refs" is written into the folder of the run, so each case runs in a copy
// of the fixtures.
TEST_P(SymindexGolden, PrintsTheGoldenOutput) {
  golden::CheckCaseInWorkspace("symindex", VEXA_TEST_DATA, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SymindexGolden,
    ::testing::ValuesIn(golden::CaseNames(std::filesystem::path(VEXA_TEST_DATA) / "cases")),
    [](const auto& info) { return info.param; });

}  // namespace
