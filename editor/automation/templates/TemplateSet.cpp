/*
 * Holds one set of keyword templates, reads and writes its file, and finds a template by keyword.
 * Lookup is a binary search, so the records must be in the order that Compare defines. Save sorts
 * them, but Load keeps the order of the file, and filling records in through SetCount and
 * SetRecord does not sort either. The ignore-case flag is part of that order, so a change to it
 * also calls for a new sort, which Save provides.
 */
#include "editor/automation/templates/TemplateSet.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "editor/document/datafiles/TemplateFile.h"
#include "editor/document/helpers/MessageText.h"
#include "editor/document/helpers/WaitCursor.h"
#include "editor/document/options/EditorOptions.h"
#include "editor/shell/status/ReportStatus.h"

namespace {

constexpr int kCannotCreate = 3115;
constexpr int kUnknownFormat = 3116;
constexpr int kReadOnlyPermission = 0x180;
// 53 bytes: name, description and four 16-bit values, as Save writes them ahead of the records. A
// new field has to be counted here as well, or the size check in Load is off.
constexpr int kSetFieldBytes = 10 + 35 + 2 * 4;

void ReportFileError(MainStatusBar* bar, int id, const std::string& path) {
  ReportStatus(bar, TheMessageText().Format(id, path.c_str()), -1);
}

// The low byte comes first on any machine: 0x34 0x12 in the file reads as 0x1234.
bool ReadU16(InfoFile& file, std::uint16_t& value) {
  unsigned char bytes[2];
  if (file.Read(bytes, 2) != 2) return false;
  value = static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
  return true;
}

bool WriteU16(InfoFile& file, std::uint16_t value) {
  const unsigned char bytes[2] = {static_cast<unsigned char>(value & 0xff),
                                  static_cast<unsigned char>(value >> 8)};
  return file.Write(bytes, 2) == 2;
}

// Reads the fields in the order WriteRecord puts them, 2 + 11 + 1025 = 1038 bytes, and fails on
// the first short read.
bool ReadRecord(InfoFile& file, TemplateRecord& record) {
  if (!ReadU16(file, record.sKeywordLength)) return false;
  if (file.Read(record.szKeyword, sizeof record.szKeyword) != sizeof record.szKeyword) return false;
  if (file.Read(record.szBody, sizeof record.szBody) != sizeof record.szBody) return false;
  // The texts always end within their fields, whatever the file held.
  record.szKeyword[TemplateRecord::kKeywordLimit] = 0;
  record.szBody[TemplateRecord::kBodyLimit] = 0;
  // Compare uses this length as its limit, so a larger value from the file is cut to 10.
  if (record.sKeywordLength > TemplateRecord::kKeywordLimit)
    record.sKeywordLength = TemplateRecord::kKeywordLimit;
  return true;
}

bool WriteRecord(InfoFile& file, const TemplateRecord& record) {
  return WriteU16(file, record.sKeywordLength) &&
         file.Write(record.szKeyword, sizeof record.szKeyword) == sizeof record.szKeyword &&
         file.Write(record.szBody, sizeof record.szBody) == sizeof record.szBody;
}

long FileSize(const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "rb");
  // -1 is below any size Load asks for, so a file that cannot be opened here is refused there.
  if (file == nullptr) return -1;
  std::fseek(file, 0, SEEK_END);
  const long size = std::ftell(file);
  std::fclose(file);
  return size;
}

}  // namespace

TemplateSet::TemplateSet(MainStatusBar* statusBar, bool isDefault)
    : pStatusBar(statusBar), sDefault(isDefault ? 1 : 0) {
  if (isDefault) {
    // TemplateSetList finds the default set by this name, so the two texts must agree.
    std::strcpy(szSetName, "<Default>");
    std::strcpy(szDescription, "Default Templates");
  }
}

// The longer length is the limit, so a keyword and its own beginning differ: "for" and "fore" are
// compared over 4 characters, and the terminator of "for" sorts it first. With the shorter length
// they would count as equal.
int TemplateSet::Compare(const TemplateRecord& a, const TemplateRecord& b) const {
  const std::size_t n = std::max(a.sKeywordLength, b.sKeywordLength);
  return sIgnoreCase != 0 ? strncasecmp(a.szKeyword, b.szKeyword, n)
                          : std::strncmp(a.szKeyword, b.szKeyword, n);
}

void TemplateSet::Sort() {
  std::sort(pTemplates.begin(), pTemplates.end(),
            [this](const TemplateRecord& a, const TemplateRecord& b) { return Compare(a, b) < 0; });
}

// Earlier records are lost even when the count stays the same, and a negative count gives an empty
// set.
void TemplateSet::SetCount(int n) {
  pTemplates.assign(static_cast<std::size_t>(std::max(n, 0)), TemplateRecord{});
  sCount = static_cast<std::uint16_t>(pTemplates.size());
}

void TemplateSet::SetRecord(const TemplateRecord& record, int index) {
  if (index >= 0 && index < static_cast<int>(pTemplates.size()))
    pTemplates[static_cast<std::size_t>(index)] = record;
}

