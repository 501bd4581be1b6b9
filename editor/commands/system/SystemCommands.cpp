#include "editor/commands/system/SystemCommands.h"

#include <array>
#include <string>

#include "editor/commands/handlers/HandlerSupport.h"
#include "editor/document/helpers/MessageBoxes.h"
#include "editor/view/keymaps/CommandIds.h"

namespace {

// Where the cursor stands against the text of its line; 0 without a document.
enum class CursorTest { kStart, kEnd, kWithin, kOutside };

template <CursorTest test>
int CursorAt(CommandContext& context) {
  if (context.document == nullptr) return 0;
  const TextLine& line = context.document->CurrentLine();
  const int offset = line.CursorOffset();
  const int length = line.Length();
  switch (test) {
    case CursorTest::kStart:
      return offset == 0 ? 1 : 0;
    case CursorTest::kEnd:
      return offset == length ? 1 : 0;
    case CursorTest::kWithin:
      return offset < length ? 1 : 0;
    case CursorTest::kOutside:
      return offset > length ? 1 : 0;
  }
  return 0;
}

// AlertBeep keeps every sound silent when MakeSound is off.
template <int kind>
int Sound(CommandContext&) {
  AlertBeep(kind);
  return 1;
}

int Version(CommandContext& context) {
  const std::string text = std::string(" ") + kProductTitle + " " + kVersionText;
  context.Report(text.c_str(), 0);
  return 1;
}

int NotSupported(CommandContext& context) {
  context.Report("This keystroke is not supported", 64);
  context.refresh = false;
  return 1;
}

}  // namespace

std::span<const CommandHandlerBinding> SystemCommands() {
  static const std::array<CommandHandlerBinding, 11> handlers = {{
      {cmd::IsStartOfLine, CursorAt<CursorTest::kStart>},
      {cmd::IsEndOfLine, CursorAt<CursorTest::kEnd>},
      {cmd::IsWithinLine, CursorAt<CursorTest::kWithin>},
      {cmd::IsOutsideLine, CursorAt<CursorTest::kOutside>},
      {cmd::SoundOk, Sound<0>},
      {cmd::SoundNote, Sound<64>},
      {cmd::SoundQuestion, Sound<32>},
      {cmd::SoundError, Sound<16>},
      {cmd::SoundWarning, Sound<48>},
      {cmd::Version, Version},
      {cmd::NotSupported, NotSupported},
  }};
  return handlers;
}
