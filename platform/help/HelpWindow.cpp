#include "platform/help/HelpWindow.h"

#include <algorithm>
#include <cstring>

#include "platform/win/Gui.h"
#include "platform/win/controls/Controls.h"

namespace help {

namespace {

using namespace win;

constexpr const char* kFrameClass = "VexaHelpViewer";
constexpr const char* kTopicClass = "VexaHelpTopic";
constexpr int kMargin = 8;
constexpr int kButtonWidth = 80, kButtonHeight = 26;
constexpr int kIndexWidth = 220;
constexpr COLORREF kLinkColor = RGB(0, 112, 0);

HFONT MakeFont(int height, int weight, bool underline) {
  LOGFONTA lf{};
  lf.lfHeight = -height;
  lf.lfWeight = weight;
  lf.lfUnderline = underline ? 1 : 0;
  std::strcpy(lf.lfFaceName, "MS Sans Serif");
  return CreateFontIndirectA(&lf);
}

struct Fonts {
  HFONT text = MakeFont(13, FW_NORMAL, false);
  HFONT link = MakeFont(13, FW_NORMAL, true);
  HFONT caption = MakeFont(18, FW_BOLD, false);
};

Fonts& TheFonts() {
  static Fonts fonts;
  return fonts;
}

HWND Part(HWND window, int id) { return window ? GetDlgItem(window, id) : nullptr; }

}  // namespace

HelpWindow& HelpWindow::Get() {
  static HelpWindow window;
  return window;
}

HWND HelpWindow::SearchBox() const { return Part(window_, kSearch); }
HWND HelpWindow::IndexList() const { return Part(window_, kKeywords); }
HWND HelpWindow::TopicPane() const { return Part(window_, kTopic); }

void HelpWindow::Create() {
  static bool registered = false;
  if (!registered) {
    WNDCLASSA frame;
    frame.lpfnWndProc = &FrameProc;
    frame.lpszClassName = kFrameClass;
    frame.hbrBackground = HandleFromValue<HBRUSH>(COLOR_BTNFACE + 1);
    frame.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    WNDCLASSA topic;
    topic.lpfnWndProc = &TopicProc;
    topic.lpszClassName = kTopicClass;
    topic.hbrBackground = HandleFromValue<HBRUSH>(COLOR_WINDOW + 1);
    topic.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    registered = RegisterClassA(&frame) && RegisterClassA(&topic);
  }
  window_ = CreateWindowExA(0, kFrameClass, "Help", WS_OVERLAPPEDWINDOW, 120, 80, 640, 420, nullptr,
                            nullptr, nullptr, nullptr);
  auto child = [&](const char* cls, const char* text, DWORD style, int id) {
    HWND hwnd =
        CreateWindowExA(0, cls, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 10, 10, window_,
                        HandleFromValue<HMENU>(static_cast<std::uintptr_t>(id)), nullptr, nullptr);
    SendMessageA(hwnd, WM_SETFONT, HandleValue(TheFonts().text), 0);
    return hwnd;
  };
  child("BUTTON", "&Contents", BS_PUSHBUTTON | WS_TABSTOP, kContents);
  child("BUTTON", "&Index", BS_PUSHBUTTON | WS_TABSTOP, kIndex);
  child("BUTTON", "&Back", BS_PUSHBUTTON | WS_TABSTOP, kBack);
  child("BUTTON", "&Forward", BS_PUSHBUTTON | WS_TABSTOP, kForward);
  child("STATIC", "&Type the first few letters of the word you are looking for:", 0, kPrompt);
  child("EDIT", "", WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP, kSearch);
  child("LISTBOX", "", WS_BORDER | WS_VSCROLL | LBS_NOTIFY | WS_TABSTOP, kKeywords);
  child(kTopicClass, "", WS_BORDER, kTopic);
}

void HelpWindow::Layout() {
  RECT client;
  GetClientRect(window_, &client);
  for (int id = kContents; id <= kForward; ++id)
    MoveWindow(Part(window_, id), kMargin + (id - kContents) * (kButtonWidth + 6), kMargin,
               kButtonWidth, kButtonHeight, TRUE);
  const int top = kMargin * 2 + kButtonHeight;
  const int bottom = client.bottom - kMargin;
  const bool index = HelpViewer::Get().IndexShown();
  MoveWindow(Part(window_, kPrompt), kMargin, top, kIndexWidth, 34, TRUE);
  MoveWindow(Part(window_, kSearch), kMargin, top + 36, kIndexWidth, 24, TRUE);
  MoveWindow(Part(window_, kKeywords), kMargin, top + 66, kIndexWidth,
             std::max(20, bottom - top - 66), TRUE);
  const int left = index ? kMargin * 2 + kIndexWidth : kMargin;
  MoveWindow(Part(window_, kTopic), left, top,
             std::max(20, static_cast<int>(client.right) - left - kMargin),
             std::max(20, bottom - top), TRUE);
}

void HelpWindow::Show(HelpViewer& viewer) {
  if (!IsWindow(window_)) Create();
  const HelpBook& book = viewer.Book();
  updating_ = true;
  if (filledBook_ != &book || filledPath_ != viewer.Path() ||
      filledCount_ != book.keywords.size()) {
    HWND list = IndexList();
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    for (const Keyword& k : book.keywords)
      SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(k.word.c_str()));
    filledBook_ = &book;
    filledPath_ = viewer.Path();
    filledCount_ = book.keywords.size();
  }
  SetWindowTextA(window_, book.title.empty() ? "Help" : book.title.c_str());
  char typed[256] = "";
  GetWindowTextA(SearchBox(), typed, sizeof typed);
  if (viewer.SearchText() != typed) SetWindowTextA(SearchBox(), viewer.SearchText().c_str());
  SendMessageA(IndexList(), LB_SETCURSEL, static_cast<WPARAM>(viewer.SelectedKeyword()), 0);
  if (viewer.SelectedKeyword() >= 0)
    SendMessageA(IndexList(), LB_SETTOPINDEX, static_cast<WPARAM>(viewer.SelectedKeyword()), 0);
  for (int id : {kPrompt, kSearch, kKeywords})
    ShowWindow(Part(window_, id), viewer.IndexShown() ? SW_SHOW : SW_HIDE);
  EnableWindow(Part(window_, kBack), viewer.CanGoBack());
  EnableWindow(Part(window_, kForward), viewer.CanGoForward());
  updating_ = false;
  Layout();
  InvalidateRect(TopicPane(), nullptr, TRUE);
  ShowWindow(window_, SW_SHOW);
}

