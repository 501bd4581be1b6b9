// Reading the nodes of the byte code: opcode, link and operand.
#pragma once

#include <cstddef>

#include "editor/document/regex/RegexProgram.h"

// Offset of the node after the one at node, or 0 when its link is empty.
inline std::size_t RegexNextNode(const unsigned char* code, std::size_t node) {
  const std::size_t distance = (static_cast<std::size_t>(code[node + 1]) << 8) | code[node + 2];
  if (distance == 0) return 0;
  return code[node] == OpBack ? node - distance : node + distance;
}

// The operand string of a literal or class node.
inline const char* RegexOperand(const unsigned char* code, std::size_t node) {
  return reinterpret_cast<const char*>(code + node + kRegexNodeSize);
}
