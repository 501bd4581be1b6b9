#include "macro/interpreter/VexaMacro.h"

#include "platform/dos/FullPath.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t kStringLimit = kMacroMaxString;

void Cut(std::string& text) {
  if (text.size() > kStringLimit) text.resize(kStringLimit);
}

void StoreNodeText(_node* node, std::string_view text) {
  QMNode::FreeText(node->pszValue);
  node->pszValue = QMNode::NewText(text, kStringLimit);
}

}  // namespace

VexaMacro::VexaMacro(MacroHost host) : host(host) {
  if (host == MacroHost::Console) {
    SetIntegerBits(16);
    functions = MacroFuncs;
    functionCount = sMacroCount;
  } else {
    SetIntegerBits(32);
    functions = EditorMacroFuncs;
    functionCount = sEditorMacroCount;
  }
}

VexaMacro::~VexaMacro() = default;

void VexaMacro::Argument(const char* text) { Argument(text, text ? std::strlen(text) : 0); }

void VexaMacro::Argument(const char* text, std::size_t length) {
  if (ArgumentCount() >= kMaxArguments) return;
  paszArguments.emplace_back(text ? std::string(text, length) : std::string());
}

const char* VexaMacro::Argument(int index) const {
  if (index < 0 || index >= ArgumentCount()) return "";
  return paszArguments[static_cast<std::size_t>(index)].c_str();
}

void VexaMacro::Arguments(const char* line) {
  const char* p = line ? line : "";
  for (;;) {
    while (*p == ' ' || *p == '\t') ++p;
    if (!*p) return;
    const char* start;
    if (*p == '"') {
      start = ++p;
      while (*p && *p != '"') ++p;
      Argument(start, static_cast<std::size_t>(p - start));
      if (*p) ++p;
    } else {
      start = p;
      while (*p && *p != ' ' && *p != '\t') ++p;
      Argument(start, static_cast<std::size_t>(p - start));
    }
  }
}

std::int32_t VexaMacro::IntegerOf(std::string_view text) const {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  std::uint64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    value = value * 10 + static_cast<std::uint64_t>(text[i] - '0');
  if (negative) value = ~value + 1;
  return FitInteger(static_cast<std::int64_t>(value));
}

int VexaMacro::Run(const char* file, bool split) {
  if (!file) return -1;
  stage = kNotOpened;
  sWarningCount = 0;
  SetMacroFile(file);
  std::string name = file;
  if (split) {
    int first = ArgumentCount();
    Arguments(file);
    name = Argument(first);
  }
  if (!OpenInput(name.c_str())) {
    Message("Error opening '%s' macro file\n", name.c_str());
    return -1;
  }
  if (name.find('/') != std::string::npos)
    szMacroFile = name;
  else
    szMacroFile = dos::CurrentDirectory() + "/" + name;

  fErrors = 0;
  fWarnings = 0;
  int parsed = ParseScript();
  if (parsed == kAbandoned) {
    stage = kParseAbandoned;
    return AbandonStatus();
  }
  if (fErrors) {
    stage = kParseFailed;
    return 0;
  }
  if (CheckOnly()) {
    stage = kChecked;
    return 0;
  }
  stage = kRan;
  _node* program = ProgramNode();
  return Guarded([&] { return DoProgram(program); });
}

char* VexaMacro::DoString(_node* node) {
  if (!node->pszValue) node->pszValue = NewText("", kStringLimit);
  return node->pszValue;
}

int VexaMacro::DoFunction(_node* call, int& result, bool warn) {
  const MACROFUNC* function = call->pFunction;
  if (!function) {
    char name[kMacroMaxName + 1] = "";
    if (call->NodeLeft && call->NodeLeft->pszValue) {
      std::strncpy(name, call->NodeLeft->pszValue, kMacroMaxName);
      name[kMacroMaxName] = '\0';
    }
    function = FindFunction(functions, functionCount, name);
    if (!function) {
      if (warn) {
        Message("\nWARNING: Unknown function '%s' ", name);
        Message("at line '%d' \n", call->sLineNumber);
      }
      result = -1;
      return 0;
    }
    call->pFunction = function;
  }
  _node* holder = call->NodeRight;
  _node* list = holder ? holder->NodeLeft : nullptr;
  DoArgumentList(list);
  int outerLine = callLine;
  callLine = call->sLineNumber;
  result = FitInteger(function->pfnMacro(*this, list));
  callLine = outerLine;
  if (holder && holder->NodeRight) holder->NodeRight->data.vari.sValue = result;
  return 1;
}

