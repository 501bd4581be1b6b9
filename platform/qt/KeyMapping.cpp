#include "platform/qt/KeyMapping.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include "platform/qt/KeyboardQuery.h"
#include "platform/win/backend/BackendCalls.h"
#include "platform/win/gdi/Cp1252.h"
#include "platform/win/input/VirtualKeys.h"

namespace qt {

namespace {

using namespace win;

// VK_PACKET: the code of a character that comes without a key of its own.
constexpr int kPacketKey = 0xE7;

// Linux input codes (X11 key codes less 8) of the OEM keys and the digit row, which are also
// their scan codes. The digit row is VK '1' to '0' whatever it types (AZERTY's "&" key is '1').
int KeyByPosition(int code) {
  if (code >= 2 && code <= 10) return '1' + (code - 2);
  if (code == 11) return '0';
  switch (code) {
    case 12:
      return VK_OEM_MINUS;
    case 13:
      return VK_OEM_PLUS;
    case 26:
      return VK_OEM_4;
    case 27:
      return VK_OEM_6;
    case 39:
      return VK_OEM_1;
    case 40:
      return VK_OEM_7;
    case 41:
      return VK_OEM_3;
    case 43:
      return VK_OEM_5;
    case 51:
      return VK_OEM_COMMA;
    case 52:
      return VK_OEM_PERIOD;
    case 53:
      return VK_OEM_2;
    case 86:
      return VK_OEM_102;
    default:
      return 0;
  }
}

// Without the physical key: the US-layout key that makes the character.
int OemKeyByCharacter(int key) {
  switch (key) {
    case Qt::Key_Semicolon:
    case Qt::Key_Colon:
      return VK_OEM_1;
    case Qt::Key_Equal:
    case Qt::Key_Plus:
      return VK_OEM_PLUS;
    case Qt::Key_Comma:
    case Qt::Key_Less:
      return VK_OEM_COMMA;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
      return VK_OEM_MINUS;
    case Qt::Key_Period:
    case Qt::Key_Greater:
      return VK_OEM_PERIOD;
    case Qt::Key_Slash:
    case Qt::Key_Question:
      return VK_OEM_2;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde:
      return VK_OEM_3;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft:
      return VK_OEM_4;
    case Qt::Key_Backslash:
    case Qt::Key_Bar:
      return VK_OEM_5;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight:
      return VK_OEM_6;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl:
      return VK_OEM_7;
    case Qt::Key_Exclam:
      return '1';
    case Qt::Key_At:
      return '2';
    case Qt::Key_NumberSign:
      return '3';
    case Qt::Key_Dollar:
      return '4';
    case Qt::Key_Percent:
      return '5';
    case Qt::Key_AsciiCircum:
      return '6';
    case Qt::Key_Ampersand:
      return '7';
    case Qt::Key_Asterisk:
      return '8';
    case Qt::Key_ParenLeft:
      return '9';
    case Qt::Key_ParenRight:
      return '0';
    default:
      return 0;
  }
}

int KeypadKey(int key) {
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return VK_NUMPAD0 + (key - Qt::Key_0);
  switch (key) {
    case Qt::Key_Asterisk:
      return VK_MULTIPLY;
    case Qt::Key_Plus:
      return VK_ADD;
    case Qt::Key_Minus:
      return VK_SUBTRACT;
    case Qt::Key_Period:
    case Qt::Key_Comma:
      return VK_DECIMAL;
    case Qt::Key_Slash:
      return VK_DIVIDE;
    case Qt::Key_Clear:
      return VK_CLEAR;
    case Qt::Key_Enter:
      return VK_RETURN;
    default:
      return 0;
  }
}

int NamedKey(int key) {
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return '0' + (key - Qt::Key_0);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return VK_F1 + (key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Backspace:
      return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return VK_TAB;
    case Qt::Key_Clear:
      return VK_CLEAR;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return VK_RETURN;
    case Qt::Key_Shift:
      return VK_SHIFT;
    case Qt::Key_Control:
      return VK_CONTROL;
    case Qt::Key_Alt:
      return VK_MENU;
    case Qt::Key_Pause:
      return VK_PAUSE;
    case Qt::Key_CapsLock:
      return VK_CAPITAL;
    case Qt::Key_Escape:
      return VK_ESCAPE;
    case Qt::Key_Space:
      return VK_SPACE;
    case Qt::Key_PageUp:
      return VK_PRIOR;
    case Qt::Key_PageDown:
      return VK_NEXT;
    case Qt::Key_End:
      return VK_END;
    case Qt::Key_Home:
      return VK_HOME;
    case Qt::Key_Left:
      return VK_LEFT;
    case Qt::Key_Up:
      return VK_UP;
    case Qt::Key_Right:
      return VK_RIGHT;
    case Qt::Key_Down:
      return VK_DOWN;
    case Qt::Key_Print:
      return VK_SNAPSHOT;
    case Qt::Key_Insert:
      return VK_INSERT;
    case Qt::Key_Delete:
      return VK_DELETE;
    case Qt::Key_Help:
      return VK_HELP;
    case Qt::Key_Meta:
      return VK_LWIN;
    case Qt::Key_Menu:
      return VK_APPS;
    case Qt::Key_NumLock:
      return VK_NUMLOCK;
    case Qt::Key_ScrollLock:
      return VK_SCROLL;
    default:
      return 0;
  }
}

bool Extended(int vk, bool keypad) {
  switch (vk) {
    case VK_PRIOR:
    case VK_NEXT:
    case VK_END:
    case VK_HOME:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
    case VK_INSERT:
    case VK_DELETE:
      return !keypad;
    case VK_DIVIDE:
      return true;
    case VK_RETURN:
      return keypad;
    default:
      return false;
  }
}

}  // namespace

input::KeyEvent KeyEventFromQt(const QKeyEvent& event, bool down) {
  input::KeyEvent k;
  k.down = down;
  int key = event.key();
  bool keypad = event.modifiers() & Qt::KeypadModifier;
  int native = static_cast<int>(event.nativeScanCode());
  int code = native >= 8 ? native - 8 : 0;  // X11 key codes are the Linux input codes plus 8
  int vk = keypad ? KeypadKey(key) : 0;
  if (!vk && code) vk = KeyByPosition(code);
  if (!vk) vk = NamedKey(key);
  if (!vk) vk = OemKeyByCharacter(key);
  k.virtualKey = vk;
  if (code) NoteKeyCode(vk, code);
  k.scanCode = code > 0 && code < 0x80 ? code : 0;
  k.extended = Extended(vk, keypad);
  if (down) {
    QString text = event.text();
    if (!text.isEmpty()) {
      char32_t ch = text.toUcs4().value(0);
      if (ch >= 0x20 && ch != 0x7F) {
        int byte = AnsiByteOfChar(ch);
        if (byte >= 0)
          k.typed = byte;
        else
          k.refused = true;
      }
    }
  }
  return k;
}

void PostQtKey(QKeyEvent& event, bool down) {
  if (!down && event.isAutoRepeat()) return;  // a repeat is one more key-down
  if (QGuiApplication::platformName() == QLatin1String("xcb")) {
    quint32 mods = event.nativeModifiers();
    win::input::SetLockStates(mods & 0x10, mods & 0x02);
  }
  win::input::KeyEvent key = KeyEventFromQt(event, down);
  if (!key.virtualKey) {
    // A key Windows has no code for: only its character counts, as an injected one would.
    if (key.typed < 0 && !key.refused) return;
    key.virtualKey = kPacketKey;
  }
  if (key.refused) win::MessageBeep(win::MB_OK);  // typed, but not in the ANSI set
  win::input::PostKey(key);
  event.accept();
}

}  // namespace qt
