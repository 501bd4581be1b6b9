/*
 * Edits a keymap in memory: the user picks a prefix and a key, sees the command bound to them and
 * binds another by choosing it in the function list. The key goes from the recorded fields of
 * keys_ through LookupKey into currentKey_, which OnFunctionChoice binds and OnRemove unbinds.
 * keyDefined_ tells whether currentKey_ was looked up under the prefix now selected. Changes reach
 * keymap_ at once, but only OnUpdate saves it, and only when changed_ is set.
 */
#include "editor/shell/keyboard/KeyBindingDialog.h"

#include "editor/document/helpers/MessageBoxes.h"
#include "editor/document/helpers/MessageText.h"
#include "editor/shell/status/ReportStatus.h"
#include "editor/view/keymaps/CommandNames.h"
#include "editor/view/keymaps/DefaultKeymap.h"
#include "editor/view/keymaps/KeymapFiles.h"
#include "editor/view/keymaps/PrefixKeyList.h"
#include "platform/win/Backend.h"

namespace {

constexpr int kCaptionNew = 3000;
constexpr int kCaptionEdit = 3001;
constexpr int kKeyBound = 3005;
constexpr int kKeyRemoved = 3006;
constexpr int kBindError = 3007;
constexpr int kKeyNotDefined = 3008;
constexpr int kUseDefaults = 3011;
constexpr int kKeyFound = 3017;
constexpr int kKeyNotBound = 3018;
constexpr int kPrimaryKey = 2934;
constexpr int kUnexpected = 4131;
constexpr int kAccessDenied = 4138;
// The command number LookupInTable gives for a key without a binding.
constexpr std::uint16_t kUnbound = 2000;
constexpr int kFirstCommand = 1000;

}  // namespace

KeyBindingDialog::KeyBindingDialog(kit::Window* owner, MainStatusBar* statusBar,
                                   const std::string& name, bool editing)
    : HelpDialog(owner, kResource, editing ? kEditingHelpId : kCreatingHelpId, true),
      statusBar_(statusBar),
      name_(name),
      allowCua_(this, 3204),
      keyPressRemoves_(this, 3205),
      cutCopyRemoves_(this, 3206),
      prefix_(this, 3209),
      keys_(this, 3210),
      shift_(this, 3202),
      control_(this, 3203),
      alt_(this, 3201),
      functions_(this, 3208),
      update_(this, 91),
      remove_(this, 3211) {
  SetText(TheMessageText().Load(editing ? kCaptionEdit : kCaptionNew));
  if (editing) {
    keymap_ = Keymap::FromName(name_);
  } else if (MessageBoxFor(nullptr, TheMessageText().Load(kUseDefaults), "Vexa", win::MB_YESNO) ==
             win::IDYES) {
    keymap_ = MakeDefaultKeymap();
    // The defaults count as a change, so OnUpdate saves them even when the user edits nothing.
    changed_ = true;
  } else {
    keymap_ = std::make_unique<Keymap>();
  }
  // An invalid keymap is reported, but the dialog is still filled and opened, so keymap_ must
  // point to an object in either case.
  if (!keymap_->IsValid()) ReportError(TheMessageText().Load(kAccessDenied));

  // The boxes take the stored flags before OnFlagClick is bound, so showing them cannot mark the
  // keymap as changed.
  allowCua_.SetChecked(keymap_->allowCuaMarking != 0);
  keyPressRemoves_.SetChecked(keymap_->keyPressRemovesMark != 0);
  cutCopyRemoves_.SetChecked(keymap_->cutCopyRemovesMark != 0);
  for (kit::CheckBox* box : {&allowCua_, &keyPressRemoves_, &cutCopyRemoves_})
    box->BindClick(this, &KeyBindingDialog::OnFlagClick);
  // The modifier boxes share the handler of the key list because each of them alters the key
  // combination to look up.
  for (kit::CheckBox* box : {&shift_, &control_, &alt_})
    box->BindClick(this, &KeyBindingDialog::OnKeyChoice);
  prefix_.BindSelectionChange(this, &KeyBindingDialog::OnPrefixChange);
  keys_.BindSelectionChange(this, &KeyBindingDialog::OnKeyChoice);
  functions_.BindSelectionChange(this, &KeyBindingDialog::OnFunctionChoice);
  update_.BindClick(this, &KeyBindingDialog::OnUpdate);
  remove_.BindClick(this, &KeyBindingDialog::OnRemove);
  // This also selects the first prefix, without which LookupKey cannot tell which table to search.
  FillLists();
  keys_.Select(0);
  keys_.SetFocus();
}

