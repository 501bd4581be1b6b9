/*
 * Fills in the $ variables of command lines from the current document, pane, project and folders,
 * and compares the results. The fixture's Expand runs ExpandCommandLine into a buffer of a chosen
 * size, keeps the return code in result_ and hands back the text. The document and the selected
 * pane are set up first, because the values are read through the context.
 */
#include <gtest/gtest.h>

#include <string>

#include "editor/commands/location/CommandLineVariables.h"
#include "editor/document/files/DirectoryGuard.h"
#include "editor/document/text/TextLine.h"
#include "platform/dos/FullPath.h"
#include "tests/editor/commands/CommandsFixture.h"

namespace {

class FixedProject : public ContextProject {
 public:
  std::string ProjectFileName() const override { return "/work/app/App.PRJ"; }
};

class Variables : public CommandsTest {
 protected:
  std::string Expand(const char* text, std::size_t size = 512,
                     VariableValues values = VariableValues::kQuotedForShell) {
    // The buffer starts full of 'x' without a terminator, so the returned text ends where
    // ExpandCommandLine put its zero.
    std::string out(size, 'x');
    result_ = ExpandCommandLine(out.data(), size, text, values);
    return out.c_str();
  }
  int result_ = 0;
};

}  // namespace

TEST_F(Variables, EveryVariable) {
  document_.SetFileName("/SRC/MAIN.C");
  document_.SetWordChars(" .,;", '"', '\\');
  FixedProject project;
  context_->project = &project;
  DirectoryGuard guard(temp_.Path().c_str());
  const std::string programFolder = options_->Folder(EditorOptions::kProgramFolder)->Text();

  EXPECT_EQ(Expand("[$Column] $Line [$F]"), "[] 1 []");  // no pane
  context_->SelectPane(&pane_);
  document_.PlaceCursorLine(1);
  document_.CurrentLine().PlaceCursor(3);
  // The longest known name wins and the rest stays text: $Files is $File plus "s". Case does not
  // matter for $filename, and unknown names such as $Q stay as written.
  struct Case {
    const char* text;
    std::string expanded;
  } cases[] = {
      {"cl $F", "cl MAIN.C"},
      {"$FileBase.obj", "MAIN.obj"},
      {"$FD|$FDR|$FileDir|$FileDrive", "/SRC/||/SRC/|"},
      {"$filename $FN", "/SRC/MAIN.C /SRC/MAIN.C"},
      {"$Files", "MAIN.Cs"},
      {"$FB $FileBaseX", "MAIN MAINX"},
      {"$E $Ext $EB $ExtBase", ".C .C C C"},
      {"$Line $L $Column $c", "2 2 3 3"},
      {"$Word $W", "second second"},
      {"$Dir $DIR", temp_.Path() + " " + temp_.Path()},
      {"$VexaDir $VD", programFolder + " " + programFolder},
      {"$PB $ProjectBase $PDR $PF $ProjectFile $PD $ProjectDir",
       "App App  App.PRJ App.PRJ /work/app/ /work/app/"},
      {"a$ $Q $$F", "a$ $Q $MAIN.C"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Expand(c.text), c.expanded) << c.text;
    EXPECT_EQ(result_, 1) << c.text;
  }
  EXPECT_EQ(Expand("no variables"), "no variables");
  EXPECT_EQ(result_, 0);

  // The return code is 1 here although the text is unchanged, so it does not tell whether a value
  // was put in.
  context_.reset();
  EXPECT_EQ(Expand("$F $Line"), "$F $Line");  // without a context nothing is known
  EXPECT_EQ(result_, 1);
}

TEST_F(Variables, ValuesAreQuotedForTheShellOnly) {
  document_.SetFileName("/my src/it's;rm.c");
  context_->SelectPane(&pane_);
  // Inside single quotes a quote is written as '\'': close, escaped quote, reopen.
  EXPECT_EQ(Expand("cc $FN -o $FB"), "cc '/my src/it'\\''s;rm.c' -o 'it'\\''s;rm'");
  EXPECT_EQ(Expand("cc $FN", 512, VariableValues::kRaw), "cc /my src/it's;rm.c");
  document_.SetFileName("/ok/a-b_c+d,e=f@g%h:i.c");
  EXPECT_EQ(Expand("$FN"), "/ok/a-b_c+d,e=f@g%h:i.c");
  EXPECT_EQ(QuoteForShell(""), "");
}

TEST_F(Variables, PiecesThatDoNotFitAreLeftOut) {
  document_.SetFileName("/SRC/MAIN.C");
  context_->SelectPane(&pane_);
  // "abc MAIN.C" has 10 characters and needs 11 bytes with its terminator. At 10 even "abc " is
  // dropped.
  EXPECT_EQ(Expand("abc $F def", 10), "");
  EXPECT_EQ(Expand("abc $F def", 11), "abc MAIN.C");
  EXPECT_EQ(Expand("abc $F def", 15), "abc MAIN.C def");
  EXPECT_EQ(Expand("$F $F $F", 14), "MAIN.C MAIN.C");

  // Source and destination are the same buffer: the call returns 0 and leaves the text alone.
  char same[16] = "$F";
  EXPECT_EQ(ExpandCommandLine(same, sizeof same, same, VariableValues::kRaw), 0);
  EXPECT_STREQ(same, "$F");

  char one[8];
  std::size_t consumed = 0;
  // A single value is cut to 7 characters, yet consumed still counts all 9 of "$FileName".
  EXPECT_STREQ(ExpandVariable(one, sizeof one, "$FileName!", consumed, VariableValues::kRaw),
               "/SRC/MA");
  EXPECT_EQ(consumed, 9u);
  EXPECT_STREQ(ExpandVariable(one, sizeof one, "$", consumed, VariableValues::kRaw), "$");
  EXPECT_EQ(consumed, 1u);
}
