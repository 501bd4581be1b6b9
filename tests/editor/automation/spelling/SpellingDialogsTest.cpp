// The Spelling and Spell Options dialogs with no display, driven through their controls'
// messages: the unknown word and its suggestions, Change, Add, Ignore, the document steps,
// and what OK and Cancel of the options write.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "editor/automation/spelling/SpellChecker.h"
#include "editor/automation/spelling/SpellOptionsDialog.h"
#include "editor/automation/spelling/SpellingDialog.h"
#include "editor/document/helpers/IniFile.h"
#include "editor/document/syntax/SyntaxTokenizer.h"
#include "platform/kit/Application.h"
#include "platform/kit/Frame.h"
#include "platform/win/Gui.h"
#include "platform/win/backend/NullBackend.h"
#include "platform/win/resources/Resources.h"
#include "platform/win/window/WindowObject.h"
#include "resources/ProgramResources.h"
#include "tests/editor/automation/spelling/SpellFakes.h"
#include "tests/editor/document/text/DocumentFixture.h"
#include "tests/support/ScratchDirectory.h"

namespace {

// Drives the two spelling dialogs by sending their controls the messages a user's actions would
// cause, over a backend that needs no display. The fixture builds a checker on a scratch
// dictionary, and most tests stop it at an unknown word before opening the dialog on it. The
// dialog and the checker share that position: a button acts on the current word, and in document
// mode the dialog then shows the next one. Results are read back from the controls, the document,
// the status bar message and the ini file. The options tests reuse all this with more dictionary
// files.
class SpellingDialogsTest : public DocumentTest {
 protected:
  void SetUp() override {
    // Must come before the application and the frame, which create windows through the backend.
    win::SetBackend(&backend);
    std::string error;
    ASSERT_TRUE(resources::InstallProgramResources("vexa32", error)) << error;
    MakeDictionary("main.dic", "Fixture Words",
                   {"the", "quick", "brown", "fox", "hello", "world", "a", "tree", "house", "bear",
                    "beer", "bier"});
    ini = std::make_unique<IniFile>(scratch.Path() + "/vexa32.INI");
    ini->WriteString("Spelling", "Dictionary", "main.dic");
    checker = std::make_unique<SpellChecker>(&frame, ini.get(), scratch.Path() + "/", "");
    app = std::make_unique<kit::Application>(nullptr, nullptr, "", win::SW_SHOWNORMAL);
    owner = std::make_unique<kit::Frame>(nullptr, win::WS_OVERLAPPEDWINDOW, "Vexa");
    app->SetMainWindow(owner.get());
  }
  // Takes things down from the users to what they use. Windows left open by a test are destroyed
  // while the backend is still set, and the backend is unset last because it is a member of this
  // fixture.
  void TearDown() override {
    owner.reset();
    app.reset();
    checker.reset();
    for (win::HWND top : win::detail::WindowTable::Get().TopLevels()) win::DestroyWindow(top);
    win::detail::ResetQueue();
    win::InstallResources({});
    win::SetBackend(nullptr);
  }
  // A failed assertion here leaves only this helper, not the test that called it.
  void MakeDictionary(const char* file, const char* name, std::vector<std::string> words) {
    Dictionary d((scratch.Path() + "/" + file).c_str(), false);
    d.SetName(name);
    d.Fill(words);
    ASSERT_EQ(d.Save(), 1);
  }
  // The checker bound to the document and stopped at its first unknown word.
  void StartScan(const std::vector<std::string>& lines) {
    Fill(lines);
    // A check starts at the cursor line, so this makes the first unknown word of the text the one
    // found.
    doc.GotoLine(0);
    ASSERT_TRUE(checker->PrepareSpelling(&pane));
    ASSERT_EQ(checker->FindNextBadWord(), 0);
  }
  // The dialog is shown modeless so that control returns to the test, which can then send it
  // messages. The callback counts how often the dialog asks for the word at the cursor to be
  // marked.
  std::unique_ptr<SpellingDialog> Open(int mode) {
    auto dialog = std::make_unique<SpellingDialog>(owner.get(), *checker, &frame.statusBar, mode,
                                                   [this] { ++marks; });
    dialog->ShowModeless();
    return dialog;
  }
  static std::string Text(kit::Window& dialog, int id) {
    char text[256] = "";
    win::GetDlgItemTextA(dialog.Handle(), id, text, sizeof text);
    return text;
  }
  static bool Enabled(kit::Window& dialog, int id) {
    return win::IsWindowEnabled(win::GetDlgItem(dialog.Handle(), id)) != 0;
  }
  static win::LRESULT ToList(kit::Window& dialog, win::UINT message, win::WPARAM w = 0) {
    return win::SendDlgItemMessageA(dialog.Handle(), 3902, message, w, 0);
  }
  // Sends the click notification straight to the dialog, whose handler therefore runs even when
  // the button is disabled.
  static void Click(kit::Window& dialog, int id) {
    win::SendMessageA(dialog.Handle(), win::WM_COMMAND, static_cast<win::WPARAM>(id),
                      reinterpret_cast<win::LPARAM>(win::GetDlgItem(dialog.Handle(), id)));
  }
  // What a user's selection in the list makes: the selection and its notification.
  static void SelectSuggestion(kit::Window& dialog, int index) {
    ToList(dialog, win::LB_SETCURSEL, static_cast<win::WPARAM>(index));
    win::SendMessageA(dialog.Handle(), win::WM_COMMAND, win::MAKEWPARAM(3902, win::LBN_SELCHANGE),
                      reinterpret_cast<win::LPARAM>(win::GetDlgItem(dialog.Handle(), 3902)));
  }
  // Setting the text of an edit control makes it notify its parent, so the dialog reacts as it
  // would to typing.
  static void TypeWord(kit::Window& dialog, const char* text) {
    win::SetDlgItemTextA(dialog.Handle(), 3901, text);
  }
  std::string Message() const { return frame.LastMessage(); }

