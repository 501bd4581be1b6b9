#include "editor/view/keymaps/KeyTable.h"

#include "editor/view/keymaps/CommandIds.h"

KeyTable::KeyTable(std::uint16_t key, std::uint16_t modifiers)
    : prefixKey(key), prefixModifiers(modifiers), bindings_(new KeyBinding[kMaxBindings]) {}

void KeyTable::ResetBindings() {
  bindings_.reset(new KeyBinding[kMaxBindings]);
  count = 0;
}

int KeyTable::Bind(const KeyBinding& binding) {
  if (!bindings_) bindings_.reset(new KeyBinding[kMaxBindings]);
  for (int i = 0; i < count; ++i) {
    KeyBinding& held = bindings_[i];
    if (held.key == binding.key && held.modifiers == binding.modifiers) {
      held.command = binding.command;
      return 1;
    }
  }
  if (count >= kMaxBindings) return 0;
  bindings_[count++] = binding;
  return 1;
}

int KeyTable::Unbind(std::uint16_t key, std::uint16_t modifiers) {
  if (!bindings_) return 0;
  for (int i = 0; i < count; ++i) {
    if (bindings_[i].key != key || bindings_[i].modifiers != modifiers) continue;
    --count;
    if (i != count) bindings_[i] = bindings_[count];
    return 1;
  }
  return 0;
}

std::uint16_t KeyTable::Lookup(std::uint16_t key, std::uint16_t modifiers) const {
  if (!bindings_) return cmd::kNoCommand;
  for (int i = 0; i < count; ++i) {
    const KeyBinding& held = bindings_[i];
    if (held.key == key && held.modifiers == modifiers && held.command != cmd::kNoCommand)
      return held.command;
  }
  return cmd::kNoCommand;
}
