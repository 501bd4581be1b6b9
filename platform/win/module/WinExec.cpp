#include "platform/win/module/WinExec.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "platform/win/module/Module.h"

namespace win {

namespace {

constexpr UINT kStarted = 33;
constexpr UINT kNotFound = 2;

bool IsProgram(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
         ::access(path.c_str(), X_OK) == 0;
}

std::string ProgramFolder() {
  char path[4096];
  GetModuleFileName(nullptr, path, sizeof path);
  std::string text = path;
  std::size_t slash = text.rfind('/');
  return slash == std::string::npos ? std::string() : text.substr(0, slash);
}

std::string FindProgram(const std::string& name) {
  std::string lower = name;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::vector<std::string> names = {name};
  if (lower != name) names.push_back(lower);
  if (name.find('/') != std::string::npos) {
    for (const std::string& candidate : names)
      if (IsProgram(candidate)) return candidate;
    return {};
  }
  std::vector<std::string> folders = {ProgramFolder()};
  if (const char* path = std::getenv("PATH")) {
    std::stringstream list(path);
    std::string folder;
    while (std::getline(list, folder, ':'))
      if (!folder.empty() && folder[0] == '/') folders.push_back(folder);
  }
  for (const std::string& folder : folders)
    for (const std::string& candidate : names)
      if (!folder.empty() && IsProgram(folder + "/" + candidate)) return folder + "/" + candidate;
  return {};
}

}  // namespace

UINT WinExec(LPCSTR commandLine, UINT) {
  std::vector<std::string> words;
  std::stringstream split(commandLine ? commandLine : "");
  for (std::string word; split >> word;) words.push_back(word);
  if (words.empty()) return kNotFound;
  std::string program = FindProgram(words[0]);
  if (program.empty()) return kNotFound;
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  // Started through a child that ends at once, so the program belongs to no one here and
  // leaves no zombie behind.
  pid_t middle = ::fork();
  if (middle < 0) return 0;
  if (middle == 0) {
    ::setsid();
    pid_t program_pid = ::fork();
    if (program_pid == 0) {
      // A started program has no console of ours: nothing keeps the caller's pipes open.
      int null = ::open("/dev/null", O_RDWR);
      if (null >= 0)
        for (int fd = 0; fd < 3; ++fd) ::dup2(null, fd);
      ::execv(program.c_str(), argv.data());
      ::_exit(127);
    }
    ::_exit(program_pid < 0 ? 1 : 0);
  }
  int status = 0;
  while (::waitpid(middle, &status, 0) < 0)
    if (errno != EINTR) return 0;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? kStarted : 0;
}

}  // namespace win
