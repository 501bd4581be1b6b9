#pragma once
// The program's INI file: every INI access of the editor goes through one of these.

#include <string>

class IniFile {
 public:
  explicit IniFile(std::string path) : path_(std::move(path)) {}
  virtual ~IniFile() = default;

  const std::string& Path() const { return path_; }

  // The value or the default, cut to size - 1; its length.
  int ReadString(const char* section, const char* key, const char* defaultValue, char* buffer,
                 int size) const;
  // The same, growing to the whole value.
  std::string ReadString(const char* section, const char* key, const char* defaultValue) const;
  int ReadInt(const char* section, const char* key, int defaultValue) const;
  // A null value deletes the key. 1 done, 0 when the file could not be written.
  int WriteString(const char* section, const char* key, const char* value) const;
  int WriteInt(const char* section, const char* key, int value) const;

 private:
  std::string path_;
};
