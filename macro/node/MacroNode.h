#pragma once
// The one record type of a parsed macro: statements, expressions, literals
// and the variables themselves are all _node records.

#include <cstdint>

// Node kinds (sNodeType).
enum MacroNodeKind : std::int16_t {
  NODE_PROGRAM = 1,
  NODE_STATEMENT = 2,
  NODE_FUNCTION = 3,
  NODE_EXPRESSION = 4,
  NODE_PRE_INC = 5,
  NODE_PRE_DEC = 6,
  NODE_POST_INC = 7,
  NODE_POST_DEC = 8,
  NODE_NUMBER = 9,
  NODE_STRING = 10,
  NODE_VARIABLE = 11,
  NODE_ELSE = 12,
  NODE_FOR = 13,
  NODE_IF = 14,
  NODE_RETURN = 15,
  NODE_WHILE = 16,
  NODE_INT = 17,
  NODE_VOID = 18,
  NODE_MUL = 19,
  NODE_MOD = 20,
  NODE_DIV = 21,
  NODE_PLUS = 22,
  NODE_MINUS = 23,
  NODE_INC = 24,
  NODE_DEC = 25,
  NODE_NOT = 26,
  NODE_AND = 27,
  NODE_OR = 28,
  NODE_LT = 29,
  NODE_GT = 30,
  NODE_LE = 31,
  NODE_GE = 32,
  NODE_EQ = 33,
  NODE_NE = 34,
  NODE_ASSIGN = 35,
  NODE_BREAK = 36,
  NODE_DECLARATION = 37,
  NODE_ARGUMENT = 38,
  NODE_OR_BITS = 39,
  NODE_XOR_BITS = 40,
  NODE_AND_BITS = 41,
};

// Value types (sVariableType).
enum MacroValueType : std::int16_t {
  TYPE_INTEGER = 0,  // int variable, argc, any computed expression
  TYPE_CHAR = 1,     // char variable
  TYPE_STRING = 2,   // string variable
  TYPE_TEXT = 3,     // string literal or argv
  TYPE_NUMBER = 4,   // number literal
  TYPE_NAME = 5,     // function or program name
};

struct MACROFUNC;

constexpr int kMacroMaxNodes = 2500;
constexpr int kMacroMaxVariables = 600;
constexpr int kMacroMaxName = 40;
constexpr int kMacroMaxString = 1024;

struct _node {
  // Value nodes: integer, its text when a number is asked for as a string,
  // and the variable's name (the kind's display name for other nodes).
  struct Value {
    std::int32_t sValue;
    char szValue[12];  // any 32-bit decimal with sign and terminator
    char szName[kMacroMaxName + 1];
  };
  // For-loop nodes.
  struct ForLoop {
    _node* NodeInit;
    _node* NodeCond;
    _node* NodeIncr;
  };

  std::int16_t sNodeType;
  std::int32_t sColumn;
  std::int32_t sLineNumber;
  _node* NodeLeft;
  _node* NodeRight;
  std::int16_t sVariableType;
  std::int32_t sReference;   // uses of a variable; argv's fixed index or -1
  std::int32_t sTokenValue;  // assignment operator; argv's last value
  union {
    Value vari;
    ForLoop flh;
  } data;
  char* pszValue;     // owned: string value (1025-byte buffer) or a name
  char* pszTagValue;  // owned: second text for the editor's strings
  std::int16_t sDeclared;
  // Function-call nodes: the built-in the name resolved to on the first
  // call, so later calls skip the table search.
  const MACROFUNC* pFunction;
};