void VexaMacro::Exit(int status, const char* text) {
  if (text) {
    Message("%s", text);
    Message("\n");
  }
  JumpBack(status);
}

void VexaMacro::RuntimeError(const char* text) {
  Message("ERROR: %s ", text);
  Message("File: %s \n", szMacroFile.c_str());
  Message("\n");
  fErrors = 1;
  Exit(-1, "Fatal Error");
  JumpBack(-1);  // an override of Exit must not come back here
}

void VexaMacro::PrintNodeLines(const char* head, _node* node, const char* text) {
  Message(head, szMacroFile.c_str());
  Message("Type: '%s' ", node->data.vari.szName);
  if (node->pszValue) Message("Value: '%s' ", node->pszValue);
  Message("Line: %d ", node->sLineNumber);
  Message("Column: %d\n", node->sColumn);
  Message("Reason: %s\n", text);
  Message("\n");
}

void VexaMacro::RuntimeError(_node* node, const char* text) {
  PrintNodeLines("ERROR: File: %s ", node, text);
  fErrors = 1;
  Exit(-1, "Fatal Error");
  JumpBack(-1);
}

void VexaMacro::RuntimeWarning(_node* node, const char* text) {
  PrintNodeLines("WARNING: File: %s ", node, text);
  ++sWarningCount;
  fWarnings = 1;
  if (sWarningCount > kMaxWarnings) RuntimeError("Too many warnings detected!\n");
}

void VexaMacro::CheckForBreak() {}

int VexaMacro::DoProgram(_node* program) { return program ? DoStatement(program->NodeRight) : 0; }

int VexaMacro::DoStatement(_node* node) {
  if (!node) return 0;
  switch (node->sNodeType) {
    case NODE_STATEMENT:
      for (_node* element = node; element; element = element->NodeRight)
        DoStatement(element->NodeLeft);
      return 0;
    case NODE_WHILE:
      DoWhile(node);
      return 0;
    case NODE_FOR:
      DoFor(node);
      return 0;
    case NODE_IF:
      DoIf(node);
      return 0;
    case NODE_RETURN:
      DoReturn(node);
    case NODE_DECLARATION:
      DoDeclaration(node);
      return 0;
    default:
      DoEffect(node);
      return 0;
  }
}

void VexaMacro::DoWhile(_node* node) {
  while (DoCondition(node->NodeLeft)) {
    DoStatement(node->NodeRight);
    CheckForBreak();
  }
}

void VexaMacro::DoFor(_node* node) {
  const auto& loop = node->NodeRight->data.flh;
  DoExpression(loop.NodeInit, nullptr);
  while (DoCondition(loop.NodeCond)) {
    DoStatement(node->NodeLeft);
    CheckForBreak();
    DoEffect(loop.NodeIncr);
  }
}

void VexaMacro::DoIf(_node* node) {
  _node* branches = node->NodeRight;
  if (DoCondition(node->NodeLeft))
    DoStatement(branches->NodeLeft);
  else if (branches->NodeRight)
    DoStatement(branches->NodeRight);
}

void VexaMacro::DoDeclaration(_node* node) {
  _node* variable = node->NodeLeft;
  if (variable->sDeclared) RuntimeWarning(variable, "Variable already defined");
  variable->sDeclared = 1;
  if (!node->NodeRight) return;
  std::string text;
  std::int32_t value = DoExpression(node->NodeRight, &text);
  if (variable->sVariableType == TYPE_STRING)
    StoreNodeText(variable, text);
  else
    Place(variable) = value;
}

void VexaMacro::DoReturn(_node* node) {
  JumpBack(node->NodeLeft ? DoCondition(node->NodeLeft) : 0);
}

