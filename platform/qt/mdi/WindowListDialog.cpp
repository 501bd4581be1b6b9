#include "platform/qt/mdi/WindowListDialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPointer>
#include <QVBoxLayout>

#include "platform/qt/AnsiText.h"
#include "platform/qt/ProgramQueueLoop.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/WindowWidget.h"
#include "platform/win/input/Translate.h"
#include "platform/win/message/MessageQueue.h"
#include "platform/win/window/Activation.h"
#include "platform/win/window/Messages.h"
#include "platform/win/window/Window.h"

namespace qt {

int ChooseWindowFromList(win::HWND owner, const std::vector<std::string>& titles, int current) {
  QWidget* parent = nullptr;
  if (QtPlatform* platform = QtPlatform::Current()) parent = platform->Presenter().WidgetOf(owner);
  QPointer<QDialog> guard = new QDialog(parent);
  QDialog& dialog = *guard;
  dialog.setWindowTitle(QStringLiteral("Select Window"));
  auto* list = new QListWidget(&dialog);
  for (const std::string& title : titles) list->addItem(FromAnsi(title));
  if (current >= 0) list->setCurrentRow(current);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(list);
  layout->addWidget(buttons);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
  win::HWND focus = win::GetFocus();
  RunInProgramQueue(&dialog);
  int chosen = guard && guard->result() == QDialog::Accepted ? list->currentRow() : -1;
  delete guard.data();
  if (win::IsWindow(focus)) win::SetFocus(focus);
  return chosen;
}

}  // namespace qt
