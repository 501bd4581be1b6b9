#include "editor/document/files/DirectoryGuard.h"

#include "tests/editor/document/files/TempFolder.h"

#include <filesystem>

namespace {

TEST(DirectoryGuardTest, ChangesForItsLifetime) {
    TempFolder temp;
    std::filesystem::create_directories(temp.File("sub/deeper"));
    const auto before = std::filesystem::current_path();
    struct Case {
        std::string path;
        bool changed;
        std::string inside;
    };
    const Case cases[] = {
        {temp.File("sub"), true, temp.File("sub")},
        {temp.File("sub/"), true, temp.File("sub")},
        {temp.File("sub/deeper/../."), true, temp.File("sub")},
        {"/", true, "/"},
        {temp.File("missing"), false, before.string()},
        {"", false, before.string()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        {
            DirectoryGuard guard(c.path.c_str());
            EXPECT_EQ(guard.Changed(), c.changed);
            EXPECT_EQ(std::filesystem::current_path(), c.inside);
        }
        EXPECT_EQ(std::filesystem::current_path(), before);
    }
    DirectoryGuard none(nullptr);
    EXPECT_FALSE(none.Changed());
}

}  // namespace
