// Built-ins for files, folders, drives, the date and the time.

#include "macro/functions/BuiltinFunctions.h"
#include "macro/functions/MacroArgs.h"
#include "macro/interpreter/VexaMacro.h"

#include "platform/dos/Clock.h"
#include "platform/dos/Drive.h"
#include "platform/dos/FullPath.h"
#include "platform/dos/PathSplit.h"
#include "platform/dos/Wildcard.h"

#include <string>

namespace builtin {

namespace {

// Split flags of splitpath.
constexpr int kWildcards = 1;
constexpr int kExtension = 2;
constexpr int kFileName = 4;
constexpr int kDirectory = 8;
constexpr int kDrive = 16;

// Stores the first of `fields` into the one to `maximum` arguments given:
// 1, or bad arguments for any other count.
int StoreFields(VexaMacro& macro, _node* list, const int* fields, int maximum) {
  _node* args[4];
  int count = Args(macro, list, args, maximum);
  if (count < 1 || count > maximum) return BadArguments(macro, list);
  for (int i = 0; i < count; ++i) StoreInteger(macro, args[i], fields[i]);
  return 1;
}

}  // namespace

int Access(VexaMacro& macro, _node* list) {
  _node* args[2];
  if (Args(macro, list, args, 2) != 2 || !IsString(args[0])) return BadArguments(macro, list);
  return dos::Access(ForceString(macro, args[0]), ForceInteger(macro, args[1]));
}

int ChDir(VexaMacro& macro, _node* list) {
  _node* args[1];
  if (Args(macro, list, args, 1) != 1 || !IsString(args[0])) return BadArguments(macro, list);
  const char* path = StringText(args[0]);
  if (!path) return -1;
  return dos::ChangeDirectory(path) ? 1 : 0;
}

int Date(VexaMacro& macro, _node* list) {
  dos::DosDate today = dos::Today();
  const int fields[] = {today.year, today.month, today.day};
  return StoreFields(macro, list, fields, 3);
}

int Time(VexaMacro& macro, _node* list) {
  dos::DosTime now = dos::TimeOfDay();
  const int fields[] = {now.hour, now.minute, now.second, now.hundredths};
  return StoreFields(macro, list, fields, 4);
}

int GetCwd(VexaMacro& macro, _node* list) {
  _node* args[1];
  if (Args(macro, list, args, 1) != 1 || !IsString(args[0])) return BadArguments(macro, list);
  StoreText(args[0], dos::CurrentDirectory());
  return 1;
}

int GetDisk(VexaMacro& macro, _node* list) {
  _node* args[1];
  if (Args(macro, list, args, 1) != 0) return BadArguments(macro, list);
  return dos::CurrentDrive();
}

int SetDisk(VexaMacro& macro, _node* list) {
  _node* args[1];
  if (Args(macro, list, args, 1) != 1 || IsString(args[0])) return BadArguments(macro, list);
  return dos::SelectDrive(ForceInteger(macro, args[0]));
}

int SplitPath(VexaMacro& macro, _node* list) {
  _node* args[5];
  int count = Args(macro, list, args, 5);
  if (count < 1 || count > 5 || !IsString(args[0])) return BadArguments(macro, list);
  std::string path = ForceString(macro, args[0]);
  dos::PathSplit parts = dos::SplitPath(path);
  const std::string* texts[] = {&parts.drive, &parts.dir, &parts.name, &parts.ext};
  for (int i = 1; i < count; ++i) {
    if (IsString(args[i])) StoreText(args[i], *texts[i - 1]);
  }
  int flags = 0;
  if (dos::HasWildcards(path)) flags |= kWildcards;
  if (!parts.ext.empty()) flags |= kExtension;
  if (!parts.name.empty()) flags |= kFileName;
  if (!parts.dir.empty()) flags |= kDirectory;
  if (!parts.drive.empty()) flags |= kDrive;
  return flags;
}

}  // namespace builtin
