#include "macro/parser/QMParser.h"

#include <algorithm>
#include <cstring>

int qm_parse(QMParser* self);

int QMParser::yyparse() {
  struct StackRelease {
    QMParser* parser;
    ~StackRelease() { parser->ReleaseStacks(); }
  } release{this};
  yynerrs = 0;
  yychar = 0;
  return qm_parse(this);
}

const char* QMParser::MessageText(const char* text) {
  if (std::strcmp(text, "syntax error") == 0) return "parse error";
  if (std::strcmp(text, "memory exhausted") == 0) return "parser stack overflow";
  return text;
}

void* QMParser::StackAlloc(std::size_t size) {
  std::size_t units = (size + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t);
  stackBlocks.push_back(std::make_unique<std::max_align_t[]>(units));
  return stackBlocks.back().get();
}

void QMParser::StackFree(void* block) {
  auto found = std::find_if(stackBlocks.begin(), stackBlocks.end(),
                            [block](const auto& owned) { return owned.get() == block; });
  if (found != stackBlocks.end()) stackBlocks.erase(found);
}

_node* QMParser::AddDeclaration(_node* variable, int type, _node* value, int op) {
  variable->sVariableType = static_cast<std::int16_t>(type);
  _node* node = AddNode(variable, NODE_DECLARATION, value);
  node->sTokenValue = op;
  return node;
}

_node* QMParser::AddAssignment(_node* variable, int op, _node* value) {
  _node* node = AddNode(variable, NODE_ASSIGN, value);
  node->sTokenValue = op;
  return node;
}
