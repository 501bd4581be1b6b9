// The macro language's scanner and parser: a script text scanned and parsed
// into its tree, with the messages captured and dropped.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "macro/base/MacroBase.h"
#include "macro/output/MacroOutput.h"

namespace {

struct DroppedOutput : MacroOutput {
  void Write(std::string_view) override {}
};

struct FuzzEngine : MacroBase {
  FuzzEngine() { SetOutput(output); }
  DroppedOutput output;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzEngine engine;
  engine.SetInputText(std::string_view(reinterpret_cast<const char*>(data), size));
  engine.SetMacroFile("fuzz.qm");
  engine.ParseScript();
  return 0;
}
