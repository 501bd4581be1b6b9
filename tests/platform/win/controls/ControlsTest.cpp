// The control classes driven by their requests and by input messages, with no display.
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/platform/win/TempFolder.h"
#include "tests/platform/win/WindowFixture.h"

using namespace win;

namespace {

class ControlsTest : public wintest::WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    parent = Top();
  }

  HWND Make(const char* cls, int id, DWORD style, RECT r = {10, 10, 150, 90},
            const char* text = "") {
    return CreateWindowExA(0, cls, text, WS_CHILD | WS_VISIBLE | style, r.left, r.top,
                           r.right - r.left, r.bottom - r.top, parent,
                           HandleFromValue<HMENU>(static_cast<std::uintptr_t>(id)), nullptr,
                           nullptr);
  }

  // The notification codes the parent heard from a control, in order.
  std::vector<WORD> Codes(int id) {
    std::vector<WORD> codes;
    for (auto& r : Of(parent, WM_COMMAND))
      if (LOWORD(r.wParam) == id) codes.push_back(HIWORD(r.wParam));
    return codes;
  }

  static LRESULT Send(HWND h, UINT m, WPARAM w = 0, LPARAM l = 0) {
    return SendMessageA(h, m, w, l);
  }
  static LPARAM Text(const char* s) { return reinterpret_cast<LPARAM>(s); }
  static std::string ItemText(HWND list, int i) {
    char buffer[64] = {};
    Send(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(buffer));
    return buffer;
  }
  static void Chars(HWND h, const std::string& text) {
    for (char c : text) Send(h, WM_CHAR, static_cast<unsigned char>(c));
  }

  HWND parent = nullptr;
};

TEST_F(ControlsTest, SortedListInsertsInPlaceAndFindsByPrefix) {
  HWND list = Make("LISTBOX", 50, LBS_SORT | LBS_NOTIFY | WS_VSCROLL);
  for (const char* s : {"pear", "Apple", "banana", "apricot", "Banana"})
    Send(list, LB_ADDSTRING, 0, Text(s));
  std::vector<std::string> items;
  for (int i = 0; i < Send(list, LB_GETCOUNT); ++i) items.push_back(ItemText(list, i));
  // Without regard to case; an equal text goes after the one already there.
  EXPECT_EQ(items, (std::vector<std::string>{"Apple", "apricot", "banana", "Banana", "pear"}));

  struct Case {
    int start;
    const char* text;
    bool exact;
    LRESULT found;
  } cases[] = {
      {-1, "ap", false, 0},      {0, "ap", false, 1},         {1, "AP", false, 0},  // wraps round
      {-1, "b", false, 2},       {2, "b", false, 3},          {-1, "BANANA", true, 2},
      {-1, "ban", true, LB_ERR}, {-1, "kiwi", false, LB_ERR}, {-1, "", false, 0},
      {99, "pear", false, 4},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Send(list, c.exact ? LB_FINDSTRINGEXACT : LB_FINDSTRING, static_cast<WPARAM>(c.start),
                   Text(c.text)),
              c.found)
        << c.start << " " << c.text;

  // Selection and item data follow their items through inserts and deletes.
  EXPECT_EQ(Send(list, LB_SELECTSTRING, static_cast<WPARAM>(-1), Text("ban")), 2);
  Send(list, LB_SETITEMDATA, 2, 1234);
  Send(list, LB_INSERTSTRING, 0, Text("zz unsorted"));
  EXPECT_EQ(Send(list, LB_GETCURSEL), 3);
  EXPECT_EQ(Send(list, LB_GETITEMDATA, 3), 1234);
  EXPECT_EQ(Send(list, LB_DELETESTRING, 3), 5);
  EXPECT_EQ(Send(list, LB_GETCURSEL), LB_ERR);
  EXPECT_EQ(Send(list, LB_DELETESTRING, 9), LB_ERR);
  EXPECT_EQ(Send(list, LB_GETTEXTLEN, 0), 11);
  EXPECT_TRUE(Codes(50).empty());  // the program's own requests notify nothing

  // Keys and clicks notify (LBS_NOTIFY): down, a typed letter, a double click.
  SetFocus(list);
  Send(list, LB_SETCURSEL, 0);
  Send(list, WM_KEYDOWN, VK_DOWN);
  EXPECT_EQ(ItemText(list, static_cast<int>(Send(list, LB_GETCURSEL))), "Apple");
  Send(list, WM_CHAR, 'p');
  EXPECT_EQ(ItemText(list, static_cast<int>(Send(list, LB_GETCURSEL))), "pear");
  int h = static_cast<int>(Send(list, LB_GETITEMHEIGHT));
  Send(list, WM_LBUTTONDBLCLK, 0, MAKELPARAM(5, static_cast<WORD>(h + 1)));
  EXPECT_EQ(Send(list, LB_GETCURSEL), 1);
  EXPECT_EQ(Codes(50), (std::vector<WORD>{LBN_SETFOCUS, LBN_SELCHANGE, LBN_SELCHANGE, LBN_SELCHANGE,
                                          LBN_DBLCLK}));
  Send(list, LB_RESETCONTENT);
  EXPECT_EQ(Send(list, LB_GETCOUNT), 0);
  EXPECT_EQ(Send(list, LB_GETCURSEL), LB_ERR);
}