KeyBindingDialog::~KeyBindingDialog() = default;

void KeyBindingDialog::Report(const char* text, int beepKind) {
  ReportStatus(statusBar_, text, beepKind, 1);
}

void KeyBindingDialog::ReportError(const char* text) { ReportStatus(statusBar_, text, -1, 0); }

void KeyBindingDialog::FillLists() {
  const std::vector<PrefixKeyList::Row>& rows = ThePrefixKeyList().Rows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int index = prefix_.Add(rows[i].name.c_str());
    // The item data keeps the index into Rows(), so a selection leads back to its prefix whatever
    // position the list gives the item.
    prefix_.SetItemData(index, static_cast<win::LPARAM>(i));
  }
  prefix_.Select(0);
  for (int id = kFirstCommand; id < kFirstCommand + kCommandCount; ++id) {
    const char* name = CommandName(id);
    // Numbers without a name are left out, so a row is not the command number less 1000: if 1001
    // has no name, 1002 is the second item added. The number is therefore stored as item data.
    if (name == nullptr) continue;
    const int index = functions_.Add(name);
    functions_.SetItemData(index, id);
  }
}

bool KeyBindingDialog::PrefixSelection(std::uint16_t& key, std::uint16_t& modifiers) {
  const int selection = prefix_.Selection();
  const std::vector<PrefixKeyList::Row>& rows = ThePrefixKeyList().Rows();
  if (selection < 0) return false;
  // A negative item data value, as list controls return on an error, becomes a huge unsigned
  // number here and fails the range test below.
  const auto row = static_cast<std::size_t>(prefix_.ItemData(selection));
  if (row >= rows.size()) return false;
  key = rows[row].key;
  modifiers = rows[row].modifiers;
  return true;
}

int KeyBindingDialog::CommandRow(std::uint16_t command) {
  const int count = functions_.Count();
  // Rows do not follow the command numbers, so the item data has to be searched.
  for (int i = 0; i < count; ++i)
    if (functions_.ItemData(i) == command) return i;
  return -1;
}

void KeyBindingDialog::LookupKey(bool captured) {
  // For a captured key press the recorded modifiers are the source and the boxes follow them.
  // Otherwise OnKeyChoice has already copied the boxes into the record.
  if (captured) {
    alt_.SetChecked(keys_.recordedAlt == 1);
    shift_.SetChecked(keys_.recordedShift == 1);
    control_.SetChecked(keys_.recordedCtrl == 1);
  }
  const std::uint16_t key = keys_.recordedKey;
  const auto modifiers =
      static_cast<std::uint16_t>((keys_.recordedAlt == 1 ? kAltModifier : 0) |
                                 (keys_.recordedShift == 1 ? kShiftModifier : 0) |
                                 (keys_.recordedCtrl == 1 ? kCtrlModifier : 0));
  // The same combination is not looked up and reported twice. OnPrefixChange clears keyDefined_,
  // so the same key is looked up again under another prefix.
  if (keyDefined_ && key == currentKey_.key && modifiers == currentKey_.modifiers) return;
  std::uint16_t prefixKey = 0;
  std::uint16_t prefixModifiers = 0;
  if (!PrefixSelection(prefixKey, prefixModifiers)) {
    ReportError(TheMessageText().Format(kUnexpected, "QXPBND01", "1102"));
    return;
  }
  const std::uint16_t command = keymap_->LookupInTable(prefixKey, prefixModifiers, key, modifiers);
  // A bound command that has no row in the function list is shown like an unbound key.
  const int row = command == kUnbound ? -1 : CommandRow(command);
  if (row < 0) {
    functions_.Select(-1);
    Report(TheMessageText().Load(kKeyNotBound), 64);
  } else {
    functions_.Select(row);
    Report(TheMessageText().Load(kKeyFound), 0);
  }
  // This is set for an unbound key as well, since that is the usual key to give a new function.
  keyDefined_ = true;
  currentKey_.key = key;
  currentKey_.modifiers = modifiers;
}

win::LRESULT KeyBindingDialog::OnPrefixChange(const kit::Event&) {
  // The command shown belonged to the key under the old prefix; a key must be chosen again before
  // anything can be bound or removed.
  keyDefined_ = false;
  functions_.Select(-1);
  keys_.SetFocus();
  return 1;
}

