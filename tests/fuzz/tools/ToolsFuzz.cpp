// Tool files and tool output: the same bytes read as VexaTool.INF (what loads is saved
// and must load again with the same tools) and, line by line, by the output parser.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "editor/automation/output/OutputLineParser.h"
#include "editor/automation/tools/ToolList.h"
#include "platform/win/backend/NullBackend.h"
#include "tests/fuzz/ConfigFolder.h"
#include "tests/fuzz/FuzzFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::WriteFile(fuzz::ConfigFolder() + "VexaTool.INF", data, size);
  ToolList tools;
  if (tools.Count() > ToolList::kMaxTools) __builtin_trap();
  if (tools.Count() > 0) {
    if (tools.Save() != 1) __builtin_trap();
    ToolList again;
    if (again.Count() != tools.Count()) __builtin_trap();
    for (int n = 0; n < tools.Count(); ++n)
      if (again.Tool(n).program != tools.Tool(n).program) __builtin_trap();
  }

  OutputLineParser parser;
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    parser.Parse("/src/main.c", line.c_str());
    parser.FileName(line.c_str());
    start = end + 1;
  }
  win::TheNullBackend().Clear();
  return 0;
}
