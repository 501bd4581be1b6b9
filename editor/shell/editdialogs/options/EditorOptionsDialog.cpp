/*
 * Shows the fields of an options object in controls and writes them back when Update is accepted.
 * The constructor loads the controls, binds the clicks and runs the dialog, so the options
 * reference must stay valid throughout. Options that are plain 0 or 1 values go through the kFlags
 * table, and the others are converted by hand in the constructor and again in Apply. Those two
 * places must be kept in step, as each encodes the same value in opposite directions.
 */
#include "editor/shell/editdialogs/options/EditorOptionsDialog.h"

#include <string>

#include "editor/document/helpers/MessageText.h"
#include "editor/document/options/EditorOptions.h"
#include "editor/shell/editdialogs/DialogFrame.h"
#include "editor/shell/editdialogs/NumberText.h"
#include "editor/shell/status/ReportStatus.h"

namespace {

constexpr int kBadTabSize = 4118;

// The check boxes that show an option as 1 (checked) or 0, in the template's order.
struct FlagRow {
  int id;
  // A pointer to member lets one loop read and one loop write all these options. A new check box
  // of this kind needs only a row here.
  int EditorOptions::*option;
};
constexpr FlagRow kFlags[] = {
    {1526, &EditorOptions::searchInclude},     {1510, &EditorOptions::smartIndent},
    {1509, &EditorOptions::smartBrace},        {1511, &EditorOptions::smartTemplate},
    {1513, &EditorOptions::restoreFiles},      {1520, &EditorOptions::restoreSize},
    {1512, &EditorOptions::restoreDirectory},  {1508, &EditorOptions::hasMargin},
    {1524, &EditorOptions::briefCursor},       {1519, &EditorOptions::multipleCopies},
    {1523, &EditorOptions::insertAfterCursor}, {1521, &EditorOptions::allowAlt},
    {1522, &EditorOptions::allowControl},      {1515, &EditorOptions::unixRead},
    {1516, &EditorOptions::unixWrite},         {1505, &EditorOptions::oemRead},
    {1506, &EditorOptions::oemWrite},          {1529, &EditorOptions::fileMustExist},
};

void SetEnabled(kit::Window& control, bool on) {
  if (on)
    control.Enable();
  else
    control.Disable();
}

}  // namespace

EditorOptionsDialog::EditorOptionsDialog(DialogFrame& frame, EditorOptions& options)
    : HelpDialog(frame.DialogOwner(), kResource, kHelpId, true),
      options_(options),
      statusBar_(frame.StatusBar()),
      createMaximized_(this, 1211),
      createTiled_(this, 1214),
      createMinimized_(this, 1210),
      createDefault_(this, 1213),
      tabsAsSpaces_(this, 1503),
      tabSize_(this, 1501, true),
      lineWrap_(this, 1517),
      wrapColumn_(this, 1518, true),
      autoBackup_(this, 1507),
      interval_(this, 1504, true),
      searchPath_(this, 1525),
      indentBraces_(this, 1527),
      normalBraces_(this, 1528),
      update_(this, kUpdate) {
  // Modes 1, 2 and 3 have their own buttons and any other value shows as the default. Apply stores
  // the default as 9, so a stored 7 comes back as 9 after Update.
  const int mode = options_.displayMode;
  createMaximized_.SetChecked(mode == 3);
  createTiled_.SetChecked(mode == 1);
  createMinimized_.SetChecked(mode == 2);
  createDefault_.SetChecked(mode != 1 && mode != 2 && mode != 3);
  // The box is the inverse of the option: useTabs 0 means it is checked.
  tabsAsSpaces_.SetChecked(options_.useTabs == 0);
  lineWrap_.SetChecked(options_.lineWrap == 1);
  autoBackup_.SetChecked(options_.autoBackup == 1);
  ShowTabSize();
  wrapColumn_.SetText(std::to_string(options_.wrapColumn).c_str());
  interval_.SetText(std::to_string(options_.backupInterval).c_str());
  searchPath_.SetLimit(kSearchPathLimit);
  searchPath_.SetText(options_.defaultSearchPath.c_str());
  indentBraces_.SetChecked(options_.braceMode != 0);
  normalBraces_.SetChecked(options_.braceMode == 0);
  for (const FlagRow& row : kFlags) {
    // The check box lives on the heap, so moving the Flag into the vector, or growing the vector,
    // leaves the control at the same address.
    Flag flag{row.id, row.option, std::make_unique<kit::CheckBox>(this, row.id)};
    // Only the value 1 shows as checked. Another value shows as clear and becomes 0 on Update.
    flag.box->SetChecked(options_.*row.option == 1);
    flags_.push_back(std::move(flag));
  }
  // A number field can be edited only while its feature is on. The click handlers keep this up
  // once the dialog runs.
  SetEnabled(wrapColumn_, options_.lineWrap != 0);
  SetEnabled(interval_, options_.autoBackup != 0);
  lineWrap_.BindClick(this, &EditorOptionsDialog::OnWrap);
  autoBackup_.BindClick(this, &EditorOptionsDialog::OnBackup);
  update_.BindClick(this, &EditorOptionsDialog::OnUpdateClicked);
  tabSize_.SelectAll();
  tabSize_.SetFocus();
  RunModal();
}

