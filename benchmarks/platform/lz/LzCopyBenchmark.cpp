// Expansion speed of LZCopy on an SZDD file and on a plain one.

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include <benchmark/benchmark.h>

#include "platform/lz/LzFile.h"

namespace {

// An SZDD stream of `groups` control bytes, each over four literals and four
// 18-byte matches: 76 bytes of output per group.
std::string MakeCompressed(std::size_t groups) {
  std::uint32_t size = static_cast<std::uint32_t>(groups * 76);
  std::string data = "SZDD\x88\xF0\x27\x33";
  data += 'A';
  data += '\0';
  for (int i = 0; i < 4; ++i) data += static_cast<char>(size >> (8 * i) & 0xFF);
  std::uint32_t seed = 1;
  for (std::size_t g = 0; g < groups; ++g) {
    data += '\x55';
    for (int k = 0; k < 4; ++k) {
      seed = seed * 1103515245 + 12345;
      data += static_cast<char>(seed >> 16);
      unsigned from = seed >> 4 & 0xFFF;
      data += static_cast<char>(from & 0xFF);
      data += static_cast<char>((from >> 4 & 0xF0) | 0x0F);
    }
  }
  return data;
}

std::string WriteTemporary(const std::string& bytes) {
  std::string path = "/tmp/lz-bench-XXXXXX";
  int fd = ::mkstemp(path.data());
  if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
    std::abort();
  ::close(fd);
  return path;
}

void Copy(benchmark::State& state, const std::string& bytes, std::int64_t expanded) {
  std::string path = WriteTemporary(bytes);
  int sink = ::open("/dev/null", O_WRONLY);
  for (auto _ : state) {
    lz::LzFile in;
    in.Open(path);
    if (lz::LZCopy(in, sink) != expanded) state.SkipWithError("copy failed");
  }
  state.SetBytesProcessed(state.iterations() * expanded);
  ::close(sink);
  ::unlink(path.c_str());
}

void BM_ExpandSzdd(benchmark::State& state) {
  std::size_t groups = 4 * 1024 * 1024 / 76;
  Copy(state, MakeCompressed(groups), static_cast<std::int64_t>(groups * 76));
}
BENCHMARK(BM_ExpandSzdd)->Unit(benchmark::kMillisecond);

void BM_CopyPlain(benchmark::State& state) {
  std::string bytes(4 * 1024 * 1024, 'p');
  Copy(state, bytes, static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_CopyPlain)->Unit(benchmark::kMillisecond);

}  // namespace