TEST_F(ControlsTest, ExtendedSelectionTopIndexAndHorizontalScroll) {
  HWND list = Make("LISTBOX", 51, LBS_EXTENDEDSEL | WS_HSCROLL, {0, 0, 100, 50});
  for (int i = 0; i < 20; ++i) Send(list, LB_ADDSTRING, 0, Text(std::to_string(i).c_str()));
  Send(list, LB_SETSEL, TRUE, 3);
  Send(list, LB_SETSEL, TRUE, 5);
  EXPECT_EQ(Send(list, LB_GETSELCOUNT), 2);
  int selected[4] = {};
  EXPECT_EQ(Send(list, LB_GETSELITEMS, 4, reinterpret_cast<LPARAM>(selected)), 2);
  EXPECT_EQ(selected[1], 5);
  EXPECT_EQ(Send(list, LB_SETCURSEL, 1), LB_ERR);  // not for a multiple-selection list
  Send(list, LB_SETTOPINDEX, 12);
  EXPECT_EQ(Send(list, LB_GETTOPINDEX), 12);
  Send(list, LB_SETCARETINDEX, 2);  // brought into view
  EXPECT_EQ(Send(list, LB_GETTOPINDEX), 2);

  // A list wider than itself scrolls its own content: SB_RIGHT to the end, SB_LEFT back.
  Send(list, LB_SETHORIZONTALEXTENT, 300);
  int min = 0, max = 0;
  GetScrollRange(list, SB_HORZ, &min, &max);
  RECT client;
  GetClientRect(list, &client);
  EXPECT_EQ(max, 300 - client.right);
  Send(list, WM_HSCROLL, SB_RIGHT);
  EXPECT_EQ(GetScrollPos(list, SB_HORZ), max);
  Send(list, WM_HSCROLL, SB_LEFT);
  EXPECT_EQ(GetScrollPos(list, SB_HORZ), 0);

  // While redrawing is off, changes do not invalidate the list.
  UpdateWindow(list);
  Send(list, WM_SETREDRAW, FALSE);
  Send(list, LB_ADDSTRING, 0, Text("more"));
  RECT update;
  EXPECT_FALSE(GetUpdateRect(list, &update, FALSE));
  Send(list, WM_SETREDRAW, TRUE);
  EXPECT_TRUE(GetUpdateRect(list, &update, FALSE));
}

