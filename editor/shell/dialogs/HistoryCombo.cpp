/*
 * Ties a combo box to a HistoryList: the constructor loads the list, a commit or a dialog's call
 * adds to it, and the destructor writes it back. list_ holds the entries and the control mirrors
 * them, so Refill rebuilds the control after a load or an add.
 */
#include "editor/shell/dialogs/HistoryCombo.h"

#include "editor/document/options/EditorOptions.h"
#include "platform/win/Gui.h"

HistoryCombo::HistoryCombo(kit::Window* dialog, int id, const char* fileName)
    : kit::ComboBox(dialog, id) {
  const EditorOptions* options = EditorOptions::Instance();
  const DynString* folder = options ? options->Folder(EditorOptions::kConfigFolder) : nullptr;
  // Folder text and file name are joined with no separator added; without a folder the bare name
  // is the path.
  path_ = std::string(folder ? folder->Text() : "") + fileName;
  BindCommit(this, &HistoryCombo::OnCommit);
  LoadHistory();
}

HistoryCombo::~HistoryCombo() {
  // Kept unless the program is already shutting down.
  if (EditorOptions::Instance() != nullptr) SaveHistory();
}

bool HistoryCombo::LoadHistory() {
  const bool opened = LoadHistoryFile(path_, list_);
  Refill(-1);
  return opened;
}

bool HistoryCombo::SaveHistory() const { return SaveHistoryFile(path_, list_); }

// selected is a position in list_.entries. With -1 nothing is selected and the edit field is
// cleared, so a dialog sets its text after loading.
void HistoryCombo::Refill(int selected) {
  win::SendMessageA(Handle(), win::CB_RESETCONTENT, 0, 0);
  for (const std::string& entry : list_.entries)
    win::SendMessageA(Handle(), win::CB_ADDSTRING, 0, reinterpret_cast<win::LPARAM>(entry.c_str()));
  win::SendMessageA(Handle(), win::CB_SETCURSEL, static_cast<win::WPARAM>(selected), 0);
}

void HistoryCombo::AddToHistory(const std::string& text) {
  const std::string kept = text.substr(0, HistoryList::kMaxLength);
  Refill(list_.Add(kept));
}

std::string HistoryCombo::GetText() const {
  char text[HistoryList::kMaxLength + 2] = "";
  win::GetWindowTextA(Handle(), text, sizeof text);
  return text;
}

void HistoryCombo::SetText(const char* text) { win::SetWindowTextA(Handle(), text); }

win::LRESULT HistoryCombo::OnCommit(const kit::Event&) {
  AddToHistory(GetText());
  return 0;
}
