/*
 * Connects the macro language to the editor: scripts get functions that work on the active
 * document, and their output goes to the standard output window. A call is tried in the base
 * class, then as an editor command, then in the table of editor functions, whose handlers take the
 * argument list and the call node and answer an integer. Handlers also give values back by writing
 * into arguments that are variables. Output is gathered by line in szOutputLine, which must be
 * flushed before other text goes to the window and when a run ends. The frame may be missing, so
 * code that uses it tests for that first.
 */
#include "editor/automation/macros/EditorMacro.h"

#include <strings.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "editor/automation/macros/UserInputDialog.h"
#include "editor/automation/runner/ProcessRunner.h"
#include "editor/automation/runner/RunRequest.h"
#include "editor/automation/tools/ToolList.h"
#include "editor/commands/context/CommandContext.h"
#include "editor/commands/location/CommandLineVariables.h"
#include "editor/commands/location/FileLocation.h"
#include "editor/commands/table/CommandTable.h"
#include "editor/document/helpers/MessageText.h"
#include "editor/document/helpers/TextHelpers.h"
#include "editor/document/search/SearchEngine.h"
#include "editor/document/text/TextDocument.h"
#include "editor/document/text/TextLine.h"
#include "editor/shell/status/MainStatusBar.h"
#include "editor/view/keymaps/CommandIds.h"
#include "macro/functions/MacroArgs.h"
#include "platform/win/Gui.h"

namespace {

constexpr int kFileNotOpened = 4164;
constexpr int kBadArgumentCount = 4169;
constexpr int kBadFormat = 4170;
constexpr int kUnknownFunction = 4172;
constexpr std::size_t kLocateLength = 256;
constexpr int kMaxFormatArguments = 1 + kMaxFormatValues;

bool IsVariable(const _node* node) { return node != nullptr && node->sNodeType == NODE_VARIABLE; }

// The literal as written, or a string variable's text; none for numbers.
const char* RawText(const _node* node) {
  if (node == nullptr) return nullptr;
  if (node->sVariableType != TYPE_STRING && node->sVariableType != TYPE_TEXT) return nullptr;
  return node->pszValue;
}

// The integer of an argument as evaluated (0 for a string).
std::int32_t IntegerArg(const _node* node) {
  // A string is not converted, even when it holds digits: "12" counts as 0.
  if (node == nullptr || IsString(node)) return 0;
  return node->data.vari.sValue;
}

void WriteText(_node* node, std::string_view text) {
  // A literal is skipped silently, so a script may pass a constant where a function would store
  // its result.
  if (IsVariable(node)) StoreText(node, text);
}

void WriteInteger(_node* node, std::int32_t value) {
  if (IsVariable(node)) node->data.vari.sValue = value;
}

// LocateFile of a text (no directory) into a 256-character result; the found full name or
// empty.
std::string Locate(const std::string& text) {
  char name[kMacroMaxString + 1];
  // A text longer than kMacroMaxString is cut here before the search.
  std::snprintf(name, sizeof name, "%s", text.c_str());
  char found[kLocateLength] = "";
  return LocateFile(name, nullptr, found, sizeof found) ? std::string(found) : std::string();
}

// The name's file-name part (name and extension).
std::string FileNamePart(const std::string& text) {
  const std::size_t slash = text.find_last_of("/\\");
  return slash == std::string::npos ? text : text.substr(slash + 1);
}

}  // namespace

EditorMacro::EditorMacro(CommandContext& context, ToolList* tools)
    : VexaMacro(MacroHost::Editor), pContext(&context), tools_(tools), sink_(*this) {
  SetOutput(sink_);
  fErrors = 0;
  fWarnings = 0;
}

EditorMacro::~EditorMacro() = default;

int EditorMacro::RunScript(const char* line) {
  const int result = Run(line, true);
  // A last line without a line feed is still waiting in szOutputLine when Run returns; without
  // this it would not reach the window.
  FlushOutput();
  return result;
}