TEST_F(ControlsTest, ComboNotificationsComeInTheirOrder) {
  HWND combo = Make("COMBOBOX", 60, CBS_DROPDOWNLIST | WS_VSCROLL, {10, 10, 110, 110});
  for (const char* s : {"one", "two", "three"}) Send(combo, CB_ADDSTRING, 0, Text(s));
  RECT r;
  GetWindowRect(combo, &r);
  EXPECT_LT(r.bottom - r.top, 100);  // closed, the height of its field
  SetFocus(combo);
  Send(combo, CB_SETCURSEL, 0);
  log.clear();

  Send(combo, WM_KEYDOWN, VK_F4);  // drop
  EXPECT_TRUE(Send(combo, CB_GETDROPPEDSTATE));
  Send(combo, WM_KEYDOWN, VK_DOWN);
  Send(combo, WM_KEYDOWN, VK_RETURN);  // chosen
  EXPECT_FALSE(Send(combo, CB_GETDROPPEDSTATE));
  EXPECT_EQ(Codes(60), (std::vector<WORD>{CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP}));
  EXPECT_EQ(Send(combo, CB_GETCURSEL), 1);
  char text[16];
  GetWindowTextA(combo, text, sizeof text);
  EXPECT_STREQ(text, "two");

  log.clear();
  Send(combo, WM_SYSKEYDOWN, VK_DOWN);  // Alt+Down drops too
  Send(combo, WM_KEYDOWN, VK_DOWN);
  Send(combo, WM_KEYDOWN, VK_ESCAPE);  // cancelled: the selection comes back
  EXPECT_EQ(Codes(60), (std::vector<WORD>{CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELCHANGE,
                                          CBN_SELENDCANCEL, CBN_CLOSEUP}));
  EXPECT_EQ(Send(combo, CB_GETCURSEL), 1);

  // Closed, the arrows step through the items; a letter finds the next item with it.
  log.clear();
  Send(combo, WM_KEYDOWN, VK_UP);
  Send(combo, WM_CHAR, 't');
  EXPECT_EQ(Codes(60), (std::vector<WORD>{CBN_SELCHANGE, CBN_SELCHANGE}));
  EXPECT_EQ(Send(combo, CB_GETCURSEL), 1);
}

TEST_F(ControlsTest, ADroppedListChoosesByTheMouseAndCancelsOutside) {
  HWND combo = Make("COMBOBOX", 62, CBS_DROPDOWNLIST, {10, 10, 110, 110});
  for (const char* s : {"one", "two", "three"}) Send(combo, CB_ADDSTRING, 0, Text(s));
  SetFocus(combo);
  Send(combo, CB_SHOWDROPDOWN, TRUE);
  HWND list = GetCapture();  // the pop-up list has the mouse while dropped
  ASSERT_NE(list, nullptr);
  char cls[16];
  GetClassNameA(list, cls, sizeof cls);
  EXPECT_STREQ(cls, "ComboLBox");
  RECT field, dropped;
  GetWindowRect(combo, &field);
  GetWindowRect(list, &dropped);
  EXPECT_EQ(dropped.top, field.bottom);
  int h = static_cast<int>(Send(list, LB_GETITEMHEIGHT));
  POINT third{dropped.left + 5, dropped.top + 1 + 2 * h + h / 2};  // inside the border
  input::PostMouse(WM_MOUSEMOVE, list, third);
  input::PostMouse(WM_LBUTTONDOWN, list, third);
  input::PostMouse(WM_LBUTTONUP, list, third);
  Pump();
  EXPECT_FALSE(Send(combo, CB_GETDROPPEDSTATE));
  EXPECT_EQ(Send(combo, CB_GETCURSEL), 2);
  EXPECT_EQ(Codes(62), (std::vector<WORD>{CBN_SETFOCUS, CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELENDOK,
                                          CBN_CLOSEUP}));
  log.clear();
  Send(combo, CB_SHOWDROPDOWN, TRUE);
  POINT outside{dropped.right + 20, dropped.top};
  input::PostMouse(WM_LBUTTONDOWN, nullptr, outside);
  Pump();
  EXPECT_FALSE(Send(combo, CB_GETDROPPEDSTATE));
  EXPECT_EQ(Send(combo, CB_GETCURSEL), 2);
  EXPECT_EQ(Codes(62), (std::vector<WORD>{CBN_DROPDOWN, CBN_SELENDCANCEL, CBN_CLOSEUP}));
}

