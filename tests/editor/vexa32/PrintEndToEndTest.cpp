// Printing from the real editor: File Print, the print dialog answered with a PDF file, the
// pages in the file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "editor/document/options/EditorOptions.h"
#include "editor/shell/frame/MainFrame.h"
#include "editor/view/keymaps/CommandIds.h"
#include "tests/editor/vexa32/EditorDriver.h"
#include "tests/support/PdfText.h"

namespace fs = std::filesystem;

namespace {

using editor_driver::Command;
using editor_driver::RunEditor;

// The frame is disabled while it prints; Exit comes after the print, as a user's would.
void ExitAfterThePrint() {
  // Looks again every 100 ms and returns in between, so the event loop stays free. Waiting here in
  // a loop would hold up the very events that can enable the frame again.
  if (!win::IsWindowEnabled(MainFrame::Instance()->Handle())) {
    QTimer::singleShot(100, [] { ExitAfterThePrint(); });
    return;
  }
  Command(cmd::FileExit);
}

TEST(PrintEndToEndTest, DocumentPrintedToPdf) {
  // Skipped before any folder, file or variable has been touched, so there is nothing to undo.
  if (!HavePoppler()) GTEST_SKIP() << "no poppler";
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const fs::path folder = fs::temp_directory_path() / ("vexa32-print-" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path saved = fs::current_path();
  fs::current_path(folder);
  std::string ini;
  {
    EditorOptions options;
    ini = options.Ini().Path();
  }
  // Starts the editor without settings left by an earlier run.
  fs::remove(ini);
  {
    // The block closes the stream, so all 150 lines are on disk before the editor opens the file.
    // They are meant to need more than one page.
    std::ofstream out(folder / "long.c");
    for (int i = 1; i <= 150; ++i) out << "/* line " << i << " */\n";
  }
  const std::string pdf = (folder / "long.pdf").string();
  bool answered = false;
  RunEditor({"long.c"}, {
                            [&] { Command(cmd::FilePrint); },
                            [&] {
                              // The dialog is a Qt widget, so it is found through Qt and not by a
                              // window handle. The cast gives null for any other modal widget, and
                              // the ASSERT then leaves the step.
                              auto* dialog =
                                  qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
                              ASSERT_NE(dialog, nullptr);
                              // The user names the file to print into and presses Print.
                              if (auto* name = dialog->findChild<QLineEdit*>("filename"))
                                name->setText(QString::fromStdString(pdf));
                              // Set on the printer as well, because the name field is found by its
                              // object name and may not be there.
                              dialog->printer()->setOutputFileName(QString::fromStdString(pdf));
                              // Shows after the run that this step got past its ASSERT.
                              answered = true;
                              dialog->accept();
                            },
                            [&] { ExitAfterThePrint(); },
                        });
  EXPECT_TRUE(answered);
  const int pages = PdfPageCount(pdf);
  // Checked together with the texts below: the first line on page 1 and the last one on the final
  // page show that the document was split and not cut off.
  EXPECT_GE(pages, 2) << "no PDF printed";
  EXPECT_NE(PdfPageText(pdf, 1).find("/* line 1 */"), std::string::npos);
  EXPECT_NE(PdfPageText(pdf, pages).find("/* line 150 */"), std::string::npos);
  // Back to the old folder first, as the one being deleted is the current one.
  fs::current_path(saved);
  fs::remove_all(folder);
  fs::remove(ini);
}

}  // namespace
