// The macro interpreter bound to the editor: engine texts go line by line to the Standard
// Output window, fatal errors end the run (never the program), Esc stops a loop, string
// literals have their $-variables expanded, and a name that is no built-in runs the editor
// command of that name or one of the editor functions over the active document.
#pragma once

#include <string>
#include <string_view>

#include "macro/interpreter/VexaMacro.h"

class CommandContext;
class TextDocument;
class ToolList;

class EditorMacro : public VexaMacro {
 public:
  static constexpr int kFunctionCount = 21;
  static constexpr std::size_t kLineLength = 1024;

  // The tool list starts the programs of "spawn"; without one they are started directly.
  explicit EditorMacro(CommandContext& context, ToolList* tools = nullptr);
  ~EditorMacro() override;

  // Runs a script line (the script file and its arguments, split at blanks); what is left of
  // the last output line is written too. The engine's result.
  int RunScript(const char* line);

  char* DoString(_node* node) override;
  int DoFunction(_node* call, int& result, bool warn) override;
  void Exit(int status, const char* text) override;
  void CheckForBreak() override;
  void ParseFatalError(const char* text) override;

  // The editor function of the name (case-blind): 1 when found and called.
  int CallEditorFunction(const char* name, int& result, _node* call);

  using Function = int (EditorMacro::*)(_node* arguments, _node* call);
  struct FunctionRow {
    const char* name;
    Function function;
  };
  static const FunctionRow* EditorFunctionTable();

 private:
  class Sink : public MacroOutput {
   public:
    explicit Sink(EditorMacro& macro) : macro_(macro) {}
    void Write(std::string_view text) override { macro_.Collect(text); }

   private:
    EditorMacro& macro_;
  };

  void Collect(std::string_view text);
  void WriteLine(const std::string& line);
  void FlushOutput();
  void Warn(_node* arguments, _node* call, int id, const char* argument = nullptr);
  TextDocument* Document(bool forWriting);
  // A getter's one variable: the value read from the document is stored into it.
  int StoreReading(_node* arguments, int (*read)(const TextDocument&));
  // The one argument of a call, or null after warning 4169.
  _node* OneArgument(_node* arguments, _node* call);

  int GetChar(_node* arguments, _node* call);
  int GetColumnPos(_node* arguments, _node* call);
  int GetLine(_node* arguments, _node* call);
  int GetLineCount(_node* arguments, _node* call);
  int GetLinePos(_node* arguments, _node* call);
  int InsertLine(_node* arguments, _node* call);
  int LocateFileFunction(_node* arguments, _node* call);
  int MessageFunction(_node* arguments, _node* call);
  int OpenFile(_node* arguments, _node* call);
  int PutChar(_node* arguments, _node* call);
  int PutNumber(_node* arguments, _node* call);
  int PutString(_node* arguments, _node* call);
  int ReadFile(_node* arguments, _node* call);
  int SetColumnPos(_node* arguments, _node* call);
  int SetFileName(_node* arguments, _node* call);
  int SetFindText(_node* arguments, _node* call);
  int SetLinePos(_node* arguments, _node* call);
  int SetReplaceText(_node* arguments, _node* call);
  int Spawn(_node* arguments, _node* call);
  int UserInput(_node* arguments, _node* call);
  int Yield(_node* arguments, _node* call);

  // "message" and "put_string": the format with its values, or false after warning 4170.
  bool FormatText(_node* arguments, _node* call, const char* name, std::string& out);
  int TypeAtCursor(const std::string& text);

  CommandContext* pContext;
  ToolList* tools_;
  Sink sink_;
  std::string szOutputLine;
  int fOutputStarted = 0;
};