TEST_F(ControlsTest, ComboEditPartLimitsAndReportsTyping) {
  HWND combo = Make("COMBOBOX", 61, CBS_DROPDOWN | CBS_AUTOHSCROLL, {10, 10, 110, 110});
  HWND edit = GetDlgItem(combo, kComboEditId);
  ASSERT_NE(edit, nullptr);
  Send(combo, CB_ADDSTRING, 0, Text("alpha"));
  Send(combo, CB_LIMITTEXT, 3);
  SetFocus(combo);
  EXPECT_EQ(GetFocus(), edit);  // the edit part takes the focus
  log.clear();
  Chars(edit, "abcd");  // the fourth is refused
  char text[16];
  GetWindowTextA(combo, text, sizeof text);
  EXPECT_STREQ(text, "abc");
  EXPECT_EQ(Codes(61), (std::vector<WORD>{CBN_EDITUPDATE, CBN_EDITCHANGE, CBN_EDITUPDATE,
                                          CBN_EDITCHANGE, CBN_EDITUPDATE, CBN_EDITCHANGE}));
  // The program's own text and selection changes are not the user's editing.
  log.clear();
  SetWindowTextA(combo, "zz");
  Send(combo, CB_SETCURSEL, 0);
  GetWindowTextA(combo, text, sizeof text);
  EXPECT_STREQ(text, "alpha");
  EXPECT_TRUE(Codes(61).empty());
  // Keys typed into the edit part reach the combo box: F4 drops the list.
  Send(edit, WM_KEYDOWN, VK_F4);
  EXPECT_TRUE(Send(combo, CB_GETDROPPEDSTATE));
  DestroyWindow(combo);  // takes its pop-up list along
}

TEST_F(ControlsTest, OwnerDrawnButtonsAndListsAskTheirParent) {
  std::vector<DRAWITEMSTRUCT> drawn;
  handler = [&](HWND hwnd, UINT message, WPARAM, LPARAM lParam, LRESULT& result) {
    if (hwnd != parent) return false;
    if (message == WM_DRAWITEM) drawn.push_back(*reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
    if (message == WM_MEASUREITEM) {
      reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = 20;
      result = TRUE;
      return true;
    }
    return false;
  };
  HWND button = Make("BUTTON", 70, BS_OWNERDRAW, {0, 0, 60, 20}, "Draw");
  UpdateWindow(button);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].CtlType, ODT_BUTTON);
  EXPECT_EQ(drawn[0].CtlID, 70u);
  EXPECT_EQ(drawn[0].itemAction, ODA_DRAWENTIRE);
  EXPECT_EQ(drawn[0].itemState, 0u);
  Send(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  UpdateWindow(button);
  EXPECT_EQ(drawn.back().itemState, ODS_SELECTED | ODS_FOCUS);
  Send(button, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  EXPECT_EQ(Codes(70), std::vector<WORD>{BN_CLICKED});

  drawn.clear();
  HWND list = Make("LISTBOX", 71, LBS_OWNERDRAWFIXED | LBS_NOTIFY, {0, 30, 100, 110});
  EXPECT_EQ(Send(list, LB_GETITEMHEIGHT), 20);  // as WM_MEASUREITEM answered
  for (std::uintptr_t data : {11u, 22u, 33u})
    Send(list, LB_ADDSTRING, 0, static_cast<LPARAM>(data));
  EXPECT_EQ(Send(list, LB_FINDSTRING, static_cast<WPARAM>(-1), 22), 1);  // by item data
  UpdateWindow(list);
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[2].itemID, 2u);
  EXPECT_EQ(drawn[2].itemData, 33u);
  EXPECT_EQ(drawn[2].rcItem.top, 40);
  EXPECT_EQ(drawn[2].itemAction, ODA_DRAWENTIRE);

  drawn.clear();
  SetFocus(list);
  Send(list, LB_SETCURSEL, 1);
  Send(list, LB_SETCURSEL, 2);
  std::vector<std::pair<UINT, UINT>> requests;  // (item, action | state << 8)
  for (auto& d : drawn) requests.push_back({d.itemID, d.itemAction | (d.itemState << 8)});
  EXPECT_EQ(requests, (std::vector<std::pair<UINT, UINT>>{
                          {0u, ODA_FOCUS | (ODS_FOCUS << 8)},
                          {1u, ODA_SELECT | (ODS_SELECTED << 8)},
                          {0u, ODA_FOCUS},
                          {1u, ODA_FOCUS | ((ODS_SELECTED | ODS_FOCUS) << 8)},
                          {1u, ODA_SELECT | (ODS_FOCUS << 8)},
                          {2u, ODA_SELECT | (ODS_SELECTED << 8)},
                          {1u, ODA_FOCUS},
                          {2u, ODA_FOCUS | ((ODS_SELECTED | ODS_FOCUS) << 8)},
                      }));
  handler = nullptr;  // drawn goes before the windows do
}

