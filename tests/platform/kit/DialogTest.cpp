#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/kit/ComboBox.h"
#include "platform/kit/Control.h"
#include "platform/kit/Dialog.h"
#include "platform/kit/DisplayContext.h"
#include "platform/kit/Edit.h"
#include "platform/kit/Frame.h"
#include "platform/kit/ListBox.h"
#include "platform/win/resources/Resources.h"
#include "tests/platform/kit/KitFixture.h"

using namespace win;

namespace {

constexpr char kScript[] = R"(
DIALOG 1300 "Goto Line" 0 0 160 80
  STYLE DS_MODALFRAME WS_POPUP WS_CAPTION WS_SYSMENU
  FONT 8 "Helv"
  LTEXT         -1   "&Line Number:" 8   10 60 10
  EDITTEXT      1302 ""              70  8  40 12 WS_TABSTOP
  AUTOCHECKBOX  1303 "&Wrap"         8   24 60 10 WS_TABSTOP
  LISTBOX       1304 ""              8   36 60 30 LBS_NOTIFY LBS_OWNERDRAWFIXED LBS_HASSTRINGS WS_TABSTOP
  COMBOBOX      1305 ""              80  36 60 40 CBS_DROPDOWN WS_TABSTOP
  DEFPUSHBUTTON 1301 "&Goto"         8   66 40 14 WS_TABSTOP
  PUSHBUTTON    2    "&Cancel"       56  66 40 14 WS_TABSTOP
END
DIALOG 1400 "Inner" 0 0 100 40
  STYLE DS_MODALFRAME WS_POPUP WS_CAPTION
  EDITTEXT      1402 ""              8   8  40 12 WS_TABSTOP
  DEFPUSHBUTTON 1    "OK"            8   22 40 14 WS_TABSTOP
END
)";

// Test steps go by a message of their own: WM_USER itself is a dialog's DM_GETDEFID.
constexpr UINT kStep = WM_USER + 0x100;

class DialogTest : public kittest::KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    ResourceScript script;
    std::string error;
    ASSERT_TRUE(script.Add("test", kScript, error)) << error;
    InstallResources(std::move(script));
  }
};

// The Goto dialog: its controls as kit objects, a click handler, a change handler.
struct GotoDialog : kit::Dialog {
  kit::Edit line{this, 1302, true};
  kit::CheckBox wrap{this, 1303};
  kit::Button go{this, 1301};
  std::vector<std::string> changes;
  std::function<void()> inside;
  explicit GotoDialog(kit::Window* owner) : kit::Dialog(owner, 1300) {
    line.SetLimit(5);
    line.BindChange(this, &GotoDialog::OnChange);
    go.BindClick(this, &GotoDialog::OnGo);
  }
  LRESULT OnChange(const kit::Event&) {
    changes.push_back(line.Text());
    return 1;
  }
  LRESULT OnGo(const kit::Event&) {
    if (inside) inside();
    EndDialog(wrap.IsChecked() ? 7 : 1301);
    return 1;
  }
};

// Runs one step per message, each posting its keys and then the next step, so every key is
// posted to the window that has the focus by then (as a user's keys are).
struct Script : kit::EventHandler {
  std::vector<std::function<void()>> steps;
  HWND target = nullptr;
  LRESULT On(const kit::Event& e) {
    std::size_t i = e.wParam;
    if (i < steps.size()) {
      steps[i]();
      PostMessageA(target, kStep, i + 1, 0);
    }
    return 1;
  }
  void Start(kit::Window& w) {
    target = w.Handle();
    w.Bind(kStep, this, &Script::On);
    PostMessageA(target, kStep, 0, 0);
  }
};

TEST_F(DialogTest, AModalDialogDrivenByKeysEndsWithItsResultWord) {
  kit::Frame frame(nullptr, WS_OVERLAPPEDWINDOW | WS_VISIBLE, "Frame");
  GotoDialog dialog(&frame);
  ASSERT_NE(dialog.Handle(), nullptr);
  EXPECT_FALSE(IsWindowVisible(dialog.Handle()));
  // The focus the dialog sets before it shows stays there (the check box, not the edit).
  dialog.wrap.SetFocus();
  bool ownerDisabled = false, focusKept = false, modal = false;
  dialog.inside = [&] {
    ownerDisabled = !IsWindowEnabled(frame.Handle());
    modal = app->ModalRunning();
  };
  Script script;
  script.steps = {
      [&] { focusKept = GetFocus() == dialog.wrap.Handle(); },
      [&] { Key(VK_SPACE, ' '); },  // ticks the focused check box
      [&] { Key(VK_TAB); },         // to the list, the combo, Goto, Cancel, then the edit
      [&] { Key(VK_TAB); },
      [&] { Key(VK_TAB); },
      [&] { Key(VK_TAB); },
      [&] { Key(VK_TAB); },
      [&] { Type("12x34567"); },  // the x is refused, the limit cuts at five
      [&] { Key(VK_RETURN, 13); },
  };
  script.Start(dialog);
  EXPECT_EQ(dialog.RunModal(), 7);
  EXPECT_TRUE(focusKept);
  EXPECT_TRUE(ownerDisabled);
  EXPECT_TRUE(modal);
  EXPECT_EQ(dialog.line.Text(), "12345");
  ASSERT_FALSE(dialog.changes.empty());
  EXPECT_EQ(dialog.changes.back(), "12345");
  EXPECT_TRUE(IsWindowEnabled(frame.Handle()));
  EXPECT_FALSE(IsWindowVisible(dialog.Handle()));
  EXPECT_FALSE(app->ModalRunning());
  EXPECT_EQ(kit::Application::ActiveDialog(), nullptr);
}

