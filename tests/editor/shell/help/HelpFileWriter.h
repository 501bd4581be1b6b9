// A small writer of WinHelp files for the tests: the file header, an internal directory of
// 1024-byte pages, a system file with the title and a keyword B-tree, as the format has them.
// The positions of the parts are given back, so a test can damage exactly one of them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace helptest {

struct HelpFileSpec {
  std::string title = "Test Help";
  int systemMinor = 21;  // 15: the old form, the title right after the system header
  std::vector<std::string> keywords;
  std::size_t keywordPageSize = 2048;
  bool indexPageFirst = false;  // page 0 of the keyword tree is an index page
  bool withKeywords = true;
  bool withSystem = true;
  int directoryFillers = 0;    // further directory entries before the two files
  int directoryPerPage = 100;  // directory entries per page
  bool oldNames = false;       // "SYSTEM" and "KWBTREE" without the bar
};

struct HelpFileLayout {
  std::uint32_t directory = 0;     // the directory's internal file
  std::uint32_t system = 0;        // the system file
  std::uint32_t keywordTree = 0;   // the keyword B-tree's internal file
  std::uint32_t keywordPages = 0;  // its page 0
  std::uint32_t titleRecord = 0;   // the first system record
  int keywordPageCount = 0;
};

class Bytes {
 public:
  std::string data;
  std::size_t Size() const { return data.size(); }
  void U8(unsigned v) { data.push_back(static_cast<char>(v & 0xFF)); }
  void U16(unsigned v) {
    U8(v);
    U8(v >> 8);
  }
  void U32(std::uint32_t v) {
    U16(v & 0xFFFF);
    U16(v >> 16);
  }
  void Text(const std::string& s) {
    data += s;
    U8(0);
  }
  void PadTo(std::size_t size) { data.resize(size, '\0'); }
};