  win::NullBackend backend;
  ScratchDirectory scratch;
  std::unique_ptr<IniFile> ini;
  FakeSpellFrame frame;
  std::unique_ptr<SpellChecker> checker;
  SyntaxTokenizer tokenizer{nullptr, true};
  FakeSpellPane pane{&doc, &tokenizer};
  std::unique_ptr<kit::Application> app;
  std::unique_ptr<kit::Frame> owner;
  int marks = 0;
};

TEST_F(SpellingDialogsTest, ShowsTheWordWithItsSuggestionsAndChangesTheChosenOne) {
  StartScan({"the quikc brown fox"});
  auto dialog = Open(SpellFrame::kDocument);
  EXPECT_EQ(Text(*dialog, 3901), "quikc");
  EXPECT_EQ(dialog->Text(), "Spelling: Fixture Words");
  EXPECT_EQ(Message(), "The spelling of the word 'quikc' is unknown.");
  // A single suggestion is chosen at once; Change can be pressed.
  ASSERT_EQ(ToList(*dialog, win::LB_GETCOUNT), 1);
  EXPECT_EQ(ToList(*dialog, win::LB_GETCURSEL), 0);
  EXPECT_TRUE(Enabled(*dialog, 3904));

  // The words behind "quikc" are all known, so the step that follows the change reaches the end of
  // the document.
  Click(*dialog, 3904);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"the quick brown fox"}));
  // The end of the document: cleared, only Cancel and Help left.
  EXPECT_EQ(Message(), "The spell checking of the document is complete.");
  EXPECT_FALSE(Enabled(*dialog, 3904));
  EXPECT_FALSE(Enabled(*dialog, 3903));
  EXPECT_FALSE(Enabled(*dialog, 2001));
  EXPECT_FALSE(Enabled(*dialog, 3901));
  EXPECT_EQ(Text(*dialog, 3901), "");
  EXPECT_EQ(marks, 0);  // the document scan marked the word itself
}

TEST_F(SpellingDialogsTest, ChangeWithNothingChosenChangesNothing) {
  StartScan({"the baer fox"});
  auto dialog = Open(SpellFrame::kDocument);
  ASSERT_GT(ToList(*dialog, win::LB_GETCOUNT), 1);  // bear, beer and bier sound alike
  // With several suggestions none is chosen in advance, and -1 is the list box's answer for no
  // selection.
  EXPECT_EQ(ToList(*dialog, win::LB_GETCURSEL), -1);
  EXPECT_FALSE(Enabled(*dialog, 3904));
  // The button is disabled, but the message still reaches the handler, which must refuse by
  // itself.
  Click(*dialog, 3904);
  EXPECT_EQ(Message(), "No word has been selected.");
  EXPECT_EQ(Texts(), (std::vector<std::string>{"the baer fox"}));
}