void HelpWindow::Close() {
  if (IsWindow(window_)) DestroyWindow(window_);
  window_ = nullptr;
  filledBook_ = nullptr;
  links_.clear();
}

void HelpWindow::Command(int id, int code) {
  HelpViewer& viewer = HelpViewer::Get();
  if (id == kContents && code == BN_CLICKED) viewer.ShowContents();
  if (id == kIndex && code == BN_CLICKED) viewer.SearchIndex(viewer.SearchText());
  if (id == kBack && code == BN_CLICKED) viewer.Back();
  if (id == kForward && code == BN_CLICKED) viewer.Forward();
  if (id == kSearch && code == EN_CHANGE && !updating_) {
    char typed[256] = "";
    GetWindowTextA(SearchBox(), typed, sizeof typed);
    viewer.SearchIndex(typed);
  }
  if (id == kKeywords && code == LBN_DBLCLK) {
    LRESULT chosen = SendMessageA(IndexList(), LB_GETCURSEL, 0, 0);
    if (chosen >= 0 && chosen < static_cast<LRESULT>(viewer.Book().keywords.size()))
      viewer.ShowTopic(static_cast<int>(viewer.Book().keywords[chosen].topic));
  }
}

// The caption, then the paragraphs word by word, wrapped at the pane's width; links in green
// and underlined, remembered for the mouse.
void HelpWindow::PaintTopic(HWND pane) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(pane, &ps);
  links_.clear();
  const HelpViewer& viewer = HelpViewer::Get();
  int current = viewer.CurrentTopic();
  if (current >= 0 && current < static_cast<int>(viewer.Book().topics.size())) {
    const Topic& topic = viewer.Book().topics[static_cast<std::size_t>(current)];
    RECT client;
    GetClientRect(pane, &client);
    const int right = client.right - kMargin;
    SetBkMode(dc, TRANSPARENT);
    HGDIOBJ old = SelectObject(dc, TheFonts().caption);
    TEXTMETRICA tm;
    GetTextMetricsA(dc, &tm);
    TextOutA(dc, kMargin, kMargin, topic.caption.c_str(), static_cast<int>(topic.caption.size()));
    int y = kMargin + tm.tmHeight + kMargin;
    SelectObject(dc, TheFonts().text);
    GetTextMetricsA(dc, &tm);
    for (const auto& paragraph : topic.paragraphs) {
      int x = kMargin;
      for (const Span& span : paragraph) {
        const bool link = !span.link.empty();
        SelectObject(dc, link ? TheFonts().link : TheFonts().text);
        SetTextColor(dc, link ? kLinkColor : GetSysColor(COLOR_WINDOWTEXT));
        std::size_t at = 0;
        while (at < span.text.size()) {
          std::size_t end = span.text.find(' ', at);
          end = end == std::string::npos ? span.text.size() : end + 1;
          std::string word = span.text.substr(at, end - at);
          SIZE size;
          GetTextExtentPoint32A(dc, word.c_str(), static_cast<int>(word.size()), &size);
          if (x > kMargin && x + size.cx > right) {
            x = kMargin;
            y += tm.tmHeight;
          }
          // A link's underline stops at its last letter, not at the blank after it.
          std::size_t letters = link && word.back() == ' ' ? word.size() - 1 : word.size();
          TextOutA(dc, x, y, word.c_str(), static_cast<int>(letters));
          if (link) {
            SIZE drawn;
            GetTextExtentPoint32A(dc, word.c_str(), static_cast<int>(letters), &drawn);
            links_.push_back({RECT{x, y, x + drawn.cx, y + tm.tmHeight}, span.link});
          }
          x += size.cx;
          at = end;
        }
      }
      y += tm.tmHeight * 3 / 2;
    }
    SelectObject(dc, old);
  }
  EndPaint(pane, &ps);
}

LRESULT HelpWindow::FrameProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  HelpWindow& self = Get();
  switch (message) {
    case WM_COMMAND:
      self.Command(LOWORD(wParam), HIWORD(wParam));
      return 0;
    case WM_SIZE:
      if (hwnd == self.window_) self.Layout();
      break;
    case WM_CLOSE:
      HelpViewer::Get().Quit();
      return 0;
    default:
      break;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

LRESULT HelpWindow::TopicProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  HelpWindow& self = Get();
  if (message == WM_PAINT) {
    self.PaintTopic(hwnd);
    return 0;
  }
  if (message == WM_LBUTTONDOWN) {
    POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    for (const Link& link : self.links_) {
      if (PtInRect(&link.rect, at)) {
        std::string target = link.target;  // the list changes as the topic does
        HelpViewer::Get().FollowLink(target);
        break;
      }
    }
    return 0;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace help