// Needs sorted records. With five of them and the match at index 3, the search tries 2, goes up to
// 4, then down to 3. If a keyword occurs twice, whichever the search meets first is returned.
const TemplateRecord* TemplateSet::FindTemplate(const TemplateRecord& key) const {
  if (pTemplates.empty()) return nullptr;
  std::size_t low = 0, high = pTemplates.size();
  while (low < high) {
    const std::size_t middle = (low + high) / 2;
    const int order = Compare(key, pTemplates[middle]);
    if (order == 0) {
      const TemplateRecord& found = pTemplates[middle];
      // Texts can match while the lengths differ, when a stored length does not agree with its
      // text. Such a record counts as not found.
      return found.sKeywordLength == key.sKeywordLength ? &found : nullptr;
    }
    if (order < 0)
      high = middle;
    else
      low = middle + 1;
  }
  return nullptr;
}

int TemplateSet::Load(const std::string& path) {
  WaitCursorScope wait;
  TemplateFile file(path);
  if (!file.OpenAndReadHeader(RawFile::kReadOnly, kReadOnlyPermission)) return 0;
  if (!file.CheckHeader(kTemplateFileKind)) {
    file.Close(false);
    ReportFileError(pStatusBar, kUnknownFormat, path);
    return 0;
  }
  // Everything is read into a scratch set first: a damaged file changes nothing.
  TemplateSet read(pStatusBar, false);
  bool complete = file.Read(read.szSetName, kNameSize) == kNameSize &&
                  file.Read(read.szDescription, kDescriptionSize) == kDescriptionSize &&
                  ReadU16(file, read.sDefault) && ReadU16(file, read.sUseDefaults) &&
                  ReadU16(file, read.sIgnoreCase) && ReadU16(file, read.sCount);
  // When this test fails, the size check and the record reads are both skipped, and the set ends
  // up with sCount empty records.
  const bool readsRecords = file.IsVersionAtMost(kTemplateFileVersion) != 0;
  if (complete && readsRecords) {
    // The count must fit the bytes the file holds before anything is allocated for it.
    const long needed =
        file.DataStart() + kSetFieldBytes + static_cast<long>(read.sCount) * kRecordBytes;
    // Two records need 53 + 2 * 1038 = 2129 bytes after the data start. A longer file is accepted.
    complete = FileSize(path) >= needed;
  }
  if (complete) {
    read.SetCount(read.sCount);
    for (int i = 0; readsRecords && complete && i < read.sCount; ++i)
      complete = ReadRecord(file, read.pTemplates[static_cast<std::size_t>(i)]);
  }
  // Closed before the outcome is tested, so both paths leave the file closed.
  file.Close(false);
  if (!complete) {
    ReportFileError(pStatusBar, kUnknownFormat, path);
    return 0;
  }
  // The file may fill these fields to the last byte, and they are used as C strings from here on.
  read.szSetName[kNameSize - 1] = 0;
  read.szDescription[kDescriptionSize - 1] = 0;
  // From here nothing can be refused any more, so the set is replaced as a whole. The status bar
  // is not part of the file and stays.
  std::memcpy(szSetName, read.szSetName, kNameSize);
  std::memcpy(szDescription, read.szDescription, kDescriptionSize);
  sDefault = read.sDefault;
  sUseDefaults = read.sUseDefaults;
  sIgnoreCase = read.sIgnoreCase;
  sCount = read.sCount;
  pTemplates = std::move(read.pTemplates);
  return 1;
}

int TemplateSet::Save(const std::string& path) {
  WaitCursorScope wait;
  TemplateFile file(path);
  if (!file.CreateAndWriteHeader()) {
    ReportFileError(pStatusBar, kCannotCreate, path);
    return 0;
  }
  // This reorders the records in memory too, which makes them ready for FindTemplate.
  Sort();
  // pTemplates is public and can change without SetCount, so the count is taken afresh before it
  // is written.
  sCount = static_cast<std::uint16_t>(pTemplates.size());
  bool written = file.Write(szSetName, kNameSize) == kNameSize &&
                 file.Write(szDescription, kDescriptionSize) == kDescriptionSize &&
                 WriteU16(file, sDefault) && WriteU16(file, sUseDefaults) &&
                 WriteU16(file, sIgnoreCase) && WriteU16(file, sCount);
  // After the first failure the && skips the remaining writes.
  for (const TemplateRecord& record : pTemplates) written = written && WriteRecord(file, record);
  // Discard has to come before Close, so that a partly written file does not take the old one's
  // place. Close stands first in the next condition so that it runs after a failure too.
  if (!written) file.Discard();
  const int result = file.Close(true) && written ? 1 : 0;
  if (!result) ReportFileError(pStatusBar, kCannotCreate, path);
  return result;
}

// "html" gives VEXAHTM.TPL, the same file as "htm". The folder text is put in front unchanged, so
// it must bring its own separator; without options the bare file name is returned.
std::string TemplateFileName(const std::string& tag) {
  const EditorOptions* options = EditorOptions::Instance();
  const DynString* folder = options ? options->Folder(EditorOptions::kConfigFolder) : nullptr;
  std::string name = "Vexa" + tag.substr(0, 3) + ".TPL";
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return std::string(folder ? folder->Text() : "") + name;
}
