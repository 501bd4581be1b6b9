#include "editor/document/files/DirectoryGuard.h"

#include "editor/document/files/PathParts.h"

#include <cerrno>
#include <unistd.h>

namespace {

std::string CurrentDirectory() {
    std::string buffer(256, '\0');
    for (;;) {
        if (getcwd(buffer.data(), buffer.size()))
            return buffer.c_str();
        if (errno != ERANGE)
            return {};
        buffer.resize(buffer.size() * 2);
    }
}

}  // namespace

DirectoryGuard::DirectoryGuard(const char* path) {
    if (!path || !*path)
        return;
    std::string folder = path;
    if (folder.back() != '/')
        folder += '/';
    savedDirectory_ = CurrentDirectory();
    if (savedDirectory_.empty())
        return;  // could not come back, so do not leave
    PathParts parts;
    ParsePath(parts, folder);
    if (!(parts.flags & PathParts::kHasDirectory))
        return;
    std::string target = parts.directory;
    if (target.size() > 1)
        target.pop_back();
    changed_ = chdir(target.c_str()) == 0;
}

DirectoryGuard::~DirectoryGuard() {
    if (changed_ && chdir(savedDirectory_.c_str()) != 0) {
        // The old folder is gone; there is nowhere better to go.
    }
}