// Output: every complete line goes to the window as soon as it is written; the rest waits
// for its line feed (or the end of the run).
void EditorMacro::Collect(std::string_view text) {
  while (!text.empty()) {
    const std::size_t feed = text.find('\n');
    const std::string_view piece = text.substr(0, feed);
    std::size_t room = kLineLength - szOutputLine.size();
    // A piece that exactly fills the room is not split. If the buffer is already full, room is 0:
    // the full line is written, nothing is taken from text, and the next turn starts with an empty
    // buffer, so the loop still ends.
    if (piece.size() > room) {
      // A line longer than the buffer is written in pieces.
      szOutputLine.append(piece.substr(0, room));
      WriteLine(szOutputLine);
      szOutputLine.clear();
      text.remove_prefix(room);
      continue;
    }
    szOutputLine.append(piece);
    if (feed == std::string_view::npos) return;
    WriteLine(szOutputLine);
    szOutputLine.clear();
    // The feed itself is dropped. Two feeds in a row give an empty piece, which is written as a
    // blank line.
    text.remove_prefix(feed + 1);
  }
}

void EditorMacro::FlushOutput() {
  if (szOutputLine.empty()) return;
  WriteLine(szOutputLine);
  szOutputLine.clear();
}

void EditorMacro::WriteLine(const std::string& line) {
  ContextOutputWindow* window =
      pContext->frame != nullptr ? pContext->frame->StandardOutput(nullptr) : nullptr;
  if (window == nullptr) return;
  // The first line written clears the window and later ones add to it, so a macro that prints
  // nothing leaves the earlier contents in place.
  if (!fOutputStarted) {
    fOutputStarted = 1;
    window->ClearWithBanner();
  }
  window->AddOutputLine(line.c_str());
}

void EditorMacro::ParseFatalError(const char* text) {
  fErrors = 1;
  // Text still waiting is written before the window is cleared; otherwise it would turn up after
  // the error.
  FlushOutput();
  ContextOutputWindow* window =
      pContext->frame != nullptr ? pContext->frame->StandardOutput(nullptr) : nullptr;
  if (window != nullptr) {
    window->ClearWithBanner();
    // Marks the window as begun, so that a later WriteLine does not clear the error away.
    fOutputStarted = 1;
    window->AddOutputLine(text);
  }
  // The parser ends the parse itself; the run then answers -1.
}

void EditorMacro::Exit(int status, const char* text) {
  FlushOutput();
  if (text != nullptr) {
    ContextOutputWindow* window =
        pContext->frame != nullptr ? pContext->frame->StandardOutput(nullptr) : nullptr;
    if (window != nullptr) window->AddOutputLine(text);
  }
  // The text has been shown above, so the base class gets none.
  VexaMacro::Exit(status, nullptr);
}

void EditorMacro::CheckForBreak() {
  // The stop goes through Exit, so output still waiting is written before the message.
  if (IsKeyDown(win::VK_ESCAPE)) Exit(-1, "Macro terminated by user!");
}

char* EditorMacro::DoString(_node* node) {
  char* text = VexaMacro::DoString(node);
  if (node->sVariableType != TYPE_TEXT) return text;
  char expanded[kMacroMaxString + 1];
  if (!ExpandCommandLine(expanded, sizeof expanded, text, VariableValues::kRaw)) return text;
  // The expansion is complete in the local array before the old tag value is freed, so text may
  // point into that value. The node keeps the new text in its place.
  QMNode::FreeText(node->pszTagValue);
  node->pszTagValue = QMNode::NewText(expanded, kMacroMaxString);
  return node->pszTagValue;
}

// The base class is asked without a warning, because a name unknown to it may still be a command
// or an editor function; the warning comes after all three have failed. The order also settles
// equal names: a base function hides a command, and a command hides an editor function.
int EditorMacro::DoFunction(_node* call, int& result, bool warn) {
  if (VexaMacro::DoFunction(call, result, false)) return 1;
  result = -1;
  char name[kMacroMaxName + 1] = "";
  if (call->NodeLeft != nullptr && call->NodeLeft->pszValue != nullptr) {
    // strncpy writes no terminator when it cuts a long name, hence the next line.
    std::strncpy(name, call->NodeLeft->pszValue, kMacroMaxName);
    name[kMacroMaxName] = '\0';
  }
  // A command runs at once; its arguments are not evaluated and the value stays -1.
  if (pContext->ExecuteCommandByName(name)) return 1;
  if (CallEditorFunction(name, result, call)) return 1;
  if (warn)
    RuntimeWarning(call->NodeLeft ? call->NodeLeft : call, TheMessageText().Load(kUnknownFunction));
  return 0;
}

