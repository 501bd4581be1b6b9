// Reading and writing a dictionary file: the data-file header (FILE_SPELLING), the
// stored name (41 bytes), then the letter buckets a to z and the other bucket, each as
// its letter, word count and slot count followed by the words with their NULs, all
// little-endian.

#include <sys/stat.h>

#include <climits>
#include <cstring>

#include "editor/automation/spelling/Dictionary.h"
#include "editor/document/datafiles/CustomDictionaryFile.h"
#include "editor/document/helpers/MessageText.h"
#include "editor/document/helpers/WaitCursor.h"
#include "editor/shell/status/ReportStatus.h"

namespace {

constexpr int kNameField = Dictionary::kNameLength + 1;
// The smallest word on disk: its length and the NUL of an empty word.
constexpr std::uint32_t kSmallestWord = 3;
constexpr int kOpenFailed = 3115;
constexpr int kDamaged = 3116;

// Takes the fields of a file's body in order; every take fails past the end.
class BodyReader {
 public:
  explicit BodyReader(const std::vector<char>& data) : data_(data) {}

  std::size_t Remaining() const { return data_.size() - at_; }
  bool Bytes(char* out, std::size_t n) {
    if (Remaining() < n) return false;
    std::memcpy(out, data_.data() + at_, n);
    at_ += n;
    return true;
  }
  bool U8(char& value) { return Bytes(&value, 1); }
  bool U16(std::uint16_t& value) {
    unsigned char b[2];
    if (!Bytes(reinterpret_cast<char*>(b), 2)) return false;
    value = static_cast<std::uint16_t>(b[0] | b[1] << 8);
    return true;
  }
  bool U32(std::uint32_t& value) {
    unsigned char b[4];
    if (!Bytes(reinterpret_cast<char*>(b), 4)) return false;
    value = b[0] | b[1] << 8 | b[2] << 16 | static_cast<std::uint32_t>(b[3]) << 24;
    return true;
  }
  const char* Here() const { return data_.data() + at_; }
  void Skip(std::size_t n) { at_ += n; }

 private:
  const std::vector<char>& data_;
  std::size_t at_ = 0;
};

void PutU16(std::string& out, std::uint16_t value) {
  out.push_back(static_cast<char>(value & 0xff));
  out.push_back(static_cast<char>(value >> 8));
}

void PutU32(std::string& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>(value >> shift));
}

// CustomDictionaryFile::WriteBucket: letter, count, slots, then each word with its NUL.
void WriteBucket(std::string& out, const WordBucket& bucket) {
  out.push_back(bucket.Letter());
  PutU32(out, bucket.Count());
  PutU32(out, bucket.Capacity());
  for (const std::string& word : bucket.Words()) {
    PutU16(out, static_cast<std::uint16_t>(word.size() + 1));
    out.append(word.data(), word.size() + 1);
  }
}

// CustomDictionaryFile::ReadBucket. A bucket of a newer layout, with more words than
// slots, with more words than the rest of the file can hold, with the letter of another
// place or with a word that is not NUL-terminated is refused.
bool ReadBucket(BodyReader& in, WordBucket& bucket, char expectedLetter, bool knownLayout) {
  bucket.Clear();
  char letter = 0;
  std::uint32_t count = 0, capacity = 0;
  if (!knownLayout || !in.U8(letter) || !in.U32(count) || !in.U32(capacity) ||
      letter != expectedLetter || capacity < count || count > in.Remaining() / kSmallestWord) {
    bucket.Refuse();
    return false;
  }
  std::vector<std::string> words;
  words.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    std::uint16_t length = 0;
    if (!in.U16(length) || length == 0 || in.Remaining() < length ||
        in.Here()[length - 1] != '\0') {
      bucket.Refuse();
      return false;
    }
    words.emplace_back(in.Here());
    in.Skip(length);
  }
  bucket.Fill(letter, capacity, std::move(words));
  return true;
}

// The letter buckets a to z, then the other bucket. Reading stops at the first refused
// bucket: where the next one starts is unknown. The buckets not reached stay empty.
template <typename LetterBuckets>
bool ReadBuckets(BodyReader& in, LetterBuckets& letters, WordBucket& other, bool knownLayout) {
  for (WordBucket& bucket : letters) bucket.Clear();
  other.Clear();
  for (WordBucket& bucket : letters)
    if (!ReadBucket(in, bucket, bucket.Letter(), knownLayout)) return false;
  return ReadBucket(in, other, 0, knownLayout);
}

// The bytes of the file behind its header, or false when they cannot all be read.
bool ReadBody(CustomDictionaryFile& file, std::vector<char>& data) {
  struct stat status {};
  if (fstat(file.Handle(), &status) != 0 || status.st_size < file.DataStart()) return false;
  const long long size = status.st_size - file.DataStart();
  if (size > INT_MAX) return false;
  data.resize(static_cast<std::size_t>(size));
  return size == 0 || file.Read(data.data(), static_cast<int>(size)) == size;
}

}  // namespace

void Dictionary::ReportOpenFailure() const {
  ReportStatus(statusBar_, TheMessageText().Format(kOpenFailed, szFilePath.c_str()), 64);
}

void Dictionary::ReportDamage() const {
  ReportStatus(statusBar_, TheMessageText().Format(kDamaged, szFilePath.c_str()), -1);
}

int Dictionary::Load() {
  if (szFilePath.empty()) return 0;
  WaitCursorScope wait;
  if (fCreateIfMissing && !CustomDictionaryFile(szFilePath).Exists()) Write(true);
  CustomDictionaryFile file(szFilePath);
  if (!file.OpenAndReadHeader(RawFile::kReadOnly, RawFile::kReadWritePermission)) {
    ReportOpenFailure();
    return 0;
  }
  // A file that is not a dictionary, or a damaged one, is never written over.
  if (!file.CheckHeader(CustomDictionaryFile::kKind)) {
    readIncomplete_ = true;
    ReportDamage();
    return 0;
  }
  std::vector<char> body;
  char name[kNameField];
  BodyReader in(body);
  if (!ReadBody(file, body) || !in.Bytes(name, kNameField)) {
    readIncomplete_ = true;
    ReportDamage();
    return 0;
  }
  std::memcpy(szDictionaryName, name, kNameField);
  szDictionaryName[kNameLength] = '\0';
  const bool knownLayout = file.IsVersionAtMost(CustomDictionaryFile::kVersion) != 0;
  readIncomplete_ = !ReadBuckets(in, letterBuckets_, otherBucket_, knownLayout);
  if (readIncomplete_) ReportDamage();
  fLoaded = 1;
  fModified = 0;
  return 1;
}

int Dictionary::Save() { return Write(true); }

int Dictionary::Write(bool report) {
  if (szFilePath.empty()) return 0;
  // Part of the file was never read; writing it back would lose those words.
  if (readIncomplete_) {
    if (report) ReportDamage();
    return 0;
  }
  WaitCursorScope wait;
  std::string body(szDictionaryName, kNameField);
  for (const WordBucket& bucket : letterBuckets_) WriteBucket(body, bucket);
  WriteBucket(body, otherBucket_);
  CustomDictionaryFile file(szFilePath);
  const bool written =
      body.size() <= INT_MAX && file.CreateAndWriteHeader() &&
      file.Write(body.data(), static_cast<int>(body.size())) == static_cast<int>(body.size()) &&
      file.Close(true) == 1;
  if (!written) {
    file.Discard();
    if (report) ReportOpenFailure();
    return 0;
  }
  fModified = 0;
  return 1;
}