TEST_F(SpellingDialogsTest, TypedUnknownWordIsAskedForAndThenAccepted) {
  StartScan({"the brwn fox brwn"});
  auto dialog = Open(SpellFrame::kDocument);
  TypeWord(*dialog, "brawn");
  EXPECT_TRUE(Enabled(*dialog, 3904));
  // The answer has to be queued before the click, because the message box opens and closes while
  // the click is being handled.
  backend.QueueAnswer(win::IDNO);
  Click(*dialog, 3904);
  // After No the text is unchanged and the dialog stays on the same word, so Change can be pressed
  // again.
  EXPECT_EQ(Texts(), (std::vector<std::string>{"the brwn fox brwn"}));
  ASSERT_FALSE(backend.Boxes().empty());
  EXPECT_EQ(backend.Boxes().back().caption, "Vexa");
  EXPECT_EQ(backend.Boxes().back().text,
            "The word 'brawn' you have entered was not found in the\n"
            "dictionary. Do you still wish to use this word.");

  backend.QueueAnswer(win::IDYES);
  Click(*dialog, 3904);
  // The first 13 characters are "the brawn fox". The second "brwn" lies behind them and is still
  // unknown, since a change applies to one occurrence.
  EXPECT_EQ(Texts()[0].substr(0, 13), "the brawn fox");
  // The typed word is known in this pane from now on.
  int at = 0;
  EXPECT_EQ(checker->CheckWord("brawn", 5, at), 1);
  EXPECT_EQ(Text(*dialog, 3901), "brwn");  // the next unknown word
}

TEST_F(SpellingDialogsTest, TwoTypedWordsSplitARunTogetherWord) {
  StartScan({"a treehouse fox"});
  auto dialog = Open(SpellFrame::kDocument);
  // Both typed words are in the dictionary, so no question is asked and no answer has to be
  // queued.
  TypeWord(*dialog, "tree house");
  Click(*dialog, 3904);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"a tree house fox"}));
}

TEST_F(SpellingDialogsTest, AddAndIgnoreStepToTheNextWordOrEndOneWordMode) {
  StartScan({"the fooo bazz fox"});
  auto dialog = Open(SpellFrame::kDocument);
  Click(*dialog, 2001);  // Add: into the custom dictionary
  EXPECT_EQ(Text(*dialog, 3901), "bazz");
  int at = 0;
  // Looks in the custom dictionary itself, because an accepted word could also have come from the
  // pane's list.
  EXPECT_EQ(checker->CustomDictionary().Lookup("fooo", 4, false), 1);
  Click(*dialog, 3903);  // Ignore: into the pane's list
  // Ignore stores the word with the pane and not in the custom dictionary, so it is not kept in a
  // file.
  EXPECT_EQ(pane.wordList.Lookup("bazz", 4, false), 1);
  EXPECT_EQ(Text(*dialog, 3901), "");
  EXPECT_EQ(checker->CheckWord("bazz", 4, at), 1);
  dialog.reset();

  Fill({"qwzx"});
  doc.GotoLine(1);
  // A result of 0 means the word is unknown. It becomes the current word for the dialog opened
  // next.
  ASSERT_EQ(checker->CheckWordAt("qwzx", 4), 0);
  auto one = Open(SpellFrame::kOneWord);
  TypeWord(*one, "fox");
  Click(*one, 3904);
  EXPECT_EQ(marks, 1);  // one-word mode marks the word at the cursor first
  // In one-word mode there is no next word to show, so the dialog hides once the change is made.
  EXPECT_FALSE(win::IsWindowVisible(one->Handle()));
}

