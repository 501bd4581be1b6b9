// An INI file as lines, with the lookups and edits of the private-profile calls.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace win {

class IniDocument {
 public:
  // Splits the text into lines (LF or CR LF); lines that are neither a section header nor
  // a key are kept as they are.
  explicit IniDocument(std::string_view text = {});

  // The trimmed value (surrounding quotes removed) of the key in the first section of
  // that name; false when there is no such key.
  bool Find(std::string_view section, std::string_view key, std::string& value) const;
  std::vector<std::string> SectionNames() const;
  std::vector<std::string> KeyNames(std::string_view section) const;

  // Each returns whether the text changed.
  bool Set(std::string_view section, std::string_view key, std::string_view value);
  bool EraseKey(std::string_view section, std::string_view key);
  bool EraseSection(std::string_view section);

  std::string Text() const;

 private:
  enum class Kind { Other, Section, Key };
  struct Line {
    Kind kind;
    std::string raw;       // the line as read, without its line end
    std::string name;      // section or key name, trimmed
    std::string end = {};  // its own line end as read: LF, CR LF or none (the last line)
  };
  static Line Classify(std::string raw);
  // A new line before `index`, with the file's line end.
  void InsertLine(size_t index, std::string raw);
  // Index of the first header of the section, or npos.
  size_t FindSection(std::string_view section) const;
  // Index just past the section's last line (the next header or the end).
  size_t SectionEnd(size_t header) const;
  size_t FindKey(size_t header, std::string_view key) const;

  std::vector<Line> lines_;
  std::string lineEnd_ = "\n";  // for new lines: the first line's end
};

// ASCII case-blind equality of two names.
bool SameNameNoCase(std::string_view a, std::string_view b);

}  // namespace win