int VexaMacro::DoCondition(_node* node) {
  switch (node->sNodeType) {
    case NODE_NOT:
      return !DoCondition(node->NodeLeft);
    case NODE_AND:
      return DoCondition(node->NodeLeft) && DoCondition(node->NodeRight);
    case NODE_OR:
      return DoCondition(node->NodeLeft) || DoCondition(node->NodeRight);
    default:
      return DoLogicalOperand(node);
  }
}

int VexaMacro::DoLogicalOperand(_node* node) {
  int kind = node->sNodeType;
  if (kind < NODE_LT || kind > NODE_NE) {
    RuntimeError(node, "Unexpexted error in logical operand!");
    return 0;
  }
  std::int32_t left = IntegerValue(node->NodeLeft);
  std::int32_t right = IntegerValue(node->NodeRight);
  switch (kind) {
    case NODE_LT:
      return left < right;
    case NODE_GT:
      return left > right;
    case NODE_LE:
      return left <= right;
    case NODE_GE:
      return left >= right;
    case NODE_EQ:
      return left == right;
    default:
      return left != right;
  }
}

std::int32_t VexaMacro::Arithmetic(int kind, std::int64_t left, std::int64_t right) const {
  // Computed wide and cut to the build's width: overflow wraps, and the
  // smallest value divided by -1 gives itself instead of trapping.
  switch (kind) {
    case NODE_MUL:
      return FitInteger(left * right);
    case NODE_DIV:
      return right == 0 ? -1 : FitInteger(left / right);
    case NODE_MOD:
      return right == 0 ? -1 : FitInteger(left % right);
    case NODE_PLUS:
      return FitInteger(left + right);
    case NODE_MINUS:
      return FitInteger(left - right);
    case NODE_OR_BITS:
      return FitInteger(left | right);
    case NODE_XOR_BITS:
      return FitInteger(left ^ right);
    default:
      return FitInteger(left & right);
  }
}

std::int32_t VexaMacro::DoExpression(_node* node, std::string* text) {
  if (!node) return 0;
  switch (node->sNodeType) {
    case NODE_NUMBER:
      return DoNumber(node);
    case NODE_STRING:
      if (text)
        *text = DoString(node);
      else
        DoString(node);
      return 0;
    case NODE_VARIABLE:
      return DoVariable(node, text);
    case NODE_ARGUMENT:
      return DoArgument(node, text);
    case NODE_FUNCTION: {
      int result = 0;
      DoFunction(node, result, true);
      return result;
    }
    case NODE_PRE_INC:
    case NODE_PRE_DEC:
    case NODE_POST_INC:
    case NODE_POST_DEC: {
      std::int32_t& value = Place(node->NodeLeft);
      std::int32_t old = value;
      int kind = node->sNodeType;
      value = FitInteger(std::int64_t{value} +
                         (kind == NODE_PRE_INC || kind == NODE_POST_INC ? 1 : -1));
      return kind == NODE_PRE_INC || kind == NODE_PRE_DEC ? value : old;
    }
    case NODE_PLUS:
      if (node->NodeLeft && node->NodeLeft->sVariableType == TYPE_STRING) {
        if (text) JoinStrings(node, *text);
        return 0;
      }
      [[fallthrough]];
    case NODE_MUL:
    case NODE_MOD:
    case NODE_DIV:
    case NODE_MINUS:
    case NODE_OR_BITS:
    case NODE_XOR_BITS:
    case NODE_AND_BITS: {
      std::int32_t left = IntegerValue(node->NodeLeft);
      std::int32_t right = IntegerValue(node->NodeRight);
      return Arithmetic(node->sNodeType, left, right);
    }
    case NODE_ASSIGN:
      return DoAssignOp(node, text);
    case NODE_EXPRESSION:
      DoExpression(node->NodeLeft, nullptr);
      return DoExpression(node->NodeRight, nullptr);
    default:
      Message("\nWARNING: unexpected node '%d' ", node->sNodeType);
      Message("at line '%d' \n", node->sLineNumber);
      return 0;
  }
}

void VexaMacro::JoinStrings(_node* node, std::string& text) {
  std::string joined = node->NodeLeft->pszValue ? node->NodeLeft->pszValue : "";
  joined += DoString(node->NodeRight);
  Cut(joined);
  text = std::move(joined);
}