class SpellOptionsTest : public SpellingDialogsTest {
 protected:
  // The base setup goes first, as it builds the checker and the main dictionary. The files added
  // here each test one side of the listing: an extension in capitals, the custom dictionary, and a
  // file that is no dictionary.
  void SetUp() override {
    SpellingDialogsTest::SetUp();
    MakeDictionary("second.DIC", "Second Words", {"zebra"});
    MakeDictionary("VexaCust.dic", "Custom", {"mine"});
    TempWrite("broken.dic", "not a dictionary at all, not even close to one");
  }
  void TempWrite(const char* name, const std::string& text) {
    std::ofstream(scratch.Path() + "/" + name, std::ios::binary) << text;
  }
  std::vector<std::string> Listed(kit::Window& dialog) {
    std::vector<std::string> items;
    const int count =
        static_cast<int>(win::SendDlgItemMessageA(dialog.Handle(), 3906, win::LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      char text[64] = "";
      win::SendDlgItemMessageA(dialog.Handle(), 3906, win::LB_GETTEXT, static_cast<win::WPARAM>(i),
                               reinterpret_cast<win::LPARAM>(text));
      items.emplace_back(text);
    }
    return items;
  }
  // Reads the file on disk, so it shows what was really written and not what the ini object holds.
  std::string IniText() const {
    std::ifstream in(ini->Path());
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

TEST_F(SpellOptionsTest, ListsTheDictionariesButTheCustomOneAndReportsADamagedFile) {
  SpellOptionsDialog dialog(owner.get(), *checker, &frame.statusBar);
  // The list is filled by the constructor, before the dialog is shown. It gives the names stored
  // in the files, not the file names, and one damaged file does not stop the others from being
  // listed.
  EXPECT_EQ(Listed(dialog), (std::vector<std::string>{"Fixture Words", "Second Words"}));
  EXPECT_EQ(Message(),
            "The 'broken.dic' information file is of an unknown format or has been corrupted.");
  EXPECT_EQ(Text(dialog, 3801), "Fixture Words");
  // The button that sets the default starts disabled, as no other dictionary has been selected
  // yet.
  EXPECT_FALSE(Enabled(dialog, 3802));
  EXPECT_FALSE(Enabled(dialog, 3908));
}

TEST_F(SpellOptionsTest, OkWithoutChangesWritesNothingAndATickWritesEveryKey) {
  const std::string before = IniText();
  {
    SpellOptionsDialog dialog(owner.get(), *checker, &frame.statusBar);
    dialog.ShowModeless();
    Click(dialog, win::IDOK);
    EXPECT_FALSE(dialog.Changed());
  }
  // The key is absent from the start, so finding it here would mean that OK had written the
  // options without a change.
  EXPECT_EQ(IniText().find("Capitals"), std::string::npos);
  {
    SpellOptionsDialog dialog(owner.get(), *checker, &frame.statusBar);
    dialog.ShowModeless();
    win::CheckDlgButton(dialog.Handle(), 3907, win::BST_CHECKED);
    // Setting the check mark from code does not notify the dialog, so the click message is sent as
    // well. It does not flip the box again.
    Click(dialog, 3907);
    Click(dialog, win::IDOK);
    EXPECT_TRUE(dialog.Changed());
  }
  // A single change writes the whole group of keys. Only the dictionary and the ticked rule are
  // checked with their values; for the others it is enough that the key is there.
  for (const char* key : {"Dictionary=main.dic", "HTML=", "English=1",
                          "Numbers=", "Capitals=", "Character=", "Underscore="})
    EXPECT_NE(IniText().find(key), std::string::npos) << key;
  EXPECT_EQ(checker->rules.english, 1);
}

TEST_F(SpellOptionsTest, SetAsDefaultReplacesTheMainDictionaryOnOkOnly) {
  // Selects the second entry, "Second Words", and makes it the default inside the dialog. A
  // selection set by message brings no notification of its own, so that is sent separately.
  // Afterwards the button is disabled again, because the selected dictionary is now the default.
  auto choose = [&](SpellOptionsDialog& dialog) {
    dialog.ShowModeless();
    win::SendDlgItemMessageA(dialog.Handle(), 3906, win::LB_SETCURSEL, 1, 0);
    win::SendMessageA(dialog.Handle(), win::WM_COMMAND, win::MAKEWPARAM(3906, win::LBN_SELCHANGE),
                      reinterpret_cast<win::LPARAM>(win::GetDlgItem(dialog.Handle(), 3906)));
    EXPECT_TRUE(Enabled(dialog, 3802));
    Click(dialog, 3802);
    EXPECT_EQ(Text(dialog, 3801), "Second Words");
    EXPECT_FALSE(Enabled(dialog, 3802));
  };
  {
    SpellOptionsDialog dialog(owner.get(), *checker, &frame.statusBar);
    choose(dialog);
    Click(dialog, win::IDCANCEL);
    EXPECT_FALSE(dialog.Changed());
  }
  // The dialog had already shown the new name, so this proves that the choice stayed in the dialog
  // until OK.
  EXPECT_EQ(checker->DictionaryFileName(), "main.dic");
  {
    SpellOptionsDialog dialog(owner.get(), *checker, &frame.statusBar);
    choose(dialog);
    Click(dialog, win::IDOK);
  }
  // The file name keeps its capitals from disk, in the checker and in the ini file alike.
  EXPECT_EQ(checker->DictionaryFileName(), "second.DIC");
  EXPECT_EQ(ini->ReadString("Spelling", "Dictionary", ""), "second.DIC");
}

}  // namespace
