#include "tests/macro/MacroTestSupport.h"

#include <map>

// g++ 12 reports a false overlap in chains of std::string operator+ at -O3.
#pragma GCC diagnostic ignored "-Wrestrict"

namespace {

std::string ListText(const _node* list, const char* separator) {
  std::string text;
  for (const _node* element = list; element; element = element->NodeRight) {
    if (element != list) text += separator;
    text += TreeText(element->NodeLeft);
  }
  return text;
}

const char* Operator(int kind) {
  static const std::map<int, const char*> operators = {
      {NODE_MUL, "*"},   {NODE_MOD, "%"},     {NODE_DIV, "/"},      {NODE_PLUS, "+"},
      {NODE_MINUS, "-"}, {NODE_AND, "&&"},    {NODE_OR, "||"},      {NODE_LT, "<"},
      {NODE_GT, ">"},    {NODE_LE, "<="},     {NODE_GE, ">="},      {NODE_EQ, "=="},
      {NODE_NE, "!="},   {NODE_OR_BITS, "|"}, {NODE_XOR_BITS, "^"}, {NODE_AND_BITS, "&"},
  };
  auto found = operators.find(kind);
  return found == operators.end() ? nullptr : found->second;
}

std::string AssignOperator(int op) {
  return op == '=' ? "=" : std::string(1, static_cast<char>(op)) + "=";
}

}  // namespace

std::string TreeText(const _node* node) {
  if (!node) return "-";
  const auto& value = node->data.vari;
  switch (node->sNodeType) {
    case NODE_PROGRAM:
      return "int " + TreeText(node->NodeLeft) + "() {" + ListText(node->NodeRight, "; ") + "}";
    case NODE_STATEMENT:
      return "{" + ListText(node, "; ") + "}";
    case NODE_FUNCTION:
      if (!node->NodeLeft) return node->pszValue;
      return TreeText(node->NodeLeft) + "(" + ListText(node->NodeRight->NodeLeft, ", ") + ")";
    case NODE_PRE_INC:
      return "++" + TreeText(node->NodeLeft);
    case NODE_PRE_DEC:
      return "--" + TreeText(node->NodeLeft);
    case NODE_POST_INC:
      return TreeText(node->NodeLeft) + "++";
    case NODE_POST_DEC:
      return TreeText(node->NodeLeft) + "--";
    case NODE_NUMBER:
      return std::to_string(value.sValue);
    case NODE_STRING:
      return "\"" + std::string(node->pszValue) + "\"";
    case NODE_VARIABLE:
      return value.szName;
    case NODE_FOR: {
      const auto& loop = node->NodeRight->data.flh;
      return "for(" + TreeText(loop.NodeInit) + "; " + TreeText(loop.NodeCond) + "; " +
             TreeText(loop.NodeIncr) + ") " + TreeText(node->NodeLeft);
    }
    case NODE_IF: {
      const _node* branches = node->NodeRight;
      std::string text = "if(" + TreeText(node->NodeLeft) + ") " + TreeText(branches->NodeLeft);
      if (branches->NodeRight) text += " else " + TreeText(branches->NodeRight);
      return text;
    }
    case NODE_RETURN:
      return node->NodeLeft ? "return " + TreeText(node->NodeLeft) : "return";
    case NODE_WHILE:
      return "while(" + TreeText(node->NodeLeft) + ") " + TreeText(node->NodeRight);
    case NODE_NOT:
      return "!" + TreeText(node->NodeLeft);
    case NODE_ASSIGN:
      return "(" + TreeText(node->NodeLeft) + " " + AssignOperator(node->sTokenValue) + " " +
             TreeText(node->NodeRight) + ")";
    case NODE_DECLARATION: {
      static const char* const types[] = {"int", "char", "string"};
      int type = node->NodeLeft->sVariableType;
      std::string text =
          std::string(type >= 0 && type <= 2 ? types[type] : "?") + " " + TreeText(node->NodeLeft);
      if (node->NodeRight)
        text += " " + AssignOperator(node->sTokenValue) + " " + TreeText(node->NodeRight);
      return text;
    }
    case NODE_ARGUMENT:
      if (std::string(value.szName) == "argc") return "argc";
      return "argv[" +
             (node->NodeLeft ? TreeText(node->NodeLeft) : std::to_string(node->sReference)) + "]";
    default:
      if (const char* op = Operator(node->sNodeType))
        return "(" + TreeText(node->NodeLeft) + " " + op + " " + TreeText(node->NodeRight) + ")";
      return "?" + std::to_string(node->sNodeType);
  }
}

std::string BodyText(const TestEngine& engine) {
  const _node* program = engine.ProgramNode();
  return program ? TreeText(program->NodeRight) : "no program";
}
