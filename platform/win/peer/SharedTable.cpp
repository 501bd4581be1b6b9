/*
 * Holds a text file as a vector of lines for as long as the file is locked. The constructor opens,
 * locks and reads; the caller changes the vector in place, and Save rewrites the file from it. The
 * descriptor is the state: -1 means unusable, and while it is open the lock is held.
 */
#include "platform/win/peer/SharedTable.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/win/peer/PrivateFolder.h"

namespace win::peer {

SharedTable::SharedTable(const char* name) {
  std::string folder = PrivateFolder();
  if (folder.empty()) return;
  std::string path = folder + "/" + name;
  // O_NOFOLLOW refuses a symbolic link in place of the file. O_CLOEXEC keeps the descriptor, and
  // the lock with it, out of a program started by exec.
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd_ < 0) return;
  if (::flock(fd_, LOCK_EX) != 0) {
    ::close(fd_);
    fd_ = -1;
    return;
  }
  std::string text;
  char buffer[4096];
  for (;;) {
    ssize_t got = ::read(fd_, buffer, sizeof buffer);
    if (got <= 0) break;
    text.append(buffer, static_cast<std::size_t>(got));
  }
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    // Empty lines are dropped; a last line without a line feed still counts.
    if (end > start) lines_.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

SharedTable::~SharedTable() {
  if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

bool SharedTable::Save() {
  if (fd_ < 0) return false;
  std::string text;
  for (const std::string& line : lines_) text += line + "\n";
  if (::ftruncate(fd_, 0) != 0) return false;
  std::size_t done = 0;
  while (done < text.size()) {
    // The offset is given because reading left the file position at the end of the old text.
    ssize_t put = ::pwrite(fd_, text.data() + done, text.size() - done, static_cast<off_t>(done));
    if (put <= 0) return false;
    done += static_cast<std::size_t>(put);
  }
  return true;
}

}  // namespace win::peer
