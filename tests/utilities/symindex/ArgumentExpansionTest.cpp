// Wildcard arguments become the files they find, within the name limit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dos/ChangeDirectory.h"
#include "platform/dos/FullPath.h"
#include "utilities/symindex/ArgumentExpansion.h"

namespace {

using Names = std::vector<std::string>;

TEST(ArgumentExpansion, ReplacesWildcardsWithinTheLimit) {
  const std::string start = dos::CurrentDirectory();
  ASSERT_TRUE(dos::ChangeDirectory(std::string(VEXA_TEST_DATA) + "/files"));
  struct Case {
    Names args;
    std::size_t limit;
    Names expected;
  } cases[] = {
      {{"-v", "order/*.c", "decls.h"},
       10,
       {"-v", "order/C.c", "order/a.c", "order/b.c", "decls.h"}},
      {{"order/?.C"}, 10, {"order/C.c", "order/a.c", "order/b.c"}},
      {{"order/*.none", "ord*/a.c"}, 10, {"order/*.none", "ord*/a.c"}},
      {{"order/*.c", "decls.c"}, 2, {"order/C.c", "order/a.c"}},
      {{"a.c", "b.c", "c.c"}, 2, {"a.c", "b.c"}},
  };
  for (const Case& c : cases) EXPECT_EQ(ExpandArguments(c.args, c.limit), c.expected) << c.args[0];
  dos::ChangeDirectory(start);
}

}  // namespace
