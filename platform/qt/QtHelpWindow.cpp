#include "platform/qt/QtHelpWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/qt/AnsiText.h"

namespace qt {

namespace {

QString Html(const std::string& ansi) { return FromAnsi(ansi).toHtmlEscaped(); }

QString TopicHtml(const help::Topic& topic) {
  QString html = "<h2>" + Html(topic.caption) + "</h2>";
  for (const auto& paragraph : topic.paragraphs) {
    html += "<p>";
    for (const help::Span& span : paragraph) {
      if (span.link.empty()) {
        html += Html(span.text);
      } else {
        html += "<a href=\"topic:" + Html(span.link) + "\" style=\"color:#007000\">" +
                Html(span.text) + "</a>";
      }
    }
    html += "</p>";
  }
  return html;
}

}  // namespace

QtHelpWindow::QtHelpWindow() { help::SetHelpPresenter(this); }

QtHelpWindow::~QtHelpWindow() { help::SetHelpPresenter(nullptr); }

void QtHelpWindow::Build() {
  window_ = std::make_unique<QWidget>();
  window_->resize(640, 420);
  auto* buttons = new QHBoxLayout;
  auto* contents = new QPushButton("&Contents");
  auto* indexButton = new QPushButton("&Index");
  back_ = new QPushButton("&Back");
  forward_ = new QPushButton("&Forward");
  for (QPushButton* b : {contents, indexButton, back_, forward_}) buttons->addWidget(b);
  buttons->addStretch();

  indexPane_ = new QWidget;
  auto* indexLayout = new QVBoxLayout(indexPane_);
  indexLayout->setContentsMargins(0, 0, 0, 0);
  auto* prompt = new QLabel("&Type the first few letters of the word you are looking for:");
  prompt->setWordWrap(true);
  indexLayout->addWidget(prompt);
  search_ = new QLineEdit;
  prompt->setBuddy(search_);
  index_ = new QListWidget;
  indexLayout->addWidget(search_);
  indexLayout->addWidget(index_);
  indexPane_->setFixedWidth(220);

  topic_ = new QTextBrowser;
  topic_->setOpenLinks(false);
  auto* panes = new QHBoxLayout;
  panes->addWidget(indexPane_);
  panes->addWidget(topic_, 1);
  auto* layout = new QVBoxLayout(window_.get());
  layout->addLayout(buttons);
  layout->addLayout(panes, 1);

  help::HelpViewer& viewer = help::HelpViewer::Get();
  QObject::connect(contents, &QPushButton::clicked, [&viewer] { viewer.ShowContents(); });
  QObject::connect(indexButton, &QPushButton::clicked,
                   [&viewer] { viewer.SearchIndex(viewer.SearchText()); });
  QObject::connect(back_, &QPushButton::clicked, [&viewer] { viewer.Back(); });
  QObject::connect(forward_, &QPushButton::clicked, [&viewer] { viewer.Forward(); });
  QObject::connect(topic_, &QTextBrowser::anchorClicked, [&viewer](const QUrl& url) {
    if (url.scheme() == "topic") viewer.FollowLink(url.path().toStdString());
  });
  QObject::connect(search_, &QLineEdit::textEdited, [&viewer](const QString& text) {
    viewer.SearchIndex(text.toLatin1().toStdString());
  });
  QObject::connect(index_, &QListWidget::itemActivated, [&viewer, this](QListWidgetItem* item) {
    int keyword = index_->row(item);
    if (keyword >= 0 && keyword < static_cast<int>(viewer.Book().keywords.size()))
      viewer.ShowTopic(static_cast<int>(viewer.Book().keywords[keyword].topic));
  });
}

void QtHelpWindow::FillIndex(const help::HelpBook& book) {
  QSignalBlocker block(index_);
  index_->clear();
  for (const help::Keyword& k : book.keywords) index_->addItem(FromAnsi(k.word));
}

void QtHelpWindow::Show(help::HelpViewer& viewer) {
  if (!window_) Build();
  const help::HelpBook& book = viewer.Book();
  if (filled_ != &book || filledPath_ != viewer.Path() ||
      index_->count() != static_cast<int>(book.keywords.size())) {
    FillIndex(book);
    filled_ = &book;
    filledPath_ = viewer.Path();
  }
  window_->setWindowTitle(FromAnsi(book.title.empty() ? "Help" : book.title));
  indexPane_->setVisible(viewer.IndexShown());
  {
    QSignalBlocker block(search_);
    if (search_->text() != FromAnsi(viewer.SearchText()))
      search_->setText(FromAnsi(viewer.SearchText()));
  }
  {
    QSignalBlocker block(index_);
    index_->setCurrentRow(viewer.SelectedKeyword());
    if (viewer.SelectedKeyword() >= 0)
      index_->scrollToItem(index_->item(viewer.SelectedKeyword()),
                           QAbstractItemView::PositionAtTop);
  }
  int current = viewer.CurrentTopic();
  if (current >= 0) topic_->setHtml(TopicHtml(book.topics[static_cast<std::size_t>(current)]));
  back_->setEnabled(viewer.CanGoBack());
  forward_->setEnabled(viewer.CanGoForward());
  window_->show();
  window_->raise();
}

void QtHelpWindow::Close() {
  if (window_) window_->hide();
}

}  // namespace qt
