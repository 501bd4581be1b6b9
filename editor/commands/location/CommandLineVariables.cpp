/*
 * Replaces $ variables in a command line with facts about the current document, the project, the
 * cursor and the program folder. ExpandCommandLine searches for each '$' and hands the text from
 * there to VariableValue, which looks up the name in kVariables, has FactValue compute the value
 * and quotes it for the shell on request. The consumed count tells the caller how far to skip in
 * the source text. An unknown name yields a plain "$", so the text after it is copied unchanged.
 */
#include "editor/commands/location/CommandLineVariables.h"

#include <strings.h>

#include <algorithm>
#include <cstring>
#include <string_view>

#include "editor/commands/context/CommandContext.h"
#include "editor/document/files/PathParts.h"
#include "editor/document/options/EditorOptions.h"
#include "editor/document/text/TextDocument.h"
#include "platform/dos/FullPath.h"

namespace {

// Applied before quoting, so a quoted value can be longer than this.
constexpr std::size_t kValueLength = 255;
constexpr int kWordSize = 257;

// Keeps the names apart from the values: a long name and its abbreviation lead to the same fact.
enum class Fact {
  kColumn,
  kDirectory,
  kExtensionBase,
  kExtension,
  kFileName,
  kFileBase,
  kFileDrive,
  kFileDirectory,
  kFile,
  kLine,
  kProjectBase,
  kProjectDrive,
  kProjectFile,
  kProjectDirectory,
  kWord,
  kProgramDirectory,
};

struct Variable {
  const char* name;
  Fact fact;
};

// A longer name stands before the shorter names it begins with.
constexpr Variable kVariables[] = {
    {"$Column", Fact::kColumn},
    {"$C", Fact::kColumn},
    {"$Dir", Fact::kDirectory},
    {"$DIR", Fact::kDirectory},
    {"$ExtBase", Fact::kExtensionBase},
    {"$EB", Fact::kExtensionBase},
    {"$Ext", Fact::kExtension},
    {"$E", Fact::kExtension},
    {"$FileName", Fact::kFileName},
    {"$FN", Fact::kFileName},
    {"$FileBase", Fact::kFileBase},
    {"$FB", Fact::kFileBase},
    {"$FileDrive", Fact::kFileDrive},
    {"$FDR", Fact::kFileDrive},
    {"$FileDir", Fact::kFileDirectory},
    {"$FD", Fact::kFileDirectory},
    {"$File", Fact::kFile},
    {"$F", Fact::kFile},
    {"$Line", Fact::kLine},
    {"$L", Fact::kLine},
    {"$ProjectBase", Fact::kProjectBase},
    {"$PB", Fact::kProjectBase},
    {"$ProjectDrive", Fact::kProjectDrive},
    {"$PDR", Fact::kProjectDrive},
    {"$ProjectFile", Fact::kProjectFile},
    {"$PF", Fact::kProjectFile},
    {"$ProjectDir", Fact::kProjectDirectory},
    {"$PD", Fact::kProjectDirectory},
    {"$Word", Fact::kWord},
    {"$W", Fact::kWord},
    {"$VexaDir", Fact::kProgramDirectory},
    {"$VD", Fact::kProgramDirectory},
};

std::string CurrentDocumentName(CommandContext& context) {
  context.CheckPane();
  context.CheckOutputWindow();
  // A document in a pane takes precedence; the output window's name is used only without one.
  if (context.pane != nullptr && context.document != nullptr) return context.document->FileName(1);
  if (context.outputWindow != nullptr) return context.outputWindow->DocumentFileName();
  return "";
}

PathParts PartsOf(const std::string& name) {
  PathParts parts;
  // An empty name is not parsed, so its parts stay as PathParts initializes them.
  if (!name.empty()) ParsePath(parts, name);
  return parts;
}

std::string FactValue(CommandContext& context, Fact fact) {
  const PathParts file = PartsOf(CurrentDocumentName(context));
  const PathParts project =
      PartsOf(context.project != nullptr ? context.project->ProjectFileName() : "");
  switch (fact) {
    case Fact::kColumn: {
      // Counted from 0, unlike the line number, which is raised by 1 below. A negative offset
      // gives an empty value.
      const int offset = context.CursorOffset();
      return offset < 0 ? "" : std::to_string(static_cast<unsigned>(offset));
    }
    case Fact::kDirectory:
      return dos::CurrentDirectory();
    case Fact::kExtensionBase:
      // The extension carries its dot, so ".cpp" becomes "cpp". The check for empty is needed
      // because substr(1) throws on an empty string.
      return file.extension.empty() ? "" : file.extension.substr(1);
    case Fact::kExtension:
      return file.extension;
    case Fact::kFileName:
      return file.fullPath;
    case Fact::kFileBase:
      return file.name;
    case Fact::kFileDrive:
      return file.drive;
    case Fact::kFileDirectory:
      return file.directory;
    case Fact::kFile:
      return file.nameAndExtension;
    case Fact::kLine:
      return std::to_string(static_cast<unsigned>(context.CursorLine() + 1));
    case Fact::kProjectBase:
      return project.name;
    case Fact::kProjectDrive:
      return project.drive;
    case Fact::kProjectFile:
      return project.nameAndExtension;
    case Fact::kProjectDirectory:
      return project.directory;
    case Fact::kWord: {
      // Starts out empty, so a cursor without a word gives an empty value.
      char word[kWordSize] = "";
      context.WordAtCursor(word, sizeof word);
      return word;
    }
    case Fact::kProgramDirectory: {
      const EditorOptions* options = EditorOptions::Instance();
      const DynString* folder = options ? options->Folder(EditorOptions::kProgramFolder) : nullptr;
      return folder ? folder->Text() : "";
    }
  }
  return "";
}

// strchr also finds the terminating zero of its list, so '\0' passes here; QuoteForShell excludes
// it itself.
bool IsShellSafe(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
         std::strchr("_./:+,=@%-", c) != nullptr;
}

}  // namespace