const EditorMacro::FunctionRow* EditorMacro::EditorFunctionTable() {
  // kFunctionCount has to grow with each new row. If the count were larger than the list, the rows
  // left over would have a null name, which strcasecmp cannot take. The order of the rows does not
  // matter, as the search goes through them one by one.
  static const FunctionRow rows[kFunctionCount] = {
      {"get_char", &EditorMacro::GetChar},
      {"get_column_pos", &EditorMacro::GetColumnPos},
      {"get_line", &EditorMacro::GetLine},
      {"get_line_count", &EditorMacro::GetLineCount},
      {"get_line_pos", &EditorMacro::GetLinePos},
      {"insert_line", &EditorMacro::InsertLine},
      {"locate_file", &EditorMacro::LocateFileFunction},
      {"message", &EditorMacro::MessageFunction},
      {"open_file", &EditorMacro::OpenFile},
      {"put_char", &EditorMacro::PutChar},
      {"put_number", &EditorMacro::PutNumber},
      {"put_string", &EditorMacro::PutString},
      {"read_file", &EditorMacro::ReadFile},
      {"set_column_pos", &EditorMacro::SetColumnPos},
      {"set_file_name", &EditorMacro::SetFileName},
      {"set_find_text", &EditorMacro::SetFindText},
      {"set_line_pos", &EditorMacro::SetLinePos},
      {"set_replace_text", &EditorMacro::SetReplaceText},
      {"spawn", &EditorMacro::Spawn},
      {"user_input", &EditorMacro::UserInput},
      {"yield", &EditorMacro::Yield},
  };
  return rows;
}

// Names are compared without regard to case. The call's right node holds the argument list on its
// left and the node for the result on its right. The arguments are evaluated before the handler
// runs, and the answer passes through FitInteger before it is stored. Without a right node the
// handler gets a null list, and the answer comes back through result alone.
int EditorMacro::CallEditorFunction(const char* name, int& result, _node* call) {
  const FunctionRow* rows = EditorFunctionTable();
  for (int i = 0; i < kFunctionCount; ++i) {
    if (strcasecmp(rows[i].name, name) != 0) continue;
    _node* holder = call->NodeRight;
    _node* list = holder != nullptr ? holder->NodeLeft : nullptr;
    DoArgumentList(list);
    result = FitInteger((this->*rows[i].function)(list, call));
    if (holder != nullptr && holder->NodeRight != nullptr)
      holder->NodeRight->data.vari.sValue = result;
    return 1;
  }
  return 0;
}

// A warning at the first argument, or at the call's name when there is none.
void EditorMacro::Warn(_node* arguments, _node* call, int id, const char* argument) {
  _node* at =
      arguments != nullptr && arguments->NodeLeft != nullptr ? arguments->NodeLeft : call->NodeLeft;
  if (at == nullptr) at = call;
  const char* text =
      argument != nullptr ? TheMessageText().Format(id, argument) : TheMessageText().Load(id);
  RuntimeWarning(at, text);
}

TextDocument* EditorMacro::Document(bool forWriting) {
  // Asked for anew in each function, since an earlier command or open_file may have changed the
  // active document. Callers take null to mean that nothing can be done and answer 0.
  return pContext->ActiveDocument(forWriting);
}

// Reading functions take the cursor line for reading: a read never marks the document
// modified or adds an undo record.
int EditorMacro::GetChar(_node* arguments, _node*) {
  return StoreReading(arguments, [](const TextDocument& document) {
    const TextLine& line = document.CurrentLine();
    const int offset = line.CursorOffset();
    // A cursor past the end of the line reads as 0. Bytes above 127 come out negative: 200 is
    // answered as -56.
    return offset < line.Length() ? static_cast<signed char>(line.Text()[offset]) : 0;
  });
}

// Shared by the functions that read one number: the value goes both into the argument, if it is a
// variable, and into the answer. A wrong argument count or no document gives 0 without a warning,
// and the variable then keeps its value. The reader is a plain function pointer, so a lambda
// passed here cannot capture anything.
int EditorMacro::StoreReading(_node* arguments, int (*read)(const TextDocument&)) {
  _node* a[1];
  if (Args(*this, arguments, a, 1) != 1) return 0;
  TextDocument* document = Document(false);
  if (document == nullptr) return 0;
  const int value = read(*document);
  WriteInteger(a[0], value);
  return value;
}

