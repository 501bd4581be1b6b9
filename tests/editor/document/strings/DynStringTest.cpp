/*
 * Pins down how the string class manages its buffer as well as what its operations return.
 * Capacities are compared as exact numbers, so a change to the floor of 32, the slack or the
 * growth rules fails here even when the text comes out right. Several tests run tables of cases,
 * with SCOPED_TRACE naming the case in a failure. Others take one object through several steps,
 * where later expectations depend on the capacity that earlier steps left behind.
 */
#include "editor/document/strings/DynString.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Copies by Length and not up to the NUL, so a wrong length shows up as a wrong string instead of
// being hidden by the terminator.
std::string Str(const DynString& s) { return std::string(s.Text(), s.Length()); }

TEST(DynStringTest, ConstructorsKeepTheBufferFloorAndSlack) {
  struct Case {
    const char* name;
    DynString s;
    int length;
    std::uint32_t capacity;
  };
  const std::string hundred(100, 'x');
  const DynString source(hundred.c_str());
  // Capacity counts the NUL and is at least 32. Text, fills and copies get their length plus 16:
  // 40 gives 56 and 100 gives 116. A reserve and the results of + and Substring get just one more
  // than the length, so 100 gives 101 and 50 gives 51.
  const Case cases[] = {
      {"default", DynString(), 0, 32},
      {"reserve 100", DynString(std::size_t{100}), 0, 101},
      {"reserve 3", DynString(std::size_t{3}), 0, 32},
      {"fill 40", DynString('a', 40), 40, 56},
      {"text 100", DynString(hundred.c_str()), 100, 116},
      {"copy 100", DynString(source), 100, 116},
      {"sum is tight", source + "", 100, 101},
      {"substring is tight", source.Substring(0, 50), 50, 51},
      {"blanks", DynString::Blanks(3), 3, 32},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.s.Length(), c.length);
    EXPECT_EQ(c.s.Capacity(), c.capacity);
    EXPECT_EQ(c.s.Text()[c.length], '\0');
  }
  EXPECT_EQ(Str(DynString::Blanks(3)), "   ");
}

TEST(DynStringTest, CopiesNeverShareBuffers) {
  DynString a("abc");
  DynString b(a);
  DynString c;
  c = a;
  EXPECT_NE(a.Text(), b.Text());
  EXPECT_NE(a.Text(), c.Text());
  b[0] = 'x';
  EXPECT_EQ(Str(a), "abc");
  c = c;  // same buffer: nothing happens
  EXPECT_EQ(Str(c), "abc");
}

TEST(DynStringTest, AssignmentGrowsOnlyWhenNeeded) {
  DynString s("ab");
  const std::string long_text(40, 'q');
  // 40 characters do not fit into the first 32, so the capacity becomes 40 + 16. The shorter texts
  // after it keep that buffer.
  s = long_text.c_str();
  EXPECT_EQ(s.Capacity(), 56u);
  EXPECT_EQ(Str(s), long_text);
  s = "short";
  EXPECT_EQ(s.Capacity(), 56u);
  s = 'z';
  EXPECT_EQ(Str(s), "z");
  DynString big('b', 100);
  s = big;  // does not fit: takes the source's capacity
  EXPECT_EQ(s.Capacity(), big.Capacity());
  EXPECT_EQ(Str(s), std::string(100, 'b'));
  // The source lies inside the buffer being overwritten, so the assignment has to cope with
  // overlap: the last 10 of the 100 characters move to the front.
  s = s.Text() + 90;  // a tail of its own text
  EXPECT_EQ(Str(s), std::string(10, 'b'));
}

TEST(DynStringTest, ConcatenationLeavesOperandsAlone) {
  const DynString a("ab");
  const DynString b("cd");
  EXPECT_EQ(Str(a + b), "abcd");
  EXPECT_EQ(Str(a + "xy"), "abxy");
  EXPECT_EQ(Str(a + 'z'), "abz");
  EXPECT_EQ(Str("xy" + a), "xyab");
  EXPECT_EQ(Str('z' + a), "zab");
  EXPECT_EQ(Str(a), "ab");
  EXPECT_EQ(Str(b), "cd");
}

