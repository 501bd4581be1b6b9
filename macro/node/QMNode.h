#pragma once
// Base of the macro engine: owns the node pool and the variable table of one
// macro and builds the nodes the parser asks for.

#include "macro/node/MacroNode.h"
#include "macro/output/MacroOutput.h"

#include <cstdint>
#include <string_view>
#include <vector>

class QMNode {
 public:
  QMNode();
  virtual ~QMNode();
  QMNode(const QMNode&) = delete;
  QMNode& operator=(const QMNode&) = delete;

  // Reports a fault that makes the macro unusable ("Macro is too big!") and
  // ends the run with -1; derived engines show the text where they print.
  virtual void ParseFatalError(const char* text);

  // Where every text of the engine goes; the console unless told otherwise.
  void SetOutput(MacroOutput& sink) { output = &sink; }
  MacroOutput& Output() const { return *output; }

  // Integers are as wide as the build that runs the engine: 16 bits in the
  // console interpreter (the default), 32 in the editor.
  void SetIntegerBits(int bits);
  int IntegerBits() const { return sIntegerBits; }
  std::int32_t FitInteger(std::int64_t value) const {
    if (sIntegerBits == 16)
      return static_cast<std::int16_t>(static_cast<std::uint16_t>(value & 0xFFFF));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value & 0xFFFFFFFF));
  }

  _node* NewNode(int kind);
  _node* AddNode(_node* left, int kind, _node* right);
  _node* AppendNode(_node* list, _node* node);
  _node* AddName(char* text);
  _node* AddString(char* token);
  _node* AddNumber(std::int32_t value);
  _node* FindVariable(const char* name) const;
  _node* AddVariable(char* name);
  _node* AddArgument();                    // argc
  _node* AddArgument(std::int32_t index);  // argv[n]
  _node* AddArgument(_node* index);        // argv[variable]
  _node* AddForLoop(_node* init, _node* cond, _node* incr);
  static void NameNode(_node* node);

  int NodeCount() const { return static_cast<int>(Nodes.size()); }
  int VariableCount() const { return static_cast<int>(Variables.size()); }
  _node* NodeAt(int index) const { return Nodes[static_cast<std::size_t>(index)]; }
  _node* VariableAt(int index) const { return Variables[static_cast<std::size_t>(index)]; }
  // The first program node of the pool, or none.
  _node* ProgramNode() const;

  bool HasErrors() const { return fErrors != 0; }
  bool HasWarnings() const { return fWarnings != 0; }

  // Owned texts of nodes: a buffer of capacity + 1 bytes holding at most
  // capacity characters of the text.
  static char* NewText(std::string_view text, std::size_t capacity);
  static void FreeText(char* text);

 protected:
  // The engine's non-local exit: thrown by JumpTo and caught by Guarded
  // inside the engine, never beyond its entry points.
  struct Jump {
    int status;
  };
  [[noreturn]] static void JumpTo(int status) { throw Jump{status}; }
  template <class Body>
  static int Guarded(Body&& body) {
    try {
      return body();
    } catch (const Jump& jump) {
      return jump.status;
    }
  }

  // Heap copies of token texts that the parser holds; the node builders
  // free them (DropText), and whatever a failed parse leaves is freed here.
  char* KeepText(std::string_view text);
  void DropText(char* text);

  // Frees every node, the variable table and all pending token texts.
  void ReleaseTree();

  std::vector<_node*> Nodes;
  std::vector<_node*> Variables;
  std::int16_t fErrors = 0;
  std::int16_t fWarnings = 0;
  std::int32_t sLine = 0;
  std::int32_t sColumn = 0;
  std::int32_t sLength = 0;

 private:
  void Enter(_node* node);
  MacroOutput* output;
  std::vector<char*> pendingTexts;
  int sIntegerBits = 16;
};
