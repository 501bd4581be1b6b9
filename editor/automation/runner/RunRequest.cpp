/*
 * Bounds each text of a request when it is made, so later users can rely on its length; the
 * directory is settled at the same moment, while the display text is built anew on each call.
 */
#include "editor/automation/runner/RunRequest.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

std::string CutText(const char* text, std::size_t length) {
  if (!text) return {};
  return std::string(text, strnlen(text, length));
}

std::string ProgramTail(const std::string& program) {
  // "/usr/bin/gcc" gives "/gcc"; "gcc" has no slash and stays whole.
  const std::size_t slash = program.rfind('/');
  return slash == std::string::npos ? program : program.substr(slash);
}

std::string CurrentDirectory() {
  std::vector<char> buffer(4096);
  // ERANGE means the buffer was too small, so it doubles and asks again; another error, such as a
  // removed directory, gives an empty text.
  while (!::getcwd(buffer.data(), buffer.size())) {
    if (errno != ERANGE) return {};
    buffer.resize(buffer.size() * 2);
  }
  return buffer.data();
}

RunRequest::RunRequest(const char* programText, const char* argumentText, const char* directoryText)
    : program(CutText(programText, kTextLength)),
      arguments(CutText(argumentText, kTextLength)),
      directory(directoryText ? CutText(directoryText, kTextLength)
                              : CutText(CurrentDirectory().c_str(), kTextLength)) {}

const std::string& RunRequest::DisplayText() {
  display = ProgramTail(program) + " " + arguments;
  return display;
}
