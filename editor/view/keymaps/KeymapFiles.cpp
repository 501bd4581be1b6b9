/*
 * Converts keymaps to and from a binary body of 16-bit numbers that follows the header handled by
 * KeymapFile. Saving gathers the whole body in a BodyWriter and writes it in one call; loading
 * reads all remaining bytes into a BodyReader, fills a scratch keymap and hands it over only when
 * the body proved complete. Both directions must keep the same field order: flags, table count,
 * then per table its prefix, binding count and bindings. Both also normalise the caller's name
 * through KeymapPath before touching the disk.
 */
#include "editor/view/keymaps/KeymapFiles.h"

#include <cctype>
#include <cstdint>
#include <vector>

#include "editor/document/datafiles/KeymapFile.h"
#include "editor/document/files/ExistingName.h"
#include "editor/document/helpers/MessageBoxes.h"
#include "editor/document/helpers/MessageText.h"
#include "editor/document/helpers/WaitCursor.h"
#include "editor/document/options/EditorOptions.h"
#include "editor/document/text/DocumentStatus.h"
#include "editor/view/keymaps/Keymap.h"
#include "platform/win/Backend.h"

namespace {

constexpr int kCannotCreate = 3115;
constexpr int kUnknownFormat = 3116;
constexpr int kNewerKeymap = 2939;
constexpr int kReadOnlyPermission = 0x180;
// Three 16-bit fields per binding: key, modifiers and command. It must change together with the
// loops that read and write them.
constexpr int kBindingBytes = 6;

void ReportFileError(int id, const std::string& name) {
  ReportDocumentStatus(TheMessageText().Format(id, name.c_str()), 16);
}

class BodyWriter {
 public:
  // Low byte first whatever the machine's byte order: 300 (0x012C) is stored as 2C 01.
  void U16(std::uint16_t value) {
    bytes_.push_back(static_cast<char>(value & 0xFF));
    bytes_.push_back(static_cast<char>(value >> 8));
  }
  const std::vector<char>& Bytes() const { return bytes_; }

 private:
  std::vector<char> bytes_;
};

// Every read fails once the bytes run out.
class BodyReader {
 public:
  explicit BodyReader(std::vector<char> bytes) : bytes_(std::move(bytes)) {}
  bool U16(std::uint16_t& value) {
    // The subtraction is unsigned but cannot wrap, since at_ advances by 2 only after this check
    // and so never passes the size.
    if (bytes_.size() - at_ < 2) return false;
    // The casts to unsigned char stop bytes above 0x7F from being sign-extended and spoiling the
    // other half of the value.
    value = static_cast<std::uint16_t>(static_cast<unsigned char>(bytes_[at_]) |
                                       (static_cast<unsigned char>(bytes_[at_ + 1]) << 8));
    at_ += 2;
    return true;
  }
  std::size_t Left() const { return bytes_.size() - at_; }