TEST(DynStringTest, AppendGrowthRules) {
  DynString s;  // capacity 32
  // The thirtieth append starts at length 29, and 29 + 2 is still below 32. The next one starts at
  // 30 and reaches the limit, although 31 characters and a NUL would just fit, and the capacity
  // rises by 15 to 47.
  for (int i = 0; i < 30; ++i) s.Append('a');
  EXPECT_EQ(s.Capacity(), 32u);
  s.Append('a');  // length 30 + 2 >= 32
  EXPECT_EQ(s.Capacity(), 47u);
  EXPECT_EQ(s.Length(), 31);

  DynString t("abc");  // capacity 32
  t.Append("");
  t.Append(static_cast<const char*>(nullptr));
  EXPECT_EQ(t.Capacity(), 32u);
  // Appending text grows to the exact need, without the slack of the single-character form: 3 + 29
  // characters and the NUL make 33.
  t.Append(std::string(29, 'x').c_str());  // new length 32 does not fit
  EXPECT_EQ(t.Capacity(), 33u);
  EXPECT_EQ(t.Length(), 32);

  DynString self("abcd");
  // Source and target are one object. The copy must stop after the four original characters,
  // because the first one copied overwrites the NUL that ended them.
  self.Append(self);
  EXPECT_EQ(Str(self), "abcdabcd");
  DynString tail(std::string(30, 'k').c_str());
  tail.Append(tail.Text() + 20);  // grows while reading its own buffer
  EXPECT_EQ(Str(tail), std::string(40, 'k'));
}

