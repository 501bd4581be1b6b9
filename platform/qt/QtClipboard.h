// The clipboard model's backend over QClipboard: CF_TEXT as UTF-8 text/plain with LF, each
// registered format as a MIME type of ours (application/x-vexa-<name>), so a paste between
// two instances keeps what only they understand (the block type of a marked area).
#pragma once

#include <QObject>

#include "platform/win/clipboard/ClipboardBackend.h"

namespace qt {

class QtClipboard : public QObject, public win::ClipboardBackend {
 public:
  QtClipboard();
  ~QtClipboard() override;

  void Publish(const std::vector<win::ClipboardItem>& items) override;
  bool FetchForeignChange(std::vector<win::ClipboardItem>& items) override;

  // The MIME type a registered format travels as.
  static QString MimeTypeOf(const std::string& formatName);

 private:
  bool publishing_ = false;
  bool foreignChange_ = true;  // what is there at start-up was put by someone else
};

}  // namespace qt