_node* EditorMacro::OneArgument(_node* arguments, _node* call) {
  _node* a[1];
  if (Args(*this, arguments, a, 1) == 1) return a[0];
  Warn(arguments, call, kBadArgumentCount);
  return nullptr;
}

int EditorMacro::GetColumnPos(_node* arguments, _node*) {
  return StoreReading(arguments,
                      [](const TextDocument& d) { return d.CurrentLine().CursorOffset(); });
}

// With one argument the cursor line is read, with two the line at the given index. A negative
// index is raised to 0, so get_line(s, -3) reads the same line as get_line(s, 0).
int EditorMacro::GetLine(_node* arguments, _node* call) {
  _node* a[2];
  const int count = Args(*this, arguments, a, 2);
  if (count != 1 && count != 2) {
    Warn(arguments, call, kBadArgumentCount);
    return 0;
  }
  TextDocument* document = Document(false);
  if (document == nullptr) return 0;
  const int index = count == 2 ? IntegerArg(a[1]) : 0;
  const TextLine& line =
      count == 1 ? document->CurrentLine() : document->LineAt(index < 0 ? 0 : index);
  WriteText(a[0], std::string_view(line.Text(), static_cast<std::size_t>(line.Length())));
  return 1;
}

int EditorMacro::GetLineCount(_node* arguments, _node*) {
  return StoreReading(arguments, [](const TextDocument& d) { return d.LineCount(); });
}

int EditorMacro::GetLinePos(_node* arguments, _node*) {
  return StoreReading(arguments, [](const TextDocument& d) { return d.CursorLine(); });
}

int EditorMacro::TypeAtCursor(const std::string& text) {
  // put_char, put_number and put_string all change the document through here, so they share the
  // request for write access.
  TextDocument* document = Document(true);
  if (document == nullptr) return 0;
  document->CurrentLineForEdit().TypeText(text.c_str());
  return 1;
}

int EditorMacro::InsertLine(_node* arguments, _node* call) {
  _node* a[1];
  if (Args(*this, arguments, a, 1) != 1 || !IsString(a[0])) {
    Warn(arguments, call, kBadArgumentCount);
    return 0;
  }
  // A change of text: a read-only document is refused like every other change.
  TextDocument* document = Document(true);
  if (document == nullptr) return 0;
  const std::string text = ForceString(*this, a[0]);
  // The text is typed into whatever line is current after this call, so it relies on the cursor
  // being on the new line.
  document->InsertEmptyLine();
  document->CurrentLineForEdit().TypeText(text.c_str());
  return 1;
}

// The argument serves both ways: it names the file to look for and, if it is a variable, receives
// the full name found. When nothing is found it stays as it was, and the answer is 0 without a
// warning.
int EditorMacro::LocateFileFunction(_node* arguments, _node*) {
  _node* a[1];
  if (Args(*this, arguments, a, 1) != 1 || !IsString(a[0])) return 0;
  const char* raw = RawText(a[0]);
  if (raw == nullptr || *raw == '\0') return 0;
  const std::string found = Locate(raw);
  if (found.empty()) return 0;
  WriteText(a[0], found);
  return 1;
}

// Needs a string as first argument, the format, followed by up to kMaxFormatValues values. With
// false the warning has already been given under name, so callers simply return 0.
bool EditorMacro::FormatText(_node* arguments, _node* call, const char* name, std::string& out) {
  _node* a[kMaxFormatArguments];
  const int count = Args(*this, arguments, a, kMaxFormatArguments);
  if (count < 1 || !IsString(a[0])) {
    Warn(arguments, call, kBadFormat, name);
    return false;
  }
  std::vector<std::string> values;
  // The second test keeps the index inside the array whatever count Args answers.
  for (int i = 1; i < count && i < kMaxFormatArguments; ++i)
    values.push_back(ForceString(*this, a[i]));
  // Every conversion takes its value as text; one without a value prints as written.
  out = FormatValues(ForceString(*this, a[0]), values);
  if (out.size() > kMacroMaxString) out.resize(kMacroMaxString);
  return true;
}