TEST(DynStringTest, InsertionPositions) {
  struct Case {
    const char* start;
    const char* insert;  // one character when it has length 1
    int position;
    const char* expected;
  };
  const Case cases[] = {
      {"abc", "X", 10, "abcX"},  // past the end appends, no blanks between
      {"abc", "X", -5, "Xabc"},  // negative counts as 0
      {"abc", "X", 1, "aXbc"},    {"abc", "XY", 3, "abcXY"}, {"abc", "XY", 1, "aXYbc"},
      {"abc", "XY", -1, "XYabc"}, {"abc", "", 1, "abc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.start) + " + " + c.insert + " @" + std::to_string(c.position));
    DynString s(c.start);
    // InsertChar and Insert share one table, so both are held to the same position rules. The
    // empty text goes to Insert.
    if (std::string(c.insert).size() == 1)
      s.InsertChar(c.insert[0], c.position);
    else
      s.Insert(c.insert, c.position);
    EXPECT_EQ(Str(s), c.expected);
  }
  DynString grow(std::string(30, 'a').c_str());  // capacity 46
  grow.Insert(std::string(20, 'b').c_str(), 0);
  EXPECT_EQ(grow.Capacity(), 46u + 20 + 15);
  // The text is now 20 b's and 30 a's, so offset 45 is the last five a's. Opening the gap at 2
  // shifts these very characters, which is why they have to be secured first.
  grow.Insert(grow.Text() + 45, 2);  // its own tail, through a resize-safe copy
  EXPECT_EQ(grow.Length(), 55);
  EXPECT_EQ(Str(grow).substr(0, 7), "bbaaaaa");
}

TEST(DynStringTest, IndexingPastTheEndIsHarmless) {
  DynString s("abc");
  EXPECT_EQ(s[1], 'b');
  EXPECT_EQ(s[3], '\0');
  // Index 3 is the length, so the reference leads to a scratch character and not to the
  // terminator. The write is lost and the text stays intact.
  s[3] = 'x';
  EXPECT_EQ(Str(s), "abc");
  EXPECT_EQ(s[3], '\0');  // the scratch is reset on every use
  EXPECT_EQ(s[-1], '\0');
  EXPECT_EQ(s.CharAt(2), 'c');
  EXPECT_EQ(s.CharAt(3), '\0');
  EXPECT_EQ(s.LastChar(), 'c');
  EXPECT_EQ(DynString().LastChar(), '\0');
}

TEST(DynStringTest, Queries) {
  const DynString s("a.b.c");
  EXPECT_EQ(s.Find('.', 0), 1);
  EXPECT_EQ(s.Find('.', 2), 3);
  EXPECT_EQ(s.Find('z', 0), -1);
  EXPECT_EQ(s.Find('c', 5), -1);  // start at the length
  EXPECT_EQ(s.FindText("b.c", 0), 2);
  EXPECT_EQ(s.FindText("b.c", 3), -1);
  EXPECT_EQ(s.FindText("c", 5), -1);
  EXPECT_EQ(s.Count('.'), 2);
  EXPECT_EQ(Str(s.Substring(2, 10)), "b.c");
  EXPECT_EQ(Str(s.Substring(1, 2)), ".b");
  EXPECT_EQ(Str(s.Substring(5, 1)), "");
  EXPECT_TRUE(DynString("ab") == DynString("ab"));
  EXPECT_FALSE(DynString("ab") == DynString("abc"));
  EXPECT_FALSE(DynString("abcdefgh") == DynString("abcdefgX"));
}

TEST(DynStringTest, ChangesInPlace) {
  using Change = std::function<void(DynString&)>;
  struct Case {
    const char* name;
    const char* start;
    Change change;
    const char* expected;
  };
  // When the width is too small, PadRight, PadLeft and Center keep the beginning, while
  // RightJustify keeps the end. Center puts the odd blank on the right: width 7 around two
  // characters leaves 5, split into 2 and 3. CutAtLast empties the string when the character is
  // not found.
  const Case cases[] = {
      {"lower", "AbC1", [](DynString& s) { s.ToLower(); }, "abc1"},
      {"upper", "aBc1", [](DynString& s) { s.ToUpper(); }, "ABC1"},
      {"erase middle", "abcdef", [](DynString& s) { s.Erase(1, 2); }, "adef"},
      {"erase to end", "abcdef", [](DynString& s) { s.Erase(3, 10); }, "abc"},
      {"drop last", "ab", [](DynString& s) { s.DropLast(); }, "a"},
      {"drop last empty", "", [](DynString& s) { s.DropLast(); }, ""},
      {"truncate", "abcdef", [](DynString& s) { s.Truncate(2); }, "ab"},
      {"truncate beyond", "abc", [](DynString& s) { s.Truncate(3); }, "abc"},
      {"truncate negative", "abc", [](DynString& s) { s.Truncate(-1); }, "abc"},
      {"trim right keeps tab", "ab\t  ", [](DynString& s) { s.TrimRight(); }, "ab\t"},
      {"trim right blanks", "   ", [](DynString& s) { s.TrimRight(); }, ""},
      {"trim", "  a b  ", [](DynString& s) { s.Trim(); }, "a b"},
      {"cut at last", "dir\\file", [](DynString& s) { s.CutAtLast('\\'); }, "dir"},
      {"cut at last of two", "a/b/c", [](DynString& s) { s.CutAtLast('/'); }, "a/b"},
      {"cut at last none", "file", [](DynString& s) { s.CutAtLast('\\'); }, ""},
      {"cut at last index 0", "\\file", [](DynString& s) { s.CutAtLast('\\'); }, ""},
      {"pad right", "ab", [](DynString& s) { s.PadRight(5); }, "ab   "},
      {"pad right cuts", "abcd", [](DynString& s) { s.PadRight(2); }, "ab"},
      {"pad left", "ab", [](DynString& s) { s.PadLeft(4); }, "  ab"},
      {"pad left cuts", "abcd", [](DynString& s) { s.PadLeft(2); }, "ab"},
      {"right justify", "ab", [](DynString& s) { s.RightJustify(4); }, "  ab"},
      {"right justify keeps last", "abcd", [](DynString& s) { s.RightJustify(2); }, "cd"},
      {"center even", "ab", [](DynString& s) { s.Center(6); }, "  ab  "},
      {"center odd", "ab", [](DynString& s) { s.Center(7); }, "  ab   "},
      {"center cuts", "abcd", [](DynString& s) { s.Center(2); }, "ab"},
      {"pad right grows", "a", [](DynString& s) { s.PadRight(100); }, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DynString s(c.start);
    c.change(s);
    if (c.expected)
      EXPECT_EQ(Str(s), c.expected);
    else
      EXPECT_EQ(Str(s), "a" + std::string(99, ' '));
    // Whatever the change did, a NUL must follow the text and the capacity must have room for it.
    EXPECT_EQ(s.Text()[s.Length()], '\0');
    EXPECT_GT(s.Capacity(), static_cast<std::uint32_t>(s.Length()));
  }
}

TEST(DynStringTest, ResizeAndReserve) {
  DynString s(std::string(40, 'r').c_str());
  s.Resize(11);  // raised to the floor, keeps 31 characters
  EXPECT_EQ(s.Capacity(), 32u);
  EXPECT_EQ(s.Length(), 31);
  EXPECT_EQ(s.Reserve(100), 100);
  EXPECT_EQ(s.Capacity(), 101u);
  EXPECT_EQ(s.Reserve(10), 31);  // never below the length or the floor
  EXPECT_EQ(Str(s), std::string(31, 'r'));
}

}  // namespace
