#include "editor/document/helpers/IniFile.h"

#include <vector>

#include "platform/win/profile/Profile.h"

int IniFile::ReadString(const char* section, const char* key, const char* defaultValue,
                        char* buffer, int size) const {
  if (size <= 0) return 0;
  return int(win::GetPrivateProfileString(section, key, defaultValue, buffer, win::DWORD(size),
                                          path_.c_str()));
}

std::string IniFile::ReadString(const char* section, const char* key,
                                const char* defaultValue) const {
  std::vector<char> buffer(256);
  for (;;) {
    int n = ReadString(section, key, defaultValue, buffer.data(), int(buffer.size()));
    if (n < int(buffer.size()) - 2) return std::string(buffer.data(), std::size_t(n));
    buffer.resize(buffer.size() * 4);
  }
}

int IniFile::ReadInt(const char* section, const char* key, int defaultValue) const {
  return int(win::GetPrivateProfileInt(section, key, defaultValue, path_.c_str()));
}

int IniFile::WriteString(const char* section, const char* key, const char* value) const {
  return win::WritePrivateProfileString(section, key, value, path_.c_str()) ? 1 : 0;
}

int IniFile::WriteInt(const char* section, const char* key, int value) const {
  return WriteString(section, key, std::to_string(value).c_str());
}
