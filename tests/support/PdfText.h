// What a command prints, and the pages of a PDF file as poppler reads them (pdfinfo, pdftotext).
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

inline std::string CommandOutput(const std::string& command) {
  std::string text;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, got);
    ::pclose(pipe);
  }
  return text;
}

inline bool HavePoppler() { return std::system("command -v pdftotext >/dev/null 2>&1") == 0; }

// The file's page count; -1 when it is no PDF file.
inline int PdfPageCount(const std::string& pdf) {
  const std::string info = CommandOutput("pdfinfo '" + pdf + "' 2>/dev/null");
  const std::size_t at = info.find("Pages:");
  return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + 6);
}

inline std::string PdfPageText(const std::string& pdf, int page) {
  const std::string n = std::to_string(page);
  return CommandOutput("pdftotext -f " + n + " -l " + n + " '" + pdf + "' -");
}
