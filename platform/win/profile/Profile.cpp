/*
 * Serves the profile calls from the file itself: each call reads and parses it anew, and nothing
 * is kept between calls. Reads take no lock. A write holds the lock while it reads, edits the
 * IniDocument and replaces the file. Null arguments change the task: a read without section or key
 * lists names, and a write without key or value erases.
 */
#include "platform/win/profile/Profile.h"

#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/win/files/AtomicFile.h"
#include "platform/win/profile/IniDocument.h"

namespace win {

namespace {

IniDocument Load(LPCSTR fileName) {
  std::string text;
  ReadWholeFile(fileName, text);
  return IniDocument(text);
}

// Returns the length without the NUL. "abcdef" into 4 bytes stores "abc" and returns 3.
DWORD CopyValue(const std::string& value, LPSTR buffer, DWORD size) {
  if (!buffer || size == 0) return 0;
  DWORD n = value.size() < size ? DWORD(value.size()) : size - 1;
  std::memcpy(buffer, value.data(), n);
  buffer[n] = '\0';
  return n;
}

// Each name ends in a NUL and one more closes the list: "a" and "bc" take 6 bytes, and the result
// is 5, as the last NUL is not counted.
DWORD CopyList(const std::vector<std::string>& names, LPSTR buffer, DWORD size) {
  if (!buffer || size == 0) return 0;
  if (size == 1) {
    buffer[0] = '\0';
    return 0;
  }
  DWORD at = 0;
  for (const std::string& name : names) {
    // The 2 stands for the name's own NUL and the one that closes the list.
    if (at + name.size() + 2 > size) {
      // Cut: what fits of this name, then the two NULs. The names before may already
      // have filled the buffer up to its last byte.
      DWORD room = at < size - 2 ? size - 2 - at : 0;
      // "ab" and "cd" into 6 bytes keep one letter of the second name and return 4; into 5 bytes
      // there is room for none, and the result is 3.
      std::memcpy(buffer + at, name.data(), room);
      buffer[size - 2] = '\0';
      buffer[size - 1] = '\0';
      return size - 2;
    }
    std::memcpy(buffer + at, name.data(), name.size());
    at += DWORD(name.size());
    buffer[at++] = '\0';
  }
  buffer[at] = '\0';
  // An empty list also gets two NULs, for callers that look for the pair.
  if (at == 0 && size > 1) buffer[1] = '\0';
  return at;
}

}  // namespace

DWORD GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer,
                              DWORD size, LPCSTR fileName) {
  if (!fileName) return CopyValue("", buffer, size);
  IniDocument ini = Load(fileName);
  // Without a section the key does not matter: the section names are listed.
  if (!section) return CopyList(ini.SectionNames(), buffer, size);
  if (!key) return CopyList(ini.KeyNames(section), buffer, size);
  std::string value;
  // The default serves only when the key is missing; a key with an empty value returns the empty
  // text.
  if (!ini.Find(section, key, value)) {
    value = defaultValue ? defaultValue : "";
    // For a default of blanks only the search gives npos, and npos + 1 is 0, so all of it is
    // erased.
    value.erase(value.find_last_not_of(' ') + 1);
  }
  return CopyValue(value, buffer, size);
}

UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, INT defaultValue, LPCSTR fileName) {
  if (!section || !key || !fileName) return UINT(defaultValue);
  std::string value;
  // Here an empty value does fall back to the default, unlike in the string call.
  if (!Load(fileName).Find(section, key, value) || value.empty()) return UINT(defaultValue);
  size_t i = 0;
  bool negative = false;
  // The sign is compared first and then stepped over, for a plus as well.
  if (value[i] == '-' || value[i] == '+') negative = value[i++] == '-';
  unsigned base = 10;
  // Needs a character after the 0, so a plain "0" is read as decimal.
  if (i + 1 < value.size() && value[i] == '0' && (value[i + 1] == 'x' || value[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  // Reading stops at the first character that is no digit: "12abc" gives 12 and "abc" gives 0, not
  // the default.
  UINT result = 0;
  for (; i < value.size(); ++i) {
    char c = value[i];
    unsigned digit;
    if (c >= '0' && c <= '9')
      digit = unsigned(c - '0');
    else if (base == 16 && c >= 'a' && c <= 'f')
      digit = unsigned(c - 'a' + 10);
    else if (base == 16 && c >= 'A' && c <= 'F')
      digit = unsigned(c - 'A' + 10);
    else
      break;
    result = result * base + digit;  // wraps like the 32-bit original
  }
  // Negated as unsigned: "-5" returns 4294967291, which is -5 again once converted to INT.
  return negative ? 0u - result : result;
}

BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName) {
  if (!section || !fileName) return FALSE;
  // Two writers must not both read the old text and each rename their own change over it.
  ReplacedFileLock lock(fileName);
  // Held until the function returns, so it covers the read below and the replacement at the end.
  if (!lock.Held()) return FALSE;
  std::string text;
  // A file that is there but cannot be read would be replaced by this one key.
  if (!ReadWholeFile(fileName, text) && access(fileName, F_OK) == 0) return FALSE;
  IniDocument ini(text);
  bool changed;
  if (!key)
    changed = ini.EraseSection(section);
  else if (!value)
    changed = ini.EraseKey(section, key);
  else
    changed = ini.Set(section, key, value);
  // Erasing what is not there, or setting the same line again, succeeds without touching the file.
  if (!changed) return TRUE;
  return ReplaceFileAtomically(fileName, ini.Text()) ? TRUE : FALSE;
}

}  // namespace win
