#include "editor/document/datafiles/InfoFile.h"

#include <unistd.h>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace {

// A whole transfer, resumed after interruptions; the bytes moved.
template <typename Byte, typename Call>
long Fully(Byte* buffer, long count, Call call) {
  long done = 0;
  while (done < count) {
    const ssize_t n = call(buffer + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += n;
  }
  return done;
}

long ReadFully(int handle, char* buffer, long count) {
  return Fully(buffer, count, [handle](char* p, long n) { return ::read(handle, p, n); });
}

long WriteFully(int handle, const char* buffer, long count) {
  return Fully(buffer, count, [handle](const char* p, long n) { return ::write(handle, p, n); });
}

}  // namespace

InfoFile::InfoFile(std::string path) : RawFile(std::move(path)) {}

InfoFile::~InfoFile() { InfoFile::Close(true); }

double InfoFile::ParseVersion(const char* text) {
  if (!text) return 0;
  while (*text == ' ') ++text;
  double value = 0;
  std::from_chars(text, text + std::strlen(text), value);
  return value;
}

int InfoFile::Create() {
  // The rename at Close must hit this file even if the current folder has
  // changed by then, and stay on one file system: an absolute name beside it.
  std::error_code error;
  const std::filesystem::path target = std::filesystem::absolute(Path(), error);
  if (error) return 0;
  static unsigned serial = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string candidate = target.parent_path().string() + "/." +
                                  target.filename().string() + "." + std::to_string(getpid()) +
                                  "." + std::to_string(++serial) + ".tmp";
    if (OpenAt(candidate, kCreateFlags | O_EXCL, kReadWritePermission)) {
      temporaryPath_ = candidate;
      targetPath_ = target.string();
      writeFailed_ = false;
      dataStart_ = 0;
      return 1;
    }
    if (errno != EEXIST) return 0;
  }
  return 0;
}

int InfoFile::CreateAndWriteHeader() {
  if (!Create()) return 0;
  return WriteHeader(HeaderTemplate());
}

int InfoFile::WriteHeader(InfoFileHeader& header) {
  if (!IsOpen()) return 0;
  bool written = lseek(Handle(), 0, SEEK_SET) == 0;
  for (const auto field : header.DiskFields())
    written = written && WriteFully(Handle(), field.data(), field.size()) == long(field.size());
  dataStart_ = written ? lseek(Handle(), 0, SEEK_CUR) : 0;
  if (dataStart_ <= 0) {
    dataStart_ = 0;
    writeFailed_ = true;
    Discard();
    RawFile::Close(false);
  }
  return IsOpen() ? 1 : 0;
}

int InfoFile::OpenAndReadHeader(int flags, int permission) {
  if (!Open(flags, permission)) return 0;
  ReadHeader(HeaderTemplate());
  return 1;
}

int InfoFile::ReadHeader(InfoFileHeader& header) {
  if (!IsOpen()) return 0;
  header = InfoFileHeader();
  dataStart_ = 0;
  if (lseek(Handle(), 0, SEEK_SET) != 0) return 0;
  for (const auto field : header.DiskFields()) ReadFully(Handle(), field.data(), field.size());
  fileVersion_ = ParseVersion(header.version);
  dataStart_ = lseek(Handle(), 0, SEEK_CUR);
  if (dataStart_ < 0) dataStart_ = 0;
  return dataStart_ != 0 ? 1 : 0;
}

int InfoFile::CheckHeader(const char* kind) const {
  return IsOpen() && kind && std::strcmp(header_.signature, InfoFileHeader::kSignature) == 0 &&
                 std::strcmp(header_.kind, kind) == 0
             ? 1
             : 0;
}

int InfoFile::IsVersionAtMost(const char* version) const {
  return fileVersion_ <= ParseVersion(version) ? 1 : 0;
}

int InfoFile::Read(void* buffer, int count) {
  if (!IsOpen() || dataStart_ == 0 || !buffer || count <= 0) return 0;
  return static_cast<int>(ReadFully(Handle(), static_cast<char*>(buffer), count));
}

int InfoFile::Write(const void* buffer, int count) {
  if (!IsOpen() || dataStart_ == 0 || !buffer || count <= 0) return 0;
  const long n = WriteFully(Handle(), static_cast<const char*>(buffer), count);
  if (n != count) writeFailed_ = true;
  return static_cast<int>(n);
}

std::vector<unsigned char> InfoFile::ReadRest() {
  std::vector<unsigned char> body;
  unsigned char block[4096];
  int got = 0;
  while ((got = Read(block, sizeof block)) > 0) body.insert(body.end(), block, block + got);
  return body;
}

bool InfoFile::WriteAndCommit(const std::vector<unsigned char>& body) {
  const int size = static_cast<int>(body.size());
  const bool written = size == 0 || Write(body.data(), size) == size;
  if (!written) Discard();
  return Close(true) && written;
}

void InfoFile::Discard() {
  if (temporaryPath_.empty()) return;
  RawFile::Close(false);
  ::unlink(temporaryPath_.c_str());
  temporaryPath_.clear();
}

int InfoFile::Close(bool truncate) {
  if (!IsOpen()) return 0;
  if (temporaryPath_.empty()) return RawFile::Close(truncate);
  // The new file replaces the old one only once all of it is on disk.
  bool complete = !writeFailed_ && dataStart_ != 0 && fsync(Handle()) == 0;
  complete = RawFile::Close(truncate) == 1 && complete;
  if (complete && std::rename(temporaryPath_.c_str(), targetPath_.c_str()) == 0) {
    temporaryPath_.clear();
    return 1;
  }
  SetErrorText(errno ? errno : EIO);
  ::unlink(temporaryPath_.c_str());
  temporaryPath_.clear();
  return 0;
}
