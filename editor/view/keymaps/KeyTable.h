// One table of a keymap: the bindings looked up after one prefix key (0/0: no prefix).
#pragma once

#include <cstdint>
#include <memory>

#include "editor/view/keymaps/KeyBinding.h"

class KeyTable {
 public:
  static constexpr int kMaxBindings = 500;

  KeyTable() = default;
  KeyTable(std::uint16_t prefixKey, std::uint16_t prefixModifiers);

  bool HasPrefix(std::uint16_t key, std::uint16_t modifiers) const {
    return prefixKey == key && prefixModifiers == modifiers;
  }
  // Overwrites the command of a binding of the same key in place, else appends;
  // 0 when the table already holds 500 bindings.
  int Bind(const KeyBinding& binding);
  // Removes the first binding of the key, the last one taking its place; 0 when missing.
  int Unbind(std::uint16_t key, std::uint16_t modifiers);
  // The command of the first binding of the key whose command is not 2000, else 2000.
  std::uint16_t Lookup(std::uint16_t key, std::uint16_t modifiers) const;
  // A fresh, empty array of 500 bindings in place of the old one.
  void ResetBindings();

  KeyBinding* Bindings() { return bindings_.get(); }
  const KeyBinding* Bindings() const { return bindings_.get(); }

  std::uint16_t prefixKey = 0;
  std::uint16_t prefixModifiers = 0;
  std::uint16_t count = 0;

 private:
  std::unique_ptr<KeyBinding[]> bindings_;
};