// Overwrites a 16-bit or 32-bit word of written bytes (to damage a file).
inline void Put16(std::string& data, std::size_t at, unsigned v) {
  data[at] = static_cast<char>(v & 0xFF);
  data[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}
inline void Put32(std::string& data, std::size_t at, std::uint32_t v) {
  Put16(data, at, v & 0xFFFF);
  Put16(data, at + 2, v >> 16);
}

inline void InternalHeader(Bytes& b, std::uint32_t used) {
  b.U32(used);  // reserved space
  b.U32(used);
  b.U8(0);
}

inline void BTreeHeader(Bytes& b, unsigned pageSize, unsigned totalPages, unsigned levels,
                        std::uint32_t entries) {
  b.U16(0x293B);
  b.U16(0x0402);
  b.U16(pageSize);
  std::string structure = "z4";
  structure.resize(16, '\0');
  b.data += structure;
  b.U16(0);
  b.U16(0);
  b.U16(0);  // root page
  b.U16(0xFFFF);
  b.U16(totalPages);
  b.U16(levels);
  b.U32(entries);
}

// The bytes of a help file as spec gives it; layout receives where its parts are.
inline std::string WriteHelpFile(const HelpFileSpec& spec, HelpFileLayout* layout = nullptr) {
  HelpFileLayout where;
  struct Entry {
    std::string name;
    std::uint32_t offset;
  };
  std::vector<Entry> entries;
  for (int n = 0; n < spec.directoryFillers; ++n) entries.push_back({"|F" + std::to_string(n), 0});
  if (spec.withSystem) entries.push_back({spec.oldNames ? "SYSTEM" : "|SYSTEM", 0});
  if (spec.withKeywords) entries.push_back({spec.oldNames ? "KWBTREE" : "|KWBTREE", 0});
  const int perPage = spec.directoryPerPage;
  const int directoryPages =
      entries.empty() ? 1 : static_cast<int>((entries.size() + perPage - 1) / perPage);

  // Keyword leaf pages, filled in order.
  std::vector<std::vector<std::string>> leaves(1);
  std::size_t used = 8;
  for (const std::string& k : spec.keywords) {
    if (used + k.size() + 7 > spec.keywordPageSize) {
      leaves.emplace_back();
      used = 8;
    }
    leaves.back().push_back(k);
    used += k.size() + 7;
  }
  const int first = spec.indexPageFirst ? 1 : 0;
  const int keywordPages = static_cast<int>(leaves.size()) + first;

  // Offsets: header, directory, system, keywords.
  Bytes b;
  where.directory = 16;
  const std::uint32_t directorySize = 9 + 38 + directoryPages * 1024;
  where.system = where.directory + directorySize;
  Bytes system;
  system.U16(0x036C);
  system.U16(static_cast<unsigned>(spec.systemMinor));
  system.U16(1);
  system.U32(0);
  system.U16(0);
  if (spec.systemMinor == 15) {
    system.Text(spec.title);
  } else {
    system.U16(3);  // a record of another type first
    system.U16(2);
    system.U16(0);
    system.U16(1);
    system.U16(static_cast<unsigned>(spec.title.size() + 1));
    system.Text(spec.title);
  }
  const std::uint32_t systemSize =
      spec.withSystem ? 9 + static_cast<std::uint32_t>(system.Size()) : 0;
  where.keywordTree = where.system + systemSize;
  where.keywordPages = where.keywordTree + 9 + 38;
  where.titleRecord = where.system + 9 + 12;
  where.keywordPageCount = keywordPages;
  for (Entry& e : entries) {
    if (e.name.find("SYSTEM") != std::string::npos) e.offset = where.system;
    if (e.name.find("KWBTREE") != std::string::npos) e.offset = where.keywordTree;
  }

  b.U32(0x00035F3F);
  b.U32(where.directory);
  b.U32(0xFFFFFFFF);
  b.U32(0);
  InternalHeader(b, directorySize - 9);
  BTreeHeader(b, 1024, static_cast<unsigned>(directoryPages), 1,
              static_cast<std::uint32_t>(entries.size()));
  for (int page = 0; page < directoryPages; ++page) {
    const std::size_t start = b.Size();
    const int from = page * perPage;
    const int count = std::min<int>(perPage, static_cast<int>(entries.size()) - from);
    b.U16(0);
    b.U16(static_cast<unsigned>(std::max(count, 0)));
    b.U16(page == 0 ? 0xFFFF : static_cast<unsigned>(page - 1));
    b.U16(page + 1 == directoryPages ? 0xFFFF : static_cast<unsigned>(page + 1));
    for (int n = from; n < from + count; ++n) {
      b.Text(entries[static_cast<std::size_t>(n)].name);
      b.U32(entries[static_cast<std::size_t>(n)].offset);
    }
    b.PadTo(start + 1024);
  }
  if (spec.withSystem) {
    InternalHeader(b, static_cast<std::uint32_t>(system.Size()));
    b.data += system.data;
  }
  if (spec.withKeywords) {
    const auto pageSize = static_cast<unsigned>(spec.keywordPageSize);
    InternalHeader(b, 38 + pageSize * static_cast<std::uint32_t>(keywordPages));
    BTreeHeader(b, pageSize, static_cast<unsigned>(keywordPages), first ? 2 : 1,
                static_cast<std::uint32_t>(spec.keywords.size()));
    if (first) {  // an index page: its previous-page word names the first leaf
      const std::size_t start = b.Size();
      b.U16(0);
      b.U16(0);
      b.U16(1);
      b.PadTo(start + pageSize);
    }
    for (std::size_t leaf = 0; leaf < leaves.size(); ++leaf) {
      const std::size_t start = b.Size();
      const int page = static_cast<int>(leaf) + first;
      b.U16(0);
      b.U16(static_cast<unsigned>(leaves[leaf].size()));
      b.U16(leaf == 0 ? 0xFFFF : static_cast<unsigned>(page - 1));
      b.U16(leaf + 1 == leaves.size() ? 0xFFFF : static_cast<unsigned>(page + 1));
      for (const std::string& k : leaves[leaf]) {
        b.Text(k);
        b.U16(1);
        b.U32(0);
      }
      b.PadTo(start + pageSize);
    }
  }
  if (layout) *layout = where;
  return b.data;
}

}  // namespace helptest