 private:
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

// Reads the body into a scratch keymap; false for a body that ends early or holds more
// tables or bindings than a keymap can.
bool ReadBody(BodyReader& in, bool hasAllFlags, Keymap& read) {
  if (!in.U16(read.allowCuaMarking)) return false;
  // A body without all flags holds only the first one; the other two then keep the scratch
  // keymap's default of 1.
  if (hasAllFlags && !(in.U16(read.keyPressRemovesMark) && in.U16(read.cutCopyRemovesMark)))
    return false;
  std::uint16_t tables = 0;
  if (!in.U16(tables) || tables > Keymap::kMaxTables) return false;
  for (int t = 0; t < tables; ++t) {
    std::uint16_t key = 0, modifiers = 0, count = 0;
    if (!(in.U16(key) && in.U16(modifiers) && in.U16(count))) return false;
    // Checking the room for all bindings at once is what lets the loop below ignore the results of
    // U16. A count of 500 needs 3000 bytes left.
    if (count > KeyTable::kMaxBindings || in.Left() < std::size_t{count} * kBindingBytes)
      return false;
    KeyTable table(key, modifiers);
    for (int b = 0; b < count; ++b) {
      KeyBinding& binding = table.Bindings()[b];
      in.U16(binding.key);
      in.U16(binding.modifiers);
      in.U16(binding.command);
    }
    table.count = count;
    read.tables[t] = std::move(table);
  }
  read.tableCount = tables;
  return true;
}

}  // namespace

std::string KeymapPath(std::string& name) {
  const std::size_t dot = name.find('.');
  if (dot != std::string::npos) name.resize(dot);
  // The cast matters because tolower is undefined for negative char values other than EOF.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  const EditorOptions* options = EditorOptions::Instance();
  const DynString* folder = options ? options->Folder(EditorOptions::kConfigFolder) : nullptr;
  const std::string folderPath = folder ? folder->Text() : "";
  return folderPath + ExistingName(folderPath, name + ".BND");
}

// A keymap with one table of 3 bindings gives a body of 32 bytes: 6 for the flags, 2 for the table
// count, 6 for the table's header and 18 for the bindings.
int SaveKeymap(Keymap& keymap, std::string& name) {
  const std::string path = KeymapPath(name);
  WaitCursorScope wait;
  KeymapFile file(path);
  if (!file.CreateAndWriteHeader()) {
    ReportFileError(kCannotCreate, name);
    return 0;
  }
  BodyWriter out;
  out.U16(keymap.allowCuaMarking);
  out.U16(keymap.keyPressRemovesMark);
  out.U16(keymap.cutCopyRemovesMark);
  out.U16(keymap.tableCount);
  for (int t = 0; t < keymap.tableCount; ++t) {
    const KeyTable& table = keymap.tables[t];
    out.U16(table.prefixKey);
    out.U16(table.prefixModifiers);
    out.U16(table.count);
    for (int b = 0; b < table.count; ++b) {
      const KeyBinding& binding = table.Bindings()[b];
      out.U16(binding.key);
      out.U16(binding.modifiers);
      out.U16(binding.command);
    }
  }
  const auto& bytes = out.Bytes();
  const int size = static_cast<int>(bytes.size());
  const bool written = file.Write(bytes.data(), size) == size;
  // A short write is discarded before closing, so that Close does not put the incomplete file in
  // place of the old one.
  if (!written) file.Discard();
  // Close stands first in the condition so that it runs even after a failed write; success needs
  // both.
  const int result = file.Close(true) && written ? 1 : 0;
  if (!result) ReportFileError(kCannotCreate, name);
  return result;
}

int LoadKeymap(Keymap& keymap, std::string& name) {
  const std::string path = KeymapPath(name);
  // Cleared before anything can fail, so each error branch only has to report; the flag is set
  // again after a complete read.
  keymap.valid = 0;
  WaitCursorScope wait;
  KeymapFile file(path);
  if (!file.OpenAndReadHeader(RawFile::kReadOnly, kReadOnlyPermission)) {
    ReportFileError(kCannotCreate, name);
  } else if (!file.CheckHeader(kKeymapFileKind)) {
    ReportFileError(kUnknownFormat, name);
  } else if (!file.IsVersionAtMost(kKeymapFileVersion)) {
    ShowMessageBox(TheMessageText().Format(kNewerKeymap, name.c_str()), "Vexa Error",
                   win::MB_OK | win::MB_ICONSTOP);
  } else {
    // The body is read only after kind and version have been accepted, because its layout depends
    // on them. Files of version 01.00 or lower carry one flag instead of three.
    BodyReader in(ReadRest(file));
    Keymap read;
    if (ReadBody(in, !file.IsVersionAtMost("01.00"), read)) {
      keymap.allowCuaMarking = read.allowCuaMarking;
      keymap.keyPressRemovesMark = read.keyPressRemovesMark;
      keymap.cutCopyRemovesMark = read.cutCopyRemovesMark;
      // Tables are moved, not copied, as each owns its binding array. Old tables beyond the new
      // tableCount stay in the array but are out of use.
      for (int t = 0; t < read.tableCount; ++t) keymap.tables[t] = std::move(read.tables[t]);
      keymap.tableCount = read.tableCount;
      // A pending index chosen among the old tables would point at an unrelated new one.
      keymap.pendingTable = 0;
      keymap.valid = 1;
    } else {
      ReportFileError(kUnknownFormat, name);
    }
  }
  file.Close(false);
  return keymap.valid;
}
