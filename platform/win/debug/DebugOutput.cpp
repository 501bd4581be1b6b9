#include "platform/win/debug/DebugOutput.h"

#include <cstdio>

namespace win {

void OutputDebugString(LPCSTR text) {
  if (!text) return;
  std::fputs(text, stderr);
  std::fflush(stderr);
}

}  // namespace win
