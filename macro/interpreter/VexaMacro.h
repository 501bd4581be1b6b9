#pragma once
// The macro interpreter: keeps a macro's arguments, parses its file and
// walks the tree, calling the built-in functions and reporting run-time
// warnings and errors.

#include "macro/base/MacroBase.h"
#include "macro/functions/MacroFuncs.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Who runs the engine. The host decides the integer width (16 bits on the
// console, 32 in the editor), the function table and whether the library
// prints its own warnings.
enum class MacroHost { Console, Editor };

class VexaMacro : public MacroBase {
 public:
  static constexpr int kMaxArguments = 9;
  static constexpr int kMaxWarnings = 10;
  static constexpr std::size_t kArgumentText = 180;

  // How far the last Run got; qmi derives its exit status from it.
  enum RunStage { kNotRun, kNotOpened, kParseFailed, kParseAbandoned, kChecked, kRan };

  explicit VexaMacro(MacroHost host = MacroHost::Console);
  ~VexaMacro() override;

  // Stores a copy as the next argument; ignored once 9 are stored.
  void Argument(const char* text);
  void Argument(const char* text, std::size_t length);
  // Argument i, or an empty text past the count.
  const char* Argument(int index) const;
  int ArgumentCount() const { return static_cast<int>(paszArguments.size()); }
  // Splits a command line into arguments (double quotes group blanks).
  void Arguments(const char* line);

  // Parses and runs a macro file: 0 at the program's end, 1 after a return,
  // -1 after a fatal error or when the file cannot be opened.
  int Run(const char* file, bool split);

  RunStage Stage() const { return stage; }
  MacroHost Host() const { return host; }
  const std::string& MacroFileName() const { return szMacroFile; }
  // Line of the built-in call being run, for the library's warnings.
  int CallLine() const { return callLine; }
  // A text's integer reading as atoi gives it, cut to the build's width.
  std::int32_t IntegerOf(std::string_view text) const;

  virtual char* DoString(_node* node);
  virtual int DoFunction(_node* call, int& result, bool warn);
  virtual void Exit(int status, const char* text);
  virtual void RuntimeError(const char* text);
  virtual void RuntimeError(_node* node, const char* text);
  virtual void RuntimeWarning(_node* node, const char* text);
  virtual void CheckForBreak();

 protected:
  int DoProgram(_node* program);
  int DoStatement(_node* node);
  void DoWhile(_node* node);
  void DoFor(_node* node);
  void DoIf(_node* node);
  void DoDeclaration(_node* node);
  [[noreturn]] void DoReturn(_node* node);
  int DoCondition(_node* node);
  int DoLogicalOperand(_node* node);
  std::int32_t DoExpression(_node* node, std::string* text);
  std::int32_t DoAssignOp(_node* node, std::string* text);
  std::int32_t DoArgument(_node* node, std::string* text);
  std::int32_t& DoVariable(_node* node, std::string* text);
  std::int32_t DoNumber(_node* node) const { return node->data.vari.sValue; }
  // An expression's integer value; numbers and variables, the most common
  // operands, are read without a walk.
  std::int32_t IntegerValue(_node* node) {
    if (node && (node->sNodeType == NODE_NUMBER || node->sNodeType == NODE_VARIABLE))
      return node->data.vari.sValue;
    if (node && node->sNodeType == NODE_FUNCTION) {
      int result = 0;
      DoFunction(node, result, true);
      return result;
    }
    return DoExpression(node, nullptr);
  }
  // An expression run for its effect; a variable's ++ and --, the most
  // common ones in loops, without a walk.
  void DoEffect(_node* node) {
    if (node && node->sNodeType >= NODE_PRE_INC && node->sNodeType <= NODE_POST_DEC &&
        node->NodeLeft->sNodeType == NODE_VARIABLE) {
      std::int32_t& value = node->NodeLeft->data.vari.sValue;
      const bool up = node->sNodeType == NODE_PRE_INC || node->sNodeType == NODE_POST_INC;
      value = FitInteger(std::int64_t{value} + (up ? 1 : -1));
      return;
    }
    DoExpression(node, nullptr);
  }
  std::int32_t DoArgumentList(_node* list);

  // The run leaves through here; a jump cannot carry 0, which arrives as 1.
  [[noreturn]] static void JumpBack(int status) { JumpTo(status == 0 ? 1 : status); }

 private:
  std::int32_t Arithmetic(int kind, std::int64_t left, std::int64_t right) const;
  std::int32_t& Place(_node* variable);
  // The text of a string literal or a string variable where it is stored,
  // or none for any other expression.
  const char* StringInPlace(_node* node);
  // The text of a string variable followed by a string expression's.
  [[gnu::noinline]] void JoinStrings(_node* node, std::string& text);
  void PrintNodeLines(const char* head, _node* node, const char* text);

  MacroHost host;
  const MACROFUNC* functions;
  int functionCount;
  std::vector<std::string> paszArguments;
  std::string szMacroFile;
  int sWarningCount = 0;
  int callLine = 0;
  RunStage stage = kNotRun;
};
