/* Grammar of the macro language; every reduction builds its piece of the
   node tree through the QMNode builders of the parser object. */

%require "3.0"
%define api.pure full
%define api.prefix {qm_}
%define api.value.type {union yy_QMParser_stype}
%parse-param {QMParser* self}
%lex-param {QMParser* self}

%code requires {
#include "macro/parser/QMParser.h"
}

%code {
#define YYINITDEPTH QMParser::kInitialDepth
#define YYMAXDEPTH QMParser::kMaximumDepth
#define YYMALLOC(size) self->StackAlloc(size)
#define YYFREE(block) self->StackFree(block)
#define YY_(text) QMParser::MessageText(text)

static int qm_lex(YYSTYPE* value, QMParser* self)
{
  int token = self->Scan();
  *value = self->yylval;
  return token;
}

static void qm_error(QMParser* self, const char* text)
{
  if (std::strcmp(text, "parse error") == 0)
    self->CountSyntaxError();
  self->yyerror(text);
}
}

%code top {
#include <cstring>
}

%token <sValue> INT 258 CHAR 259 CARRAY 260 VOID 261 RETURN 262
%token <pszValue> NAME 263
%token <sValue> ARGC 264 ARGV 265 NUMBER 266
%token <pszValue> STRING 267
%token <sValue> OR_BITS 268 XOR_BITS 269 AND_BITS 270 AND_OP 271 OR_OP 272
%token <sValue> INC_OP 273 DEC_OP 274 LT_OP 275 GT_OP 276 LE_OP 277 GE_OP 278
%token <sValue> EQ_OP 279 NE_OP 280 MUL_OP 281 DIV_OP 282 MOD_OP 283
%token <sValue> PLUS_OP 284 MINUS_OP 285 ASSIGN_OP 286 ONE_CHAR 287
%token <sValue> FOR 288 IF 289 ELSE 290 WHILE 291 UNARY 292 LOWER_THAN_ELSE 293

%type <pNode> program statements statement if_statement declaration return_code
%type <pNode> conditional expression function_call argrument_list variable number string
%type <sValue> logic_op

%destructor { self->DiscardText($$); } <pszValue>

/* Assignment is right-associative by its form: its left side is a variable. */
%precedence ASSIGN_OP
%left PLUS_OP MINUS_OP
%left MUL_OP DIV_OP MOD_OP
%right OR_BITS XOR_BITS AND_BITS
%left OR_OP
%left AND_OP
%precedence UNARY
%precedence LOWER_THAN_ELSE
%precedence ELSE

%start program

%%

program
  : INT NAME '(' VOID ')' statements  { $$ = self->AddNode(self->AddName($2), NODE_PROGRAM, $6); }
  | INT NAME '(' ')' statements       { $$ = self->AddNode(self->AddName($2), NODE_PROGRAM, $5); }
  ;

statements
  : statement             { $$ = self->AddNode($1, NODE_STATEMENT, nullptr); }
  | statements statement  { $$ = self->AppendNode($1, self->AddNode($2, NODE_STATEMENT, nullptr)); }
  ;

statement
  : '{' '}'                 { $$ = nullptr; }
  | '{' statements '}'      { $$ = $2; }
  | if_statement            { $$ = $1; }
  | WHILE '(' conditional ')' statement
                            { $$ = self->AddNode($3, NODE_WHILE, $5); }
  | FOR '(' expression ';' conditional ';' expression ')' statement
                            { $$ = self->AddNode($9, NODE_FOR, self->AddForLoop($3, $5, $7)); }
  | declaration ';'         { $$ = $1; }
  | return_code ';'         { $$ = $1; }
  | expression ';'          { $$ = $1; }
  | error ';'               { self->MarkErrors(); $$ = nullptr; }
  | error '}'               { self->MarkErrors(); $$ = nullptr; }
  ;

if_statement
  : IF '(' conditional ')' statement %prec LOWER_THAN_ELSE
      { $$ = self->AddNode($3, NODE_IF, self->AddNode($5, NODE_ELSE, nullptr)); }
  | IF '(' conditional ')' statement ELSE statement
      { $$ = self->AddNode($3, NODE_IF, self->AddNode($5, NODE_ELSE, $7)); }
  ;

declaration
  : INT variable                         { $$ = self->AddDeclaration($2, TYPE_INTEGER, nullptr, 0); }
  | INT variable ASSIGN_OP expression    { $$ = self->AddDeclaration($2, TYPE_INTEGER, $4, $3); }
  | CHAR variable                        { $$ = self->AddDeclaration($2, TYPE_CHAR, nullptr, 0); }
  | CHAR variable ASSIGN_OP expression   { $$ = self->AddDeclaration($2, TYPE_CHAR, $4, $3); }
  | CARRAY variable                      { $$ = self->AddDeclaration($2, TYPE_STRING, nullptr, 0); }
  | CARRAY variable ASSIGN_OP expression { $$ = self->AddDeclaration($2, TYPE_STRING, $4, $3); }
  ;

return_code
  : RETURN conditional  { $$ = self->AddNode($2, NODE_RETURN, nullptr); }
  | RETURN              { $$ = self->AddNode(nullptr, NODE_RETURN, nullptr); }
  ;

