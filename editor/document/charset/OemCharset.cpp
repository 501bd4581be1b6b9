#include "editor/document/charset/OemCharset.h"

#include "platform/win/gdi/Cp1252.h"

#include <array>

namespace {

// Code page 437 from 0x80 on; below it is ASCII.
constexpr char32_t kOemHigh[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // C8
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // D8
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // E0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // E8
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // F8
};

struct Tables {
  std::array<unsigned char, 256> oemToAnsi{};
  std::array<unsigned char, 256> ansiToOem{};
};

// Pairs equal characters first, then the leftovers of both sides in byte
// order, so both tables are permutations and each undoes the other.
Tables BuildTables() {
  Tables t;
  std::array<bool, 256> ansiUsed{}, oemUsed{};
  for (int b = 0; b < 0x80; ++b) {
    t.oemToAnsi[b] = t.ansiToOem[b] = static_cast<unsigned char>(b);
    ansiUsed[b] = oemUsed[b] = true;
  }
  for (int o = 0x80; o < 0x100; ++o) {
    for (int a = 0x80; a < 0x100; ++a) {
      if (ansiUsed[a] || AnsiCharOfByte(static_cast<unsigned char>(a)) != kOemHigh[o - 0x80])
        continue;
      t.oemToAnsi[o] = static_cast<unsigned char>(a);
      t.ansiToOem[a] = static_cast<unsigned char>(o);
      ansiUsed[a] = oemUsed[o] = true;
      break;
    }
  }
  int a = 0x80;
  for (int o = 0x80; o < 0x100; ++o) {
    if (oemUsed[o]) continue;
    while (ansiUsed[a]) ++a;
    t.oemToAnsi[o] = static_cast<unsigned char>(a);
    t.ansiToOem[a] = static_cast<unsigned char>(o);
    ansiUsed[a] = true;
  }
  return t;
}

const Tables& TheTables() {
  static const Tables tables = BuildTables();
  return tables;
}

void Convert(const std::array<unsigned char, 256>& table, char* text, int count) {
  for (int i = 0; i < count; ++i)
    text[i] = static_cast<char>(table[static_cast<unsigned char>(text[i])]);
}

}  // namespace

char32_t AnsiCharOfByte(unsigned char byte) {
  if (byte < 0x20 || byte == 0x7F) return byte;
  const char32_t c = win::DisplayCharOfByte(byte);
  return c == 0xFFFD ? 0 : c;
}

char32_t OemCharOfByte(unsigned char byte) { return byte < 0x80 ? byte : kOemHigh[byte - 0x80]; }

char OemToAnsiChar(char c) {
  return static_cast<char>(TheTables().oemToAnsi[static_cast<unsigned char>(c)]);
}

char AnsiToOemChar(char c) {
  return static_cast<char>(TheTables().ansiToOem[static_cast<unsigned char>(c)]);
}

void OemToAnsiBuffer(char* text, int count) { Convert(TheTables().oemToAnsi, text, count); }

void AnsiToOemBuffer(char* text, int count) { Convert(TheTables().ansiToOem, text, count); }
