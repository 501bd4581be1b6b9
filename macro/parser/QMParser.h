#pragma once
// LALR(1) parser of the macro language; pulls tokens through Scan, reports
// through yyerror and builds the node tree while it reduces.

#include "macro/node/QMNode.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

union yy_QMParser_stype {
  std::int32_t sValue;
  char* pszValue;
  _node* pNode;
};

class QMParser : public QMNode {
 public:
  // Token numbers; the debug trace prints them.
  enum YY_QMParser_ENUM_TOKEN {
    INT = 258,
    CHAR = 259,
    CARRAY = 260,
    VOID = 261,
    RETURN = 262,
    NAME = 263,
    ARGC = 264,
    ARGV = 265,
    NUMBER = 266,
    STRING = 267,
    OR_BITS = 268,
    XOR_BITS = 269,
    AND_BITS = 270,
    AND_OP = 271,
    OR_OP = 272,
    INC_OP = 273,
    DEC_OP = 274,
    LT_OP = 275,
    GT_OP = 276,
    LE_OP = 277,
    GE_OP = 278,
    EQ_OP = 279,
    NE_OP = 280,
    MUL_OP = 281,
    DIV_OP = 282,
    MOD_OP = 283,
    PLUS_OP = 284,
    MINUS_OP = 285,
    ASSIGN_OP = 286,
    ONE_CHAR = 287,
    FOR = 288,
    IF = 289,
    ELSE = 290,
    WHILE = 291,
    UNARY = 292,
    LOWER_THAN_ELSE = 293,
  };

  // Stack sizes of the automaton: initial room and the most it grows to.
  static constexpr int kInitialDepth = 200;
  static constexpr int kMaximumDepth = 10000;

  // yyparse results.
  static constexpr int kParsed = 0;
  static constexpr int kUnrecovered = 1;  // input ended during recovery
  static constexpr int kStackOverflow = 2;

  virtual void yyerror(const char* text) = 0;
  virtual int Scan() = 0;

  int yyparse();

  // The system's wording of the automaton's own messages.
  static const char* MessageText(const char* text);

  // Used by the generated automaton only.
  void MarkErrors() { fErrors = 1; }
  void DiscardText(char* text) { DropText(text); }
  _node* AddDeclaration(_node* variable, int type, _node* value, int op);
  _node* AddAssignment(_node* variable, int op, _node* value);
  void CountSyntaxError() { ++yynerrs; }
  void* StackAlloc(std::size_t size);
  void StackFree(void* block);
  void ReleaseStacks() { stackBlocks.clear(); }

  yy_QMParser_stype yylval{};
  int yychar = 0;
  int yynerrs = 0;

 private:
  // Grown stacks live here so that a jump out of the parse loses none.
  std::vector<std::unique_ptr<std::max_align_t[]>> stackBlocks;
};
