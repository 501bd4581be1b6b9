/*
 * Keeps display names for prefix keys, read from a text file with one prefix per line, and looks
 * them up by exact key and modifier codes. Loading can be repeated, as each load drops the earlier
 * rows except the fixed first one. A missing or unreadable file leaves just that row.
 */
#include "editor/view/keymaps/PrefixKeyList.h"

#include <cstdio>
#include <fstream>

#include "editor/document/options/EditorOptions.h"

namespace {

constexpr std::size_t kLineLength = 99;

// "%s %hd %hd": a name without blanks, the key code and the modifier code in decimal.
bool ParseRow(const std::string& line, PrefixKeyList::Row& row) {
  // Holds the 99 characters that the scan format admits and the terminating zero.
  char name[kLineLength + 1];
  short key = 0;
  short modifiers = 0;
  if (std::sscanf(line.c_str(), "%99s %hd %hd", name, &key, &modifiers) != 3) return false;
  // Longer names are cut: "Abcdefghijkl 75 2" gives the name "Abcdefghij" with key 75 and
  // modifiers 2.
  row.name.assign(name, 0, PrefixKeyList::kNameLength);
  row.key = static_cast<std::uint16_t>(key);
  row.modifiers = static_cast<std::uint16_t>(modifiers);
  return true;
}

}  // namespace

PrefixKeyList& ThePrefixKeyList() {
  static PrefixKeyList list;
  return list;
}

PrefixKeyList::PrefixKeyList() { rows_.push_back({0, 0, "(None)"}); }

void PrefixKeyList::Load() {
  const EditorOptions* options = EditorOptions::Instance();
  const DynString* folder = options ? options->Folder(EditorOptions::kConfigFolder) : nullptr;
  LoadFrom(folder ? folder->Text() : "");
}

void PrefixKeyList::LoadFrom(const std::string& folder) {
  rows_.resize(1);
  std::ifstream in(folder + "prefix.dat");
  std::string line;
  while (in && std::getline(in, line)) {
    if (line.size() > kLineLength) line.resize(kLineLength);
    // Row 0 counts towards the 28, so at most 27 rows come from the file.
    if (static_cast<int>(rows_.size()) >= kMaxRows) continue;
    if (line.empty() || line[0] == '/' || line[0] == ';' || line[0] == '#') continue;
    Row row;
    if (ParseRow(line, row)) rows_.push_back(row);
  }
}

void PrefixKeyList::PrefixText(std::string& out, std::uint16_t key, std::uint16_t modifiers) const {
  out.assign(1, '\t');
  // Without this check 0/0 would match row 0 and show "(None)" in menus.
  if (key == 0 || modifiers == 0) return;
  for (const Row& row : rows_) {
    if (row.key == key && row.modifiers == modifiers) {
      out += row.name;
      out += ' ';
      return;
    }
  }
}