std::string QuoteForShell(const std::string& value) {
  if (std::all_of(value.begin(), value.end(), [](char c) { return c != '\0' && IsShellSafe(c); }))
    return value;
  std::string quoted = "'";
  for (char c : value) {
    // A single quote cannot appear inside single quotes, so it closes them, adds an escaped quote
    // and opens them again: it's becomes 'it'\''s'.
    if (c == '\'')
      quoted += "'\\''";
    else
      quoted += c;
  }
  return quoted + "'";
}

std::string VariableValue(const char* text, std::size_t& consumed, VariableValues values) {
  // The default for every "$" result: the caller steps over the dollar sign alone.
  consumed = 1;
  CommandContext* context = CurrentCommandContext();
  if (context == nullptr || text == nullptr) return "$";
  for (const Variable& variable : kVariables) {
    const std::size_t length = std::strlen(variable.name);
    // Ignores case and compares only as many characters as the name has, so the first matching row
    // wins and whatever follows stays as text: "$Files" gives the value of $File followed by "s".
    if (strncasecmp(text, variable.name, length) != 0) continue;
    consumed = length;
    std::string value = FactValue(*context, variable.fact);
    // Cut before quoting, so that the closing quote is not lost.
    if (value.size() > kValueLength) value.resize(kValueLength);
    return values == VariableValues::kQuotedForShell ? QuoteForShell(value) : value;
  }
  return "$";
}

char* ExpandVariable(char* output, std::size_t size, const char* text, std::size_t& consumed,
                     VariableValues values) {
  const std::string value = VariableValue(text, consumed, values);
  // A value that is too long is cut to leave room for the zero: size 4 turns "abcdef" into "abc".
  // With size 0 nothing is written, but consumed is still set.
  if (size > 0) {
    const std::size_t length = std::min(value.size(), size - 1);
    std::memcpy(output, value.data(), length);
    output[length] = '\0';
  }
  return output;
}

int ExpandCommandLine(char* output, std::size_t size, const char* text, VariableValues values) {
  // The buffers must differ, because the output is cleared before the text is read.
  if (output == nullptr || text == nullptr || output == text || size == 0) return 0;
  std::memset(output, 0, size);
  std::string expanded;
  std::size_t total = 0;
  int result = 0;
  const char* rest = text;
  while (const char* dollar = std::strchr(rest, '$')) {
    // Set by any '$', even one that turns out not to start a variable.
    result = 1;
    std::size_t consumed = 1;
    const std::string value = VariableValue(dollar, consumed, values);
    const std::string_view before(rest, static_cast<std::size_t>(dollar - rest));
    // Also counts pieces that did not fit. As the total never shrinks, nothing is appended after
    // the first piece that overflows, and the output ends at a piece boundary.
    total += before.size() + value.size();
    if (total < size) {
      expanded.append(before);
      expanded.append(value);
    }
    // Continues in the source text, so a '$' inside a value is not expanded again.
    rest = dollar + consumed;
  }
  total += std::strlen(rest);
  if (total < size) expanded.append(rest);
  // Less than size bytes are copied, so the zeros written at the start still terminate the string.
  std::memcpy(output, expanded.data(), expanded.size());
  return result;
}
