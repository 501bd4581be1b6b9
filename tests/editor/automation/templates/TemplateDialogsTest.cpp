// The Template Options dialog and the template editor with no display, driven by the messages
// of a user's clicks and typing: what they show, what reaches the set files, the refusals.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/automation/templates/EditTemplateDialog.h"
#include "editor/automation/templates/TemplateOptionsDialog.h"
#include "editor/automation/templates/TemplateSetList.h"
#include "editor/document/helpers/MessageText.h"
#include "tests/editor/shell/OptionDialogFixture.h"

namespace {

constexpr int kName = 3501;
constexpr int kDescriptionLabel = 2602;
constexpr int kSets = 3502;
constexpr int kNew = 2501;
constexpr int kEdit = 1202;
// Both dialogs use this id for their Delete button: the options tests remove a whole set with it,
// the editor test a single template.
constexpr int kDelete = 2002;

constexpr int kIgnoreCase = 2811;
constexpr int kKeyword = 2201;
constexpr int kExpansion = 2202;
constexpr int kTemplates = 2203;
constexpr int kDescription = 3702;
constexpr int kAdd = 2001;
constexpr int kUpdate = 91;
constexpr int kUseDefaults = 3701;

std::string Message(int id) { return TheMessageText().Load(id); }

// The options dialog with the template editor replaced by a function over the set.
class ScriptedOptionsDialog : public TemplateOptionsDialog {
 public:
  using TemplateOptionsDialog::TemplateOptionsDialog;
  // True stands for OK and false for Cancel. The default accepts the set as it came, so a test
  // replaces it only where the editor should change something, check its arguments or be
  // cancelled.
  std::function<bool(TemplateSet&, bool)> editor = [](TemplateSet&, bool) { return true; };
  int runs = 0;

