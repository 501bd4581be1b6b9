// The Extension Options and Edit/New Extension dialogs with no display, driven by the messages
// of a user's clicks and typing: the profiles they list and write, the checks of the
// characters, the keyword list and its import.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/document/doctypes/DocumentType.h"
#include "editor/document/doctypes/DocumentTypeTable.h"
#include "editor/document/doctypes/ProfilePath.h"
#include "editor/document/helpers/MessageText.h"
#include "editor/shell/extensions/EditExtensionDialog.h"
#include "editor/shell/extensions/ExtensionOptionsDialog.h"
#include "tests/editor/shell/OptionDialogFixture.h"

namespace {

// Drives the two dialogs by messages and then reads back three places: the controls, the record in
// memory and the profile file on disk. One fixture saves profiles and opens the list dialog over
// them with the nested edit form replaced by a callback; the other prepares a single record and
// opens the real edit form on it. Answers to message boxes and file dialogs are queued before the
// click that raises them, so the order of those lines matters.
constexpr int kExtension = 1201;
constexpr int kDescriptionLabel = 2602;
constexpr int kProfiles = 2502;
constexpr int kNew = 2501;
constexpr int kClone = 2603;
constexpr int kEdit = 1202;
constexpr int kDelete = 2002;

constexpr int kPreprocessor = 2802;
constexpr int kDescription = 3702;
constexpr int kQuote = 2803;
constexpr int kLiteral = 1502;
constexpr int kLineComment = 2806;
constexpr int kCommentStart = 2804;
constexpr int kDelimiters = 2807;
constexpr int kPrefix = 2812;
constexpr int kPostfix = 2813;
constexpr int kKeyword = 2201;
constexpr int kKeywords = 2601;
constexpr int kIgnoreCase = 2811;
constexpr int kAdd = 2001;
constexpr int kImport = 2809;
constexpr int kOk = 1;

// Takes the place of the nested edit form: the base class calls RunEditor, and the callback
// changes the record directly. A test thereby decides both what was edited and whether it was
// confirmed.
class ScriptedExtensionDialog : public ExtensionOptionsDialog {
 public:
  using ExtensionOptionsDialog::ExtensionOptionsDialog;
  // Accepts the record unchanged by default. A callback that returns false stands for Cancel,
  // after which New must write no profile.
  std::function<bool(DocumentType&, Form)> editor = [](DocumentType&, Form) { return true; };
  // Counted before the callback runs, so zero proves that the dialog never got as far as editing.
  int runs = 0;