EditorOptionsDialog::~EditorOptionsDialog() = default;

void EditorOptionsDialog::ShowTabSize() {
  tabSize_.SetText(std::to_string(options_.tabSize).c_str());
}

win::LRESULT EditorOptionsDialog::OnWrap(const kit::Event&) {
  OnWrapClicked();
  return 0;
}

win::LRESULT EditorOptionsDialog::OnBackup(const kit::Event&) {
  OnBackupClicked();
  return 0;
}

void EditorOptionsDialog::OnWrapClicked() { SetEnabled(wrapColumn_, lineWrap_.IsChecked()); }

void EditorOptionsDialog::OnBackupClicked() { SetEnabled(interval_, autoBackup_.IsChecked()); }

win::LRESULT EditorOptionsDialog::OnUpdateClicked(const kit::Event&) {
  Apply();
  return 1;
}

// The tab size is the one value that can be refused, so it is checked before the first write and a
// refusal leaves the options untouched. Entering 10, for example, reports the message, puts the
// stored size back, selects it and keeps the dialog open.
void EditorOptionsDialog::Apply() {
  const int tab = ReadDecimal(tabSize_.Text());
  if (tab < 1 || tab > 9) {
    ReportStatus(statusBar_, TheMessageText().Load(kBadTabSize), 64);
    ShowTabSize();
    tabSize_.SelectAll();
    tabSize_.SetFocus();
    return;
  }
  options_.braceMode = normalBraces_.IsChecked() ? 0 : 1;
  // With none of the three tested buttons checked, the mode falls back to 9, the default.
  options_.displayMode = createTiled_.IsChecked()       ? 1
                         : createMinimized_.IsChecked() ? 2
                         : createMaximized_.IsChecked() ? 3
                                                        : 9;
  options_.backupInterval = ReadDecimal(interval_.Text());
  options_.wrapColumn = ReadDecimal(wrapColumn_.Text());
  options_.tabSize = tab;
  options_.useTabs = tabsAsSpaces_.IsChecked() ? 0 : 1;
  options_.lineWrap = lineWrap_.IsChecked() ? 1 : 0;
  options_.autoBackup = autoBackup_.IsChecked() ? 1 : 0;
  for (const Flag& flag : flags_) options_.*flag.option = flag.box->IsChecked() ? 1 : 0;
  options_.defaultSearchPath = searchPath_.Text().substr(0, kSearchPathLimit);
  // A column or interval of 0 turns its feature off even when the box is checked. These lines must
  // follow the assignments above, which would otherwise set the flags again.
  if (options_.wrapColumn == 0) options_.lineWrap = 0;
  if (options_.backupInterval == 0) options_.autoBackup = 0;
  EndDialog(1);
}
