/*
 * Checks the parser for resource scripts and the string lookup built on it. Add reads one script
 * into a ResourceScript, or returns false and fills in an error; String, Menu and Dialog then look
 * up entries by number and return null for one that is missing. InstallResources hands a finished
 * script to the program, where LoadString finds it. Error texts are compared in full, so a change
 * of wording in the parser means a change here.
 */
#include "platform/win/resources/ResourceScript.h"

#include <gtest/gtest.h>

#include "platform/win/resources/Resources.h"

using namespace win;

namespace {

// In a raw string the backslashes reach the parser untouched, so \t and \xA9 are escapes for the
// script reader to resolve and not for the C++ compiler.
const char* kScript = R"(# a comment line
STRINGTABLE
  4131 "Unexpected Vexa error at File: %s Line: %s"
  1002 "Open an existing document"
  7    "Tab\there, quote \" backslash \\ copyright \xA9"
END

MENU 83
  ITEM 1238 "Cu&t\tCtrl+X" GRAYED
  SEPARATOR
  POPUP "&Case"
    ITEM 1249 "&Lower Case"
  END
END

DIALOG 1300 "Goto Line" 0 0 160 52
  STYLE DS_MODALFRAME WS_POPUP WS_CAPTION NOT WS_SYSMENU
  FONT 8 "Helv"
  LTEXT -1 "&Line Number:" 8 10 60 10
  EDITTEXT 1302 "" 70 8 40 12 ES_NUMBER WS_TABSTOP 0x0080
  CONTROL 1305 "" "msctls_progress" 08 30 60 010
END
)";

}  // namespace

TEST(ResourceScript, ReadsStringsMenusAndDialogs) {
  ResourceScript script;
  std::string error;
  ASSERT_TRUE(script.Add("test.vrs", kScript, error)) << error;
  EXPECT_EQ(*script.String(4131), "Unexpected Vexa error at File: %s Line: %s");
  EXPECT_EQ(*script.String(7), "Tab\there, quote \" backslash \\ copyright \xA9");
  EXPECT_EQ(script.String(8), nullptr);

  const MenuTemplate* menu = script.Menu(83);
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->items.size(), 3u);
  EXPECT_EQ(menu->items[0].text, "Cu&t\tCtrl+X");
  EXPECT_EQ(menu->items[0].id, 1238u);
  // Options and styles are kept as words in the order given, down to NOT and 0x0080 in the dialog
  // below. Their meaning is not worked out at this stage.
  EXPECT_EQ(menu->items[0].options, std::vector<std::string>{"GRAYED"});
  EXPECT_EQ(menu->items[1].kind, MenuItemTemplate::Kind::Separator);
  ASSERT_EQ(menu->items[2].kind, MenuItemTemplate::Kind::Popup);
  EXPECT_EQ(menu->items[2].items.at(0).id, 1249u);

  const DialogTemplate* dialog = script.Dialog(1300);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->caption, "Goto Line");
  EXPECT_EQ(dialog->cx, 160);
  EXPECT_EQ(dialog->styles, (std::vector<std::string>{"DS_MODALFRAME", "WS_POPUP", "WS_CAPTION",
                                                      "NOT", "WS_SYSMENU"}));
  EXPECT_EQ(dialog->fontFace, "Helv");
  ASSERT_EQ(dialog->controls.size(), 3u);
  EXPECT_EQ(dialog->controls[0].id, -1);
  EXPECT_EQ(dialog->controls[1].styles,
            (std::vector<std::string>{"ES_NUMBER", "WS_TABSTOP", "0x0080"}));
  EXPECT_EQ(dialog->controls[2].className, "msctls_progress");
  EXPECT_EQ(dialog->controls[2].y, 30);
  EXPECT_EQ(dialog->controls[2].x, 8);    // "08": decimal, not a faulty octal number
  EXPECT_EQ(dialog->controls[2].cy, 10);  // "010"

  // A second script adds to the first; a number given twice is refused.
  EXPECT_TRUE(script.Add("more.vrs", "STRINGTABLE\n 8 \"eight\"\nEND\n", error)) << error;
  EXPECT_FALSE(script.Add("dup.vrs", "STRINGTABLE\n 1002 \"again\"\nEND\n", error));
  // This message has no line number, unlike the "s:3:" for a number repeated within a single
  // script.
  EXPECT_EQ(error, "dup.vrs: string 1002 given twice");
}