WNDPROC g_buttonProc = nullptr;
int g_subclassed = 0;

LRESULT Subclass(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == BM_CLICK) ++g_subclassed;
  return CallWindowProcA(g_buttonProc, hwnd, message, wParam, lParam);
}

TEST_F(ControlsTest, ButtonsCheckTheirGroupAndSurviveANewProcedure) {
  HWND a = Make("BUTTON", 80, BS_AUTORADIOBUTTON | WS_GROUP, {0, 0, 60, 16}, "&A");
  HWND b = Make("BUTTON", 81, BS_AUTORADIOBUTTON, {0, 20, 60, 36}, "&B");
  HWND c = Make("BUTTON", 82, BS_AUTORADIOBUTTON | WS_GROUP, {0, 40, 60, 56}, "&C");
  HWND check = Make("BUTTON", 83, BS_AUTOCHECKBOX, {0, 60, 60, 76}, "&D");
  Send(c, BM_SETCHECK, BST_CHECKED);
  Send(a, BM_CLICK);
  Send(b, BM_CLICK);  // unchecks a, not c (a group ends at the next WS_GROUP)
  EXPECT_EQ(Send(a, BM_GETCHECK), BST_UNCHECKED);
  EXPECT_EQ(Send(b, BM_GETCHECK), BST_CHECKED);
  EXPECT_EQ(Send(c, BM_GETCHECK), BST_CHECKED);
  Send(check, WM_KEYDOWN, VK_SPACE);
  EXPECT_EQ(Send(check, BM_GETSTATE) & BST_PUSHED, BST_PUSHED);
  Send(check, WM_KEYUP, VK_SPACE);
  EXPECT_EQ(Send(check, BM_GETCHECK), BST_CHECKED);
  EXPECT_EQ(Send(check, BM_SETCHECK, BST_INDETERMINATE), 0);  // not a three-state box
  EXPECT_EQ(Send(check, BM_GETCHECK), BST_CHECKED);
  EXPECT_EQ(Codes(81), std::vector<WORD>{BN_CLICKED});
  EXPECT_EQ(Codes(83), std::vector<WORD>{BN_CLICKED});

  // A program that puts its own procedure in front still has a working button.
  g_subclassed = 0;
  g_buttonProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(check, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&Subclass)));
  Send(check, BM_CLICK);
  EXPECT_EQ(g_subclassed, 1);
  EXPECT_EQ(Send(check, BM_GETCHECK), BST_UNCHECKED);
  EXPECT_EQ(Codes(83), (std::vector<WORD>{BN_CLICKED, BN_CLICKED}));
  Send(check, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
  EXPECT_EQ(GetWindowLongA(check, GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON);
}

TEST_F(ControlsTest, EditFieldsLimitFilterAndReport) {
  HWND edit = Make("EDIT", 90, ES_AUTOHSCROLL | WS_BORDER, {0, 0, 100, 20});
  SetFocus(edit);
  Send(edit, EM_LIMITTEXT, 5);
  log.clear();
  Chars(edit, "hello!");
  char text[32];
  GetWindowTextA(edit, text, sizeof text);
  EXPECT_STREQ(text, "hello");
  EXPECT_EQ(Codes(90).back(), EN_MAXTEXT);
  // Select all, then typing replaces it; a backspace removes one byte.
  Send(edit, EM_SETSEL, 0, -1);
  DWORD from = 9, to = 9;
  EXPECT_EQ(Send(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to)),
            MAKELONG(0, 5));
  EXPECT_EQ(to, 5u);
  log.clear();
  Chars(edit, "\xE9t\b");  // a Windows-1252 byte goes in as it is
  GetWindowTextA(edit, text, sizeof text);
  EXPECT_STREQ(text, "\xE9");
  EXPECT_EQ(Codes(90),
            (std::vector<WORD>{EN_UPDATE, EN_CHANGE, EN_UPDATE, EN_CHANGE, EN_UPDATE, EN_CHANGE}));
  Send(edit, WM_KEYDOWN, VK_HOME);
  Send(edit, WM_KEYDOWN, VK_DELETE);
  EXPECT_EQ(GetWindowTextLengthA(edit), 0);

  HWND number = Make("EDIT", 91, ES_NUMBER, {0, 30, 100, 50});
  Chars(number, "1a2");
  GetWindowTextA(number, text, sizeof text);
  EXPECT_STREQ(text, "12");
  HWND readOnly = Make("EDIT", 92, ES_READONLY, {0, 60, 100, 80}, "fixed");
  Chars(readOnly, "x\b");
  GetWindowTextA(readOnly, text, sizeof text);
  EXPECT_STREQ(text, "fixed");
  // The focus comes and goes with its notifications.
  log.clear();
  SetFocus(number);
  EXPECT_EQ(Codes(90), std::vector<WORD>{EN_KILLFOCUS});
  EXPECT_EQ(Codes(91), std::vector<WORD>{EN_SETFOCUS});
}

