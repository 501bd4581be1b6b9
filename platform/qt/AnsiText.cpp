#include "platform/qt/AnsiText.h"

#include "platform/win/gdi/Cp1252.h"

namespace qt {

QString FromAnsi(std::string_view text) {
  QString s;
  s.reserve(static_cast<qsizetype>(text.size()));
  for (char c : text) {
    auto byte = static_cast<unsigned char>(c);
    char32_t ch = byte < 0x20 ? byte : win::DisplayCharOfByte(byte);
    s += QString::fromUcs4(&ch, 1);
  }
  return s;
}

}  // namespace qt