TEST(ResourceScript, ReportsWhereAScriptIsWrong) {
  // Messages start with script name and line, counted from 1. Where END is missing, the last line
  // is named. Numbers are compared by value but quoted as written: 0000000000000000000030 clashes
  // with 30 and still appears with its zeros.
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"STRINGTABLE\n 1 \"a\"\n", "s:2: STRINGTABLE without END"},
      {"STRINGTABLE\n 1 \"a\"\n 1 \"b\"\nEND\n", "s:3: string 1 given twice"},
      {"STRINGTABLE\n x \"a\"\nEND\n", "s:2: expected a number, found x"},
      {"STRINGTABLE\n 1 \"open\nEND\n", "s:2: text without its closing quote"},
      {"STRINGTABLE\n 1 \"\xC3\xA9\"\nEND\n", "s:2: a byte above 127: write it as \\xHH"},
      {"STRINGTABLE\n 1 \"\\q\"\nEND\n", "s:2: unknown escape \\q"},
      {"MENU 80\n ITEM 1 \"a\" BOLD\nEND\n", "s:2: unknown menu option BOLD"},
      {"DIALOG 5 \"d\" 0 0 10 10\n BUTTON 1 \"b\" 0 0 1 1\nEND\n",
       "s:2: expected STYLE, FONT, a control or END, found BUTTON"},
      {"DIALOG 5 \"d\" 0 0 10 10\n LTEXT 1 \"b\" 0 0 1 1 bad-style\nEND\n",
       "s:2: bad style bad-style"},
      {"ACCELERATORS 91\n",
       "s:1: expected STRINGTABLE, MENU, DIALOG, BITMAP or ICON, found ACCELERATORS"},
      // Found by fuzzing: the message took the number from the END line's freed tokens.
      {"MENU 30\nEND\nMENU 0000000000000000000030\nEND\n",
       "s:4: menu 0000000000000000000030 given twice"},
      {"DIALOG 5 \"d\" 0 0 1 1\nEND\nDIALOG 0000000000000000000005 \"d\" 0 0 1 1\nEND\n",
       "s:4: dialog 0000000000000000000005 given twice"},
  };
  for (const Case& c : cases) {
    // A new object for each case, since Add collects and an earlier case could otherwise cause a
    // clash.
    ResourceScript script;
    std::string error;
    EXPECT_FALSE(script.Add("s", c.text, error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
    // Several cases read string 1 correctly before they reach the fault, so null here shows that
    // Add takes over a script as a whole or not at all.
    EXPECT_EQ(script.String(1), nullptr);  // nothing of a faulty script is kept
  }
}

TEST(LoadString, CopiesInstalledStringsCut) {
  ResourceScript script;
  std::string error;
  ASSERT_TRUE(script.Add("t", "STRINGTABLE\n 1002 \"Open an existing document\"\nEND\n", error));
  InstallResources(std::move(script));
  char buffer[64];
  // The count leaves out the NUL: 25 characters. With room for 5 bytes it is 4, for "Open".
  EXPECT_EQ(LoadString(nullptr, 1002, buffer, sizeof buffer), 25);
  EXPECT_STREQ(buffer, "Open an existing document");
  EXPECT_EQ(LoadString(nullptr, 1002, buffer, 5), 4);
  EXPECT_STREQ(buffer, "Open");
  EXPECT_EQ(LoadString(nullptr, 9999, buffer, sizeof buffer), 0);
  // A number that is not found also empties the buffer, so the text of the previous call does not
  // linger.
  EXPECT_STREQ(buffer, "");
  // Installed resources are global, so they are cleared for the tests that follow.
  InstallResources({});
}
