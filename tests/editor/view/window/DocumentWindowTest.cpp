/*
 * Runs a document window against a fake host and checks what it shows, what it tells the host and
 * what it returns. The tests change the document or save it, then read the caption, the host's
 * recorded fields and the window's path. The fixture owns the window through a raw pointer, so a
 * test that deletes it must also clear the pointer.
 */
#include "editor/view/window/DocumentWindow.h"

#include <fstream>

#include "editor/view/window/WindowKinds.h"
#include "tests/editor/view/FakeHost.h"
#include "tests/editor/view/ViewFixture.h"

namespace {

class DocumentWindowTest : public ViewFixture {
 protected:
  void SetUp() override {
    ViewFixture::SetUp();
    host = std::make_unique<FakeHost>();
    window = new DocumentWindow(host.get());
  }
  void TearDown() override {
    // The window was built with the host's pointer, so it is deleted while the host still exists.
    if (window && win::IsWindow(window->Handle())) delete window;
    host.reset();
    ViewFixture::TearDown();
  }
  std::string Caption() { return window->Text(); }
  std::string WriteFile(const std::string& name, const std::string& text) {
    std::string path = temp_.File(name);
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // path is returned.
    std::ofstream(path) << text;
    return path;
  }

  std::unique_ptr<FakeHost> host;
  DocumentWindow* window = nullptr;
};

TEST_F(DocumentWindowTest, TheCaptionFollowsEveryDocumentState) {
  EXPECT_EQ(Caption(), "untitled.txt");
  window->NewFile();
  TextDocument* document = window->Pane()->Document();
  // The first update always writes the caption.
  EXPECT_EQ(window->UpdateCaption(), 0);
  EXPECT_EQ(Caption(), document->FileName(1));
  EXPECT_EQ(host->modified, 0);
  EXPECT_EQ(window->UpdateCaption(), 0);  // unchanged: nothing to do

  document->CountChange(1);
  EXPECT_EQ(window->UpdateCaption(), 1);
  EXPECT_EQ(Caption(), std::string(document->FileName(1)) + "*");
  EXPECT_EQ(host->modified, 1);

  // Takes effect at once, with no UpdateCaption call between this and the check.
  window->SetCaptionFullPath(0);
  EXPECT_EQ(Caption(), std::string(document->FileName(0)) + "*");

  std::string path = temp_.File("main.txt");
  ASSERT_TRUE(window->SaveAs(path.c_str()));
  EXPECT_EQ(Caption(), path);  // the caption the save set
  // An answer of 0 does not mean the caption was left alone: here it changes from the full path to
  // the short name.
  EXPECT_EQ(window->UpdateCaption(), 0);
  EXPECT_EQ(Caption(), "main.txt");

  document->SetReadOnly(true);
  EXPECT_EQ(window->UpdateCaption(), 1);
  EXPECT_EQ(Caption(), "main.txt (RO)");
  EXPECT_EQ(host->readOnly, 1);
}

TEST_F(DocumentWindowTest, KindsOfWindows) {
  EXPECT_EQ(GetWindowKind(window->Handle()), WindowKind::kDocument);
  EXPECT_EQ(GetWindowKind(nullptr), WindowKind::kNone);
  EXPECT_EQ(GetWindowKind(host->Frame()->Handle()), WindowKind::kNone);
  EXPECT_EQ(GetWindowKind(window->Pane()->Handle()), WindowKind::kNone);
  // The handle is taken first because the window object cannot be asked for it after the delete.
  win::HWND gone = window->Handle();
  delete window;
  window = nullptr;
  EXPECT_EQ(GetWindowKind(gone), WindowKind::kNone);
}

TEST_F(DocumentWindowTest, OpenSaveAndTheTypeOfANewExtension) {
  EXPECT_EQ(window->OpenFile(temp_.File("missing.c").c_str()), 0);
  EXPECT_EQ(window->Pane()->Document()->LineCount(), 1);
  std::string path = WriteFile("main.txt", "int x;\n");
  EXPECT_EQ(window->OpenFile(path.c_str()), 1);
  EXPECT_EQ(host->templates, "txt");
  EXPECT_EQ(window->Save(), 1);  // not modified: nothing written
  EXPECT_TRUE(window->SaveAs(temp_.File("main.c").c_str()));
  EXPECT_EQ(host->templates, "c");
  // Cleared so that a type left over from the save before cannot be mistaken for a new request.
  host->templates.clear();
  EXPECT_TRUE(window->SaveAs(temp_.File("main").c_str()));
  EXPECT_EQ(host->templates, "");  // no extension: the type stays
  // A failed save under a new name keeps the old one.
  EXPECT_FALSE(window->SaveAs(temp_.File("no/such/folder/x.c").c_str()));
  EXPECT_EQ(std::string(window->FullPath()), temp_.File("main"));
}

TEST_F(DocumentWindowTest, TheCloseQuestion) {
  window->NewFile();
  EXPECT_EQ(window->QueryClose(), 1);  // not modified
  window->Pane()->Document()->CountChange(1);
  struct Case {
    int answer, result, modifiedAfter;
  };
  for (Case c : {Case{win::IDCANCEL, 0, 1}, Case{win::IDNO, 1, 0}}) {
    window->Pane()->Document()->CountChange(1);
    // The answer must be queued before QueryClose, which asks and takes it within the call. Cancel
    // refuses the close and keeps the change, while No allows it and leaves the document
    // unmodified.
    win::TheNullBackend().QueueAnswer(c.answer);
    EXPECT_EQ(window->QueryClose(), c.result);
    EXPECT_EQ(window->Pane()->Document()->IsModified() != 0, c.modifiedAfter != 0);
  }
}

}  // namespace
