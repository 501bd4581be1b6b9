/*
 * Replaces a file in one step: Open creates a temporary file in the folder of the real target, the
 * caller writes through its stream, and Commit flushes, syncs and closes it and renames it over
 * the target. A non-empty temporary path means the object still owns that file, and Discard,
 * called by the destructor and after failed steps, unlinks it. Commit refuses without a stream, so
 * a successful Open has to come first.
 */
#include "editor/document/text/ReplacingFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

// The file a path finally names: symbolic links followed, also a dangling one.
std::string FollowLinks(const std::string& path) {
  namespace fs = std::filesystem;
  fs::path current = path;
  // The bound ends a cycle of links, which would otherwise be followed forever.
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(current, error)) || error) break;
    const fs::path next = fs::read_symlink(current, error);
    if (error) break;
    // A relative link is read from the folder holding the link: /a/x pointing to ../b gives
    // /a/../b.
    current = next.is_absolute() ? next : current.parent_path() / next;
  }
  return current.string();
}

std::string FolderOf(const std::string& path) {
  // "/a/b" gives "/a", "/b" gives "/" and a bare "b" gives ".".
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

mode_t NewFileMode() {
  // The mask can be read only by setting it, so it is put back at once; a mask of 022 gives 0644.
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

void SyncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  // The rename is an entry in the folder, so the folder is synced too; a failure here is ignored
  // because the target is already replaced.
  fsync(fd);
  close(fd);
}

}  // namespace

bool FileMayBeWritten(const char* path) {
  struct stat st {};
  return stat(path, &st) == 0 && (st.st_mode & 0222) != 0 && access(path, W_OK) == 0;
}

ReplacingFile::ReplacingFile(std::string path) : path_(std::move(path)) {}

ReplacingFile::~ReplacingFile() { Discard(); }

void ReplacingFile::Discard() {
  if (stream_) std::fclose(stream_);
  stream_ = nullptr;
  if (!temporary_.empty()) unlink(temporary_.c_str());
  temporary_.clear();
}

int ReplacingFile::Open() {
  if (path_.empty()) return 0;
  target_ = FollowLinks(path_);
  struct stat old {};
  const bool exists = stat(target_.c_str(), &old) == 0;
  // A rename asks for rights on the folder and not on the file, so a read-only target has to be
  // refused here.
  if (exists && (!S_ISREG(old.st_mode) || !FileMayBeWritten(target_.c_str()))) return 0;

  const std::size_t slash = target_.rfind('/');
  // Cut so that the new name fits where the old one did.
  const std::string name =
      (slash == std::string::npos ? target_ : target_.substr(slash + 1)).substr(0, 200);
  // The temporary file shares the target's folder because a rename cannot cross file systems.
  std::string pattern = FolderOf(target_) + "/." + name + ".vexa-XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back(0);
  const int fd = mkostemp(buffer.data(), O_CLOEXEC);
  if (fd < 0) return 0;
  temporary_ = buffer.data();
  if (exists) {
    // The owner stays only where the system lets us keep it; the bits always.
    if (fchown(fd, old.st_uid, old.st_gid) != 0 &&
        fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
      // Neither kept: the new file is the writer's own, as a new file would be.
    }
    // The bits come after the owner, since changing the owner can clear the set-user and set-group
    // bits.
    fchmod(fd, old.st_mode & 07777);
  } else {
    fchmod(fd, NewFileMode());
  }
  stream_ = fdopen(fd, "wb+");
  if (!stream_) {
    // A failed fdopen leaves the descriptor with the caller, and Discard closes only a stream.
    close(fd);
    Discard();
    return 0;
  }
  return 1;
}

int ReplacingFile::Commit() {
  if (!stream_) return 0;
  bool ok = !failed_ && std::fflush(stream_) == 0 && !std::ferror(stream_);
  ok = ok && fsync(fileno(stream_)) == 0;
  const bool closed = std::fclose(stream_) == 0;
  // The stream is gone even when fclose fails; the null keeps Discard from closing it twice.
  stream_ = nullptr;
  if (!ok || !closed || std::rename(temporary_.c_str(), target_.c_str()) != 0) {
    Discard();
    return 0;
  }
  temporary_.clear();
  SyncFolder(FolderOf(target_));
  return 1;
}
