#include "setup/flow/SetupMessages.h"

#include <span>
#include <vector>

#include "platform/win/Gui.h"
#include "platform/win/backend/BackendCalls.h"
#include "platform/win/resources/Resources.h"

namespace setup {

namespace {

// The format's length, as the original's string buffer held it.
constexpr int kFormatBuffer = 199;

}  // namespace

std::string SetupMessageText(win::HINSTANCE instance, int id,
                             std::initializer_list<win::FormatArg> arguments) {
  char format[kFormatBuffer] = {};
  if (win::LoadString(instance, static_cast<win::UINT>(id), format, sizeof format) <= 0) return {};
  std::vector<win::FormatArg> list(arguments);
  return win::FormatWindows(format, std::span<const win::FormatArg>(list.data(), list.size()));
}

int SetupMessageBox(win::HINSTANCE instance, win::HWND owner, int id, const char* caption,
                    win::UINT style, std::initializer_list<win::FormatArg> arguments) {
  std::string text = SetupMessageText(instance, id, arguments);
  return win::MessageBox(owner, text.c_str(), caption, style);
}

}  // namespace setup
