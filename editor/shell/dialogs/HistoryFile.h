// A dialog's three-entry history in its .his file: the next slot, the count, then each entry
// as a length byte, the text and a zero byte.
#pragma once

#include <string>
#include <vector>

struct HistoryList {
  static constexpr int kEntries = 3;
  static constexpr int kMaxLength = 254;
  int nextSlot = 0;
  std::vector<std::string> entries;

  // An equal entry is kept (its position answered); a new one takes the next slot once
  // three are held, else goes to the end. The position of the entry.
  int Add(const std::string& text);
  int Find(const std::string& text) const;
};

// False when the file could not be opened (the list stays empty). A record's length byte
// says how many characters follow, 255 included, and the zero byte after them.
bool LoadHistoryFile(const std::string& path, HistoryList& list);
// Written to a temporary file beside it and renamed over it, so a failed write never leaves
// a cut history; false when that failed.
bool SaveHistoryFile(const std::string& path, const HistoryList& list);
