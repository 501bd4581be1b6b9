/*
 * Sorts a file by its leading bytes, and by its extension only when they are not MZ. An MZ file
 * counts as a DOS program if its relocation table starts below 64, and as a Windows program if the
 * new header it points to begins with NE; any other MZ file, a PE program included, stays unknown.
 */
#include "editor/automation/runner/ExecutableKind.h"

#include <cctype>
#include <fstream>

namespace {

constexpr std::size_t kOldHeaderLength = 64;
constexpr std::size_t kNewHeaderLength = 63;
constexpr std::size_t kRelocationOffsetAt = 24;
constexpr std::size_t kNewHeaderOffsetAt = 60;

// Little-endian whatever the host: the bytes 0x40 0x00 give 64.
std::uint32_t U16(const unsigned char* bytes) {
  return static_cast<std::uint32_t>(bytes[0] | (bytes[1] << 8));
}

std::uint32_t U32(const unsigned char* bytes) { return U16(bytes) | (U16(bytes + 2) << 16); }

bool IsBatchOrCommandFile(const std::string& path) {
  const std::size_t dot = path.rfind('.');
  // A slash after the last dot puts the dot in a folder name, as in "/old.bat/tool", which has no
  // extension.
  if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return false;
  std::string extension = path.substr(dot + 1);
  for (char& c : extension) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return extension == "BAT" || extension == "COM";
}

}  // namespace

ExecutableKind::ExecutableKind(const char* path) {
  if (!path) return;
  path_ = path;
  std::ifstream in(path_, std::ios::binary);
  if (!in) return;
  unsigned char header[kOldHeaderLength] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  const std::size_t got = static_cast<std::size_t>(in.gcount());
  if (got >= 2 && header[0] == 'M' && header[1] == 'Z') {
    // Fewer than 64 bytes cannot hold the four-byte offset at 60, so a short MZ file stays
    // unknown.
    if (got < kNewHeaderOffsetAt + 4) return;
    if (U16(header + kRelocationOffsetAt) < kOldHeaderLength) {
      kind_ = kDosProgram;
      return;
    }
    unsigned char newHeader[kNewHeaderLength] = {};
    in.clear();
    in.seekg(static_cast<std::streamoff>(U32(header + kNewHeaderOffsetAt)));
    in.read(reinterpret_cast<char*>(newHeader), sizeof newHeader);
    if (in.gcount() >= 2 && newHeader[0] == 'N' && newHeader[1] == 'E') kind_ = kWindowsProgram;
    return;
  }
  if (IsBatchOrCommandFile(path_)) kind_ = kDosProgram;
}
