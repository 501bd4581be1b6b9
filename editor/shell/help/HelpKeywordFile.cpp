#include "editor/shell/help/HelpKeywordFile.h"

#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "editor/document/files/ExistingName.h"
#include "editor/shell/help/HelpFileReader.h"

namespace {

constexpr std::uint32_t kHelpMagic = 0x00035F3F;
constexpr std::uint64_t kFileHeader = 16;
constexpr std::uint64_t kInternalHeader = 9;  // reserved space, used space, flags
constexpr std::uint64_t kBTreeHeader = 38;    // magic ... total entries
constexpr std::uint64_t kLeafHeader = 8;      // unused, entries, previous, next
constexpr std::uint64_t kDirectoryPage = 1024;
constexpr std::uint64_t kSystemHeader = 12;
constexpr std::uint16_t kNoPage = 0xFFFF;
constexpr std::size_t kMaxFileName = 50;
constexpr std::size_t kMaxKeyword = 179;
constexpr std::size_t kMaxOldTitle = 32;

// The parts of a B-tree header that are read, at the start of an internal file.
struct BTree {
  std::uint32_t usedSpace = 0;
  std::uint16_t totalPages = 0;
  std::uint32_t totalEntries = 0;
  std::uint64_t firstPage = 0;  // the file position of page 0
};

bool ReadBTree(HelpFileReader& help, std::uint64_t at, BTree& tree) {
  if (!help.Holds(at, kInternalHeader + kBTreeHeader)) return false;
  const std::uint64_t header = at + kInternalHeader;
  tree.firstPage = header + kBTreeHeader;
  return help.U32(at + 4, tree.usedSpace) && help.U16(header + 30, tree.totalPages) &&
         help.U32(header + 34, tree.totalEntries);
}

// One leaf page of a walk along a tree's leaf chain: where its entries begin and end, how
// many it holds and the next page.
struct LeafPage {
  std::uint64_t entriesAt = 0;
  std::uint64_t end = 0;
  std::uint16_t entries = 0;
  std::uint16_t next = 0;
};

// Reads the header of a page of the walk; false for a page outside the tree, one already
// visited (a cycle) or one the file does not hold.
bool ReadLeafPage(HelpFileReader& help, const BTree& tree, std::uint64_t pageSize,
                  std::uint16_t page, std::vector<bool>& visited, LeafPage& leaf) {
  if (page >= tree.totalPages || visited[page]) return false;
  visited[page] = true;
  const std::uint64_t start = tree.firstPage + page * pageSize;
  leaf.entriesAt = start + kLeafHeader;
  leaf.end = start + pageSize;
  return help.U16(start + 2, leaf.entries) && help.U16(start + 6, leaf.next);
}

void WriteLine(std::FILE* output, const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), output);
  std::fputs("\r\n", output);
}

void WriteCount(std::FILE* output, int count) { std::fprintf(output, "%5.5d\r\n", count); }

// Walks the internal directory's leaf chain from page 0 for the first file of either name;
// kHelpIndexBuilt with its offset, kHelpKeywordsMissing when no entry has the name, or
// kHelpDirectoryDamaged. Pages lie inside the directory's page count and are visited once.
int FindInternalFile(HelpFileReader& help, const BTree& directory, const char* name,
                     const char* oldName, std::uint32_t& offset) {
  std::vector<bool> visited(directory.totalPages, false);
  std::uint32_t seen = 0;
  for (std::uint16_t page = 0; seen < directory.totalEntries;) {
    LeafPage leaf;
    if (!ReadLeafPage(help, directory, kDirectoryPage, page, visited, leaf))
      return kHelpDirectoryDamaged;
    std::uint64_t at = leaf.entriesAt;
    for (std::uint16_t n = 0; n < leaf.entries && seen < directory.totalEntries; ++n, ++seen) {
      std::string entry;
      if (!help.Text(at, leaf.end, kMaxFileName + 1, entry, at) || entry.size() > kMaxFileName ||
          at + 4 > leaf.end || !help.U32(at, offset))
        return kHelpDirectoryDamaged;
      at += 4;
      if (entry == name || entry == oldName) return kHelpIndexBuilt;
    }
    if (seen >= directory.totalEntries) break;
    if (leaf.next == kNoPage) return kHelpDirectoryDamaged;  // fewer entries than counted
    page = leaf.next;
  }
  return kHelpKeywordsMissing;
}