std::vector<std::pair<int, WPARAM>> g_filtered;
LRESULT Filter(int code, WPARAM, LPARAM lParam) {
  auto* msg = reinterpret_cast<MSG*>(lParam);
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_F1) g_filtered.push_back({code, msg->wParam});
  return 0;
}

TEST_F(DialogTest, F1InModalNestedAndModelessDialogsReachesTheMessageFilterHook) {
  g_filtered.clear();
  HHOOK hook = SetWindowsHookExA(WH_MSGFILTER, &Filter, nullptr, 0);
  kit::Frame frame(nullptr, WS_OVERLAPPEDWINDOW | WS_VISIBLE, "Frame");
  // A modeless one first, then a modal one over it, and a second modal one inside.
  kit::Dialog modeless(&frame, 1400);
  modeless.ShowModeless();
  EXPECT_EQ(kit::Application::ActiveDialog(), modeless.Handle());
  Key(VK_F1);
  app->Run();  // nothing else comes: the loop ends
  EXPECT_EQ(g_filtered.size(), 1u);

  GotoDialog outer(&frame);
  kit::Dialog inner(outer.Handle(), 1400);
  Script outerScript, innerScript;
  int innerResult = -1;
  innerScript.steps = {[] { Key(VK_F1); }, [] { Key(VK_RETURN, 13); }};
  outerScript.steps = {
      [] { Key(VK_F1); },
      [&] {
        innerScript.Start(inner);
        innerResult = inner.RunModal();
      },
      [] { Key(VK_ESCAPE, 27); },
  };
  outerScript.Start(outer);
  EXPECT_EQ(outer.RunModal(), 0);  // Esc cancels
  EXPECT_EQ(innerResult, IDOK);
  EXPECT_EQ(g_filtered.size(), 3u);
  for (auto& [code, key] : g_filtered) EXPECT_EQ(code, MSGF_DIALOGBOX);
  UnhookWindowsHookEx(hook);

  // A modeless dialog moved before it shows, then deleted while open.
  auto* find = new kit::Dialog(&frame, 1400);
  find->MoveTo(30, 40);
  find->ShowModeless();
  RECT r;
  GetWindowRect(find->Handle(), &r);
  EXPECT_EQ(r.left, 30);
  EXPECT_EQ(r.top, 40);
  HWND kept = find->Handle();
  EXPECT_EQ(kit::Application::ActiveDialog(), kept);
  delete find;
  EXPECT_FALSE(IsWindow(kept));
  EXPECT_EQ(kit::Application::ActiveDialog(), nullptr);
}

// A message box before a nested run takes the activation from the outer dialog: when the
// nested dialog ends, its owner is the active dialog again (Enter and Tab reach it).
TEST_F(DialogTest, AnOwnerDialogIsActiveAgainAfterANestedRunThatStartedWithoutIt) {
  kit::Frame frame(nullptr, WS_OVERLAPPEDWINDOW | WS_VISIBLE, "Frame");
  GotoDialog outer(&frame);
  kit::Dialog inner(&outer, 1400);
  Script outerScript, innerScript;
  HWND activeAfterInner = nullptr;
  innerScript.steps = {[] { Key(VK_RETURN, 13); }};
  outerScript.steps = {
      [&] {
        kit::Application::SetActiveDialog(nullptr);  // as a message box leaves it
        innerScript.Start(inner);
        inner.RunModal();
        activeAfterInner = kit::Application::ActiveDialog();
      },
      [] { Key(VK_ESCAPE, 27); },
  };
  outerScript.Start(outer);
  EXPECT_EQ(outer.RunModal(), 0);
  EXPECT_EQ(activeAfterInner, outer.Handle());
}

// An owner-drawn list: the dialog routes its WM_DRAWITEM to the list object.
struct DrawnList : kit::ListBox {
  std::vector<std::string> drawn;
  using kit::ListBox::ListBox;
  int DrawItem(const DRAWITEMSTRUCT& item) override {
    kit::BorrowedDisplay display(item.hDC);  // the list's context for this item
    HDC dc = display.Lock();
    EXPECT_EQ(dc, item.hDC);
    SetTextColor(dc, RGB(1, 2, 3));
    display.Unlock();
    EXPECT_NE(GetTextColor(item.hDC), RGB(1, 2, 3));  // its state given back as it was
    drawn.push_back(ItemText(static_cast<int>(item.itemID)));
    return 1;
  }
  int deletes = 0;
  int OnDeleteKey() override {
    ++deletes;
    return 1;
  }
};

