/*
 * Binds three Options commands to their handlers and supplies the MainFrame methods that run the
 * keyboard and extension dialogs. The handlers reach the frame through MainFrame::Instance. After
 * the template dialog the current pane is activated again; after a changed extension profile the
 * panes of the open document windows take their document type again. Without a frame the keyboard
 * and extension commands still answer 1, the template command 0.
 */
#include "editor/shell/frame/CustomizeCommands.h"

#include <array>

#include "editor/automation/templates/TemplateSetList.h"
#include "editor/commands/context/CommandContext.h"
#include "editor/commands/table/CommandTable.h"
#include "editor/document/text/TextDocument.h"
#include "editor/shell/extensions/ExtensionOptionsDialog.h"
#include "editor/shell/frame/MainFrame.h"
#include "editor/shell/keyboard/KeyboardOptionsDialog.h"
#include "editor/view/keymaps/CommandIds.h"
#include "editor/view/pane/EditPane.h"
#include "editor/view/window/DocumentWindow.h"

namespace {

int OptionsKeyboard(CommandContext&) {
  if (MainFrame* frame = MainFrame::Instance()) frame->ShowKeyboardOptions();
  return 1;
}

int OptionsElectric(CommandContext& context) {
  MainFrame* frame = MainFrame::Instance();
  if (frame == nullptr || frame->Templates() == nullptr) return 0;
  frame->Templates()->ShowOptions(frame);
  // The pane binds its extension's set again: the one it had may have changed or gone.
  context.CheckPane();
  // The cast gives null when the handle belongs to a window that is not an EditPane, and the step
  // is skipped.
  if (context.pane != nullptr)
    if (auto* pane = dynamic_cast<EditPane*>(kit::Window::FromHandle(context.pane->Window())))
      pane->Activate(1);
  return 1;
}

int OptionsExtension(CommandContext&) {
  if (MainFrame* frame = MainFrame::Instance()) frame->ShowExtensionOptions();
  return 1;
}

constexpr std::array<CommandHandlerBinding, 3> kCustomizeCommands = {{
    {cmd::OptionsKeyboard, OptionsKeyboard},
    {cmd::OptionsElectric, OptionsElectric},
    {cmd::OptionsExtension, OptionsExtension},
}};

}  // namespace

void InstallCustomizeCommands() {
  for (const CommandHandlerBinding& binding : kCustomizeCommands)
    ReplaceCommandHandler(binding.id, binding.handler);
}

ContextTemplates* MainFrame::TemplateSets() { return templateSets_.get(); }

void MainFrame::SelectTemplates(const char* extension) {
  // A null extension selects the same set as an empty one; without template sets the call does
  // nothing.
  if (templateSets_) templateSets_->SelectForExtension(extension ? extension : "");
}

int MainFrame::ShowKeyboardOptions() {
  KeyboardOptionsDialog dialog(this, StatusBar(), context_.get());
  return dialog.RunModal() == 1 ? 1 : 0;
}

int MainFrame::ShowExtensionOptions() {
  ExtensionOptionsDialog dialog(this, StatusBar(), documentTypes_.get());
  dialog.RunModal();
  // Profiles are written while the dialog is open, so Changed decides here and not the way the
  // dialog was closed.
  if (!dialog.Changed()) return 0;
  // Every document takes its type again from its file name.
  for (DocumentWindow* window : DocumentWindows())
    if (EditPane* pane = window->Pane()) {
      pane->ApplyDocumentType(pane->Document()->FileName(0));
      pane->Invalidate(false);
    }
  return 1;
}
