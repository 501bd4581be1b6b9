#pragma once
// Helpers of the randomized document tests: the comment depths a full rescan
// gives for C comment tokens, a keymap whose key presses remove marks, and
// the texts and cursor of a document to compare.

#include "editor/document/undo/MarkRemovalPolicy.h"

#include <ostream>
#include <string>
#include <vector>

inline std::vector<int> RescannedDepths(const std::vector<std::string>& texts) {
  std::vector<int> depths;
  int depth = 0;
  for (const std::string& text : texts) {
    depths.push_back(depth);
    for (std::size_t i = 0; i < text.size();) {
      if (text.compare(i, 2, "/*") == 0) {
        ++depth;
        i += 2;
      } else if (text.compare(i, 2, "*/") == 0) {
        depth = 0;
        i += 2;
      } else {
        ++i;
      }
    }
  }
  return depths;
}

class RemoveOnKeyPress : public MarkRemovalPolicy {
 public:
  bool KeyPressRemovesMark() const override { return true; }
};

// A document's texts and cursor.
struct Snapshot {
  std::vector<std::string> texts;
  int line;
  int offset;
  bool operator==(const Snapshot&) const = default;
  friend void PrintTo(const Snapshot& s, std::ostream* out) {
    *out << "line " << s.line << " offset " << s.offset << ":";
    for (const std::string& t : s.texts) *out << " [" << t << "]";
  }
};
