#include "platform/qt/QtBackend.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontDialog>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/qt/AnsiText.h"
#include "platform/qt/CommonDialogRun.h"
#include "platform/qt/KeyboardQuery.h"
#include "platform/qt/PendingKeys.h"
#include "platform/qt/ProgramQueueLoop.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/WindowWidget.h"
#include "platform/win/input/KeyState.h"
#include "platform/win/input/Mouse.h"
#include "platform/win/input/Translate.h"
#include "platform/win/message/MessageQueue.h"
#include "platform/win/print/PrinterBackend.h"
#include "platform/win/window/Activation.h"
#include "platform/win/window/Messages.h"
#include "platform/win/window/Window.h"

namespace qt {

int QtBackend::MessageBox(win::HWND owner, win::LPCSTR text, win::LPCSTR caption, win::UINT style) {
  QWidget* parent = nullptr;
  if (QtPlatform* platform = QtPlatform::Current()) parent = platform->Presenter().WidgetOf(owner);
  // Held through a guard: destroying the owner window while the box is up takes the box along.
  QPointer<QMessageBox> guard = new QMessageBox(parent);
  QMessageBox& box = *guard;
  box.setWindowTitle(FromAnsi(caption ? caption : ""));
  box.setText(FromAnsi(text ? text : ""));
  switch (style & win::MB_ICONMASK) {
    case win::MB_ICONHAND:
      box.setIcon(QMessageBox::Critical);
      break;
    case win::MB_ICONQUESTION:
      box.setIcon(QMessageBox::Question);
      break;
    case win::MB_ICONEXCLAMATION:
      box.setIcon(QMessageBox::Warning);
      break;
    case win::MB_ICONASTERISK:
      box.setIcon(QMessageBox::Information);
      break;
    default:
      break;
  }
  struct Button {
    const char* label;
    int answer;
  };
  std::vector<Button> buttons;
  switch (style & win::MB_TYPEMASK) {
    case win::MB_OKCANCEL:
      buttons = {{"OK", win::IDOK}, {"Cancel", win::IDCANCEL}};
      break;
    case win::MB_ABORTRETRYIGNORE:
      buttons = {{"&Abort", win::IDABORT}, {"&Retry", win::IDRETRY}, {"&Ignore", win::IDIGNORE}};
      break;
    case win::MB_YESNOCANCEL:
      buttons = {{"&Yes", win::IDYES}, {"&No", win::IDNO}, {"Cancel", win::IDCANCEL}};
      break;
    case win::MB_YESNO:
      buttons = {{"&Yes", win::IDYES}, {"&No", win::IDNO}};
      break;
    case win::MB_RETRYCANCEL:
      buttons = {{"&Retry", win::IDRETRY}, {"Cancel", win::IDCANCEL}};
      break;
    default:
      buttons = {{"OK", win::IDOK}};
      break;
  }
  std::vector<QPushButton*> made;
  for (const Button& b : buttons)
    made.push_back(box.addButton(QString::fromLatin1(b.label), QMessageBox::ActionRole));
  std::size_t def = (style & win::MB_DEFMASK) >> 8;
  if (def < made.size()) box.setDefaultButton(made[def]);
  win::HWND focus = win::GetFocus();
  // The box's own loop is the program's queue, so timers and paints go on while it is up; a
  // WM_QUIT ends the box and stays queued for the caller's loop.
  RunInProgramQueue(&box);
  QAbstractButton* clicked = guard ? guard->clickedButton() : nullptr;
  delete guard.data();
  if (win::IsWindow(focus)) win::SetFocus(focus);
  for (std::size_t i = 0; i < made.size(); ++i)
    if (clicked == made[i]) return buttons[i].answer;
  // Closed without a button: Cancel where there is one, else the default.
  for (const Button& b : buttons)
    if (b.answer == win::IDCANCEL) return win::IDCANCEL;
  return win::DefaultMessageBoxAnswer(style);
}

win::BOOL QtBackend::FileDialog(win::FileDialogRequest& request) {
  QWidget* parent = nullptr;
  if (QtPlatform* platform = QtPlatform::Current())
    parent = platform->Presenter().WidgetOf(request.owner);
  QFileDialog dialog(parent, FromAnsi(request.title), FromAnsi(request.folder));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);  // the core asks, as the flags say
  dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(request.save          ? QFileDialog::AnyFile
                     : request.multiSelect ? QFileDialog::ExistingFiles
                                           : QFileDialog::ExistingFile);
  QStringList filters;
  for (const auto& [label, patterns] : request.filters)
    filters << FromAnsi(label).trimmed() + " (" + CaseBlindPatterns(patterns) + ")";
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    int index = std::clamp(request.filterIndex, 1, static_cast<int>(filters.size()));
    dialog.selectNameFilter(filters[index - 1]);
  }
  if (!request.fileName.empty()) dialog.selectFile(FromAnsi(request.fileName));
  QCheckBox* readOnly = nullptr;
  if (request.showReadOnly && !request.save) {
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
      readOnly = new QCheckBox("Open as &read-only", &dialog);
      readOnly->setChecked(request.readOnly);
      grid->addWidget(readOnly, grid->rowCount(), 0, 1, -1);
    }
  }
  if (!RunCommonDialog(dialog)) return win::FALSE;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return win::FALSE;
  request.chosenFolder = QFileInfo(chosen.front()).absolutePath().toStdString();
  request.names.clear();
  for (const QString& path : chosen)
    request.names.push_back(QFileInfo(path).fileName().toStdString());
  request.chosenFilter =
      std::max(1, static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1);
  request.readOnlyChecked = readOnly && readOnly->isChecked();
  return win::TRUE;
}