 protected:
  bool RunEditor(TemplateSet& set, bool creating) override {
    ++runs;
    return editor(set, creating);
  }
};

class TemplateDialogsTest : public OptionDialogTest {
 protected:
  // Call before OpenOptions, whose list picks the saved files up as it is built. A failed
  // ASSERT_EQ leaves only this helper, not the calling test.
  void SaveSet(const char* name, const char* description) {
    TemplateSet set(&statusBar, false);
    std::strcpy(set.szSetName, name);
    std::strcpy(set.szDescription, description);
    ASSERT_EQ(set.Save(TemplateFileName(name)), 1);
  }
  // Builds a fresh list from the files on disk and a dialog working on that same list, so a test
  // can check sets after each click. A second call in one test would replace the list under the
  // first dialog.
  std::unique_ptr<ScriptedOptionsDialog> OpenOptions() {
    sets = std::make_unique<TemplateSetList>(&statusBar);
    auto dialog = std::make_unique<ScriptedOptionsDialog>(frame.get(), *sets, &statusBar);
    dialog->ShowModeless();
    return dialog;
  }
  // Sends the list's delete message straight to the dialog, so the handler is reached even with
  // nothing selected, when the Delete button is disabled.
  static void DeleteKey(const kit::Window& dialog) {
    win::SendMessageA(dialog.Handle(), DeletableList::DeleteItemMessage(), 0, 0);
  }
  // Compares names exactly, each match adding one, so a record left behind beside its replacement
  // would show as 2.
  int CountNamed(const char* name) const {
    int count = 0;
    for (const auto& set : sets->Sets()) count += std::strcmp(set->szSetName, name) == 0;
    return count;
  }
  std::unique_ptr<TemplateSetList> sets;
};

TEST_F(TemplateDialogsTest, TheDefaultEntryIsKnownByItsSetNotByItsPlace) {
  SaveSet("1", "digits");  // sorts before "<Default>"
  auto dialog = OpenOptions();
  const std::vector<std::string> lines = Lines(*dialog, kSets);
  // '1' is 0x31 and '<' is 0x3C, so the default set stands second here and moves to index 0 once
  // "1" is deleted.
  ASSERT_EQ(lines, (std::vector<std::string>{"1", "<Default>"}));
  for (int id : {kNew, kEdit, kDelete}) EXPECT_FALSE(Enabled(*dialog, id));

  Choose(*dialog, kSets, 0);
  EXPECT_EQ(TextOf(*dialog, kDescriptionLabel), "digits");
  // The answer must be queued before the click, because the question is asked and answered while
  // Click runs.
  Backend().QueueAnswer(win::IDYES);
  Click(*dialog, kDelete);
  ASSERT_EQ(Backend().Boxes().size(), 1u);
  EXPECT_EQ(Backend().Boxes()[0].text, TheMessageText().Format(2943, "1"));
  EXPECT_FALSE(std::filesystem::exists(TemplateFileName("1")));
  EXPECT_EQ(sets->FindByExtension("1"), nullptr);
  EXPECT_EQ(Lines(*dialog, kSets), std::vector<std::string>{"<Default>"});

  // Index 0 now names the default set: the position that could be deleted a moment ago is refused
  // this time, with message 2944.
  Choose(*dialog, kSets, 0);
  Click(*dialog, kDelete);
  EXPECT_EQ(statusBar.Last(), Message(2944));
  EXPECT_NE(sets->Default(), nullptr);
  // Editing the default set writes the default file.
  std::filesystem::remove(TemplateFileName("QDT"));
  dialog->editor = [](TemplateSet& set, bool creating) {
    EXPECT_FALSE(creating);
    std::strcpy(set.szDescription, "edited");
    return true;
  };
  // With the last argument true the choice also opens the editor. The default file was removed
  // above, so finding it afterwards proves that this edit wrote it.
  Choose(*dialog, kSets, 0, true);
  EXPECT_TRUE(std::filesystem::exists(TemplateFileName("QDT")));
  EXPECT_EQ(TextOf(*dialog, kDescriptionLabel), "edited");
  EXPECT_TRUE(dialog->Changed());
}

TEST_F(TemplateDialogsTest, NewStoresTheSetInCapitalsAndRefusesReservedNames) {
  auto dialog = OpenOptions();
  // QDT is the name the default set is filed under, and "<" opens its line in the list. Both names
  // are refused, and the message shows them in capitals: "qdt" is reported as "QDT".
  for (const char* name : {"qdt", "<a"}) {
    Type(*dialog, kName, name);
    Click(*dialog, kNew);
    std::string upper = name;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(statusBar.Last(), TheMessageText().Format(2945, upper.c_str()));
  }
  EXPECT_EQ(dialog->runs, 0);

  dialog->editor = [](TemplateSet& set, bool creating) {
    EXPECT_TRUE(creating);
    std::strcpy(set.szDescription, "C++ sources");
    return true;
  };
  Type(*dialog, kName, "cpp");
  Click(*dialog, kNew);
  EXPECT_TRUE(std::filesystem::exists(TemplateFileName("cpp")));
  // The name is typed as "cpp" and stored as "CPP", yet the lookup finds it by the lower-case
  // form, so the case of an extension does not matter.
  TemplateSet* made = sets->FindByExtension("cpp");
  ASSERT_NE(made, nullptr);
  EXPECT_STREQ(made->szSetName, "CPP");
  EXPECT_EQ(Selected(*dialog, kSets), FindLine(*dialog, kSets, "CPP"));
  EXPECT_EQ(TextOf(*dialog, kName), "");

  // Cancelled: nothing is made.
  dialog->editor = [](TemplateSet&, bool) { return false; };
  Type(*dialog, kName, "pas");
  Click(*dialog, kNew);
  EXPECT_FALSE(std::filesystem::exists(TemplateFileName("pas")));
  EXPECT_EQ(FindLine(*dialog, kSets, "PAS"), -1);
}

TEST_F(TemplateDialogsTest, YesToReplaceAnExistingSetReplacesItsRecord) {
  SaveSet("CPP", "old");
  auto dialog = OpenOptions();
  dialog->editor = [](TemplateSet& set, bool) {
    std::strcpy(set.szDescription, "new");
    return true;
  };
  // A No must end the matter before the editor runs, so the count of runs is still 0 after the
  // first click.
  Backend().QueueAnswer(win::IDNO);
  Type(*dialog, kName, "cpp");
  Click(*dialog, kNew);
  EXPECT_EQ(Backend().Boxes().back().text, TheMessageText().Format(2942, "CPP"));
  EXPECT_EQ(dialog->runs, 0);

  Backend().QueueAnswer(win::IDYES);
  Type(*dialog, kName, "cpp");
  Click(*dialog, kNew);
  // Replacing must swap the record in the list, not add a second one, and the file must follow; a
  // separate set read from disk shows the latter.
  EXPECT_EQ(CountNamed("CPP"), 1);
  EXPECT_STREQ(sets->FindByExtension("CPP")->szDescription, "new");
  EXPECT_EQ(Lines(*dialog, kSets), (std::vector<std::string>{"<Default>", "CPP"}));
  TemplateSet reread(&statusBar, false);
  ASSERT_EQ(reread.Load(TemplateFileName("CPP")), 1);
  EXPECT_STREQ(reread.szDescription, "new");
}

TEST_F(TemplateDialogsTest, DeleteChecksItsSelectionAndKeepsASetItCannotRemove) {
  SaveSet("ABC", "kept");
  auto dialog = OpenOptions();
  DeleteKey(*dialog);  // no selection: no question, nothing gone
  EXPECT_TRUE(Backend().Boxes().empty());

  // A file that cannot be deleted (a folder that is not empty stands in for it).
  const std::string path = TemplateFileName("ABC");
  std::filesystem::remove(path);
  std::filesystem::create_directories(path + "/inside");
  Choose(*dialog, kSets, FindLine(*dialog, kSets, "ABC"));
  Backend().QueueAnswer(win::IDYES);
  Click(*dialog, kDelete);
  EXPECT_EQ(statusBar.Last(), TheMessageText().Format(4129, path.c_str()));
  // A failed removal must leave both the record and its line in place.
  EXPECT_NE(sets->FindByExtension("ABC"), nullptr);
  EXPECT_NE(FindLine(*dialog, kSets, "ABC"), -1);
}

TEST_F(TemplateDialogsTest, TheEditorReadsTheSetAndOkWritesTheListInOrder) {
  TemplateSet set(&statusBar, false);
  std::strcpy(set.szSetName, "C");
  std::strcpy(set.szDescription, "C sources");
  set.sIgnoreCase = 1;
  set.sUseDefaults = 0;
  TemplateRecord existing;
  existing.sKeywordLength = 2;
  std::strcpy(existing.szKeyword, "if");
  std::strcpy(existing.szBody, "if () {}");
  set.SetCount(1);
  set.SetRecord(existing, 0);

  EditTemplateDialog dialog(frame.get(), set, &statusBar);
  dialog.ShowModeless();
  EXPECT_EQ(dialog.Text(), "Edit Template");
  EXPECT_EQ(dialog.HelpId(), 82);
  EXPECT_TRUE(Checked(dialog, kIgnoreCase));
  EXPECT_FALSE(Checked(dialog, kUseDefaults));
  EXPECT_TRUE(Enabled(dialog, kUseDefaults));
  EXPECT_EQ(TextOf(dialog, kDescription), "C sources");
  // A line is the keyword padded with blanks to ten columns, a tab, then the expansion: "if" gets
  // eight blanks, "while" five.
  EXPECT_EQ(Lines(dialog, kTemplates), std::vector<std::string>{"if        \tif () {}"});
  EXPECT_FALSE(Enabled(dialog, kAdd));

  struct Case {
    const char* keyword;
    const char* expansion;
    int message;  // the message shown, or 0 when added or selected
    std::size_t lines;
  };
  // The cases run in order on one dialog, so the counts build on each other: 1 line at the start,
  // still 1 after the two refusals and the repeat, then 2 and 3.
  const Case cases[] = {
      {"a b", "x", 2935, 1},          {"   ", "x", 2933, 1},
      {"if", "if () {}", 0, 1},    // the same template: selected, not added
      {"if ", "if (x) {}", 0, 2},  // trailing blank dropped, another expansion
      {"while", "while () {}", 0, 3},
  };
  for (const Case& c : cases) {
    Type(dialog, kKeyword, c.keyword);
    Type(dialog, kExpansion, c.expansion);
    // Emptied before each click, so an empty list afterwards proves that this Add gave no message.
    statusBar.shown.clear();
    Click(dialog, kAdd);
    if (c.message) {
      EXPECT_EQ(statusBar.Last(), Message(c.message)) << c.keyword;
    } else {
      EXPECT_TRUE(statusBar.shown.empty()) << c.keyword;
    }
    EXPECT_EQ(Lines(dialog, kTemplates).size(), c.lines) << c.keyword;
  }
  EXPECT_EQ(Selected(dialog, kTemplates), -1);
  EXPECT_EQ(set.sCount, 1);  // nothing reaches the set before OK

  // Update the while template, delete the first if.
  Choose(dialog, kTemplates, FindLine(dialog, kTemplates, "while     \twhile () {}"));
  EXPECT_EQ(TextOf(dialog, kKeyword), "while");
  Type(dialog, kExpansion, "while (1) {}");
  Click(dialog, kUpdate);
  // Two lines now have the keyword "if", so the whole line, expansion included, is needed to pick
  // the right one.
  Choose(dialog, kTemplates, FindLine(dialog, kTemplates, "if        \tif () {}"));
  Click(dialog, kDelete);
  // One character more than is kept: 35 are typed and 34 reach the set.
  Type(dialog, kDescription, std::string(35, 'd'));
  Click(dialog, kUseDefaults);
  win::SendMessageA(dialog.Handle(), win::WM_COMMAND, win::IDOK, 0);

  EXPECT_TRUE(dialog.Confirmed());
  EXPECT_EQ(std::string(set.szDescription), std::string(34, 'd'));
  EXPECT_EQ(set.sUseDefaults, 1);
  EXPECT_EQ(set.sIgnoreCase, 1);
  // One template at the start, two added and one deleted leave 2, in keyword order.
  ASSERT_EQ(set.sCount, 2);
  EXPECT_STREQ(set.pTemplates[0].szKeyword, "if");
  EXPECT_EQ(set.pTemplates[0].sKeywordLength, 2);
  EXPECT_STREQ(set.pTemplates[0].szBody, "if (x) {}");
  EXPECT_STREQ(set.pTemplates[1].szBody, "while (1) {}");
}

TEST_F(TemplateDialogsTest, TheDefaultSetsBoxIsOffForTheDefaultAndCancelChangesNothing) {
  TemplateSet set(&statusBar, true);
  // With the field at 1 the box must still show unticked and disabled for the default set, and
  // Cancel must leave the 1 alone.
  set.sUseDefaults = 1;
  const std::string description = set.szDescription;
  NewTemplateDialog dialog(frame.get(), set, &statusBar);
  dialog.ShowModeless();
  EXPECT_EQ(dialog.Text(), "New Template");
  EXPECT_EQ(dialog.HelpId(), 81);
  EXPECT_FALSE(Checked(dialog, kUseDefaults));
  EXPECT_FALSE(Enabled(dialog, kUseDefaults));
  Type(dialog, kKeyword, "for");
  Type(dialog, kExpansion, "for (;;) {}");
  Click(dialog, kAdd);
  Type(dialog, kDescription, "changed");
  win::SendMessageA(dialog.Handle(), win::WM_COMMAND, win::IDCANCEL, 0);
  EXPECT_FALSE(dialog.Confirmed());
  EXPECT_EQ(set.sCount, 0);
  EXPECT_EQ(set.szDescription, description);
  EXPECT_EQ(set.sUseDefaults, 1);
}

}  // namespace
