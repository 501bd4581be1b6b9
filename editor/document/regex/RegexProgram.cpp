#include "editor/document/regex/RegexProgram.h"

#include <cstring>
#include <new>
#include <type_traits>

static_assert(std::is_trivially_destructible_v<RegexProgram>);
static_assert(sizeof(RegexProgram) % alignof(RegexProgram) == 0);

RegexProgramPtr RegexProgram::Allocate(std::size_t codeSize) {
  void* block = ::operator new(sizeof(RegexProgram) + codeSize, std::nothrow);
  if (block == nullptr) return nullptr;
  auto* program = new (block) RegexProgram{};
  program->codeSize = codeSize;
  std::memset(program->Code(), 0, codeSize);
  return RegexProgramPtr(program);
}

void RegexProgramFree::operator()(RegexProgram* program) const {
  if (program == nullptr) return;
  program->~RegexProgram();
  ::operator delete(program);
}
