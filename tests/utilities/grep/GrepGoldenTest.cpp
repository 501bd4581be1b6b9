// grep run as a user runs it, against the golden cases in cases/.
#include <gtest/gtest.h>

#include "tests/utilities/golden/GoldenRun.h"

namespace {

class GrepGolden : public ::testing::TestWithParam<std::string> {};

TEST_P(GrepGolden, PrintsTheGoldenOutput) { golden::CheckCase("grep", VEXA_TEST_DATA, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Cases, GrepGolden,
    ::testing::ValuesIn(golden::CaseNames(std::filesystem::path(VEXA_TEST_DATA) / "cases")),
    [](const auto& info) { return info.param; });

}  // namespace
