#include "platform/win/registry/Registry.h"

#include <unistd.h>

#include <cstring>
#include <map>

#include "platform/win/files/AtomicFile.h"
#include "platform/win/files/UserConfigFolder.h"
#include "platform/win/registry/RegistryStore.h"

namespace win {

namespace {

// Handles of opened keys are numbers of this table; the roots are predefined.
std::map<std::uintptr_t, std::string>& OpenKeys() {
  static std::map<std::uintptr_t, std::string> keys;
  return keys;
}
std::uintptr_t nextHandle = 1;

bool PathOf(HKEY key, std::string& path) {
  if (key == HKEY_CLASSES_ROOT) {
    path = "HKEY_CLASSES_ROOT";
    return true;
  }
  if (key == HKEY_CURRENT_USER) {
    path = "HKEY_CURRENT_USER";
    return true;
  }
  auto it = OpenKeys().find(reinterpret_cast<std::uintptr_t>(key));
  if (it == OpenKeys().end()) return false;
  path = it->second;
  return true;
}

HKEY NewHandle(const std::string& path) {
  std::uintptr_t id = nextHandle++;
  OpenKeys()[id] = path;
  return reinterpret_cast<HKEY>(id);
}

RegistryStore LoadStore() {
  std::string text;
  ReadWholeFile(RegistryFilePath(), text);
  return RegistryStore::Parse(text);
}

// Changes the tree under the lock, so that concurrent writers each see the other's work.
template <typename Change>
LONG UpdateStore(Change change) {
  std::string file = RegistryFilePath();
  std::string::size_type slash = file.rfind('/');
  if (slash != std::string::npos && slash > 0) MakeFolders(file.substr(0, slash), 0700);
  FileLock lock(file + ".lock");
  if (!lock.Held()) return ERROR_ACCESS_DENIED;
  std::string text;
  // A tree that is there but cannot be read would be replaced by this one change.
  if (!ReadWholeFile(file, text) && access(file.c_str(), F_OK) == 0) return ERROR_ACCESS_DENIED;
  RegistryStore store = RegistryStore::Parse(text);
  change(store);
  return ReplaceFileAtomically(file, store.Text()) ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
}

}  // namespace

std::string RegistryFilePath() { return UserConfigFolder() + "/registry"; }

LONG RegCreateKey(HKEY key, LPCSTR subKey, HKEY* result) {
  if (!result) return ERROR_INVALID_PARAMETER;
  std::string parent;
  if (!PathOf(key, parent)) return ERROR_INVALID_HANDLE;
  std::string path = JoinKeyPath(parent, subKey ? subKey : "");
  LONG status = ERROR_SUCCESS;
  if (!LoadStore().Find(path))
    status = UpdateStore([&](RegistryStore& store) { store.Create(path); });
  if (status != ERROR_SUCCESS) return status;
  *result = NewHandle(path);
  return ERROR_SUCCESS;
}

LONG RegOpenKey(HKEY key, LPCSTR subKey, HKEY* result) {
  if (!result) return ERROR_INVALID_PARAMETER;
  std::string parent;
  if (!PathOf(key, parent)) return ERROR_INVALID_HANDLE;
  if (!subKey || !*subKey) {
    *result = key;  // as Windows: the same key, not a new handle
    return ERROR_SUCCESS;
  }
  std::string path = JoinKeyPath(parent, subKey);
  RegistryStore store = LoadStore();
  const RegistryStore::Key* found = store.Find(path);
  if (!found) return ERROR_FILE_NOT_FOUND;
  *result = NewHandle(found->path);
  return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY key) {
  if (key == HKEY_CLASSES_ROOT || key == HKEY_CURRENT_USER) return ERROR_SUCCESS;
  return OpenKeys().erase(reinterpret_cast<std::uintptr_t>(key)) ? ERROR_SUCCESS
                                                                 : ERROR_INVALID_HANDLE;
}

LONG RegSetValue(HKEY key, LPCSTR subKey, DWORD type, LPCSTR data, DWORD) {
  if (type != REG_SZ || !data) return ERROR_INVALID_PARAMETER;
  std::string parent;
  if (!PathOf(key, parent)) return ERROR_INVALID_HANDLE;
  std::string path = JoinKeyPath(parent, subKey ? subKey : "");
  std::string value(data);
  return UpdateStore([&](RegistryStore& store) {
    RegistryStore::Key& k = store.Create(path);
    k.hasValue = true;
    k.value = value;
  });
}

LONG RegQueryValue(HKEY key, LPCSTR subKey, LPSTR data, PLONG dataSize) {
  std::string parent;
  if (!PathOf(key, parent)) return ERROR_INVALID_HANDLE;
  std::string path = JoinKeyPath(parent, subKey ? subKey : "");
  RegistryStore store = LoadStore();
  const RegistryStore::Key* found = store.Find(path);
  if (!found) return ERROR_FILE_NOT_FOUND;
  LONG needed = LONG(found->value.size() + 1);
  if (!dataSize) return data ? ERROR_INVALID_PARAMETER : ERROR_SUCCESS;
  if (!data) {
    *dataSize = needed;
    return ERROR_SUCCESS;
  }
  if (*dataSize < needed) {
    *dataSize = needed;
    return ERROR_MORE_DATA;
  }
  std::memcpy(data, found->value.c_str(), size_t(needed));
  *dataSize = needed;
  return ERROR_SUCCESS;
}

}  // namespace win