// A control whose procedure the kit object replaces: it paints itself and answers its parent's
// colour request with the button face.
struct Swatch : kit::StaticText {
  using kit::StaticText::StaticText;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message != WM_PAINT) return kit::StaticText::WindowProc(message, wParam, lParam);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(Handle(), &ps);
    HBRUSH red = CreateSolidBrush(RGB(200, 0, 0));
    RECT r = ClientRect();
    FillRect(dc, &r, red);
    DeleteObject(red);
    EndPaint(Handle(), &ps);
    return 0;
  }
  COLORREF BackgroundColor() override { return GetSysColor(COLOR_BTNFACE); }
};

TEST_F(DialogTest, ControlObjectsListsCombosAndHandlersOfOtherObjects) {
  kit::Frame frame(nullptr, WS_OVERLAPPEDWINDOW | WS_VISIBLE, "Frame");
  GotoDialog dialog(&frame);
  DrawnList list(&dialog, 1304);
  kit::ComboBox combo(&dialog, 1305);
  list.Add("beta");
  list.Add("alpha");
  list.SetItemData(1, 42);
  EXPECT_EQ(list.ItemData(1), 42);
  std::vector<std::string> log;
  struct Watcher : kit::EventHandler {
    std::vector<std::string>* log;
    kit::ListBox* list;
    kit::ComboBox* combo;
    LRESULT Selected(const kit::Event&) {
      log->push_back("sel " + list->ItemText(list->Selection()));
      return 1;
    }
    LRESULT Double(const kit::Event&) {
      log->push_back("dbl");
      return 1;
    }
    LRESULT Focus(const kit::Event& e) {
      log->push_back(e.message == WM_SETFOCUS ? "list focus" : "list blur");
      return 0;  // the list's own focus handling goes on
    }
    LRESULT ComboEdit(const kit::Event&) {
      log->push_back("edit " + combo->Text());
      return 1;
    }
    LRESULT ComboGain(const kit::Event&) {
      log->push_back("combo gained");
      return 1;
    }
  } w;
  w.log = &log;
  w.list = &list;
  w.combo = &combo;
  list.BindSelectionChange(&w, &Watcher::Selected);
  list.BindDoubleClick(&w, &Watcher::Double);
  list.Bind(WM_SETFOCUS, &w, &Watcher::Focus);
  list.Bind(WM_KILLFOCUS, &w, &Watcher::Focus);
  combo.BindEditChange(&w, &Watcher::ComboEdit);
  combo.BindFocus(true, &w, &Watcher::ComboGain);
  dialog.ShowModeless();
  list.SetFocus();
  Key(VK_DOWN);
  Key(VK_DELETE);
  Pump();
  combo.SetFocus();
  Type("ab");
  Pump();
  EXPECT_EQ(list.deletes, 1);
  EXPECT_FALSE(list.drawn.empty());
  EXPECT_EQ(log, (std::vector<std::string>{"list focus", "sel beta", "list blur", "combo gained",
                                           "edit a", "edit ab"}));

  Swatch swatch(&dialog, 9, "", WS_VISIBLE, RECT{0, 0, 20, 20});
  InvalidateRect(swatch.Handle(), nullptr, TRUE);
  UpdateWindow(swatch.Handle());
  HDC dc = GetDC(swatch.Handle());
  EXPECT_EQ(GetPixel(dc, 5, 5), RGB(200, 0, 0));
  EXPECT_NE(SendMessageA(dialog.Handle(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                         reinterpret_cast<LPARAM>(swatch.Handle())),
            0);
  EXPECT_EQ(GetBkColor(dc), GetSysColor(COLOR_BTNFACE));
  ReleaseDC(swatch.Handle(), dc);

  // A sorted list made stand-alone in a window.
  kit::ListBox sorted(&frame, 7, WS_VISIBLE | LBS_SORT, RECT{0, 0, 100, 100});
  sorted.Add("pear");
  sorted.Add("apple");
  EXPECT_EQ(sorted.ItemText(0), "apple");
  EXPECT_EQ(sorted.Count(), 2);
  // An owner-drawn one there draws through its object too (an output window's list).
  DrawnList output(&frame, 8, WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS,
                   RECT{0, 0, 100, 100});
  output.Add("main.c(3): error");
  InvalidateRect(output.Handle(), nullptr, TRUE);
  UpdateWindow(output.Handle());
  EXPECT_EQ(output.drawn, (std::vector<std::string>{"main.c(3): error"}));
}

}  // namespace
