#include "macro/scanner/QMScanner.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

struct Keyword {
  const char* text;
  int token;
};

const Keyword kKeywords[] = {
    {"else", QMParser::ELSE},     {"for", QMParser::FOR},       {"if", QMParser::IF},
    {"return", QMParser::RETURN}, {"while", QMParser::WHILE},   {"int", QMParser::INT},
    {"char", QMParser::CHAR},     {"string", QMParser::CARRAY}, {"void", QMParser::VOID},
    {"argc", QMParser::ARGC},     {"argv", QMParser::ARGV},
};

bool IsLetter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }

bool IsDigit(int c) { return c >= '0' && c <= '9'; }

}  // namespace

QMScanner::QMScanner() : buffer(kBufferSize) {}

bool QMScanner::OpenInput(const char* path) {
  CloseInput();
  // A folder opens for reading here but cannot be read: it is no macro file.
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return false;
  file.reset(std::fopen(path, "rb"));
  if (!file) return false;
  ResetScanner();
  return true;
}

void QMScanner::SetInputText(std::string_view text) {
  CloseInput();
  memoryText.assign(text);
  fromMemory = true;
  ResetScanner();
}

void QMScanner::CloseInput() {
  file.reset();
  memoryText.clear();
  memoryPos = 0;
  fromMemory = false;
  inputEnded = true;
  start = pos = end = 0;
}

void QMScanner::ResetScanner() {
  start = pos = end = 0;
  inputEnded = false;
  tokenText.clear();
  szLine.clear();
  sLine = 0;
  sColumn = 0;
  sLength = 0;
}

void QMScanner::yy_echo() { Message("%s", tokenText.c_str()); }

int QMScanner::ReadRaw() {
  if (fromMemory)
    return memoryPos < memoryText.size() ? static_cast<unsigned char>(memoryText[memoryPos++])
                                         : EOF;
  return file ? std::getc(file.get()) : EOF;
}

void QMScanner::UnreadRaw(int c) {
  if (fromMemory)
    --memoryPos;
  else
    std::ungetc(c, file.get());
}

void QMScanner::yy_input(char* destination, int& count, int maximum) {
  count = 0;
  while (count < maximum) {
    int c = ReadRaw();
    if (c == EOF) break;
    if (c == '\r') {
      // A CR LF line end is scanned as LF alone.
      int next = ReadRaw();
      if (next == '\n')
        c = next;
      else if (next != EOF)
        UnreadRaw(next);
    }
    destination[count++] = static_cast<char>(c);
  }
  if (!fromMemory && file && std::ferror(file.get()))
    yy_fatal_error("YY_INPUT() in flex scanner failed");
}

void QMScanner::yy_fatal_error(const char* text) {
  // Ends the run, never the program that hosts the engine.
  Output().WriteError(std::string(text) + "\n");
  fErrors = 1;
  JumpTo(1);
}

int QMScanner::yy_wrap() { return 1; }

bool QMScanner::Refill() {
  if (inputEnded) return false;
  if (start > 0) {
    std::memmove(buffer.data(), buffer.data() + start, end - start);
    pos -= start;
    end -= start;
    start = 0;
  }
  if (end == buffer.size()) yy_fatal_error("fatal error - scanner input buffer overflow");
  int maximum = static_cast<int>(std::min<std::size_t>(kReadSize, buffer.size() - end));
  int count = 0;
  yy_input(buffer.data() + end, count, maximum);
  if (count <= 0) {
    inputEnded = yy_wrap() != 0;
    return false;
  }
  end += static_cast<std::size_t>(count);
  return true;
}

int QMScanner::Peek(std::size_t offset) {
  while (pos + offset >= end) {
    if (!Refill()) return -1;
  }
  return static_cast<unsigned char>(buffer[pos + offset]);
}

int QMScanner::Input() {
  start = pos;
  int c = Peek(0);
  if (c >= 0) start = ++pos;
  return c;
}

int QMScanner::Token(int token, std::size_t length, std::int32_t value) {
  tokenText.assign(buffer.data() + pos, length);
  pos += length;
  yylval.sValue = value;
  Count();
  return token;
}

int QMScanner::ScanWord() {
  std::size_t length = 1;
  while (IsLetter(Peek(length)) || IsDigit(Peek(length))) ++length;
  tokenText.assign(buffer.data() + pos, length);
  pos += length;
  for (const Keyword& keyword : kKeywords) {
    if (tokenText == keyword.text) {
      yylval.sValue = keyword.token;
      Count();
      return keyword.token;
    }
  }
  Count();
  return CheckType();
}

