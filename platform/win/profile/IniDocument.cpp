/*
 * Keeps an INI file as a list of classified lines, each with its own line end, so lines that are
 * not edited come back from Text byte for byte. A lookup finds the first header of the section,
 * then the first matching key before the next header; names are compared trimmed and without
 * regard to ASCII case. Edits replace, insert or erase whole lines in the list, so an index found
 * earlier may no longer fit after an insertion or erasure.
 */
#include "platform/win/profile/IniDocument.h"

namespace win {

namespace {

constexpr size_t npos = std::string::npos;

// Strips blanks and tabs only. The result points into the caller's characters and must not outlive
// them.
std::string_view Trim(std::string_view s) {
  size_t b = s.find_first_not_of(" \t");
  if (b == npos) return {};
  size_t e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

// ASCII letters only, whatever the locale; other bytes have to match exactly.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

}  // namespace

bool SameNameNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

// "a=1", CR LF, "b=2" becomes two lines: "a=1" with the end CR LF, and "b=2" with an empty end. A
// line feed at the very end of the text adds no empty line after it.
IniDocument::IniDocument(std::string_view text) {
  size_t start = 0;
  bool first = true;
  while (start < text.size()) {
    size_t nl = text.find('\n', start);
    size_t end = nl == npos ? text.size() : nl;
    size_t cut = end;
    // The CR goes to the line end, not to the content, also when the text stops right after it
    // with no LF.
    if (cut > start && text[cut - 1] == '\r') {
      --cut;
      if (first) lineEnd_ = "\r\n";  // a file written with CR LF keeps them
    }
    first = false;
    lines_.push_back(Classify(std::string(text.substr(start, cut - start))));
    // From the cut up to and including the LF; empty for a last line without one.
    lines_.back().end = text.substr(cut, (nl == npos ? end : nl + 1) - cut);
    start = nl == npos ? text.size() : nl + 1;
  }
}

IniDocument::Line IniDocument::Classify(std::string raw) {
  std::string_view t = Trim(raw);
  if (!t.empty() && t.front() == '[') {
    size_t close = t.find(']');
    if (close != npos) {
      // The name is copied before raw is moved away, because t looks into raw. "[ Main ] x" gives
      // "Main"; what follows the bracket stays in raw only.
      std::string name(Trim(t.substr(1, close - 1)));
      return {Kind::Section, std::move(raw), std::move(name)};
    }
    // A header without its closing bracket does not count as one, so the section before it goes
    // on.
    return {Kind::Other, std::move(raw), {}};
  }
  // A semicolon marks a comment only at the start of a line; after a key it is part of the value.
  if (t.empty() || t.front() == ';') return {Kind::Other, std::move(raw), {}};
  size_t eq = t.find('=');
  if (eq == npos) return {Kind::Other, std::move(raw), {}};
  std::string name(Trim(t.substr(0, eq)));
  // A line such as "=5" has no name to be found by, so it is just carried along.
  if (name.empty()) return {Kind::Other, std::move(raw), {}};
  return {Kind::Key, std::move(raw), std::move(name)};
}

// When a section name occurs twice, only the first is searched, though SectionNames lists both.
size_t IniDocument::FindSection(std::string_view section) const {
  std::string_view wanted = Trim(section);
  for (size_t i = 0; i < lines_.size(); ++i)
    if (lines_[i].kind == Kind::Section && SameNameNoCase(lines_[i].name, wanted)) return i;
  return npos;
}

size_t IniDocument::SectionEnd(size_t header) const {
  size_t i = header + 1;
  while (i < lines_.size() && lines_[i].kind != Kind::Section) ++i;
  return i;
}

size_t IniDocument::FindKey(size_t header, std::string_view key) const {
  std::string_view wanted = Trim(key);
  size_t end = SectionEnd(header);
  for (size_t i = header + 1; i < end; ++i)
    if (lines_[i].kind == Kind::Key && SameNameNoCase(lines_[i].name, wanted)) return i;
  return npos;
}

bool IniDocument::Find(std::string_view section, std::string_view key, std::string& value) const {
  size_t header = FindSection(section);
  if (header == npos) return false;
  size_t at = FindKey(header, key);
  if (at == npos) return false;
  const std::string& raw = lines_[at].raw;
  // Split at the first equals sign, which a key line is sure to have: "a=b=c" gives "b=c".
  std::string_view v = Trim(std::string_view(raw).substr(raw.find('=') + 1));
  // Removes one matching pair. The length test keeps a lone quote from serving as both the opening
  // and the closing one.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    v = v.substr(1, v.size() - 2);
  value.assign(v);
  return true;
}

std::vector<std::string> IniDocument::SectionNames() const {
  std::vector<std::string> names;
  for (const Line& line : lines_)
    if (line.kind == Kind::Section) names.push_back(line.name);
  return names;
}

std::vector<std::string> IniDocument::KeyNames(std::string_view section) const {
  std::vector<std::string> names;
  size_t header = FindSection(section);
  if (header == npos) return names;
  size_t end = SectionEnd(header);
  for (size_t i = header + 1; i < end; ++i)
    if (lines_[i].kind == Kind::Key) names.push_back(lines_[i].name);
  return names;
}

// Appending first completes the end of the line before; otherwise the new text would run on in
// that same line.
void IniDocument::InsertLine(size_t index, std::string raw) {
  // The last line may have no end; one that gets a line after it needs one.
  if (index == lines_.size() && !lines_.empty()) {
    std::string& end = lines_.back().end;
    if (end.empty())
      end = lineEnd_;
    else if (end.back() != '\n')
      end += '\n';  // a lone CR at the very end becomes CR LF
  }
  // Classified like a line that was read, so lookups find it at once.
  Line line = Classify(std::move(raw));
  line.end = lineEnd_;
  lines_.insert(lines_.begin() + long(index), std::move(line));
}

bool IniDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
  size_t header = FindSection(section);
  if (header == npos) {
    // A blank line parts the new section from the text before it, unless the file is empty or
    // already ends in a blank line.
    if (!lines_.empty() && !Trim(lines_.back().raw).empty()) InsertLine(lines_.size(), "");
    InsertLine(lines_.size(), "[" + std::string(Trim(section)) + "]");
    InsertLine(lines_.size(), std::string(Trim(key)) + "=" + std::string(value));
    return true;
  }
  size_t at = FindKey(header, key);
  if (at != npos) {
    // The key keeps the spelling it has in the file.
    std::string raw = lines_[at].name + "=" + std::string(value);
    // Compares whole lines: "Color = red" set to red becomes "Color=red" and counts as a change.
    // False lets the caller skip the write.
    if (raw == lines_[at].raw) return false;
    std::string end = std::move(lines_[at].end);  // the line keeps its own end
    lines_[at] = Classify(std::move(raw));
    lines_[at].end = std::move(end);
    return true;
  }
  // A new key goes after the section's last key, before the blank lines that part sections.
  size_t insert = header + 1;
  // Comments count as content here. With the header at 0, a key at 1, a blank line at 2 and the
  // next header at 3, the new key goes in at 2; in an empty section it goes right after the
  // header.
  size_t end = SectionEnd(header);
  for (size_t i = header + 1; i < end; ++i)
    if (!Trim(lines_[i].raw).empty()) insert = i + 1;
  InsertLine(insert, std::string(Trim(key)) + "=" + std::string(value));
  return true;
}

// Removes the first match only; a second line with the same key in the section would be found from
// then on.
bool IniDocument::EraseKey(std::string_view section, std::string_view key) {
  size_t header = FindSection(section);
  if (header == npos) return false;
  size_t at = FindKey(header, key);
  if (at == npos) return false;
  lines_.erase(lines_.begin() + long(at));
  return true;
}

bool IniDocument::EraseSection(std::string_view section) {
  size_t header = FindSection(section);
  if (header == npos) return false;
  // Comments and blank lines up to the next header go with the section.
  lines_.erase(lines_.begin() + long(header), lines_.begin() + long(SectionEnd(header)));
  return true;
}

std::string IniDocument::Text() const {
  std::string text;
  for (const Line& line : lines_) {
    text += line.raw;
    text += line.end;
  }
  return text;
}

}  // namespace win
