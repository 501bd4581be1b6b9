#include "platform/qt/CommonDialogRun.h"

#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>

#include "platform/qt/ProgramQueueLoop.h"
#include "platform/win/commdlg/CommonDialogs.h"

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

bool RunCommonDialog(QDialog& dialog, bool programQueue) {
  HelpKeyFilter help;
  dialog.installEventFilter(&help);
  QPointer<QDialog> guard = &dialog;
  if (!programQueue) {
    dialog.exec();
  } else if (RunInProgramQueue(&dialog) && guard) {
    dialog.reject();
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
