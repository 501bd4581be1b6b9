/*
 * Asks for a line number, limits it to the document and moves the cursor there. The constructor
 * offers the remembered line and stays in the modal loop until the dialog closes; OnAction does
 * the jump, remembers the line, scrolls the view and ends the dialog. The user counts lines from
 * 1, the document from 0.
 */
#include "editor/shell/editdialogs/goto/GotoLineDialog.h"

#include <climits>
#include <string>

#include "editor/commands/context/CommandContext.h"
#include "editor/commands/movement/MovementCommands.h"
#include "editor/document/options/EditorOptions.h"
#include "editor/document/text/TextDocument.h"
#include "editor/shell/editdialogs/DialogFrame.h"
#include "editor/shell/editdialogs/NumberText.h"
#include "editor/view/binding/ContextPane.h"

namespace {

constexpr const char* kSection = "Goto";
constexpr const char* kKey = "Line";
// INT_MAX has ten digits.
constexpr int kDigits = 10;

}  // namespace

GotoLineDialog::GotoLineDialog(DialogFrame& frame)
    : NumberFieldDialog(frame, kResource, kHelpId, 1302, 1301, kDigits) {
  const EditorOptions* options = EditorOptions::Instance();
  Run(options ? options->Ini().ReadString(kSection, kKey, "").substr(0, kDigits) : "");
}

void GotoLineDialog::OnAction() {
  const std::string text = field_.Text();
  ContextPane* pane = frame_.ActiveDocumentPane();
  TextDocument* document = pane ? pane->Document() : nullptr;
  // Another kind of window is active: the dialog stays open.
  if (document == nullptr) return;
  int n = ReadDecimal(text, INT_MAX);
  // A number past the end goes to the last line: 500 in a document of 120 lines gives n 120 and
  // target 119.
  if (n > document->StoredLineCount()) n = document->StoredLineCount();
  // Entering 0, or having no stored lines, gives target 0 instead of -1.
  const int target = n > 0 ? n - 1 : 0;
  document->JumpToLine(target);
  if (const EditorOptions* options = EditorOptions::Instance())
    options->Ini().WriteInt(kSection, kKey, target + 1);
  if (CommandContext* context = frame_.DialogContext()) {
    // Scrolling acts on the context's pane, so it is switched to the document that was just moved.
    if (context->pane != pane) context->SelectPane(pane);
    ScrollLinePageCenter(*context);
  }
  pane->Refresh(ContextPane::kRepaintChangedLines);
  EndDialog(1);
}