win::BOOL QtBackend::PrintDialog(win::PrintDialogRequest& request) {
  QWidget* parent = nullptr;
  if (QtPlatform* platform = QtPlatform::Current())
    parent = platform->Presenter().WidgetOf(request.owner);
  QPrinter printer;
  if (request.printer == win::kPdfPrinterName) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(
        FromAnsi(request.outputFile.empty() ? "print.pdf" : request.outputFile));
  } else {
    printer.setPrinterName(FromAnsi(request.printer));
  }
  printer.setCopyCount(request.copies);
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(request.setup ? "Print Setup" : "Print");
  QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintToFile;
  if (!request.setup && request.selectionAllowed) options |= QAbstractPrintDialog::PrintSelection;
  if (!request.setup && request.pageNumbersAllowed) options |= QAbstractPrintDialog::PrintPageRange;
  dialog.setOptions(options);
  dialog.setMinMax(request.minPage, request.maxPage);
  if (request.selection) dialog.setPrintRange(QAbstractPrintDialog::Selection);
  if (!RunCommonDialog(dialog)) return win::FALSE;
  if (printer.outputFormat() == QPrinter::PdfFormat) {
    request.printer = win::kPdfPrinterName;
    request.outputFile = printer.outputFileName().toStdString();
  } else {
    request.printer = printer.printerName().toStdString();
  }
  request.selection = dialog.printRange() == QAbstractPrintDialog::Selection;
  request.pageNumbers = dialog.printRange() == QAbstractPrintDialog::PageRange;
  request.fromPage = printer.fromPage();
  request.toPage = printer.toPage();
  request.copies = printer.copyCount();
  return win::TRUE;
}

void QtBackend::MessageBeep(win::UINT) { QApplication::beep(); }

win::BOOL QtBackend::ChooseFont(win::CHOOSEFONTA& choice) {
  QWidget* parent = nullptr;
  if (QtPlatform* platform = QtPlatform::Current())
    parent = platform->Presenter().WidgetOf(choice.hwndOwner);
  QFont initial = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  win::LOGFONTA* lf = choice.lpLogFont;
  if (lf && (choice.Flags & win::CF_INITTOLOGFONTSTRUCT)) {
    if (lf->lfFaceName[0] && !win::WantsFixedPitch(*lf))
      initial.setFamily(QString::fromLatin1(lf->lfFaceName));
    if (lf->lfHeight) initial.setPixelSize(std::abs(lf->lfHeight));
    initial.setBold(lf->lfWeight >= 600);
    initial.setItalic(lf->lfItalic != 0);
  }
  QFontDialog::FontDialogOptions options = QFontDialog::DontUseNativeDialog;
  if (choice.Flags & win::CF_FIXEDPITCHONLY) options |= QFontDialog::MonospacedFonts;
  QFontDialog dialog(initial, parent);
  dialog.setOptions(options);
  if (!RunCommonDialog(dialog, false)) return win::FALSE;
  QFont font = dialog.selectedFont();
  // Point sizes at 96 pixels per inch, as GetDeviceCaps reports.
  double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / 96.0;
  choice.iPointSize = static_cast<win::INT>(points * 10 + 0.5);
  if (lf) {
    *lf = win::LOGFONTA{};
    lf->lfHeight = -static_cast<win::LONG>(points * 96.0 / 72.0 + 0.5);
    lf->lfWeight = font.bold() ? win::FW_BOLD : win::FW_NORMAL;
    lf->lfItalic = font.italic() ? 1 : 0;
    lf->lfUnderline = font.underline() ? 1 : 0;
    lf->lfStrikeOut = font.strikeOut() ? 1 : 0;
    lf->lfCharSet = win::DEFAULT_CHARSET;
    lf->lfPitchAndFamily = font.fixedPitch() || (choice.Flags & win::CF_FIXEDPITCHONLY)
                               ? win::FIXED_PITCH | win::FF_MODERN
                               : win::VARIABLE_PITCH | win::FF_SWISS;
    QByteArray family = font.family().toLatin1().left(win::LF_FACESIZE - 1);
    std::memcpy(lf->lfFaceName, family.constData(), static_cast<std::size_t>(family.size()));
  }
  return win::TRUE;
}

win::SHORT QtBackend::GetAsyncKeyState(int virtualKey) {
  std::optional<bool> now = QueryKeyDown(virtualKey);
  if (!now) TakePendingKeyEvents();  // no keymap to ask: the events the window system sent
  bool down = now ? *now : win::detail::AsyncKeyDown(virtualKey);
  return static_cast<win::SHORT>(down ? 0x8000 : 0);
}

}  // namespace qt
