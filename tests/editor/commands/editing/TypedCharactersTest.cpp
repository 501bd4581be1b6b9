/*
 * Feeds single characters to the context, as a keyboard would, and checks what each does beyond
 * plain insertion: replacing a mark, wrapping at the margin, ending a key prefix or expanding a
 * template. Characters go through InsertTypedChar with modifier flags, while Enter, marks, quoting
 * and undo go through the command dispatcher. Both act on the same document and context, so a
 * quote or a pending prefix set up by one affects the next character typed.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "editor/document/doctypes/DocumentType.h"
#include "editor/view/keymaps/CommandIds.h"
#include "editor/view/keymaps/Keymap.h"
#include "platform/win/backend/NullBackend.h"
#include "tests/editor/commands/handlers/HandlerFixture.h"

namespace {

// One template set: the keyword "if" and a 10-letter keyword.
class TestTemplates : public ContextTemplates {
 public:
  // The length is compared first, so a longer word that merely begins with "if" does not match. In
  // the body, \c shows where the cursor goes and \n where a line ends.
  const char* FindTemplateBody(const char* keyword, int length) override {
    if (length == 2 && std::strncmp(keyword, "if", 2) == 0) return "if (\\c)\\n{\\n}";
    if (length == 10 && std::strncmp(keyword, "abcdefghij", 10) == 0) return "X";
    return nullptr;
  }
};

class Typing : public HandlerTest {
 protected:
  void SetUp() override {
    // The base has to run first: it readies the context and selects the pane before the templates
    // and type are attached.
    HandlerTest::SetUp();
    context_->templateSets = &templates_;
    context_->documentType = &type_;
  }
  void Type(const std::string& text, int flags = 0) {
    // The cast keeps bytes above 127 from turning negative where char is signed. The same flags go
    // with each character of the text.
    for (char c : text) context_->InsertTypedChar(static_cast<unsigned char>(c), flags);
  }
  TestTemplates templates_;
  DocumentType type_{false};
};

}  // namespace

TEST_F(Typing, InsertOverwriteAndTheModifierPolicy) {
  Load("abc\n", 0, 1);
  Type("XY");
  EXPECT_EQ(Text(), "aXYbc\n");
  settings_.insertMode = false;
  Type("Z");
  EXPECT_EQ(Text(), "aXYZc\n");
  settings_.insertMode = true;

  // Rejected characters must not count as commands, so the counter is compared after the refused
  // Ctrl+A.
  const int counter = context_->commandCounter;
  win::TheNullBackend().Clear();
  Type("\x01", 2);  // Ctrl+A with control characters not allowed
  EXPECT_EQ(win::TheNullBackend().Beeps(), (std::vector<win::UINT>{48}));
  EXPECT_EQ(context_->commandCounter, counter);
  Type("x", 4);
  EXPECT_EQ(win::TheNullBackend().Beeps().back(), 64u);
  EXPECT_EQ(Text(), "aXYZc\n");
  // Quoting lets through the same control character that was refused above, but only once: the
  // flag is off again afterwards.
  Run(cmd::CharQuote);
  Type("\x01", 2);
  EXPECT_EQ(Text(),
            "aXYZ\x01"
            "c\n");
  EXPECT_FALSE(context_->quoteNext);

  context_->keymap->Bind('K', kCtrlModifier, {'A', 0, cmd::FileNew});
  // Looking up the first key of a two-key binding leaves the keymap waiting for the second one.
  context_->keymap->LookupKey('K', kCtrlModifier);
  Type("q");  // swallowed by the pending prefix
  EXPECT_FALSE(context_->keymap->HasPendingPrefix());
  EXPECT_EQ(Text(),
            "aXYZ\x01"
            "c\n");
}

TEST_F(Typing, AKeyPressReplacesTheMarkWhenTheKeymapSaysSo) {
  Load("abcdef\n", 0, 1);
  Run(cmd::MarkBlockSet);
  // The block runs from offset 1 up to the cursor at 4 without including it, so "bcd" is replaced
  // by the typed letter.
  for (int i = 0; i < 3; ++i) Run(cmd::MoveLineRight);
  Run(cmd::MarkBlockReset);
  Type("Z");
  EXPECT_EQ(Text(), "aZef\n");

  // With the option off the mark does not matter, and Z goes in at the cursor, offset 4.
  context_->keymap->keyPressRemovesMark = 0;
  Load("abcdef\n", 0, 1);
  Run(cmd::MarkBlockSet);
  for (int i = 0; i < 3; ++i) Run(cmd::MoveLineRight);
  Run(cmd::MarkBlockReset);
  Type("Z");
  EXPECT_EQ(Text(), "abcdZef\n");
}

TEST_F(Typing, WordWrapAtTheMargin) {
  options_->lineWrap = 1;
  options_->wrapColumn = 20;
  // The second line is 21 characters long and already past column 20. The typed letter moves the
  // last word down, where it takes over the two-blank indent, so the cursor ends at 2 + 5 = 7.
  Load("  x\n  aaaa bbbb cccc dddd\n", 1, 21);
  Type("e");
  EXPECT_EQ(Text(), "  x\n  aaaa bbbb cccc \n  dddde\n");
  EXPECT_EQ(Cursor(), std::make_pair(2, 7));
}

TEST_F(Typing, BraceCompletionAndAutoIndent) {
  settings_.tabSize = 2;
  // The brace line is indented by 2: the new line gets 2 + 2 = 4 blanks and the closing brace goes
  // back to 2.
  Load("  if (x) {\n", 0, 10);
  Run(cmd::Enter);
  EXPECT_EQ(Text(), "  if (x) {\n    \n  }\n");
  EXPECT_EQ(Cursor(), std::make_pair(1, 4));

  Load("  {\n  }\n", 0, 3);
  Run(cmd::Enter);  // already closed in the brace's column
  EXPECT_EQ(Text(), "  {\n    \n  }\n");
  EXPECT_EQ(Cursor(), std::make_pair(1, 4));

  Load("    int a;\n", 0, 10);
  // The indent is only a cursor position here: the cursor is at 4, but the new line is stored
  // empty.
  Run(cmd::Enter);
  EXPECT_EQ(Text(), "    int a;\n\n");
  EXPECT_EQ(Cursor(), std::make_pair(1, 4));

  Load("abc\n", 0, 1);
  Run(cmd::Enter);  // the first line has nothing above to indent by
  EXPECT_EQ(Text(), "a\nbc\n");
  EXPECT_EQ(Cursor(), std::make_pair(1, 0));
}

TEST_F(Typing, TemplateKeywordsExpandOnSpace) {
  Load("", 0, 0);
  // The space sets off the expansion and is not inserted itself. The cursor lands at offset 4,
  // between the parentheses, and a single undo brings back just the keyword.
  Type("if ");
  EXPECT_EQ(Text(), "if ()\n{\n}\n");
  EXPECT_EQ(Cursor(), std::make_pair(0, 4));
  Run(cmd::Undo);
  EXPECT_EQ(Text(), "if\n");

  Load("", 0, 0);
  Type("elif ");  // a longer word that ends in a keyword
  EXPECT_EQ(Text(), "elif \n");

  Load("", 0, 0);
  Type("abcdefghijkl ");  // its first ten letters are a keyword
  // The first ten letters turn into X, and the remaining "kl" follows it.
  EXPECT_EQ(Text(), "Xkl\n");
}