int EditorMacro::MessageFunction(_node* arguments, _node* call) {
  std::string text;
  if (!FormatText(arguments, call, "message", text)) return 0;
  if (Document(true) == nullptr) return 0;
  MainStatusBar* bar = pContext->statusBar;
  // A message that the bar has to keep is not overwritten; the script sees this as 0.
  if (bar != nullptr && bar->keepMessage) return 0;
  pContext->Report(text.c_str(), -1);
  return 1;
}

int EditorMacro::OpenFile(_node* arguments, _node* call) {
  _node* a[2];
  const int count = Args(*this, arguments, a, 2);
  if ((count != 1 && count != 2) || !IsString(a[0])) {
    Warn(arguments, call, kBadArgumentCount);
    return 0;
  }
  const std::string name = ForceString(*this, a[0]);
  const int line = count == 2 ? IntegerArg(a[1]) : 0;
  if (!OpenLocatedFile(name.c_str(), nullptr, line, 0)) {
    Warn(arguments, call, kFileNotOpened, name.c_str());
    return 0;
  }
  // The handler of the FileName command runs after a successful open. The answer below is 0 on
  // success too, so a script learns of a failure from the warning alone.
  if (const CommandEntry* row = CommandRow(cmd::FileName); row && row->handler)
    row->handler(*pContext);
  return 0;
}

int EditorMacro::PutChar(_node* arguments, _node* call) {
  _node* const argument = OneArgument(arguments, call);
  if (argument == nullptr) return 0;
  // The cast keeps the low eight bits: 321 types the same character as 65, an 'A'.
  return TypeAtCursor(std::string(1, static_cast<char>(IntegerArg(argument))));
}

int EditorMacro::PutNumber(_node* arguments, _node* call) {
  _node* const argument = OneArgument(arguments, call);
  if (argument == nullptr) return 0;
  return TypeAtCursor(std::to_string(IntegerArg(argument)));
}

int EditorMacro::PutString(_node* arguments, _node* call) {
  std::string text;
  if (!FormatText(arguments, call, "put_string", text)) return 0;
  return TypeAtCursor(text);
}

int EditorMacro::ReadFile(_node* arguments, _node* call) {
  _node* const argument = OneArgument(arguments, call);
  if (argument == nullptr) return 0;
  const std::string text = ForceString(*this, argument);
  const std::string found = Locate(text);
  if (found.empty()) {
    // The warning shows the name as the script gave it, since the search produced none.
    Warn(arguments, call, kFileNotOpened, text.c_str());
    return 0;
  }
  return pContext->InsertFile(found.c_str(), 0);
}

int EditorMacro::SetColumnPos(_node* arguments, _node* call) {
  _node* const argument = OneArgument(arguments, call);
  if (argument == nullptr) return 0;
  // Moving the cursor is no change of text, so the document is not asked for writing.
  TextDocument* document = Document(false);
  if (document == nullptr) return 0;
  // A read-only document keeps its lines: its cursor line is not made real.
  TextLine& line =
      document->IsReadOnly() ? document->CurrentLine() : document->CurrentLineForEdit();
  return line.SetCursorOffset(IntegerArg(argument));
}

int EditorMacro::SetFileName(_node* arguments, _node* call) {
  _node* const argument = OneArgument(arguments, call);
  if (argument == nullptr) return 0;
  TextDocument* document = Document(true);
  if (document == nullptr) return 0;
  const std::string text = ForceString(*this, argument);
  const std::string found = Locate(text);
  if (!found.empty()) return document->SetFileName(found.c_str());
  // A name that is not found is placed in the current directory and loses its own: "sub/new.c"
  // with the current directory /work becomes /work/new.c.
  const std::string fallback = CurrentDirectory() + "/" + FileNamePart(text);
  return document->SetFileName(fallback.c_str());
}

int EditorMacro::SetFindText(_node* arguments, _node* call) {
  _node* const argument = OneArgument(arguments, call);
  if (argument == nullptr) return 0;
  SearchEngine* engine = pContext->frame != nullptr ? pContext->frame->Searcher() : nullptr;
  return engine != nullptr ? engine->SetFindText(ForceString(*this, argument).c_str(), 0) : 0;
}

