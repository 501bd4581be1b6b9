// The profile record of a document type, written field by field after the
// data-file header, and read back trusting nothing the file says.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "editor/document/datafiles/ExtensionFile.h"
#include "editor/document/doctypes/DocumentType.h"
#include "editor/document/doctypes/ProfileStatus.h"
#include "editor/document/files/PathParts.h"
#include "editor/document/helpers/WaitCursor.h"

namespace {

constexpr int kCannotCreate = 3115;
constexpr int kUnknownFormat = 3116;
constexpr int kReadOnlyPermission = 0x180;
constexpr int kWordWidth = KeywordEntry::kMaxLength + 1;

class RecordWriter {
 public:
  void Text(const char* text, std::size_t width) {
    const std::size_t length = strnlen(text, width - 1);
    bytes_.insert(bytes_.end(), text, text + length);
    bytes_.insert(bytes_.end(), width - length, '\0');
  }
  void Byte(char c) { bytes_.push_back(c); }
  void U16(std::uint16_t value) {
    bytes_.push_back(static_cast<char>(value & 0xFF));
    bytes_.push_back(static_cast<char>(value >> 8));
  }
  const std::vector<char>& Bytes() const { return bytes_; }

 private:
  std::vector<char> bytes_;
};

// Reads from the bytes behind the header; every read fails once they run out.
class RecordReader {
 public:
  explicit RecordReader(std::vector<char> bytes) : bytes_(std::move(bytes)) {}
  bool Text(char* field, std::size_t width) {
    if (!Has(width)) return false;
    std::memcpy(field, bytes_.data() + at_, width);
    field[width - 1] = '\0';
    at_ += width;
    return true;
  }
  bool Byte(char& c) {
    if (!Has(1)) return false;
    c = bytes_[at_++];
    return true;
  }
  bool U16(std::uint16_t& value) {
    if (!Has(2)) return false;
    value = static_cast<std::uint16_t>(static_cast<unsigned char>(bytes_[at_]) |
                                       static_cast<unsigned char>(bytes_[at_ + 1]) << 8);
    at_ += 2;
    return true;
  }

 private:
  bool Has(std::size_t count) const { return bytes_.size() - at_ >= count; }
  std::vector<char> bytes_;
  std::size_t at_ = 0;
};

std::vector<char> ReadRest(InfoFile& file) {
  std::vector<char> bytes;
  char block[4096];
  int got = 0;
  while ((got = file.Read(block, sizeof block)) > 0) bytes.insert(bytes.end(), block, block + got);
  return bytes;
}

bool ReadList(RecordReader& in, std::vector<KeywordEntry>& rows) {
  std::uint16_t count = 0;
  if (!in.U16(count)) return false;
  rows.clear();
  for (std::uint16_t i = 0; i < count; ++i) {
    KeywordEntry row;
    if (!in.U16(row.length) || !in.Text(row.word, kWordWidth)) return false;
    // The length comes from the word: a stored 0 (or any other wrong figure)
    // would make the comparisons treat the row as a prefix of others and
    // put the sorted list out of order for the keyword look-up.
    row.length = static_cast<std::uint16_t>(std::strlen(row.word));
    rows.push_back(row);
  }
  return true;
}

std::string FileName(const char* path) {
  PathParts parts;
  ParsePath(parts, path);
  return parts.nameAndExtension;
}

}  // namespace

int DocumentType::Save(const char* path) {
  WaitCursorScope wait;
  int result = 0;
  // The data file writes beside the old profile and renames over it only when
  // everything was written, so a failed save leaves the old one whole.
  ExtensionFile file(path);
  if (!file.CreateAndWriteHeader()) {
    ReportProfileError(kCannotCreate, path);
  } else {
    for (KeywordList& list : keywords_)
      if (list.Count() != 0) list.Sort(caseFlag != 0);
    RecordWriter out;
    out.Text(description_, sizeof description_);
    out.Text(commentStart_, sizeof commentStart_);
    out.Text(extension_, sizeof extension_);
    out.Text(commentEnd_, sizeof commentEnd_);
    out.Text(delimiters_, sizeof delimiters_);
    out.Text(lineComment_, sizeof lineComment_);
    out.Byte(quoteChar);
    out.Byte(preprocessorChar);
    out.Byte(escapeChar);
    out.Byte(keywordPrefix);
    out.Byte(keywordPostfix);
    out.U16(caseFlag);
    for (const KeywordList& list : keywords_) {
      out.U16(list.Count());
      for (int i = 0; i < list.Count(); ++i) {
        out.U16(list.At(i)->length);
        out.Text(list.At(i)->word, kWordWidth);
      }
    }
    const auto& bytes = out.Bytes();
    const bool written =
        file.Write(bytes.data(), static_cast<int>(bytes.size())) == static_cast<int>(bytes.size());
    if (!written) file.Discard();
    result = file.Close(true) && written ? 1 : 0;
    if (!result) ReportProfileError(kCannotCreate, path);
  }
  JoinSpecialChars();
  return result;
}

int DocumentType::Load(const char* path) {
  WaitCursorScope wait;
  int result = 0;
  ExtensionFile file(path);
  if (!file.OpenAndReadHeader(RawFile::kReadOnly, kReadOnlyPermission)) {
    ReportProfileError(kCannotCreate, path);
  } else if (!file.CheckHeader(kExtensionFileKind)) {
    ReportProfileError(kUnknownFormat, FileName(path).c_str());
  } else if (!file.IsVersionAtMost(kExtensionFileVersion)) {
    for (KeywordList& list : keywords_) list.Clear();
    result = 1;
  } else {
    // Read into a copy and take it only when the whole record was there.
    RecordReader in(ReadRest(file));
    DocumentType read(*this);
    const bool hasAffixes = !file.IsVersionAtMost("01.00");
    std::vector<KeywordEntry> lists[kKeywordLists];
    bool whole = in.Text(read.description_, sizeof description_) &&
                 in.Text(read.commentStart_, sizeof commentStart_) &&
                 in.Text(read.extension_, sizeof extension_) &&
                 in.Text(read.commentEnd_, sizeof commentEnd_) &&
                 in.Text(read.delimiters_, sizeof delimiters_) &&
                 in.Text(read.lineComment_, sizeof lineComment_) && in.Byte(read.quoteChar) &&
                 in.Byte(read.preprocessorChar) && in.Byte(read.escapeChar) &&
                 (!hasAffixes || (in.Byte(read.keywordPrefix) && in.Byte(read.keywordPostfix))) &&
                 in.U16(read.caseFlag);
    for (auto& rows : lists) whole = whole && ReadList(in, rows);
    if (whole) {
      std::memcpy(description_, read.description_, sizeof description_);
      std::memcpy(commentStart_, read.commentStart_, sizeof commentStart_);
      std::memcpy(extension_, read.extension_, sizeof extension_);
      std::memcpy(commentEnd_, read.commentEnd_, sizeof commentEnd_);
      std::memcpy(delimiters_, read.delimiters_, sizeof delimiters_);
      std::memcpy(lineComment_, read.lineComment_, sizeof lineComment_);
      quoteChar = read.quoteChar;
      preprocessorChar = read.preprocessorChar;
      escapeChar = read.escapeChar;
      keywordPrefix = read.keywordPrefix;
      keywordPostfix = read.keywordPostfix;
      caseFlag = read.caseFlag;
      for (int i = 0; i < kKeywordLists; ++i) keywords_[i].Replace(std::move(lists[i]));
      result = 1;
    } else {
      ReportProfileError(kUnknownFormat, FileName(path).c_str());
    }
  }
  file.Close(false);
  JoinSpecialChars();
  return result;
}