conditional
  : '!' conditional %prec UNARY          { $$ = self->AddNode($2, NODE_NOT, nullptr); }
  | conditional AND_OP conditional       { $$ = self->AddNode($1, NODE_AND, $3); }
  | conditional OR_OP conditional        { $$ = self->AddNode($1, NODE_OR, $3); }
  | '(' conditional ')'                  { $$ = $2; }
  | expression logic_op expression       { $$ = self->AddNode($1, $2, $3); }
  | expression                           { $$ = self->AddNode($1, NODE_NE, self->AddNumber(0)); }
  ;

logic_op
  : GT_OP  { $$ = NODE_GT; }
  | LT_OP  { $$ = NODE_LT; }
  | EQ_OP  { $$ = NODE_EQ; }
  | GE_OP  { $$ = NODE_GE; }
  | LE_OP  { $$ = NODE_LE; }
  | NE_OP  { $$ = NODE_NE; }
  ;

expression
  : variable ASSIGN_OP expression     { $$ = self->AddAssignment($1, $2, $3); }
  | INC_OP variable                   { $$ = self->AddNode($2, NODE_PRE_INC, nullptr); }
  | DEC_OP variable                   { $$ = self->AddNode($2, NODE_PRE_DEC, nullptr); }
  | variable INC_OP                   { $$ = self->AddNode($1, NODE_POST_INC, nullptr); }
  | variable DEC_OP                   { $$ = self->AddNode($1, NODE_POST_DEC, nullptr); }
  | expression MUL_OP expression      { $$ = self->AddNode($1, NODE_MUL, $3); }
  | expression DIV_OP expression      { $$ = self->AddNode($1, NODE_DIV, $3); }
  | expression MOD_OP expression      { $$ = self->AddNode($1, NODE_MOD, $3); }
  | expression PLUS_OP expression     { $$ = self->AddNode($1, NODE_PLUS, $3); }
  | expression MINUS_OP expression    { $$ = self->AddNode($1, NODE_MINUS, $3); }
  | expression OR_BITS expression     { $$ = self->AddNode($1, NODE_OR_BITS, $3); }
  | expression XOR_BITS expression    { $$ = self->AddNode($1, NODE_XOR_BITS, $3); }
  | expression AND_BITS expression    { $$ = self->AddNode($1, NODE_AND_BITS, $3); }
  | function_call                     { $$ = $1; }
  | variable                          { $$ = $1; }
  | number                            { $$ = $1; }
  | string                            { $$ = $1; }
  | ONE_CHAR                          { $$ = self->AddNumber($1); }
  ;

function_call
  : NAME '(' argrument_list ')'
      { $$ = self->AddNode(self->AddName($1), NODE_FUNCTION, self->AddNode($3, NODE_FUNCTION, nullptr)); }
  ;

argrument_list
  : %empty                             { $$ = nullptr; }
  | expression                         { $$ = self->AddNode($1, NODE_EXPRESSION, nullptr); }
  | argrument_list ',' expression      { $$ = self->AppendNode($1, self->AddNode($3, NODE_EXPRESSION, nullptr)); }
  ;

variable
  : NAME                  { $$ = self->AddVariable($1); }
  | ARGC                  { $$ = self->AddArgument(); }
  | ARGV '[' variable ']' { $$ = self->AddArgument($3); }
  | ARGV '[' NUMBER ']'   { $$ = self->AddArgument($3); }
  ;

number
  : NUMBER  { $$ = self->AddNumber($1); }
  ;

string
  : STRING  { $$ = self->AddString($1); }
  ;

%%

/* The scanner returns the parser class's token numbers: they must be these. */
#define QM_SAME_TOKEN(token) static_assert(int{token} == int{QMParser::token}, #token);
QM_SAME_TOKEN(INT) QM_SAME_TOKEN(CHAR) QM_SAME_TOKEN(CARRAY) QM_SAME_TOKEN(VOID) QM_SAME_TOKEN(RETURN) QM_SAME_TOKEN(NAME)
QM_SAME_TOKEN(ARGC) QM_SAME_TOKEN(ARGV) QM_SAME_TOKEN(NUMBER) QM_SAME_TOKEN(STRING) QM_SAME_TOKEN(OR_BITS) QM_SAME_TOKEN(XOR_BITS)
QM_SAME_TOKEN(AND_BITS) QM_SAME_TOKEN(AND_OP) QM_SAME_TOKEN(OR_OP) QM_SAME_TOKEN(INC_OP) QM_SAME_TOKEN(DEC_OP) QM_SAME_TOKEN(LT_OP)
QM_SAME_TOKEN(GT_OP) QM_SAME_TOKEN(LE_OP) QM_SAME_TOKEN(GE_OP) QM_SAME_TOKEN(EQ_OP) QM_SAME_TOKEN(NE_OP) QM_SAME_TOKEN(MUL_OP)
QM_SAME_TOKEN(DIV_OP) QM_SAME_TOKEN(MOD_OP) QM_SAME_TOKEN(PLUS_OP) QM_SAME_TOKEN(MINUS_OP) QM_SAME_TOKEN(ASSIGN_OP) QM_SAME_TOKEN(ONE_CHAR)
QM_SAME_TOKEN(FOR) QM_SAME_TOKEN(IF) QM_SAME_TOKEN(ELSE) QM_SAME_TOKEN(WHILE) QM_SAME_TOKEN(UNARY) QM_SAME_TOKEN(LOWER_THAN_ELSE)
