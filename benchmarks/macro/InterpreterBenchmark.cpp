// Parse and run of small macros in-process, per loop pass.
#include <benchmark/benchmark.h>

#include "macro/interpreter/VexaMacro.h"

#include <unistd.h>

#include <fstream>
#include <string>

namespace {

struct NullOutput : MacroOutput {
  void Write(std::string_view) override {}
};

class ScriptFile {
 public:
  explicit ScriptFile(const std::string& text) {
    char pattern[] = "/tmp/vexa-macro-bench-XXXXXX";
    int fd = ::mkstemp(pattern);
    if (fd >= 0) ::close(fd);
    path = pattern;
    std::ofstream(path) << text;
  }
  ~ScriptFile() { ::unlink(path.c_str()); }
  ScriptFile(const ScriptFile&) = delete;
  ScriptFile& operator=(const ScriptFile&) = delete;
  std::string path;
};

void RunScript(benchmark::State& state, const std::string& body, int passes) {
  ScriptFile file("int main()\n{\n  int i; int j; int n; string s; string t;\n" + body + "}\n");
  NullOutput sink;
  for (auto _ : state) {
    VexaMacro macro;
    macro.SetOutput(sink);
    benchmark::DoNotOptimize(macro.Run(file.path.c_str(), false));
  }
  state.SetItemsProcessed(state.iterations() * passes);
}

void BM_CountingLoop(benchmark::State& state) {
  RunScript(state, "  for (i = 0; i < 100; i++) for (j = 0; j < 10000; j++) n++;\n", 1000000);
}
BENCHMARK(BM_CountingLoop)->Unit(benchmark::kMillisecond);

void BM_BuiltinCalls(benchmark::State& state) {
  RunScript(state,
            "  for (i = 0; i < 100; i++) for (j = 0; j < 100; j++) {\n"
            "    sprintf(s, \"%d-%d\", i, j); n = strlen(s);\n"
            "    if (strcmp(s, \"50-50\") == 0) n++;\n"
            "    strcpy(t, s); strcat(t, \"x\"); strupr(t);\n"
            "  }\n",
            10000);
}
BENCHMARK(BM_BuiltinCalls)->Unit(benchmark::kMillisecond);

}  // namespace
