/*
 * Turns a loosely given file name into a path on disk by testing one candidate after another and
 * stopping at the first that is a regular file. LocateFile does the search; Candidate copies each
 * non-empty attempt into the caller's buffer before testing it, so the buffer needs no separate
 * update on success. OpenLocatedFile runs the same search on a private copy of the name and hands
 * the hit to the main frame.
 */
#include "editor/commands/location/FileLocation.h"

#include <stdlib.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

#include "editor/commands/context/CommandContext.h"
#include "editor/document/files/PathParts.h"
#include "editor/document/options/EditorOptions.h"
#include "platform/dos/FullPath.h"
#include "platform/dos/SearchPath.h"

namespace {

constexpr std::size_t kOpenNameSize = 256;

bool FileExists(const std::string& path) {
  // With an error_code the check does not throw; a path that cannot be examined simply counts as
  // not found.
  std::error_code error;
  return !path.empty() && std::filesystem::is_regular_file(path, error);
}

// Holds the latest candidate in the caller's buffer, never past its end.
class Candidate {
 public:
  Candidate(char* buffer, std::size_t size) : buffer_(buffer), size_(size) {}
  bool Try(const std::string& path) {
    if (path.empty()) return false;
    if (size_ > 0) {
      // One byte is kept for the terminator: a buffer of 256 takes at most 255 characters.
      const std::size_t length = std::min(path.size(), size_ - 1);
      std::memcpy(buffer_, path.data(), length);
      buffer_[length] = '\0';
    }
    return FileExists(path);
  }
  // The result of the test is dropped because the caller already knows that the file exists.
  void Replace(const std::string& path) { Try(path); }

 private:
  char* buffer_;
  std::size_t size_;
};

}  // namespace

int LocateFile(char* name, const char* directory, char* result, std::size_t size) {
  if (size > 0) result[0] = '\0';
  if (name == nullptr) return 0;
  // The caller's string itself is changed, so name must point to writable memory.
  for (char* c = name; *c != '\0'; ++c)
    if (*c == '\\') *c = '/';
  const std::string given = name;
  PathParts parts;
  ParsePath(parts, given);
  const bool absolute = (parts.flags & PathParts::kHasDrive) != 0;
  const bool hasDirectory = (parts.flags & PathParts::kHasDirectory) != 0;
  Candidate candidate(result, size);

  if (absolute && hasDirectory && (parts.flags & PathParts::kHasName))
    return candidate.Try(given) ? 1 : 0;
  if (absolute && !hasDirectory && candidate.Try(dos::FullPath(given))) return 1;
  if (directory != nullptr && directory[0] != '\0') {
    std::string path = directory;
    if (path.back() != '/') path += '/';
    path += given;
    if (candidate.Try(path)) {
      PathParts found;
      ParsePath(found, path);
      std::string folder = found.directory;
      RemoveDotSegment(folder);
      candidate.Replace(folder + found.nameAndExtension);
      return 1;
    }
  }
  if (given.find('/') != std::string::npos && candidate.Try(dos::FullPath(given))) return 1;
  // Only the last part of the name is used here: lib/a.c is looked for as a.c in the current
  // directory.
  if (candidate.Try(dos::CurrentDirectory() + "/" + parts.nameAndExtension)) return 1;
  if (candidate.Try(given)) return 1;
  const EditorOptions* options = EditorOptions::Instance();
  // A name starting with '/' skips both search lists below.
  const bool rooted = given.starts_with('/');
  if (options != nullptr && !options->defaultSearchPath.empty() && !rooted) {
    // The last argument overwrites an earlier qPath, so a changed option takes effect at the next
    // search.
    setenv("qPath", options->defaultSearchPath.c_str(), 1);
    if (candidate.Try(dos::SearchEnvironment(given, "qPath"))) return 1;
  }
  if (options != nullptr && options->searchInclude && !rooted &&
      candidate.Try(dos::SearchEnvironment(given, "INCLUDE")))
    return 1;
  return 0;
}

int OpenLocatedFile(const char* name, const char* directory, int line, int readOnly) {
  // LocateFile writes into the name, hence the copy; a null name is searched as an empty one.
  std::string copy = name ? name : "";
  char found[kOpenNameSize];
  if (!LocateFile(copy.data(), directory, found, sizeof found)) return 0;
  CommandContext* context = CurrentCommandContext();
  if (context != nullptr && context->frame != nullptr)
    context->frame->OpenDocument(found, line, readOnly);
  return 1;
}
