#include "editor/document/helpers/RegistryAccess.h"

#include <string>

#include "platform/win/debug/DebugOutput.h"
#include "platform/win/format/Wsprintf.h"
#include "platform/win/registry/Registry.h"

void DebugPrint(const char* format, const char* argument) {
  const win::FormatArg args[] = {argument};
  win::OutputDebugString(win::FormatWindows(format ? format : "", args).c_str());
}

int RegistrySetValue(const char* key, const char* valueName, const char* text) {
  win::HKEY opened;
  if (win::RegCreateKey(win::HKEY_CLASSES_ROOT, key, &opened) != win::ERROR_SUCCESS) {
    DebugPrint("Warning: Registration database query failed to find key '%s'\n", valueName);
    return 0;
  }
  std::string value = text ? text : "";
  int ok = win::RegSetValue(opened, valueName, win::REG_SZ, value.c_str(),
                            win::DWORD(value.size())) == win::ERROR_SUCCESS;
  if (!ok) DebugPrint("Warning: registration database update failed for key '%s'\n", valueName);
  win::RegCloseKey(opened);
  return ok;
}

int RegistryQueryValue(const char* key, const char* valueName, char* buffer, int size) {
  win::HKEY opened;
  if (win::RegOpenKey(win::HKEY_CLASSES_ROOT, key, &opened) != win::ERROR_SUCCESS) {
    DebugPrint("Warning: Registration database query failed to find key '%s'\n", valueName);
    return 0;
  }
  win::LONG length = size;
  int ok = win::RegQueryValue(opened, valueName, buffer, &length) == win::ERROR_SUCCESS;
  if (!ok) DebugPrint("Warning: Registration database query failed for key '%s'\n", valueName);
  win::RegCloseKey(opened);
  return ok;
}
