#include "editor/document/doctypes/KeywordList.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr const char* kBuiltInWords[] = {
    "asm",     "auto",     "break",     "case",    "catch",    "cdecl",    "char",     "class",
    "const",   "continue", "default",   "delete",  "do",       "double",   "else",     "enum",
    "extern",  "far",      "float",     "for",     "friend",   "goto",     "huge",     "if",
    "inline",  "int",      "interrupt", "long",    "near",     "new",      "operator", "overload",
    "pascal",  "private",  "protected", "public",  "register", "return",   "short",    "signed",
    "sizeof",  "static",   "struct",    "switch",  "template", "this",     "throw",    "try",
    "typedef", "union",    "unsigned",  "virtual", "void",     "volatile", "while"};

const std::vector<KeywordEntry>& BuiltInRows() {
  static const std::vector<KeywordEntry> rows = [] {
    std::vector<KeywordEntry> result;
    for (const char* word : kBuiltInWords) result.push_back(MakeKeyword(word));
    return result;
  }();
  return rows;
}

std::size_t CompareCount(const KeywordEntry& a, const KeywordEntry& b) {
  return a.length == 0 ? b.length : std::max(a.length, b.length);
}

int Lower(unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

}  // namespace

KeywordEntry MakeKeyword(const char* text) {
  KeywordEntry entry;
  if (text == nullptr) return entry;
  const std::size_t length = strnlen(text, KeywordEntry::kMaxLength);
  std::memcpy(entry.word, text, length);
  entry.length = static_cast<std::uint16_t>(length);
  return entry;
}

int CompareKeyword(const KeywordEntry& a, const KeywordEntry& b) {
  return std::strncmp(a.word, b.word, CompareCount(a, b));
}

int CompareKeywordNoCase(const KeywordEntry& a, const KeywordEntry& b) {
  const std::size_t count = CompareCount(a, b);
  for (std::size_t i = 0; i < count; ++i) {
    const int ca = Lower(static_cast<unsigned char>(a.word[i]));
    const int cb = Lower(static_cast<unsigned char>(b.word[i]));
    if (ca != cb) return ca - cb;
    if (ca == 0) break;
  }
  return 0;
}

KeywordList KeywordList::BuiltIn() {
  KeywordList list;
  list.builtIn_ = true;
  return list;
}

const KeywordEntry* KeywordList::Entries() const {
  const auto& rows = builtIn_ ? BuiltInRows() : own_;
  return rows.empty() ? nullptr : rows.data();
}

std::uint16_t KeywordList::Count() const {
  return static_cast<std::uint16_t>(builtIn_ ? BuiltInRows().size() : own_.size());
}

const KeywordEntry* KeywordList::At(int i) const {
  if (i < 0 || i >= Count()) return nullptr;
  return Entries() + i;
}

void KeywordList::Replace(std::vector<KeywordEntry> entries) {
  if (entries.size() > 0xFFFF) entries.resize(0xFFFF);
  own_ = std::move(entries);
  builtIn_ = false;
}

void KeywordList::Sort(bool noCase) {
  if (builtIn_) return;
  const auto less = [noCase](const KeywordEntry& a, const KeywordEntry& b) {
    return (noCase ? CompareKeywordNoCase(a, b) : CompareKeyword(a, b)) < 0;
  };
  std::stable_sort(own_.begin(), own_.end(), less);
}

const KeywordEntry* KeywordList::Search(const KeywordEntry& key, bool noCase) const {
  const KeywordEntry* rows = Entries();
  int low = 0;
  int high = static_cast<int>(Count()) - 1;
  while (low <= high) {
    const int middle = low + (high - low) / 2;
    const int order =
        noCase ? CompareKeywordNoCase(key, rows[middle]) : CompareKeyword(key, rows[middle]);
    if (order == 0) return rows + middle;
    if (order < 0)
      high = middle - 1;
    else
      low = middle + 1;
  }
  return nullptr;
}
