/*
 * Keeps a small list of distinct texts and moves it to and from a binary file. Add fills the list
 * up to kEntries and from then on overwrites its slots in turn, with nextSlot as the turning
 * position. Load and save share one byte layout, so a change to one needs the same change in the
 * other.
 */
#include "editor/shell/dialogs/HistoryFile.h"

#include <cstdio>
#include <fstream>

int HistoryList::Find(const std::string& text) const {
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (entries[i] == text) return static_cast<int>(i);
  return -1;
}

int HistoryList::Add(const std::string& text) {
  if (text.empty()) return -1;
  if (int found = Find(text); found >= 0) return found;
  // After a, b and c nextSlot is 3, so a fourth text wraps to slot 0, replaces a and leaves
  // nextSlot at 1. The test also catches a larger value read from a file.
  if (nextSlot >= kEntries) nextSlot = 0;
  int position = 0;
  if (static_cast<int>(entries.size()) >= kEntries) {
    position = nextSlot;
    entries[position] = text;
  } else {
    entries.push_back(text);
    position = static_cast<int>(entries.size()) - 1;
  }
  nextSlot = position + 1;
  return position;
}

bool LoadHistoryFile(const std::string& path, HistoryList& list) {
  list = HistoryList{};
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  const int next = in.get();
  const int count = in.get();
  // A file shorter than its two header bytes counts as opened, with an empty list.
  if (!in) return true;
  list.nextSlot = next;
  for (int i = 0; i < count && i < HistoryList::kEntries; ++i) {
    const int length = in.get();
    if (!in || length <= 0) break;
    std::string text(static_cast<std::size_t>(length), '\0');
    in.read(text.data(), length);
    in.get();  // the zero byte
    // A record cut off by the end of the file is dropped; the entries before it stay.
    if (!in) break;
    list.entries.push_back(text);
  }
  return true;
}

bool SaveHistoryFile(const std::string& path, const HistoryList& list) {
  const std::string temporary = path + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.put(static_cast<char>(list.nextSlot));
    out.put(static_cast<char>(list.entries.size()));
    for (const std::string& entry : list.entries) {
      const std::size_t length =
          entry.size() < HistoryList::kMaxLength ? entry.size() : HistoryList::kMaxLength;
      out.put(static_cast<char>(length));
      out.write(entry.data(), static_cast<std::streamsize>(length));
      out.put('\0');
    }
    // Flushed first, so the test below also sees an error in writing the buffered bytes.
    out.flush();
    if (!out) {
      std::remove(temporary.c_str());
      return false;
    }
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}
