#include "platform/qt/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/win/clipboard/Clipboard.h"
#include "platform/win/clipboard/ClipboardText.h"

namespace qt {

namespace {
const QString kPrefix = QStringLiteral("application/x-vexa-");
}

QtClipboard::QtClipboard() {
  connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] {
    if (!publishing_) foreignChange_ = true;
  });
  win::SetClipboardBackend(this);
}

QtClipboard::~QtClipboard() { win::SetClipboardBackend(nullptr); }

QString QtClipboard::MimeTypeOf(const std::string& formatName) {
  return kPrefix + QString::fromLatin1(formatName.c_str()).toLower();
}

void QtClipboard::Publish(const std::vector<win::ClipboardItem>& items) {
  auto* data = new QMimeData;
  for (const win::ClipboardItem& item : items) {
    if (item.format == win::CF_TEXT) {
      data->setText(QString::fromStdString(win::AnsiTextToUtf8(item.bytes)));
    } else if (!item.name.empty()) {
      data->setData(MimeTypeOf(item.name),
                    QByteArray(reinterpret_cast<const char*>(item.bytes.data()),
                               static_cast<qsizetype>(item.bytes.size())));
    }
  }
  publishing_ = true;
  QGuiApplication::clipboard()->setMimeData(data);
  publishing_ = false;
  foreignChange_ = false;
}

bool QtClipboard::FetchForeignChange(std::vector<win::ClipboardItem>& items) {
  if (!foreignChange_) return false;
  foreignChange_ = false;
  items.clear();
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (!data) return true;
  if (data->hasText()) {
    QByteArray utf8 = data->text().toUtf8();
    items.push_back({win::CF_TEXT,
                     {},
                     win::Utf8ToAnsiText({utf8.constData(), static_cast<size_t>(utf8.size())})});
  }
  for (const QString& type : data->formats()) {
    if (!type.startsWith(kPrefix)) continue;
    QByteArray bytes = data->data(type);
    win::ClipboardItem item;
    item.name = type.mid(kPrefix.size()).toStdString();
    item.bytes.assign(bytes.begin(), bytes.end());
    items.push_back(std::move(item));
  }
  return true;
}

}  // namespace qt
