// The help viewer's window: the topic with its links, Contents, Index, Back and Forward, and
// the keyword index with a search box that finds a keyword by its first letters.
#pragma once

#include <memory>

#include "platform/help/HelpViewer.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QTextBrowser;
class QWidget;

namespace qt {

class QtHelpWindow : public help::HelpPresenter {
 public:
  QtHelpWindow();
  ~QtHelpWindow() override;
  void Show(help::HelpViewer& viewer) override;
  void Close() override;

  // The window (null until help was first shown), and its parts for tests.
  QWidget* Window() const { return window_.get(); }
  QTextBrowser* TopicView() const { return topic_; }
  QListWidget* IndexList() const { return index_; }
  QLineEdit* SearchBox() const { return search_; }

 private:
  void Build();
  void FillIndex(const help::HelpBook& book);

  std::unique_ptr<QWidget> window_;
  QTextBrowser* topic_ = nullptr;
  QListWidget* index_ = nullptr;
  QLineEdit* search_ = nullptr;
  QPushButton* back_ = nullptr;
  QPushButton* forward_ = nullptr;
  QWidget* indexPane_ = nullptr;
  const help::HelpBook* filled_ = nullptr;  // the book the index list shows
  std::string filledPath_;
};

}  // namespace qt
