// Built-ins of the console interpreter: output, input, the screen, keys and
// child programs.

#include "macro/functions/BuiltinFunctions.h"
#include "macro/functions/MacroArgs.h"
#include "macro/interpreter/VexaMacro.h"

#include "platform/dos/Console.h"
#include "platform/dos/Spawn.h"
#include "platform/dos/TextReader.h"

#include <string>

namespace builtin {

namespace {

constexpr std::size_t kNumberLine = 149;

int CopyFile(VexaMacro& macro, _node* list, bool toError) {
  _node* args[1];
  if (Args(macro, list, args, 1) != 1 || !IsString(args[0])) return BadArguments(macro, list);
  dos::TextReader reader;
  if (!reader.Open(ForceString(macro, args[0]))) return -1;
  std::string_view line;
  while (reader.ReadLine(line)) {
    if (toError)
      macro.Output().WriteError(line);
    else
      macro.Output().Write(line);
  }
  return 1;
}

bool NoArguments(VexaMacro& macro, _node* list) {
  _node* args[1];
  return Args(macro, list, args, 1) == 0;
}

}  // namespace

int ClrScr(VexaMacro& macro, _node* list) {
  if (!NoArguments(macro, list)) return BadArguments(macro, list);
  macro.Output().Write(dos::ClearScreenSequence());
  return 1;
}

int ExecuteProgram(VexaMacro& macro, _node* list) {
  _node* args[1];
  if (Args(macro, list, args, 1) != 1 || !IsString(args[0])) return BadArguments(macro, list);
  return dos::Spawn(ForceString(macro, args[0]));
}

int FileToStderr(VexaMacro& macro, _node* list) { return CopyFile(macro, list, true); }

int FileToStdout(VexaMacro& macro, _node* list) { return CopyFile(macro, list, false); }

int GetCh(VexaMacro& macro, _node* list) {
  if (!NoArguments(macro, list)) return BadArguments(macro, list);
  return dos::GetKey();
}

int InputNumber(VexaMacro& macro, _node* list) {
  _node* args[1];
  // Only an integer variable or a number: a char variable is refused like a string.
  if (Args(macro, list, args, 1) != 1 || !IsInteger(args[0])) return BadArguments(macro, list);
  std::string line;
  dos::ReadInputLine(line);
  if (line.size() > kNumberLine) line.resize(kNumberLine);
  std::int32_t value = macro.IntegerOf(line);
  args[0]->data.vari.sValue = value;
  return value;
}

int InputString(VexaMacro& macro, _node* list) {
  _node* args[1];
  if (Args(macro, list, args, 1) != 1 || !IsString(args[0])) return BadArguments(macro, list);
  std::string line;
  // At the end of the input the text is emptied and the answer is 0, so a
  // reading loop ends.
  bool read = dos::ReadInputLine(line);
  StoreText(args[0], line);
  return read ? 1 : 0;
}

int OutputChar(VexaMacro& macro, _node* list) {
  _node* args[1];
  if (Args(macro, list, args, 1) != 1) {
    BadArguments(macro, list);
    return 1;
  }
  char c = static_cast<char>(ForceInteger(macro, args[0]));
  macro.Output().Write(std::string_view(&c, 1));
  return 1;
}

int OutputNumber(VexaMacro& macro, _node* list) {
  _node* args[1];
  if (Args(macro, list, args, 1) != 1) {
    BadArguments(macro, list);
    return 1;
  }
  macro.Output().Write(std::to_string(ForceInteger(macro, args[0])));
  return 1;
}

int Printf(VexaMacro& macro, _node* list) {
  _node* args[kMaxFormatValues + 1];
  int count = Args(macro, list, args, kMaxFormatValues + 1);
  if (count < 1 || !IsString(args[0])) return BadArguments(macro, list);
  macro.Output().Write(FormatArguments(macro, args, count));
  return 1;
}

}  // namespace builtin