int EditorMacro::SetLinePos(_node* arguments, _node* call) {
  _node* const argument = OneArgument(arguments, call);
  if (argument == nullptr) return 0;
  TextDocument* document = Document(false);
  if (document == nullptr) return 0;
  return document->GotoLine(IntegerArg(argument));
}

int EditorMacro::SetReplaceText(_node* arguments, _node* call) {
  _node* const argument = OneArgument(arguments, call);
  if (argument == nullptr) return 0;
  SearchEngine* engine = pContext->frame != nullptr ? pContext->frame->Searcher() : nullptr;
  return engine != nullptr ? engine->SetReplaceText(ForceString(*this, argument).c_str()) : 0;
}

// The third argument is a sum of bits: 1 saves first, 2 captures the output, 4 takes standard
// error, 8 asks for arguments and 16 passes the command to COMMAND.COM instead of starting it as a
// program. For example, 19 is 16 + 2 + 1. The request fields keep the bit itself, so capture is 2
// rather than 1 and has to be tested for non-zero.
int EditorMacro::Spawn(_node* arguments, _node* call) {
  _node* a[3];
  const int count = Args(*this, arguments, a, 3);
  if (count < 1 || count > 3) {
    Warn(arguments, call, kBadArgumentCount);
    return 0;
  }
  const char* command = RawText(a[0]);
  // A number in place of the command ends the call without a warning.
  if (command == nullptr) return 0;
  const char* directory = count >= 2 ? RawText(a[1]) : nullptr;
  const int flags = count == 3 ? IntegerArg(a[2]) : 0;
  RunRequest request;
  if (flags & 16) {
    request = RunRequest("COMMAND.COM", command, directory);
    request.kind = RunRequest::kDosCommand;
  } else {
    request = RunRequest(command, nullptr, directory);
    request.kind = RunRequest::kDosProgram;
  }
  request.showMode = 0;
  request.saveFirst = static_cast<std::uint16_t>(flags & 1);
  request.capture = static_cast<std::uint16_t>(flags & 2);
  request.standardError = static_cast<std::uint16_t>(flags & 4);
  request.askArguments = static_cast<std::uint16_t>(flags & 8);
  if (tools_ != nullptr) {
    tools_->Execute(request);
  } else {
    // Without a tool list the program is started by a runner that lives for this block, and its
    // failure is reported here.
    ProcessRunner runner;
    if (!runner.Run(request)) pContext->Report(runner.FailureText(), 64);
  }
  return 0;
}

// Arguments come in pairs of a prompt and the variable for its answer, so two or four are
// accepted: prompts at 0 and 2, variables at 1 and 3. The answer is read from the dialog right
// after its construction.
int EditorMacro::UserInput(_node* arguments, _node* call) {
  _node* a[4];
  const int count = Args(*this, arguments, a, 4);
  if (count != 2 && count != 4) {
    Warn(arguments, call, kBadArgumentCount);
    return 0;
  }
  const win::HWND owner = pContext->frame != nullptr ? pContext->frame->Window() : nullptr;
  std::string first;
  std::string second;
  bool accepted = false;
  if (count == 2) {
    UserInputDialog dialog(owner, RawText(a[0]));
    accepted = dialog.Accepted();
    first = dialog.Text();
  } else {
    UserInputDialog2 dialog(owner, RawText(a[0]), RawText(a[2]));
    accepted = dialog.Accepted();
    first = dialog.Text();
    second = dialog.Text2();
  }
  // A cancelled dialog leaves the variables as they were.
  if (!accepted) return 0;
  for (int i = 1; i < count; i += 2) {
    const std::string& text = i == 1 ? first : second;
    if (a[i] != nullptr && a[i]->sVariableType == TYPE_STRING) WriteText(a[i], text);
    // This runs for string variables as well: after the answer "12" such a variable holds the text
    // and also the integer 12. A numeric variable gets the integer alone.
    WriteInteger(a[i], IntegerOf(text));
  }
  return 1;
}

// Lets the editor handle its messages while a script is running. Without a frame there is nothing
// to pump and the answer is 0.
int EditorMacro::Yield(_node*, _node*) {
  if (pContext->frame == nullptr) return 0;
  return pContext->frame->PumpMessagesRecording() ? 1 : 0;
}