 protected:
  bool RunEditor(DocumentType& record, Form form) override {
    ++runs;
    return editor(record, form);
  }
};

class ExtensionDialogsTest : public OptionDialogTest {
 protected:
  // Save returns nonzero on success. ASSERT_NE leaves only this helper when it fails, not the
  // calling test, and it needs the void return type.
  void SaveProfile(const char* extension, const char* description, const char* delimiters) {
    DocumentType type(false);
    type.SetExtension(extension);
    type.SetDescription(description);
    type.SetDelimiters(delimiters);
    ASSERT_NE(type.Save(ProfilePath(extension).c_str()), 0);
  }
  // ShowModeless returns at once, which lets the test go on to send messages. The dialog gets the
  // fixture's own table, where a test can look up the types it affects.
  std::unique_ptr<ScriptedExtensionDialog> OpenOptions() {
    auto dialog = std::make_unique<ScriptedExtensionDialog>(frame.get(), &statusBar, &table);
    dialog->ShowModeless();
    return dialog;
  }
  // Loads a fresh record from disk, so a check sees what was written and not the dialog's copy.
  // EXPECT_NE is used because a function that returns a value cannot use ASSERT; after a failed
  // load the test goes on with the record as it is.
  static DocumentType Reread(const char* extension) {
    DocumentType type(false);
    EXPECT_NE(type.Load(ProfilePath(extension).c_str()), 0);
    return type;
  }
  DocumentTypeTable table{nullptr};
};

TEST_F(ExtensionDialogsTest, ListsTheProfilesAndShowsTheChosenDescription) {
  SaveProfile("PAS", "Pascal", ";");
  SaveProfile("C", "C sources", "+-");
  auto dialog = OpenOptions();
  // PAS was saved first, yet C is expected on top: the list is in name order, and index 1 below
  // means PAS.
  EXPECT_EQ(Lines(*dialog, kProfiles), (std::vector<std::string>{"C", "PAS"}));
  for (int id : {kNew, kClone, kEdit, kDelete}) EXPECT_FALSE(Enabled(*dialog, id));
  // Typed text alone is enough for New, while Clone also needs a chosen line to copy from.
  Type(*dialog, kExtension, "h");
  EXPECT_TRUE(Enabled(*dialog, kNew));
  EXPECT_FALSE(Enabled(*dialog, kClone));
  Choose(*dialog, kProfiles, 1);
  EXPECT_EQ(TextOf(*dialog, kDescriptionLabel), "Pascal");
  EXPECT_EQ(TextOf(*dialog, kExtension), "");
  EXPECT_TRUE(Enabled(*dialog, kEdit));
  // Choosing a line emptied the extension field, so the text has to be entered again before Clone
  // is enabled.
  Type(*dialog, kExtension, "h");
  EXPECT_TRUE(Enabled(*dialog, kClone));
  EXPECT_FALSE(dialog->Changed());
}

TEST_F(ExtensionDialogsTest, NewAsksBeforeReplacingAndYesReplacesTheRecord) {
  SaveProfile("CPP", "old", "+");
  auto dialog = OpenOptions();
  dialog->editor = [](DocumentType& record, ExtensionOptionsDialog::Form form) {
    EXPECT_EQ(form, ExtensionOptionsDialog::Form::kNew);
    EXPECT_GT(record.KeywordCount(), 0);  // starts with the built-in keywords
    record.SetDescription("new");
    return true;
  };
  // The refused case: the box must name the extension in upper case although "cpp" is typed, and
  // after No the editor must not run.
  Backend().QueueAnswer(win::IDNO);
  Type(*dialog, kExtension, "cpp");
  Click(*dialog, kNew);
  ASSERT_EQ(Backend().Boxes().size(), 1u);
  EXPECT_EQ(Backend().Boxes()[0].text, TheMessageText().Format(3103, "CPP"));
  EXPECT_EQ(dialog->runs, 0);

  Backend().QueueAnswer(win::IDYES);
  Type(*dialog, kExtension, "cpp");
  Click(*dialog, kNew);
  EXPECT_EQ(Lines(*dialog, kProfiles), std::vector<std::string>{"CPP"});
  // Replacing must leave one line, one record and one updated file; a second CPP entry would show
  // up here. The lookup by "cpp" also finds the upper-case record.
  ASSERT_EQ(dialog->Records().size(), 1u);
  EXPECT_STREQ(dialog->FindRecord("cpp")->Description(), "new");
  EXPECT_STREQ(Reread("CPP").Description(), "new");
  EXPECT_TRUE(dialog->Changed());

  // Cancelled: no profile.
  dialog->editor = [](DocumentType&, ExtensionOptionsDialog::Form) { return false; };
  // NEW has no profile yet, so no answer is queued for a replace question.
  Type(*dialog, kExtension, "new");
  Click(*dialog, kNew);
  EXPECT_FALSE(std::filesystem::exists(ProfilePath("NEW")));
}

TEST_F(ExtensionDialogsTest, CloneCopiesEditSavesAndDropsTheLoadedTypeDeleteRemoves) {
  SaveProfile("C", "C sources", "+-*");
  auto dialog = OpenOptions();
  Choose(*dialog, kProfiles, 0);
  Type(*dialog, kExtension, "h");
  Click(*dialog, kClone);
  EXPECT_EQ(Lines(*dialog, kProfiles), (std::vector<std::string>{"C", "H"}));
  // The copy takes the delimiters of C but keeps its own extension, stored as H although "h" was
  // typed.
  EXPECT_STREQ(Reread("H").Delimiters(), "+-*");
  EXPECT_STREQ(Reread("H").Extension(), "H");

  // Kept only to compare addresses. After the edit the table must give another object for H, so
  // that the old settings do not stay in use; do not dereference this pointer then.
  SyntaxTokenizer* loaded = table.Find("H");
  dialog->editor = [](DocumentType& record, ExtensionOptionsDialog::Form form) {
    EXPECT_EQ(form, ExtensionOptionsDialog::Form::kChange);
    record.SetDescription("headers");
    return true;
  };
  // The final true makes the choice open the editor as well, without a click on Edit.
  Choose(*dialog, kProfiles, FindLine(*dialog, kProfiles, "H"), true);
  EXPECT_STREQ(Reread("H").Description(), "headers");
  EXPECT_EQ(TextOf(*dialog, kDescriptionLabel), "headers");
  EXPECT_NE(table.Find("H"), loaded);

  // Delete with nothing selected asks nothing; then the lines go one by one.
  win::SendMessageA(Item(*dialog, kProfiles), win::LB_SETCURSEL, static_cast<win::WPARAM>(-1), 0);
  // Sent straight to the dialog instead of through the Delete button, so the handler itself has to
  // notice that no line is selected.
  win::SendMessageA(dialog->Handle(), DeletableList::DeleteItemMessage(), 0, 0);
  EXPECT_TRUE(Backend().Boxes().empty());
  Choose(*dialog, kProfiles, 1);
  // One answer for each of the two Delete clicks below.
  Backend().QueueAnswer(win::IDYES);
  Backend().QueueAnswer(win::IDYES);
  Click(*dialog, kDelete);
  EXPECT_EQ(Backend().Boxes()[0].text, TheMessageText().Format(3104, "H"));
  EXPECT_FALSE(std::filesystem::exists(ProfilePath("H")));
  // Removing index 1 of two lines moves the selection to index 0, which is why the second click
  // needs no new choice.
  EXPECT_EQ(Selected(*dialog, kProfiles), 0);  // the new last line
  Click(*dialog, kDelete);
  EXPECT_TRUE(Lines(*dialog, kProfiles).empty());
  EXPECT_EQ(TextOf(*dialog, kDescriptionLabel), "");
  EXPECT_TRUE(dialog->Records().empty());
}

class EditExtensionTest : public OptionDialogTest {
 protected:
  // The tests below expect exactly these values. The zero escapeChar shows as an empty literal
  // field, so a backslash found there later must have come from the dialog.
  void SetUp() override {
    OptionDialogTest::SetUp();
    record.SetExtension("ASM");
    record.SetDescription("Assembler");
    record.SetDelimiters("+-,");
    record.SetLineComment(";");
    record.SetKeywords({MakeKeyword("mov"), MakeKeyword("while")});
    record.escapeChar = 0;
  }
  DocumentType record{false};
};

TEST_F(EditExtensionTest, TheEditFormReadsTheRecordAndOkWaitsForAChange) {
  ChangeExtensionDialog dialog(frame.get(), record, &statusBar);
  dialog.ShowModeless();
  EXPECT_EQ(dialog.Text(), "Edit Extension");
  EXPECT_EQ(dialog.HelpId(), 72);
  EXPECT_EQ(TextOf(dialog, kDescription), "Assembler");
  // SetUp does not set this character; the "#" is a default.
  EXPECT_EQ(TextOf(dialog, kPreprocessor), "#");
  EXPECT_EQ(TextOf(dialog, kLiteral), "");
  EXPECT_EQ(Lines(dialog, kKeywords), (std::vector<std::string>{"mov", "while"}));
  // Import is offered in the New form only, where the last test expects it to be visible.
  EXPECT_FALSE(win::IsWindowVisible(Item(dialog, kImport)));
  EXPECT_FALSE(Enabled(dialog, kOk));
  Click(dialog, kIgnoreCase);
  EXPECT_TRUE(Enabled(dialog, kOk));

  // Keywords: another case is another line, the same text only selects.
  Type(dialog, kKeyword, "While");
  Click(dialog, kAdd);
  Type(dialog, kKeyword, "while");
  // "While" differs from "while" and was appended as a third line; this second add matches index 1
  // exactly, so it only moves the selection there.
  Click(dialog, kAdd);
  EXPECT_EQ(Lines(dialog, kKeywords), (std::vector<std::string>{"mov", "while", "While"}));
  EXPECT_EQ(Selected(dialog, kKeywords), 1);

  Type(dialog, kDescription, "Macro assembler");
  Type(dialog, kLiteral, "\\");
  Click(dialog, kOk);
  EXPECT_TRUE(dialog.Confirmed());
  EXPECT_STREQ(record.Description(), "Macro assembler");
  EXPECT_EQ(record.escapeChar, '\\');
  EXPECT_EQ(record.caseFlag, 1);
  ASSERT_EQ(record.KeywordCount(), 3);
  EXPECT_STREQ(record.KeywordAt(2)->word, "While");
  EXPECT_EQ(record.KeywordAt(2)->length, 5);
}

TEST_F(EditExtensionTest, TheCharactersAreCheckedAgainstEachOtherAndTheDelimiters) {
  // The fields are typed in the order given. A message of 0 means that OK must succeed, and name
  // is then unused.
  struct Case {
    std::vector<std::pair<int, const char*>> fields;
    int message;
    const char* name;
  };
  // Each refused row expects a single report, so the order of the checks counts. In the first row
  // "$" is literal, prefix and delimiter at once, and the clash between characters (2941) comes
  // before the one with a delimiter (2940). Equal prefix and postfix are reported as "postfix".
  const Case cases[] = {
      {{{kLiteral, "$"}, {kPrefix, "$"}, {kDelimiters, "$"}}, 2941, "literal"},
      {{{kPreprocessor, "@"}, {kPostfix, "@"}}, 2941, "pre-process"},
      {{{kPrefix, "%"}, {kPostfix, "%"}}, 2941, "postfix"},
      {{{kPrefix, "+"}}, 2940, "prefix"},
      {{{kQuote, ","}}, 2940, "string"},
      {{{kLineComment, "-"}}, 2940, "comment line"},
      {{{kCommentStart, "+-"}, {kLineComment, "//"}}, 0, nullptr},  // two characters: not checked
  };
  for (const Case& c : cases) {
    DocumentType type(false);
    type.SetDelimiters("+-,");
    NewExtensionDialog dialog(frame.get(), type, &statusBar);
    dialog.ShowModeless();
    for (const auto& [id, text] : c.fields) Type(dialog, id, text);
    // Drops anything shown while opening and typing, so Last() below can only come from the OK
    // click.
    statusBar.shown.clear();
    Click(dialog, kOk);
    if (c.message == 0) {
      EXPECT_TRUE(dialog.Confirmed());
      EXPECT_STREQ(type.LineComment(), "//");
      continue;
    }
    EXPECT_FALSE(dialog.Confirmed()) << c.name;
    EXPECT_EQ(statusBar.Last(), TheMessageText().Format(c.message, c.name));
    // The first row shows this best: "$" was typed as the delimiters, but a refused OK leaves
    // "+-," in the record.
    EXPECT_STREQ(type.Delimiters(), "+-,") << "the record is untouched";
  }
}

TEST_F(EditExtensionTest, ImportReplacesTheKeywordsSkippingEmptyLinesUpToALongOne) {
  const std::string file = temp.File("words.txt");
  // The blank line is skipped and the carriage return after beta is removed. The word of 21
  // characters ends the import, so delta is never added, but the three words before it stay.
  TempFolder::Write(file, "alpha\n\nbeta\r\ngamma\n" + std::string(21, 'x') + "\ndelta\n");
  NewExtensionDialog dialog(frame.get(), record, &statusBar);
  dialog.ShowModeless();
  EXPECT_EQ(dialog.Text(), "New Extension");
  EXPECT_EQ(dialog.HelpId(), 71);
  // Unlike the Edit form, New allows OK before anything has changed.
  EXPECT_TRUE(Enabled(dialog, kOk));
  EXPECT_TRUE(win::IsWindowVisible(Item(dialog, kImport)));
  Backend().QueueFileAnswer({temp.Path(), {"words.txt"}});
  Click(dialog, kImport);
  ASSERT_EQ(Backend().FileDialogs().size(), 1u);
  EXPECT_EQ(Backend().FileDialogs()[0].title, "Keyword Definition File");
  EXPECT_EQ(Lines(dialog, kKeywords), (std::vector<std::string>{"alpha", "beta", "gamma"}));

  // A file that cannot be opened is said so and keeps the list.
  Backend().QueueFileAnswer({temp.Path(), {"missing.txt"}});
  Click(dialog, kImport);
  EXPECT_EQ(Lines(dialog, kKeywords).size(), 3u);
}

}  // namespace
