#include "platform/win/registry/RegistryStore.h"

namespace win {

namespace {

std::string Fold(std::string_view s) {
  std::string f(s);
  for (char& c : f)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return f;
}

// Bytes that would break the line format are written as %XX.
std::string Escape(std::string_view s) {
  static const char hex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : s) {
    if (c < 0x20 || c == '%' || c == '=' || c == 0x7f) {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    } else {
      out += char(c);
    }
  }
  return out;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool Unescape(std::string_view s, std::string& out) {
  out.clear();
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '%') {
      out += s[i];
      continue;
    }
    if (i + 2 >= s.size()) return false;
    int hi = HexDigit(s[i + 1]), lo = HexDigit(s[i + 2]);
    if (hi < 0 || lo < 0) return false;
    out += char(hi * 16 + lo);
    i += 2;
  }
  return true;
}

constexpr std::string_view kHeader = "VEXA-REGISTRY 1";

}  // namespace

std::string JoinKeyPath(std::string_view parent, std::string_view subKey) {
  std::string path;
  auto add = [&path](std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
      size_t end = s.find('\\', i);
      if (end == std::string_view::npos) end = s.size();
      if (end > i) {
        if (!path.empty()) path += '\\';
        path.append(s.substr(i, end - i));
      }
      i = end + 1;
    }
  };
  add(parent);
  add(subKey);
  return path;
}

RegistryStore RegistryStore::Parse(std::string_view text) {
  RegistryStore store;
  size_t start = 0;
  bool first = true;
  while (start < text.size()) {
    size_t nl = text.find('\n', start);
    if (nl == std::string_view::npos) nl = text.size();
    std::string_view line = text.substr(start, nl - start);
    start = nl + 1;
    if (first) {
      first = false;
      if (line == kHeader) continue;
    }
    if (line.empty()) continue;
    size_t eq = line.find('=');
    Key key;
    // A path with empty parts was not written by Text(): damage, skipped.
    if (!Unescape(line.substr(0, eq), key.path) || key.path.empty() ||
        JoinKeyPath(key.path, {}) != key.path)
      continue;
    if (eq != std::string_view::npos) {
      if (!Unescape(line.substr(eq + 1), key.value)) continue;
      key.hasValue = true;
    }
    Key& stored = store.Create(key.path);
    stored.hasValue = key.hasValue;
    stored.value = std::move(key.value);
  }
  return store;
}

std::string RegistryStore::Text() const {
  std::string text(kHeader);
  text += '\n';
  for (const auto& [folded, key] : keys_) {
    text += Escape(key.path);
    if (key.hasValue) {
      text += '=';
      text += Escape(key.value);
    }
    text += '\n';
  }
  return text;
}

const RegistryStore::Key* RegistryStore::Find(std::string_view path) const {
  auto it = keys_.find(Fold(path));
  return it == keys_.end() ? nullptr : &it->second;
}

RegistryStore::Key& RegistryStore::Create(std::string_view path) {
  // Parents first, in a loop: a damaged file's line may hold any number of separators.
  for (size_t cut = path.find('\\'); cut != std::string_view::npos;
       cut = path.find('\\', cut + 1)) {
    auto [it, added] = keys_.try_emplace(Fold(path.substr(0, cut)));
    if (added) it->second.path = std::string(path.substr(0, cut));
  }
  auto [it, added] = keys_.try_emplace(Fold(path));
  if (added) it->second.path = std::string(path);
  return it->second;
}

}  // namespace win
