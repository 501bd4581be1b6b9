#include "macro/node/QMNode.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

const char* const kKindNames[] = {
    "",      "Program", "Statement", "Funtion",  "Expression", "++",   "--",  "++",
    "--",    "Number",  "String",    "Variable", "else",       "for",  "if",  "return",
    "while", "int",     "void",      "*",        "%",          "/",    "+",   "-",
    "++",    "--",      "!",         "&",        "|",          "<",    ">",   "<=",
    ">=",    "==",      "!=",        "=",        "break",      "decl", "arg",
};

void CopyName(char* destination, const char* text) {
  std::size_t length = std::min(std::strlen(text), static_cast<std::size_t>(kMacroMaxName));
  std::memcpy(destination, text, length);
  destination[length] = '\0';
}

}  // namespace

QMNode::QMNode() : output(&ConsoleOutput::Instance()) { Nodes.reserve(64); }

QMNode::~QMNode() { ReleaseTree(); }

void QMNode::ParseFatalError(const char* text) {
  Output().Write(std::string(text) + "\n");
  fErrors = 1;
  JumpTo(-1);
}

void QMNode::SetIntegerBits(int bits) { sIntegerBits = bits == 32 ? 32 : 16; }

_node* QMNode::NewNode(int kind) {
  if (Nodes.size() >= static_cast<std::size_t>(kMacroMaxNodes)) {
    ParseFatalError("Macro is too big!");
    JumpTo(-1);  // an override that returns must not get a node either
  }
  auto* node = new _node{};
  node->sNodeType = static_cast<std::int16_t>(kind);
  node->sColumn = sColumn - sLength;
  node->sLineNumber = sLine + 1;
  NameNode(node);
  Nodes.push_back(node);
  return node;
}

_node* QMNode::AddNode(_node* left, int kind, _node* right) {
  _node* node = NewNode(kind);
  node->NodeLeft = left;
  node->NodeRight = right;
  return node;
}

_node* QMNode::AppendNode(_node* list, _node* node) {
  // An argument list may start empty: f(, x).
  if (!list) return node;
  _node* last = list;
  while (last->NodeRight) last = last->NodeRight;
  last->NodeRight = node;
  return list;
}

_node* QMNode::AddName(char* text) {
  _node* node = NewNode(NODE_FUNCTION);
  node->pszValue = NewText(text, kMacroMaxName);
  node->sVariableType = TYPE_NAME;
  DropText(text);
  return node;
}

_node* QMNode::AddString(char* token) {
  std::string_view text(token);
  // The closing quote goes first, then the opening one: an unterminated
  // string loses its last character instead.
  if (!text.empty()) text.remove_suffix(1);
  if (!text.empty()) text.remove_prefix(1);
  _node* node = NewNode(NODE_STRING);
  node->pszValue = NewText(text, kMacroMaxString);
  node->sVariableType = TYPE_TEXT;
  DropText(token);
  return node;
}

_node* QMNode::AddNumber(std::int32_t value) {
  _node* node = NewNode(NODE_NUMBER);
  node->data.vari.sValue = value;
  node->sVariableType = TYPE_NUMBER;
  return node;
}

_node* QMNode::FindVariable(const char* name) const {
  for (_node* variable : Variables) {
    if (std::strcmp(variable->data.vari.szName, name) == 0) return variable;
  }
  return nullptr;
}

_node* QMNode::AddVariable(char* name) {
  char shortName[kMacroMaxName + 1];
  CopyName(shortName, name);
  DropText(name);
  if (_node* variable = FindVariable(shortName)) {
    ++variable->sReference;
    return variable;
  }
  if (Variables.size() >= static_cast<std::size_t>(kMacroMaxVariables)) {
    ParseFatalError("Too many variables!");
    JumpTo(-1);
  }
  _node* variable = NewNode(NODE_VARIABLE);
  std::memcpy(variable->data.vari.szName, shortName, sizeof shortName);
  variable->sVariableType = TYPE_INTEGER;
  variable->sReference = 1;
  Variables.push_back(variable);
  return variable;
}

void QMNode::Enter(_node* node) {
  // Argument nodes share the table while it has room, without an error.
  if (Variables.size() < static_cast<std::size_t>(kMacroMaxVariables)) Variables.push_back(node);
}

_node* QMNode::AddArgument() {
  _node* node = NewNode(NODE_ARGUMENT);
  CopyName(node->data.vari.szName, "argc");
  node->sVariableType = TYPE_INTEGER;
  node->sReference = -1;
  Enter(node);
  return node;
}

_node* QMNode::AddArgument(std::int32_t index) {
  _node* node = NewNode(NODE_ARGUMENT);
  CopyName(node->data.vari.szName, "argv");
  node->sVariableType = TYPE_TEXT;
  node->sReference = index;
  Enter(node);
  return node;
}

_node* QMNode::AddArgument(_node* index) {
  _node* node = NewNode(NODE_ARGUMENT);
  CopyName(node->data.vari.szName, "argv");
  node->sVariableType = TYPE_TEXT;
  node->sReference = -1;
  node->NodeLeft = index;
  Enter(node);
  return node;
}

_node* QMNode::AddForLoop(_node* init, _node* cond, _node* incr) {
  _node* node = NewNode(NODE_FOR);
  node->data.flh.NodeInit = init;
  node->data.flh.NodeCond = cond;
  node->data.flh.NodeIncr = incr;
  return node;
}

void QMNode::NameNode(_node* node) {
  int kind = node->sNodeType;
  const char* name = kind >= NODE_PROGRAM && kind <= NODE_ARGUMENT ? kKindNames[kind] : "";
  CopyName(node->data.vari.szName, name);
}

_node* QMNode::ProgramNode() const {
  for (_node* node : Nodes) {
    if (node->sNodeType == NODE_PROGRAM) return node;
  }
  return nullptr;
}

char* QMNode::NewText(std::string_view text, std::size_t capacity) {
  std::size_t length = std::min(text.size(), capacity);
  auto* buffer = new char[capacity + 1];
  std::memcpy(buffer, text.data(), length);
  buffer[length] = '\0';
  return buffer;
}

void QMNode::FreeText(char* text) { delete[] text; }

char* QMNode::KeepText(std::string_view text) {
  char* copy = NewText(text, text.size());
  pendingTexts.push_back(copy);
  return copy;
}

void QMNode::DropText(char* text) {
  // The text taken back is nearly always the newest one.
  auto found = std::find(pendingTexts.rbegin(), pendingTexts.rend(), text);
  if (found != pendingTexts.rend()) pendingTexts.erase(std::next(found).base());
  FreeText(text);
}

void QMNode::ReleaseTree() {
  for (_node* node : Nodes) {
    FreeText(node->pszValue);
    FreeText(node->pszTagValue);
    delete node;
  }
  Nodes.clear();
  Variables.clear();
  for (char* text : pendingTexts) FreeText(text);
  pendingTexts.clear();
}
