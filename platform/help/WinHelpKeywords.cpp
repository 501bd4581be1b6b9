/*
 * Reads the keyword list out of a help file held in memory. A first walk through the directory's
 * B-tree finds where the keyword tree and the system data start; the system data gives the title,
 * and a second walk with the same routine collects the words. The walker follows the pages while
 * the caller's lambda decodes the entries. The book's only topic is added before the words, since
 * they refer to it by index 0.
 */
#include "platform/help/WinHelpKeywords.h"

#include <cstdint>
#include <cstring>

namespace help {

namespace {

constexpr std::uint32_t kMagic = 0x00035F3F;
constexpr std::size_t kFileHeader = 9;    // reserved, used space, flags
constexpr std::size_t kBTreeHeader = 38;  // magic ... total entries
constexpr std::size_t kDirectoryPage = 1024;
constexpr std::uint16_t kNoPage = 0xFFFF;

class Bytes {
 public:
  explicit Bytes(const std::string& s) : s_(s) {}
  // The subtraction avoids an overflow in at + n: with 10 bytes, at 8 and n 4 fail because 4 is
  // more than the 2 left.
  bool Has(std::size_t at, std::size_t n) const { return at <= s_.size() && n <= s_.size() - at; }
  std::uint32_t U32(std::size_t at) const { return U16(at) | (std::uint32_t{U16(at + 2)} << 16); }
  std::uint16_t U16(std::size_t at) const {
    return static_cast<std::uint16_t>(Byte(at) | (Byte(at + 1) << 8));
  }
  unsigned Byte(std::size_t at) const {
    // Past the end a byte reads as 0, so U16 and U32 need a prior Has to tell a missing value from
    // a zero.
    return at < s_.size() ? static_cast<unsigned char>(s_[at]) : 0;
  }
  // A zero-terminated text at at (at most max bytes); the position after its zero.
  bool Text(std::size_t at, std::size_t max, std::string& out, std::size_t& after) const {
    std::size_t end = s_.find('\0', at);
    if (end == std::string::npos || end - at > max) return false;
    out = s_.substr(at, end - at);
    after = end + 1;
    return true;
  }

 private:
  const std::string& s_;
};

// Walks a B-tree's leaf chain from its first leaf; entry reads the entry at a position and
// answers the position after it (0 to stop).
template <class Entry>
bool WalkLeaves(const Bytes& b, std::size_t fileStart, std::size_t pageSize, Entry entry) {
  std::size_t tree = fileStart + kFileHeader;
  if (!b.Has(tree, kBTreeHeader)) return false;
  std::uint16_t totalPages = b.U16(tree + 30);
  std::size_t pages = tree + kBTreeHeader;
  std::uint16_t page = b.U16(pages + 4) == kNoPage ? 0 : 1;  // page 0 may be an index page
  for (std::uint16_t walked = 0; page != kNoPage; ++walked) {
    // The leaf links come from the file, so a page number is checked against the page count before
    // it is used; a tree with no pages fails here.
    if (page >= totalPages || walked > totalPages) return false;
    std::size_t at = pages + std::size_t{page} * pageSize;
    if (!b.Has(at, 8)) return false;
    std::uint16_t count = b.U16(at + 2);
    std::size_t pos = at + 8;
    for (std::uint16_t i = 0; i < count; ++i) {
      pos = entry(pos);
      // A zero from entry counts as a normal end, so the words gathered before an unreadable entry
      // are kept.
      if (pos == 0) return true;
      if (pos > at + pageSize) return false;
    }
    page = b.U16(at + 6);
  }
  return true;
}

}  // namespace

bool ReadWinHelpKeywords(const std::string& bytes, HelpBook& book) {
  Bytes b(bytes);
  if (!b.Has(0, 16) || b.U32(0) != kMagic) return false;
  std::size_t directory = b.U32(4);
  std::size_t keywords = 0, system = 0;
  bool ok = WalkLeaves(b, directory, kDirectoryPage, [&](std::size_t pos) -> std::size_t {
    std::string name;
    std::size_t after;
    if (!b.Text(pos, 50, name, after) || !b.Has(after, 4)) return 0;
    if (name == "|KWBTREE" || name == "KWBTREE") keywords = b.U32(after);
    if (name == "|SYSTEM" || name == "SYSTEM") system = b.U32(after);
    return after + 4;
  });
  if (!ok || keywords == 0 || !b.Has(keywords, kFileHeader + kBTreeHeader)) return false;

  // The book is cleared only here: an earlier failure leaves the caller's book alone, a later one
  // leaves it cleared or partly filled.
  book = HelpBook{};
  if (system && b.Has(system, kFileHeader + 12) && (b.U16(system + kFileHeader) & 0xFF) == 0x6C) {
    std::size_t after;
    std::size_t header = system + kFileHeader;
    if (b.U16(header + 2) == 15) {
      b.Text(header + 12, 32, book.title, after);
    } else {
      std::size_t used = b.U32(system + 4);
      for (std::size_t at = 12; at + 4 <= used && b.Has(header + at, 4);) {
        std::uint16_t type = b.U16(header + at), size = b.U16(header + at + 2);
        if (type == 1 && b.Has(header + at + 4, size))
          book.title.assign(bytes, header + at + 4, strnlen(bytes.data() + header + at + 4, size));
        // A record is a 4-byte head and size bytes of data: one at 12 with size 10 puts the next
        // at 26.
        at += 4 + std::size_t{size};
      }
    }
  }
  std::size_t used = b.U32(keywords + 4);
  std::uint16_t totalPages = b.U16(keywords + kFileHeader + 30);
  if (totalPages == 0 || used < kBTreeHeader) return false;
  // The used space includes the tree header: 4134 bytes and 2 pages give (4134 - 38) / 2 = 2048.
  std::size_t pageSize = (used - kBTreeHeader) / totalPages;
  if (pageSize != 2048 && pageSize != 4096) return false;
  book.topics.push_back({0,
                         "keywords",
                         book.title.empty() ? "Keywords" : book.title,
                         {{{"The topics of this help file are shown by WinHelp itself; "
                            "its keywords are listed in the index.",
                            ""}}}});
  ok = WalkLeaves(b, keywords, pageSize, [&](std::size_t pos) -> std::size_t {
    std::string word;
    std::size_t after;
    if (!b.Text(pos, 4096, word, after) || !b.Has(after, 6)) return 0;
    if (!word.empty()) book.keywords.push_back({word.substr(0, 179), 0});
    return after + 6;
  });
  if (!ok) return false;
  book.SortKeywords();
  return true;
}

}  // namespace help
