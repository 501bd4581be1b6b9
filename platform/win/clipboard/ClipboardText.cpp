#include "platform/win/clipboard/ClipboardText.h"

#include "platform/win/gdi/Cp1252.h"

namespace win {

namespace {

char32_t CharOfByte(BYTE byte) {
  if (byte < 0x20 || byte == 0x7F) return byte;
  const char32_t c = DisplayCharOfByte(byte);
  return c == 0xFFFD ? byte : c;
}

int ByteOfChar(char32_t c) {
  if (c >= 0x80 && c < 0xA0)
    return DisplayCharOfByte(static_cast<unsigned char>(c)) == 0xFFFD ? static_cast<int>(c) : -1;
  return AnsiByteOfChar(c);
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The next character, or U+FFFD for a byte that does not start a well-formed sequence.
char32_t NextChar(std::string_view text, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i++]);
  if (lead < 0x80) return lead;
  const int extra = lead >= 0xF0 && lead < 0xF5   ? 3
                    : lead >= 0xE0                ? 2
                    : lead >= 0xC2 && lead < 0xE0 ? 1
                                                  : -1;
  if (extra < 0 || lead >= 0xF5) return 0xFFFD;
  char32_t c = lead & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 0xFFFD;
    c = (c << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
  }
  return c;
}

}  // namespace

std::string AnsiTextToUtf8(const std::vector<BYTE>& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size() && text[i] != 0; ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    AppendUtf8(out, CharOfByte(text[i]));
  }
  return out;
}

std::vector<BYTE> Utf8ToAnsiText(std::string_view utf8) {
  std::vector<BYTE> out;
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t c = NextChar(utf8, i);
    if (c == 0) break;
    if (c == '\n' && (out.empty() || out.back() != '\r')) out.push_back('\r');
    const int byte = ByteOfChar(c);
    out.push_back(byte < 0 ? BYTE('?') : static_cast<BYTE>(byte));
  }
  out.push_back(0);
  return out;
}

}  // namespace win