int QMScanner::ScanNumber() {
  std::size_t length = 1;
  while (IsDigit(Peek(length))) ++length;
  // Read as a 32-bit long, then cut to the integer width of the build.
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < length; ++i)
    value = value * 10 + static_cast<std::uint32_t>(buffer[pos + i] - '0');
  return Token(NUMBER, length, FitInteger(static_cast<std::int32_t>(value)));
}

std::size_t QMScanner::StringLength(bool acrossLines, bool& closed) {
  closed = false;
  std::size_t length = 1;
  for (;;) {
    int c = Peek(length);
    if (c < 0 || (c == '\n' && !acrossLines)) return length;
    if (c == '"') {
      closed = acrossLines;
      return closed ? length + 1 : length;
    }
    if (c == '\\') {
      int escaped = Peek(length + 1);
      if (escaped < 0 || escaped == '\n') return length;
      length += 2;
    } else {
      ++length;
    }
  }
}

int QMScanner::ScanString() {
  // A string runs to the next double quote, across lines; without one it is
  // the quote and what follows up to the first line end.
  bool closed;
  std::size_t length = StringLength(true, closed);
  if (!closed) length = StringLength(false, closed);
  tokenText.assign(buffer.data() + pos, length);
  pos += length;
  Count();
  if (!closed) Warning("Unterminated string!");
  return CheckString();
}

int QMScanner::GetToken() {
  for (;;) {
    start = pos;
    int c = Peek(0);
    if (c < 0) {
      tokenText.clear();
      yylval.sValue = 0;
      return 0;
    }
    int next = Peek(1);
    switch (c) {
      case '\n': {
        // The newline rule copies the following line for diagnostics, then
        // scans that line again.
        std::size_t length = 1;
        while (Peek(length) >= 0 && Peek(length) != '\n') ++length;
        szLine.assign(buffer.data() + pos + 1, std::min(length - 1, kLineCapacity));
        ++sLine;
        tokenText.assign(1, '\n');
        ++pos;
        Count();
        continue;
      }
      case ' ':
      case '\t':
        tokenText.assign(1, static_cast<char>(c));
        ++pos;
        Count();
        continue;
      case '/':
        if (next == '*' || next == '/') {
          tokenText.assign(buffer.data() + pos, 2);
          pos += 2;
          Count();
          if (next == '*')
            Comment();
          else
            Comment1();
          continue;
        }
        return next == '=' ? Token(ASSIGN_OP, 2, '/') : Token(DIV_OP, 1);
      case '*':
        return Token(MUL_OP, 1);
      case '%':
        return next == '=' ? Token(ASSIGN_OP, 2, '%') : Token(MOD_OP, 1);
      case '+':
        if (next == '+') return Token(INC_OP, 2);
        return next == '=' ? Token(ASSIGN_OP, 2, '+') : Token(PLUS_OP, 1);
      case '-':
        if (next == '-') return Token(DEC_OP, 2);
        return next == '=' ? Token(ASSIGN_OP, 2, '-') : Token(MINUS_OP, 1);
      case '&':
        return next == '&' ? Token(AND_OP, 2) : Token(AND_BITS, 1);
      case '|':
        return next == '|' ? Token(OR_OP, 2) : Token(OR_BITS, 1);
      case '^':
        return Token(XOR_BITS, 1);
      case '<':
        return next == '=' ? Token(LE_OP, 2) : Token(LT_OP, 1);
      case '>':
        return next == '=' ? Token(GE_OP, 2) : Token(GT_OP, 1);
      case '=':
        return next == '=' ? Token(EQ_OP, 2) : Token(ASSIGN_OP, 1, '=');
      case '!':
        return next == '=' ? Token(NE_OP, 2) : Token('!', 1);
      case '(':
      case ')':
      case '{':
      case '}':
      case '[':
      case ']':
      case ';':
      case ',':
        return Token(c, 1);
      case '\'':
        if (next >= 0 && next != '\n' && Peek(2) == '\'')
          return Token(ONE_CHAR, 3, static_cast<signed char>(next));
        break;
      case '"':
        return ScanString();
      default:
        if (IsLetter(c)) return ScanWord();
        if (IsDigit(c)) return ScanNumber();
        break;
    }
    // Any other character is skipped without a word.
    ++pos;
  }
}