win::LRESULT KeyBindingDialog::OnKeyChoice(const kit::Event&) {
  keys_.recordedAlt = alt_.IsChecked() ? 1 : 0;
  keys_.recordedShift = shift_.IsChecked() ? 1 : 0;
  keys_.recordedCtrl = control_.IsChecked() ? 1 : 0;
  keys_.recordedKey = KeyCaptureCombo::KeyOfRow(keys_.Selection());
  // 0xFFFF means the row gives no key: nothing is looked up, and currentKey_ stays as it was.
  if (keys_.recordedKey != 0xFFFF) LookupKey(false);
  return 1;
}

win::LRESULT KeyBindingDialog::OnFunctionChoice(const kit::Event&) {
  // Choosing a function binds it at once, so there must already be a key to bind it to.
  if (!keyDefined_) {
    Report(TheMessageText().Load(kKeyNotDefined), 64);
    keys_.SetFocus();
    return 1;
  }
  std::uint16_t prefixKey = 0;
  std::uint16_t prefixModifiers = 0;
  const int selection = functions_.Selection();
  if (selection < 0 || !PrefixSelection(prefixKey, prefixModifiers)) {
    ReportError(TheMessageText().Load(kBindError));
    keys_.SetFocus();
    return 1;
  }
  currentKey_.command = static_cast<std::uint16_t>(functions_.ItemData(selection));
  // Key 0 with modifiers 0 stands for no prefix and names the primary table.
  const bool withPrefix = prefixKey != 0 || prefixModifiers != 0;
  // A key that runs a command by itself cannot also open a prefix table. If Ctrl+K has a command
  // in the primary table, binding Ctrl+K followed by B is refused until that command is removed.
  if (withPrefix && keymap_->LookupInTable(0, 0, prefixKey, prefixModifiers) != kUnbound) {
    Report(TheMessageText().Load(kPrimaryKey), 16);
  } else if (keymap_->Bind(prefixKey, prefixModifiers, currentKey_) == 0) {
    // A full table (or all tables in use) binds nothing: say so, never that it was bound.
    ReportError(TheMessageText().Load(kBindError));
  } else {
    Report(TheMessageText().Format(kKeyBound, CommandName(currentKey_.command)), 0);
    changed_ = true;
  }
  keys_.SetFocus();
  return 1;
}

win::LRESULT KeyBindingDialog::OnFlagClick(const kit::Event&) {
  // All three flags are copied from their boxes, so the handler need not know which box was
  // clicked.
  keymap_->allowCuaMarking = allowCua_.IsChecked() ? 1 : 0;
  keymap_->keyPressRemovesMark = keyPressRemoves_.IsChecked() ? 1 : 0;
  keymap_->cutCopyRemovesMark = cutCopyRemoves_.IsChecked() ? 1 : 0;
  changed_ = true;
  return 1;
}

win::LRESULT KeyBindingDialog::OnRemove(const kit::Event&) {
  changed_ = true;
  std::uint16_t prefixKey = 0;
  std::uint16_t prefixModifiers = 0;
  if (!keyDefined_) {
    Report(TheMessageText().Load(kKeyNotDefined), 64);
  } else if (!PrefixSelection(prefixKey, prefixModifiers)) {
    ReportError(TheMessageText().Format(kUnexpected, "QXPBND01", "1216"));
  } else if (keymap_->Unbind(prefixKey, prefixModifiers, currentKey_.key, currentKey_.modifiers) ==
             0) {
    Report(TheMessageText().Load(kKeyNotDefined), 64);
  } else {
    Report(TheMessageText().Load(kKeyRemoved), 0);
    // With the selections and keyDefined_ cleared, choosing a function next cannot bind the key
    // just freed; it has to be picked again.
    functions_.Select(-1);
    keys_.Select(-1);
    keyDefined_ = false;
  }
  keys_.SetFocus();
  return 1;
}

win::LRESULT KeyBindingDialog::OnUpdate(const kit::Event&) {
  // An unchanged keymap is not written. A failed save is reported, and the dialog closes all the
  // same.
  if (changed_ && !SaveKeymap(*keymap_, name_)) ReportError(TheMessageText().Load(kAccessDenied));
  EndDialog(1);
  return 1;
}
