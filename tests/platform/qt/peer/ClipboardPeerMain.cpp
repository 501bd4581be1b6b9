// A second instance for the clipboard test, on the display the test gives it:
//   clipboard_peer copy <text> <private bytes>  puts both on the clipboard, says "ready", and
//                                               serves them until its standard input closes;
//   clipboard_peer paste                        prints the text, a line "--", the private bytes.
#include <QApplication>
#include <QSocketNotifier>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/qt/QtPlatform.h"
#include "platform/win/clipboard/Clipboard.h"

using namespace win;

namespace {

HGLOBAL Block(const std::string& bytes) {
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size() + 1);
  std::memcpy(GlobalLock(memory), bytes.c_str(), bytes.size() + 1);
  GlobalUnlock(memory);
  return memory;
}

std::string Text(HGLOBAL memory) {
  auto* bytes = static_cast<const char*>(GlobalLock(memory));
  return bytes ? std::string(bytes, strnlen(bytes, GlobalSize(memory))) : std::string();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  qt::QtPlatform platform;
  UINT privateFormat = RegisterClipboardFormatA("VexaPrivate");
  std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "copy" && argc == 4) {
    OpenClipboard(nullptr);
    EmptyClipboard();
    SetClipboardData(CF_TEXT, Block(argv[2]));
    SetClipboardData(privateFormat, Block(argv[3]));
    CloseClipboard();
    std::puts("ready");
    std::fflush(stdout);
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, &QApplication::quit);
    return app.exec();
  }
  if (mode == "paste") {
    OpenClipboard(nullptr);
    std::string text = Text(GetClipboardData(CF_TEXT));
    std::string block = Text(GetClipboardData(privateFormat));
    CloseClipboard();
    std::printf("%s\n--\n%s", text.c_str(), block.c_str());
    return 0;
  }
  return 2;
}
