/*
 * Asks for a bookmark number and lets the active document jump to it. The constructor reads the
 * remembered number and runs the dialog; a click then reaches OnAction, which has the document
 * move its cursor, brings the view along and closes the dialog. When the jump does not succeed,
 * the status bar tells why and the dialog stays open for another try.
 */
#include "editor/shell/editdialogs/goto/GotoBookmarkDialog.h"

#include <string>

#include "editor/commands/context/CommandContext.h"
#include "editor/commands/movement/MovementCommands.h"
#include "editor/document/helpers/MessageText.h"
#include "editor/document/options/EditorOptions.h"
#include "editor/document/text/TextDocument.h"
#include "editor/shell/editdialogs/DialogFrame.h"
#include "editor/shell/editdialogs/NumberText.h"
#include "editor/shell/status/ReportStatus.h"
#include "editor/view/binding/ContextPane.h"

namespace {

constexpr const char* kSection = "Bookmark";
constexpr const char* kKey = "Number";
constexpr int kNotABookmark = 4149;
constexpr int kNotSet = 4150;
// Bookmarks are 0 to 9; a longer remembered number still reads without overflow.
constexpr int kDigits = 1;
// Two digits, matching the two characters taken from the remembered text; "123" would be cut to
// "12".
constexpr int kLargest = 99;

}  // namespace

GotoBookmarkDialog::GotoBookmarkDialog(DialogFrame& frame)
    : NumberFieldDialog(frame, kResource, kHelpId, 1601, 1301, kDigits),
      statusBar_(frame.StatusBar()) {
  const EditorOptions* options = EditorOptions::Instance();
  // statusBar_ is set before this call, as OnAction already runs inside it.
  Run(options ? options->Ini().ReadString(kSection, kKey, "").substr(0, 2) : "");
}

void GotoBookmarkDialog::OnAction() {
  const std::string text = field_.Text();
  ContextPane* pane = frame_.ActiveDocumentPane();
  TextDocument* document = pane ? pane->Document() : nullptr;
  // Without a live document window nothing happens and the dialog stays open.
  if (document == nullptr) return;
  const int n = ReadDecimal(text, kLargest);
  // The result picks the outcome: 0 means the cursor has moved, 1 reports message 4149, and the
  // others report 4150.
  switch (document->GotoBookmark(n)) {
    case 0:
      if (const EditorOptions* options = EditorOptions::Instance())
        options->Ini().WriteString(kSection, kKey, text.c_str());
      if (CommandContext* context = frame_.DialogContext()) {
        // The scroll works on the context's pane, so the context must first point to the pane
        // whose cursor moved.
        if (context->pane != pane) context->SelectPane(pane);
        ScrollLinePageCenter(*context);
      }
      pane->Refresh(ContextPane::kRepaintChangedLines);
      ReportStatus(statusBar_, TheMessageText().FormatText("At bookmark '%d'", n), 0);
      EndDialog(1);
      break;
    case 1:
      ReportStatus(statusBar_, TheMessageText().Load(kNotABookmark), 64);
      break;
    default:
      ReportStatus(statusBar_, TheMessageText().Load(kNotSet), 64);
      break;
  }
}
