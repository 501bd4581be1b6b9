// Runs a Qt dialog modally in the program's own queue (its timers and paints go on), with F1
// passed to the core as the common dialog's help key.
#pragma once

#include <QString>
#include <string>

class QDialog;

namespace qt {

// True when the dialog was accepted. Without programQueue the dialog runs Qt's own modal loop
// (the font dialog, whose own events need it).
bool RunCommonDialog(QDialog& dialog, bool programQueue = true);
// The patterns of a Windows filter ("*.c;*.cpp") as Qt's, matching without regard to case
// ("*.[cC] *.[cC][pP][pP]").
QString CaseBlindPatterns(const std::string& patterns);

}  // namespace qt
