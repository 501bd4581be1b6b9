#include "platform/qt/CommonDialogRun.h"

#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>

#include "platform/win/commdlg/CommonDialogs.h"
#include "platform/win/input/Translate.h"
#include "platform/win/message/MessageQueue.h"
#include "platform/win/window/Messages.h"

namespace qt {

namespace {

class HelpKeyFilter : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
      win::detail::CommonDialogHelpKey();
      return true;
    }
    return false;
  }
};

}  // namespace

bool RunCommonDialog(QDialog& dialog) {
  HelpKeyFilter help;
  dialog.installEventFilter(&help);
  dialog.setWindowModality(Qt::ApplicationModal);
  QPointer<QDialog> guard = &dialog;
  dialog.show();
  while (guard && guard->isVisible()) {
    win::MSG msg;
    if (!win::PeekMessageA(&msg, nullptr, 0, 0, win::PM_REMOVE)) {
      win::WaitMessage();
      continue;
    }
    if (msg.message == win::WM_QUIT) {
      win::PostQuitMessage(static_cast<int>(msg.wParam));  // left for the caller's loop
      dialog.reject();
      break;
    }
    win::TranslateMessage(&msg);
    win::DispatchMessageA(&msg);
  }
  if (guard) guard->removeEventFilter(&help);
  return guard && guard->result() == QDialog::Accepted;
}

QString CaseBlindPatterns(const std::string& patterns) {
  QStringList out;
  for (const QString& pattern :
       QString::fromLatin1(patterns.c_str()).split(';', Qt::SkipEmptyParts)) {
    QString blind;
    for (QChar c : pattern.trimmed())
      blind += c.isLetter() && c.toLower() != c.toUpper()
                   ? QString("[%1%2]").arg(c.toLower()).arg(c.toUpper())
                   : QString(c);
    out << blind;
  }
  return out.join(' ');
}

}  // namespace qt