std::int32_t VexaMacro::DoAssignOp(_node* node, std::string* text) {
  _node* variable = node->NodeLeft;
  int op = node->sTokenValue;
  if (variable->sVariableType == TYPE_STRING) {
    if (op != '=' && op != '+') return 0;
    // The right side is read before the variable changes, so s += s works;
    // a variable or a literal is read where it lies, anything else is built
    // first. The text lands in the variable's own buffer, which always has
    // a whole string's room.
    std::string work;
    const char* source = StringInPlace(node->NodeRight);
    std::int32_t value = 0;
    if (!source) {
      value = DoExpression(node->NodeRight, &work);
      source = work.c_str();
    } else if (node->NodeRight->sNodeType == NODE_VARIABLE) {
      value = node->NodeRight->data.vari.sValue;
    }
    std::size_t sourceLength = source == work.c_str() ? work.size() : std::strlen(source);
    if (!variable->pszValue) variable->pszValue = NewText("", kStringLimit);
    char* buffer = variable->pszValue;
    const std::size_t kept = op == '+' ? std::strlen(buffer) : 0;
    if (text) *text = std::string_view(source, sourceLength);
    if (source == buffer) {
      // s = s changes nothing; s += s appends the text before the append.
      if (op == '+') {
        const std::size_t added = std::min(kept, kStringLimit - kept);
        std::memcpy(buffer + kept, buffer, added);
        buffer[kept + added] = '\0';
      }
      return value;
    }
    const std::size_t added = std::min(sourceLength, kStringLimit - kept);
    std::memmove(buffer + kept, source, added);
    buffer[kept + added] = '\0';
    return value;
  }
  std::int32_t right = text ? DoExpression(node->NodeRight, text) : IntegerValue(node->NodeRight);
  std::int32_t& value = Place(variable);
  switch (op) {
    case '=':
      value = right;
      break;
    case '+':
      value = Arithmetic(NODE_PLUS, value, right);
      break;
    case '-':
      value = Arithmetic(NODE_MINUS, value, right);
      break;
    case '/':
      value = Arithmetic(NODE_DIV, value, right);
      break;
    case '%':
      value = Arithmetic(NODE_MOD, value, right);
      break;
    default:
      return 0;
  }
  return value;
}

const char* VexaMacro::StringInPlace(_node* node) {
  if (node->sNodeType == NODE_STRING) return DoString(node);
  if (node->sNodeType == NODE_VARIABLE && node->sVariableType == TYPE_STRING)
    return node->pszValue ? node->pszValue : "";
  return nullptr;
}

std::int32_t VexaMacro::DoArgument(_node* node, std::string* text) {
  std::int32_t value;
  if (std::strcmp(node->data.vari.szName, "argc") == 0) {
    value = ArgumentCount();
    if (text) *text = std::to_string(value);
  } else {
    std::int32_t index = node->NodeLeft ? DoExpression(node->NodeLeft, nullptr) : node->sReference;
    std::string argument;
    if (index < 0 || index >= ArgumentCount()) {
      argument = "Bad argument";
      value = 0;
    } else {
      argument = std::string(Argument(index)).substr(0, kArgumentText);
      value = IntegerOf(argument);
    }
    StoreNodeText(node, argument);
    node->sTokenValue = value;
    if (text) *text = std::move(argument);
  }
  node->data.vari.sValue = value;
  return value;
}

std::int32_t& VexaMacro::DoVariable(_node* node, std::string* text) {
  if (text) *text = node->pszValue ? node->pszValue : "";
  return node->data.vari.sValue;
}

std::int32_t& VexaMacro::Place(_node* variable) {
  // argc and argv may stand where a variable can: they are read first, and
  // a change lands in their own node.
  if (variable->sNodeType == NODE_ARGUMENT) DoArgument(variable, nullptr);
  return variable->data.vari.sValue;
}

std::int32_t VexaMacro::DoArgumentList(_node* list) {
  std::int32_t last = 0;
  for (_node* element = list; element; element = element->NodeRight) {
    if (!element->NodeLeft) continue;
    last = IntegerValue(element->NodeLeft);
    element->NodeLeft->data.vari.sValue = last;
  }
  return last;
}
