#include "platform/qt/QtPrinter.h"

#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/qt/AnsiText.h"

namespace qt {

namespace {

constexpr int kResolution = 150;  // page pixels per inch: lines and fills come out sharp enough

QFont FontOf(const win::TextRun& run) {
  const bool fixed = (run.font.lfPitchAndFamily & 0x03) == win::FIXED_PITCH ||
                     qstrnicmp(run.font.lfFaceName, "Courier", 7) == 0;
  QFont font =
      QFontDatabase::systemFont(fixed ? QFontDatabase::FixedFont : QFontDatabase::GeneralFont);
  int pixels = run.metrics.tmHeight - run.metrics.tmInternalLeading;
  font.setPixelSize(pixels > 0 ? pixels : 1);
  font.setBold(run.font.lfWeight >= 600);
  font.setItalic(run.font.lfItalic != 0);
  font.setUnderline(run.font.lfUnderline != 0);
  return font;
}

class QtPrinterDevice : public win::PrinterDevice {
 public:
  QtPrinterDevice(const std::string& device, const std::string& output) {
    printer_.setResolution(kResolution);
    if (device == win::kPdfPrinterName) {
      printer_.setOutputFormat(QPrinter::PdfFormat);
      printer_.setOutputFileName(QString::fromStdString(output.empty() ? "print.pdf" : output));
    } else {
      printer_.setPrinterName(QString::fromStdString(device));
    }
  }

  win::PrinterSpec Spec() {
    QRect paint = printer_.pageLayout().paintRectPixels(kResolution);
    return win::PrinterSpec{kResolution, paint.width(), paint.height(),
                            win::POINT{paint.left(), paint.top()}};
  }

  bool BeginDocument(const std::string& title, const std::string& output) override {
    printer_.setDocName(QString::fromStdString(title));
    if (printer_.outputFormat() == QPrinter::PdfFormat && !output.empty())
      printer_.setOutputFileName(QString::fromStdString(output));
    pages_ = 0;
    return painter_.begin(&printer_);
  }

  bool PrintPage(const win::PrintCanvas& page) override {
    if (!painter_.isActive()) return false;
    if (pages_++ > 0 && !printer_.newPage()) return false;
    QImage pixels(reinterpret_cast<const uchar*>(page.Data()), page.Width(), page.Height(),
                  page.Width() * 4, QImage::Format_RGB32);
    painter_.drawImage(0, 0, pixels);
    for (const win::TextRun& run : page.Runs()) {
      painter_.save();
      painter_.setClipRect(QRect(run.clip.left, run.clip.top, run.clip.right - run.clip.left,
                                 run.clip.bottom - run.clip.top));
      painter_.setFont(FontOf(run));
      painter_.setPen(
          QColor(win::GetRValue(run.color), win::GetGValue(run.color), win::GetBValue(run.color)));
      // Each character in its cell, as the program measured it.
      int x = run.x;
      const int baseline = run.y + run.metrics.tmAscent;
      for (std::size_t i = 0; i < run.bytes.size(); ++i) {
        painter_.drawText(x, baseline, FromAnsi(std::string_view(&run.bytes[i], 1)));
        x += run.advances[i];
      }
      painter_.restore();
    }
    return true;
  }

  bool EndDocument() override { return painter_.end(); }

  void AbortDocument() override {
    printer_.abort();
    if (painter_.isActive()) painter_.end();
  }

 private:
  QPrinter printer_{QPrinter::HighResolution};
  QPainter painter_;
  int pages_ = 0;
};

}  // namespace

QtPrinter::QtPrinter() { win::SetPrinterBackend(this); }
QtPrinter::~QtPrinter() { win::SetPrinterBackend(nullptr); }

std::vector<std::string> QtPrinter::PrinterNames() {
  std::vector<std::string> names;
  QString preferred = QPrinterInfo::defaultPrinterName();
  if (!preferred.isEmpty()) names.push_back(preferred.toStdString());
  for (const QString& name : QPrinterInfo::availablePrinterNames())
    if (name != preferred) names.push_back(name.toStdString());
  names.push_back(win::kPdfPrinterName);
  return names;
}

std::unique_ptr<win::PrinterDevice> QtPrinter::Open(const std::string& device,
                                                    const std::string& output,
                                                    win::PrinterSpec& spec) {
  if (device != win::kPdfPrinterName &&
      !QPrinterInfo::availablePrinterNames().contains(QString::fromStdString(device)))
    return nullptr;
  auto printer = std::make_unique<QtPrinterDevice>(device, output);
  spec = printer->Spec();
  return printer;
}

}  // namespace qt