TEST_F(ControlsTest, ParentsColourTheBackgroundsTheyAreAskedFor) {
  HBRUSH face = CreateSolidBrush(RGB(200, 10, 10));
  std::vector<UINT> asked;
  handler = [&](HWND hwnd, UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    if (hwnd != parent || message < WM_CTLCOLOREDIT || message > WM_CTLCOLORSTATIC) return false;
    asked.push_back(message);
    SetTextColor(reinterpret_cast<HDC>(wParam), RGB(255, 255, 0));
    result = reinterpret_cast<LRESULT>(face);
    return true;
  };
  struct Case {
    const char* cls;
    DWORD style;
    UINT request;
  } cases[] = {
      {"STATIC", SS_LEFT, WM_CTLCOLORSTATIC},       {"BUTTON", BS_AUTOCHECKBOX, WM_CTLCOLORSTATIC},
      {"BUTTON", BS_GROUPBOX, WM_CTLCOLORSTATIC},   {"EDIT", 0, WM_CTLCOLOREDIT},
      {"EDIT", ES_READONLY, WM_CTLCOLORSTATIC},     {"LISTBOX", 0, WM_CTLCOLORLISTBOX},
      {"SCROLLBAR", SBS_HORZ, WM_CTLCOLORSCROLLBAR}};
  int id = 110;
  for (const Case& c : cases) {
    HWND control = Make(c.cls, id++, c.style, {0, 0, 120, 40});
    asked.clear();
    UpdateWindow(control);
    EXPECT_EQ(asked, std::vector<UINT>{c.request}) << c.cls << " " << c.style;
    HDC dc = GetDC(control);
    // Inside, away from text, marks and arrows: the parent's brush.
    EXPECT_EQ(GetPixel(dc, 60, 30), RGB(200, 10, 10)) << c.cls << " " << c.style;
    ReleaseDC(control, dc);
    DestroyWindow(control);
  }
  // A parent that leaves the request gets the system's colours.
  handler = nullptr;
  HWND plain = Make("STATIC", 120, SS_LEFT, {0, 0, 120, 40});
  UpdateWindow(plain);
  HDC dc = GetDC(plain);
  EXPECT_EQ(GetPixel(dc, 60, 30), GetSysColor(COLOR_BTNFACE));
  ReleaseDC(plain, dc);
  DeleteObject(face);
}

