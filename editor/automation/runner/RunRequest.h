// What to start on the user's behalf: a tool, a DOS command or session, the compile or make
// command, a macro's spawn. The texts hold at most 255 characters, as the tool file keeps them.
#pragma once

#include <cstdint>
#include <string>

struct RunRequest {
  enum : std::uint16_t {
    kDosProgram = 0,      // through the command interpreter
    kWindowsProgram = 1,  // started directly
    kDosCommand = 2,      // arguments are a command line; empty: an interactive session
  };
  static constexpr std::size_t kTextLength = 255;
  static constexpr std::size_t kToolNameLength = 40;

  // Capture on, every other flag off; texts cut to 255. Without a directory the current
  // directory is taken at once.
  explicit RunRequest(const char* program = nullptr, const char* arguments = nullptr,
                      const char* directory = nullptr);

  // "<program from its last '/' on> <unexpanded arguments>", kept in display.
  const std::string& DisplayText();

  std::uint16_t kind = kDosProgram;
  std::uint16_t showMode = 0;  // 0 hidden, 1 normal, 2 minimized, 3 maximized
  std::uint16_t saveFirst = 0;
  std::uint16_t capture = 1;
  std::uint16_t standardError = 0;  // capture standard error too; implies capture
  std::uint16_t askArguments = 0;
  std::string program;
  std::string toolName;
  std::string arguments;  // may hold $-variables
  std::string directory;  // empty: the directory current when the run is prepared
  std::string display;
};

// The text cut to at most length characters.
std::string CutText(const char* text, std::size_t length);
// The program text from its last '/' on (the '/' included), or all of it.
std::string ProgramTail(const std::string& program);
// The current directory, or an empty text when it has none.
std::string CurrentDirectory();
