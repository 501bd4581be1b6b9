/*
 * Feeds a table of Qt key events through qt::KeyEventFromQt and checks the virtual key, the
 * extended flag and the typed byte of each result. One further event carries a character without a
 * Windows-1252 byte and must come back refused.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>

#include "platform/qt/KeyMapping.h"
#include "platform/win/input/VirtualKeys.h"

using namespace win;

namespace {

TEST(KeyMappingTest, VirtualKeysByUsPositionKeypadAndTheirCharacters) {
  constexpr auto kNone = Qt::NoModifier;
  constexpr auto kPad = Qt::KeypadModifier;
  struct Case {
    int key;
    Qt::KeyboardModifiers mods;
    int inputCode;  // the Linux input code of the physical key, 0 where the window system gives
                    // none
    const char* text;
    int vk;
    bool extended;
    // The Windows-1252 byte expected, or -1 where the key types no character. Enter expects -1
    // although its text is a carriage return.
    int typed;
  } cases[] = {
      {Qt::Key_Odiaeresis, kNone, 39, "\xC3\xB6", VK_OEM_1, false,
       0xF6},                                               // German layout, US ';' place
      {Qt::Key_Ampersand, kNone, 2, "&", '1', false, '&'},  // AZERTY digit row
      {Qt::Key_Exclam, Qt::ShiftModifier, 0, "!", '1', false, '!'},
      {Qt::Key_Underscore, Qt::ShiftModifier, 0, "_", VK_OEM_MINUS, false, '_'},
      {Qt::Key_5, kPad, 76, "5", VK_NUMPAD0 + 5, false, '5'},
      {Qt::Key_Clear, kPad, 76, "", VK_CLEAR, false, -1},  // keypad 5 without Num Lock
      {Qt::Key_Home, kPad, 71, "", VK_HOME, false, -1},
      {Qt::Key_Home, kNone, 102, "", VK_HOME, true, -1},
      {Qt::Key_Enter, kPad, 96, "\r", VK_RETURN, true, -1},
      {Qt::Key_Slash, kPad, 98, "/", VK_DIVIDE, true, '/'},
      {Qt::Key_Minus, kPad, 74, "-", VK_SUBTRACT, false, '-'},
      {Qt::Key_unknown, kNone, 0, "\xE2\x82\xAC", 0, false, 0x80},
  };
  for (const Case& c : cases) {
    // Native scan codes lie 8 above the Linux input codes, so 39 becomes 47. Zero stays zero,
    // because 0 + 8 would look like a real key instead of a missing code.
    quint32 native = c.inputCode ? static_cast<quint32>(c.inputCode + 8) : 0;
    QKeyEvent event(QEvent::KeyPress, c.key, c.mods, native, 0, 0, QString::fromUtf8(c.text));
    input::KeyEvent k = qt::KeyEventFromQt(event, true);
    EXPECT_EQ(k.virtualKey, c.vk) << c.text << " " << c.key;
    EXPECT_EQ(k.extended, c.extended) << c.key;
    EXPECT_EQ(k.typed, c.typed) << c.key;
    EXPECT_FALSE(k.refused);
  }
  QKeyEvent omega(QEvent::KeyPress, Qt::Key_unknown, kNone, 0, 0, 0, QString::fromUtf8("\xCE\xA9"));
  EXPECT_TRUE(qt::KeyEventFromQt(omega, true).refused);  // no Windows-1252 byte
}

}  // namespace
