#include "platform/help/HelpViewer.h"

#include <strings.h>
#include <fstream>
#include <sstream>

#include "platform/help/HelpWindow.h"
#include "platform/help/WinHelpKeywords.h"

namespace help {

namespace {

HelpPresenter* g_presenter = nullptr;

// Unless another is installed, the viewer's window of core windows shows it.
HelpPresenter& Presenter() { return g_presenter ? *g_presenter : HelpWindow::Get(); }

}  // namespace

void SetHelpPresenter(HelpPresenter* presenter) { g_presenter = presenter; }

HelpViewer& HelpViewer::Get() {
  static HelpViewer viewer;
  return viewer;
}

bool HelpViewer::Open(const std::string& path) {
  if (open_ && path == path_) return true;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream bytes;
  bytes << in.rdbuf();
  HelpBook book;
  if (!ReadHelpFile(bytes.str(), book) && !ReadWinHelpKeywords(bytes.str(), book)) return false;
  book_ = std::move(book);
  path_ = path;
  open_ = true;
  current_ = -1;
  back_.clear();
  forward_.clear();
  indexShown_ = false;
  search_.clear();
  selectedKeyword_ = -1;
  return true;
}

void HelpViewer::Go(int topic) {
  if (current_ >= 0 && current_ != topic) {
    back_.push_back(current_);
    forward_.clear();
  }
  current_ = topic;
}

void HelpViewer::Changed() {
  if (open_) Presenter().Show(*this);
}

bool HelpViewer::ShowTopic(int index) {
  if (!open_ || index < 0 || index >= static_cast<int>(book_.topics.size())) return false;
  Go(index);
  Changed();
  return true;
}

bool HelpViewer::ShowContext(std::uint32_t context) {
  return ShowTopic(book_.FindContext(context));
}

bool HelpViewer::ShowContents() {
  if (!open_) return false;
  indexShown_ = true;
  if (!book_.topics.empty()) Go(0);
  Changed();
  return true;
}

void HelpViewer::SearchIndex(const std::string& text) {
  indexShown_ = true;
  search_ = text;
  selectedKeyword_ = book_.FindKeywordPrefix(text);
  Changed();
}

bool HelpViewer::ShowKeyword(const std::string& text) {
  if (!open_) return false;
  for (const Keyword& k : book_.keywords) {
    if (strcasecmp(k.word.c_str(), text.c_str()) == 0 && !book_.topics.empty()) {
      Go(static_cast<int>(k.topic));
      search_ = text;
      selectedKeyword_ = static_cast<int>(&k - book_.keywords.data());
      Changed();
      return true;
    }
  }
  SearchIndex(text);
  return true;
}

bool HelpViewer::FollowLink(const std::string& target) { return ShowTopic(book_.FindName(target)); }

bool HelpViewer::ShowHelpOnHelp() {
  HelpBook book;
  book.title = "Using Help";
  book.topics.push_back(
      {0,
       "using",
       "Using Help",
       {{{"Click a green, underlined word to go to its topic; Back and Forward retrace your "
          "steps.",
          ""}},
        {{"The Index lists the keywords of the help file: type the first letters of a word to "
          "find it, then choose Display or double-click it to see its topic.",
          ""}}}});
  book_ = std::move(book);
  path_.clear();  // the next call with a file opens it again
  open_ = true;
  back_.clear();
  forward_.clear();
  current_ = -1;
  indexShown_ = false;
  Go(0);
  Changed();
  return true;
}

bool HelpViewer::Back() {
  if (back_.empty()) return false;
  forward_.push_back(current_);
  current_ = back_.back();
  back_.pop_back();
  Changed();
  return true;
}

bool HelpViewer::Forward() {
  if (forward_.empty()) return false;
  back_.push_back(current_);
  current_ = forward_.back();
  forward_.pop_back();
  Changed();
  return true;
}

void HelpViewer::Quit() {
  Presenter().Close();
  *this = HelpViewer{};
}

}  // namespace help
