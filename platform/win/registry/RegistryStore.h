// The registry tree as stored: full key paths with their default values, in one text file.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace win {

class RegistryStore {
 public:
  struct Key {
    std::string path;  // as first created, e.g. HKEY_CLASSES_ROOT\Load\FileName
    bool hasValue = false;
    std::string value;
  };

  // Parses the file's text; lines it cannot read are skipped.
  static RegistryStore Parse(std::string_view text);
  std::string Text() const;

  const Key* Find(std::string_view path) const;
  // Creates the key and its missing parents; returns the key.
  Key& Create(std::string_view path);

 private:
  std::map<std::string, Key> keys_;  // by case-folded path
};

// A key path with its separators normalised: no empty, leading or trailing parts.
std::string JoinKeyPath(std::string_view parent, std::string_view subKey);

}  // namespace win
