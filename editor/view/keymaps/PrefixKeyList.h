// The named prefix keys of prefix.dat, for display: the binding dialog's prefix list and
// the prefix part of menu key texts. It does not limit which prefixes a keymap may hold.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class PrefixKeyList {
 public:
  static constexpr int kMaxRows = 28;
  static constexpr int kNameLength = 10;

  struct Row {
    std::uint16_t key = 0;
    std::uint16_t modifiers = 0;
    std::string name;  // at most 10 characters
  };

  // Row 0 is always {0, 0, "(None)"}.
  PrefixKeyList();

  // Reads prefix.dat of the qConfig folder (or of the given folder, ending with '/').
  void Load();
  void LoadFrom(const std::string& folder);
  // Resets out to a tab followed, for a named prefix other than 0/0, by its name and a blank.
  void PrefixText(std::string& out, std::uint16_t key, std::uint16_t modifiers) const;

  const std::vector<Row>& Rows() const { return rows_; }

 private:
  std::vector<Row> rows_;
};

// The program-wide list, filled once by the main frame at start.
PrefixKeyList& ThePrefixKeyList();
