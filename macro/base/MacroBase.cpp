#include "macro/base/MacroBase.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

int MacroBase::ParseScript() {
  int result;
  abandonStatus = 0;
  try {
    result = yyparse();
  } catch (const Jump& jump) {
    abandonStatus = jump.status;
    result = kAbandoned;
  }
  CloseInput();
  if (result != kParsed) {
    // Also when the input ended before recovery: no half tree may run.
    fErrors = 1;
    ReleaseTree();
  }
  return result;
}

void MacroBase::ParseFatalError(const char* text) {
  Message("%s\n", text);
  fErrors = 1;
  JumpTo(-1);
}

void MacroBase::Emit(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::va_list copy;
  va_copy(copy, args);
  int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (length > 0) {
    std::vector<char> text(static_cast<std::size_t>(length) + 1);
    std::vsnprintf(text.data(), text.size(), format, args);
    Output().Write(std::string_view(text.data(), static_cast<std::size_t>(length)));
  }
  va_end(args);
}

void MacroBase::Message(const char* format) { Emit(format); }

void MacroBase::Message(const char* format, const char* text) { Emit(format, text); }

void MacroBase::Message(const char* format, int value) { Emit(format, value); }

void MacroBase::Message(const char* format, int value, const char* text) {
  Emit(format, value, text);
}

int MacroBase::Scan() {
  int token = GetToken();
  sLength = static_cast<std::int32_t>(TokenText().size());
  yychar = token;
  if (debugFlag) {
    Message("\tToken: '%s', ", TokenText().c_str());
    Message("ID: %d, ", token);
    Message("Line: %d, ", sLine);
    Message("Column: %d, ", sColumn - sLength + 1);
    Message("Length: %d \n", sLength);
  }
  return token;
}

void MacroBase::Count() {
  const std::string& text = TokenText();
  if (text == "\n") {
    sColumn = 0;
    if (checkFlag) Message("\n");
    return;
  }
  if (checkFlag) Message("%s", text.c_str());
  sColumn += static_cast<std::int32_t>(text.size());
}

void MacroBase::Echo(char c) {
  if (checkFlag) {
    const char text[2] = {c, '\0'};
    Message("%s", text);
  }
}

int MacroBase::CommentCharacter() {
  int c = Input();
  if (c < 0) return c;
  Echo(static_cast<char>(c));
  if (c == '\n') {
    sColumn = 0;
    ++sLine;
  } else {
    ++sColumn;
  }
  return c;
}

void MacroBase::Comment() {
  // Comments do not nest; the first */ ends one.
  int c = CommentCharacter();
  while (c >= 0) {
    if (c != '*') {
      c = CommentCharacter();
      continue;
    }
    c = CommentCharacter();
    if (c == '/') return;
  }
}

void MacroBase::Comment1() {
  int c = CommentCharacter();
  while (c >= 0 && c != '\n') c = CommentCharacter();
}

int MacroBase::CheckType() {
  yylval.pszValue = KeepText(TokenText());
  return NAME;
}

int MacroBase::CheckString() {
  yylval.pszValue = KeepText(TokenText());
  return STRING;
}

void MacroBase::ReportAt(const char* text) {
  Message("\n%*s\n", sColumn, "^");
  Message("File: %s  ", pszMacroFile.c_str());
  Message("Line: %4.4d:  ", sLine);
  Message("Reason: '%s' \n", text);
}

void MacroBase::yyerror(const char* text) {
  // In check mode the line has been echoed already.
  if (!checkFlag) Message("%s", szLine.c_str());
  if (!TokenText().empty()) {
    ReportAt(text);
    return;
  }
  Message("\n%*s\n", 0, "^");
  Message("File: %s  ", pszMacroFile.c_str());
  Message("Line %d: Reason: 'Unexpected EOF found while looking for input.'\n", sLine);
}

void MacroBase::Warning(const char* text) {
  if (!checkFlag) Message("%s", szLine.c_str());
  ReportAt(text);
}

const char* MacroBase::Text() { return szLine.c_str(); }

int MacroBase::TextLength() { return sLength; }

int MacroBase::Column() { return sColumn; }

int MacroBase::LineNumber() { return sLine; }

void MacroBase::SetDebug(int flag) {
  debugFlag = static_cast<std::int16_t>(flag);
  if (flag) Message("Debug Mode = %d\n", flag);
}

void MacroBase::SetCheckOnly(int flag) {
  checkFlag = static_cast<std::int16_t>(flag);
  if (flag) Message("Check Mode = %d\n", flag);
}
