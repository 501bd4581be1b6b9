/*
 * Connects the macro command ids to handlers that take the command context and pass the work on to
 * the context's KeyMacroRecorder or to the single MacroMenu. InstallMacroCommands puts the
 * handlers into the command table. The repeat dialog and the tool list are set separately and read
 * each time a command runs, so they may be set before or after the installation. For playing,
 * loading and saving, a result of 1 says that the command was dealt with, not that the recorder
 * succeeded.
 */
#include "editor/automation/macros/MacroCommands.h"

#include <array>
#include <cstdint>
#include <utility>

#include "editor/automation/macros/ExecuteMacroDialog.h"
#include "editor/automation/macros/KeyMacroRecorder.h"
#include "editor/automation/macros/MacroMenu.h"
#include "editor/commands/context/CommandContext.h"
#include "editor/commands/table/CommandTable.h"
#include "editor/document/helpers/MessageText.h"
#include "editor/document/text/TextDocument.h"
#include "editor/view/keymaps/CommandIds.h"

namespace {

constexpr int kNoMacro = 2900;

RepeatCountDialog repeatDialog = nullptr;
ToolList* macroTools = nullptr;

bool HasDocument(CommandContext& context) { return context.ActiveDocument(false) != nullptr; }

int MacroPlay(CommandContext& context) {
  TextDocument* document = context.ActiveDocument(false);
  if (document == nullptr || context.RefuseReadOnly(*document)) return 0;
  if (KeyMacroRecorder* recorder = KeyMacroRecorder::Of(context)) recorder->Play();
  return 1;
}

int MacroRepeat(CommandContext& context) {
  if (!HasDocument(context) || repeatDialog == nullptr) return 0;
  int count = 0;
  if (!repeatDialog(context, count)) return 0;
  if (KeyMacroRecorder* recorder = KeyMacroRecorder::Of(context)) recorder->Repeat(count);
  return 1;
}

// Acts only when the wanted state differs from the present one, so setting recording while it is
// on does not start it afresh, and the frame's indicator changes together with the recorder.
void SetRecording(CommandContext& context, KeyMacroRecorder& recorder, bool on) {
  if (on && !recorder.IsRecording()) {
    recorder.StartRecording(true);
    if (context.frame != nullptr) context.frame->SetRecordIndicator(true);
  } else if (!on && recorder.IsRecording()) {
    recorder.StopRecording(true);
    if (context.frame != nullptr) context.frame->SetRecordIndicator(false);
  }
}

template <int how>  // 1 set, 0 reset, 2 toggle
int MacroRecord(CommandContext& context) {
  KeyMacroRecorder* recorder = KeyMacroRecorder::Of(context);
  if (!HasDocument(context) || recorder == nullptr) return 0;
  // For a toggle the wanted state is the opposite of the present one, so SetRecording has a change
  // to make; repeating a set or a reset changes nothing.
  SetRecording(context, *recorder, how == 2 ? !recorder->IsRecording() : how == 1);
  context.refresh = false;
  return 1;
}

int MacroLoad(CommandContext& context) {
  MacroMenu* menu = MacroMenu::Instance();
  if (!HasDocument(context) || menu == nullptr) return 0;
  menu->LoadKeyMacro();
  return 1;
}

int MacroSave(CommandContext& context) {
  KeyMacroRecorder* recorder = KeyMacroRecorder::Of(context);
  MacroMenu* menu = MacroMenu::Instance();
  // A context without a recorder is treated like an empty macro: the user gets the message and no
  // file dialog opens.
  if (recorder == nullptr || !recorder->HasEvents()) {
    context.Report(TheMessageText().Load(kNoMacro), 64);
    return 1;
  }
  if (menu != nullptr) menu->SaveKeyMacro();
  return 1;
}

template <int n>
int MacroExecute(CommandContext& context) {
  MacroMenu* menu = MacroMenu::Instance();
  // A failed load must end here: the recorder keeps its current macro on failure, so going on
  // would play that one instead of entry n.
  if (menu == nullptr || !menu->RunMenuMacro(n)) return 0;
  return MacroPlay(context);
}

int MacroExecuteScript(CommandContext& context) { return RunMacroCommand(context, macroTools); }

int OptionsMacros(CommandContext&) {
  MacroMenu* menu = MacroMenu::Instance();
  if (menu == nullptr) return 0;
  if (menu->ShowOptions()) menu->RebuildMenu(menu->MacrosPopup());
  return 1;
}

template <int... n>
constexpr auto ExecuteBindings(std::integer_sequence<int, n...>) {
  // The ids count from 0 and the entries from 1: n = 0 binds MacroExecute1 to MacroExecute<1>, n =
  // 14 binds the id 14 places on to MacroExecute<15>. This relies on the ids being consecutive.
  return std::array<CommandHandlerBinding, sizeof...(n)>{CommandHandlerBinding{
      static_cast<std::uint16_t>(cmd::MacroExecute1 + n), MacroExecute<n + 1>}...};
}

constexpr CommandHandlerBinding kMacroCommands[] = {
    {cmd::MacroPlay, MacroPlay},
    {cmd::MacroRepeat, MacroRepeat},
    {cmd::MacroRecordSet, MacroRecord<1>},
    {cmd::MacroRecordReset, MacroRecord<0>},
    {cmd::MacroRecordToggle, MacroRecord<2>},
    {cmd::MacroLoad, MacroLoad},
    {cmd::MacroSave, MacroSave},
    {cmd::MacroExecuteScript, MacroExecuteScript},
    {cmd::OptionsMacros, OptionsMacros},
};

}  // namespace

void InstallMacroCommands() {
  for (const CommandHandlerBinding& binding : kMacroCommands)
    ReplaceCommandHandler(binding.id, binding.handler);
  // The 15 has to agree with MacroMenu::kMaxEntries, or menu items would be left without a
  // handler.
  static constexpr auto executes = ExecuteBindings(std::make_integer_sequence<int, 15>{});
  for (const CommandHandlerBinding& binding : executes)
    ReplaceCommandHandler(binding.id, binding.handler);
}

void SetRepeatCountDialog(RepeatCountDialog dialog) { repeatDialog = dialog; }

void SetMacroToolList(ToolList* tools) { macroTools = tools; }