// Writes the help title; false when the system file is not one (its magic does not match).
bool WriteSystemTitle(HelpFileReader& help, std::uint32_t offset, std::FILE* output) {
  std::uint32_t usedSpace = 0;
  std::uint16_t magic = 0, minor = 0;
  const std::uint64_t header = std::uint64_t{offset} + kInternalHeader;
  if (!help.U32(offset + std::uint64_t{4}, usedSpace) || !help.U16(header, magic) ||
      !help.U16(header + 2, minor) || !help.Holds(header, kSystemHeader))
    return false;
  if ((magic & 0xFF) != 0x6C) return false;
  std::string title;
  std::uint64_t after = 0;
  if (minor == 15) {
    help.Text(header + kSystemHeader, header + kSystemHeader + kMaxOldTitle + 1, kMaxOldTitle,
              title, after);
    WriteLine(output, title);
    return true;
  }
  // The records, in 32-bit positions: a size near 0xFFFF cannot wrap back to the start.
  const std::uint64_t end = std::min<std::uint64_t>(header + usedSpace, help.Size());
  for (std::uint64_t at = header + kSystemHeader; at + 4 <= end;) {
    std::uint16_t type = 0, size = 0;
    if (!help.U16(at, type) || !help.U16(at + 2, size)) break;
    if (type == 1 && help.Holds(at + 4, size)) {
      help.Text(at + 4, at + 4 + size, size, title, after);  // a title without its zero is kept
      WriteLine(output, title);
    }
    at += 4 + std::uint64_t{size};
  }
  return true;
}

void RemoveFile(const std::string& name) {
  std::error_code ignored;
  std::filesystem::remove(name, ignored);
}

}  // namespace

int ReadKeywordBTree(HelpFileReader& help, std::uint32_t offset, std::FILE* output, int& count) {
  BTree tree;
  if (!ReadBTree(help, offset, tree)) return kHelpFormatUnknown;
  // A page count of 0 or a used space below the header gives no page size at all.
  if (tree.totalPages == 0 || tree.usedSpace < kBTreeHeader) return kHelpFormatUnknown;
  const std::uint64_t pageSize = (tree.usedSpace - kBTreeHeader) / tree.totalPages;
  if (pageSize != 2048 && pageSize != 4096) return kHelpFormatUnknown;
  std::uint16_t previous = 0;
  if (!help.U16(tree.firstPage + 4, previous)) return kHelpFormatUnknown;
  std::uint16_t page = previous == kNoPage ? 0 : 1;  // page 0 may be the index page
  std::vector<bool> visited(tree.totalPages, false);
  while (page != kNoPage) {
    LeafPage leaf;
    if (!ReadLeafPage(help, tree, pageSize, page, visited, leaf)) return kHelpFormatUnknown;
    std::uint64_t at = leaf.entriesAt;
    for (std::uint16_t n = 0; n < leaf.entries; ++n) {
      std::string keyword;
      if (!help.Text(at, leaf.end, kMaxKeyword, keyword, at) || at + 6 > leaf.end ||
          !help.Holds(at, 6))
        return kHelpFormatUnknown;
      at += 6;  // the count and the keyword-data offset
      if (keyword.empty()) continue;
      WriteLine(output, keyword);
      ++count;
    }
    page = leaf.next;
  }
  return kHelpIndexBuilt;
}

int ExtractHelpKeywords(HelpFileReader& help, const std::string& helpName,
                        const std::string& outputName) {
  std::FILE* output = std::fopen(outputName.c_str(), "wb+");
  if (output == nullptr) return kHelpIndexUnwritable;
  int count = 0;
  WriteCount(output, count);
  std::error_code error;
  const std::filesystem::path full = std::filesystem::absolute(helpName, error);
  WriteLine(output, (error ? std::filesystem::path(helpName) : full.lexically_normal()).string());

  int status = kHelpFormatUnknown;
  std::uint32_t directoryOffset = 0;
  BTree directory;
  if (help.U32(4, directoryOffset) && ReadBTree(help, directoryOffset, directory)) {
    std::uint32_t system = 0;
    status = FindInternalFile(help, directory, "|SYSTEM", "SYSTEM", system);
    if (status == kHelpIndexBuilt && !WriteSystemTitle(help, system, output))
      status = kHelpFormatUnknown;
    else if (status != kHelpDirectoryDamaged)
      status = kHelpIndexBuilt;
    std::uint32_t keywords = 0;
    if (status == kHelpIndexBuilt) {
      status = FindInternalFile(help, directory, "|KWBTREE", "KWBTREE", keywords);
      if (status == kHelpIndexBuilt) status = ReadKeywordBTree(help, keywords, output, count);
    }
  } else {
    status = kHelpDirectoryDamaged;
  }
  std::rewind(output);
  WriteCount(output, count);
  if (std::fclose(output) != 0 && status == kHelpIndexBuilt) status = kHelpIndexUnwritable;
  return status;
}

int BuildHelpKeywordFile(std::string& helpName, const std::string& outputName) {
  const std::filesystem::path given(helpName);
  if (given.filename().string().find('.') == std::string::npos) helpName += ".HLP";
  const std::filesystem::path path(helpName);
  const std::string folder = path.has_parent_path() ? path.parent_path().string() + "/" : "";
  const std::string name = folder + ExistingName(folder, path.filename().string());
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(name.c_str(), "rb"),
                                                             std::fclose);
  if (file == nullptr) return kHelpFileUnopened;
  HelpFileReader help(file.get());
  std::uint32_t magic = 0;
  int status = kHelpFormatUnknown;
  if (help.Holds(0, kFileHeader) && help.U32(0, magic) && magic == kHelpMagic)
    status = ExtractHelpKeywords(help, name, outputName);
  if (status != kHelpIndexBuilt) RemoveFile(outputName);
  return status;
}
