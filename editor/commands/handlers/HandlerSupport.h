// What the command handlers share: the document they act on, the read-only refusal and the
// status messages by id.
#pragma once

#include "editor/commands/context/CommandContext.h"
#include "editor/document/helpers/MessageText.h"
#include "editor/document/options/EditorOptions.h"
#include "editor/document/text/TextClipboard.h"
#include "editor/document/text/TextDocument.h"
#include "editor/document/text/TextLine.h"
#include "editor/document/text/TextSettings.h"
#include "editor/document/undo/UndoManager.h"

namespace handlers {

inline constexpr int kNotOverWord = 4140;

// The status message of an id with the beep of a kind.
inline void ReportMessage(CommandContext& context, int id, int beepKind) {
  context.Report(TheMessageText().Load(id), beepKind);
}

inline void ReportNotYetImplemented(CommandContext& context) {
  context.Report("Not yet implemented!", 64);
}

// The document of a changing command: null without one, and null (after message 2916) when
// it is read-only.
inline TextDocument* WritableDocument(CommandContext& context) {
  TextDocument* document = context.document;
  if (document == nullptr || context.RefuseReadOnly(*document)) return nullptr;
  return document;
}

inline bool InsertModeOn() { return CurrentTextSettings().InsertMode(); }

// An option of the options object, or its default outside the object's lifetime.
inline int Option(int EditorOptions::*field, int fallback) {
  const EditorOptions* options = EditorOptions::Instance();
  return options != nullptr ? options->*field : fallback;
}

// The word under the cursor of a document, as display columns; false (after message 4140)
// when the cursor is not over a word.
inline bool WordUnderCursor(CommandContext& context, TextDocument& document, ColumnRange& range) {
  if (document.CurrentLine().WordAtCursor(range) != 0) return true;
  ReportMessage(context, kNotOverWord, 64);
  return false;
}

}  // namespace handlers
