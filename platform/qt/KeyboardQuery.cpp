#include "platform/qt/KeyboardQuery.h"

#include <QGuiApplication>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>

#include "platform/win/input/VirtualKeys.h"

#if VEXA_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

namespace qt {

namespace {

using namespace win;

// Linux input codes of the keys on the US layout; key events seen replace them.
std::array<int, 256>& Codes() {
  static std::array<int, 256> codes = [] {
    std::array<int, 256> c{};
    const char* row1 = "QWERTYUIOP";
    const char* row2 = "ASDFGHJKL";
    const char* row3 = "ZXCVBNM";
    for (int i = 0; row1[i]; ++i) c[static_cast<unsigned char>(row1[i])] = 16 + i;
    for (int i = 0; row2[i]; ++i) c[static_cast<unsigned char>(row2[i])] = 30 + i;
    for (int i = 0; row3[i]; ++i) c[static_cast<unsigned char>(row3[i])] = 44 + i;
    for (int i = 1; i <= 9; ++i) c['0' + i] = 1 + i;
    c['0'] = 11;
    for (int i = 0; i < 10; ++i) c[VK_F1 + i] = 59 + i;
    c[VK_F11] = 87;
    c[VK_F12] = 88;
    const int pairs[][2] = {
        {VK_ESCAPE, 1},       {VK_OEM_MINUS, 12},   {VK_OEM_PLUS, 13},    {VK_BACK, 14},
        {VK_TAB, 15},         {VK_OEM_4, 26},       {VK_OEM_6, 27},       {VK_RETURN, 28},
        {VK_LCONTROL, 29},    {VK_OEM_1, 39},       {VK_OEM_7, 40},       {VK_OEM_3, 41},
        {VK_LSHIFT, 42},      {VK_OEM_5, 43},       {VK_OEM_COMMA, 51},   {VK_OEM_PERIOD, 52},
        {VK_OEM_2, 53},       {VK_RSHIFT, 54},      {VK_MULTIPLY, 55},    {VK_LMENU, 56},
        {VK_SPACE, 57},       {VK_CAPITAL, 58},     {VK_NUMLOCK, 69},     {VK_SCROLL, 70},
        {VK_NUMPAD0 + 7, 71}, {VK_NUMPAD0 + 8, 72}, {VK_NUMPAD0 + 9, 73}, {VK_SUBTRACT, 74},
        {VK_NUMPAD0 + 4, 75}, {VK_NUMPAD0 + 5, 76}, {VK_NUMPAD0 + 6, 77}, {VK_ADD, 78},
        {VK_NUMPAD0 + 1, 79}, {VK_NUMPAD0 + 2, 80}, {VK_NUMPAD0 + 3, 81}, {VK_NUMPAD0, 82},
        {VK_DECIMAL, 83},     {VK_OEM_102, 86},     {VK_RCONTROL, 97},    {VK_DIVIDE, 98},
        {VK_RMENU, 100},      {VK_HOME, 102},       {VK_UP, 103},         {VK_PRIOR, 104},
        {VK_LEFT, 105},       {VK_RIGHT, 106},      {VK_END, 107},        {VK_DOWN, 108},
        {VK_NEXT, 109},       {VK_INSERT, 110},     {VK_DELETE, 111},     {VK_PAUSE, 119},
        {VK_LWIN, 125},       {VK_RWIN, 126},       {VK_APPS, 127}};
    for (auto& p : pairs) c[p[0]] = p[1];
    return c;
  }();
  return codes;
}

}  // namespace

void NoteKeyCode(int virtualKey, int inputCode) {
  // The generic Shift, Ctrl and Alt stand for both sides and keep their pairs.
  if (virtualKey <= 0 || virtualKey > 255 || inputCode <= 0 || inputCode > 247) return;
  if (virtualKey == VK_SHIFT || virtualKey == VK_CONTROL || virtualKey == VK_MENU) return;
  Codes()[virtualKey] = inputCode;
}

std::optional<bool> QueryKeyDown(int virtualKey) {
#if VEXA_HAVE_XCB
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  auto* x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->connection()) return std::nullopt;
  if (virtualKey == VK_LBUTTON) return (QGuiApplication::mouseButtons() & Qt::LeftButton) != 0;
  if (virtualKey == VK_RBUTTON) return (QGuiApplication::mouseButtons() & Qt::RightButton) != 0;
  if (virtualKey == VK_MBUTTON) return (QGuiApplication::mouseButtons() & Qt::MiddleButton) != 0;
  // A query is a round trip to the server; loops that poll Esc on every pass reuse an answer
  // for a few milliseconds, far less than a key is held.
  static std::array<std::uint8_t, 32> keys{};
  static std::chrono::steady_clock::time_point asked;
  static bool known = false;
  auto now = std::chrono::steady_clock::now();
  if (!known || now - asked > std::chrono::milliseconds(10)) {
    xcb_connection_t* c = x11->connection();
    xcb_query_keymap_reply_t* reply = xcb_query_keymap_reply(c, xcb_query_keymap(c), nullptr);
    if (!reply) return std::nullopt;
    std::copy(std::begin(reply->keys), std::end(reply->keys), keys.begin());
    std::free(reply);
    asked = now;
    known = true;
  }
  auto down = [&](int vk) {
    int code = vk > 0 && vk < 256 ? Codes()[vk] : 0;
    int x = code + 8;  // X11 key codes are the input codes plus 8
    return code > 0 && ((keys[x / 8] >> (x % 8)) & 1);
  };
  if (virtualKey == VK_SHIFT) return down(VK_LSHIFT) || down(VK_RSHIFT);
  if (virtualKey == VK_CONTROL) return down(VK_LCONTROL) || down(VK_RCONTROL);
  if (virtualKey == VK_MENU) return down(VK_LMENU) || down(VK_RMENU);
  return down(virtualKey);
#else
  (void)virtualKey;
  return std::nullopt;
#endif
}

}  // namespace qt