TEST_F(ControlsTest, ScrollBarControlsReportToTheirParent) {
  HWND bar = Make("SCROLLBAR", 95, SBS_HORZ, {0, 0, 200, 16});
  Send(bar, SBM_SETRANGE, 0, 100);
  Send(bar, SBM_SETPOS, 40, TRUE);
  EXPECT_EQ(Send(bar, SBM_GETPOS), 40);
  EXPECT_EQ(GetScrollPos(bar, SB_CTL), 40);
  log.clear();
  Send(bar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 8));    // the left arrow
  Send(bar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(190, 8));  // the right arrow
  auto scrolls = Of(parent, WM_HSCROLL);
  ASSERT_EQ(scrolls.size(), 4u);
  EXPECT_EQ(LOWORD(scrolls[0].wParam), SB_LINELEFT);
  EXPECT_EQ(scrolls[0].lParam, reinterpret_cast<LPARAM>(bar));
  EXPECT_EQ(LOWORD(scrolls[1].wParam), SB_ENDSCROLL);
  EXPECT_EQ(LOWORD(scrolls[2].wParam), SB_LINERIGHT);
  EXPECT_EQ(GetScrollPos(bar, SB_CTL), 40);  // only the program moves the thumb
}

TEST_F(ControlsTest, DirectoryListsShowFoldersAndMatchingFiles) {
  TempFolder folder;
  for (const char* name : {"b.TXT", "a.txt", "c.doc", ".hidden.txt"})
    std::ofstream(folder.Path() + "/" + name) << "x";
  mkdir((folder.Path() + "/sub").c_str(), 0700);
  HWND list = Make("LISTBOX", 100, LBS_SORT, {0, 0, 100, 100});
  HWND path = Make("STATIC", 101, SS_LEFT, {0, 100, 100, 120});
  (void)path;
  std::string spec = folder.Path() + "/*.txt";
  std::vector<char> buffer(spec.begin(), spec.end());
  buffer.push_back('\0');
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  EXPECT_TRUE(DlgDirListA(parent, buffer.data(), 100, 101, DDL_DIRECTORY));
  EXPECT_STREQ(buffer.data(), "*.txt");
  std::vector<std::string> items;
  for (int i = 0; i < Send(list, LB_GETCOUNT); ++i) items.push_back(ItemText(list, i));
  EXPECT_EQ(items, (std::vector<std::string>{"[..]", "[sub]", "a.txt", "b.TXT"}));
  char shown[4096];
  GetDlgItemTextA(parent, 101, shown, sizeof shown);
  char here[4096];
  ASSERT_NE(getcwd(here, sizeof here), nullptr);
  EXPECT_STREQ(shown, here);

  char chosen[64];
  Send(list, LB_SETCURSEL, 1);
  EXPECT_TRUE(DlgDirSelectExA(parent, chosen, sizeof chosen, 100));
  EXPECT_STREQ(chosen, "sub/");
  Send(list, LB_SETCURSEL, 3);
  EXPECT_FALSE(DlgDirSelectExA(parent, chosen, 4, 100));
  EXPECT_STREQ(chosen, "b.T");  // cut to the buffer
  ASSERT_EQ(chdir(cwd), 0);
}

}  // namespace
