// A keymap: up to 28 key tables (table 0 for keys without a prefix, one per prefix key),
// the prefix pending after a prefix key, and three marking flags.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "editor/view/keymaps/KeyTable.h"

inline constexpr char kDefaultKeymapName[] = "<Default Keymap>";

class Keymap {
 public:
  static constexpr int kMaxTables = 28;

  // Valid, all three flags on, no tables (the first Bind makes table 0).
  Keymap() = default;
  // One table without prefix holding the first min(count, 500) bindings.
  Keymap(const KeyBinding* bindings, int count);
  Keymap(const Keymap&) = delete;
  Keymap& operator=(const Keymap&) = delete;

  // "<Default Keymap>" (case counts) is the built-in keymap; any other name is loaded
  // from its .BND file, the name taking the stored form (see KeymapPath). Check IsValid.
  static std::unique_ptr<Keymap> FromName(std::string& name);

  // 2001 when the key was taken as a prefix key, 2000 when unbound, else the command.
  std::uint16_t LookupKey(std::uint16_t key, std::uint16_t modifiers);
  bool IsPrefixKey(std::uint16_t key, std::uint16_t modifiers) const;
  // With no prefix pending, the last table with this prefix becomes pending; true when
  // one did. With a prefix pending, false and nothing changes.
  bool SelectPrefix(std::uint16_t key, std::uint16_t modifiers);
  std::uint16_t LookupInTable(std::uint16_t prefixKey, std::uint16_t prefixModifiers,
                              std::uint16_t key, std::uint16_t modifiers) const;
  // Into the first table with the prefix, made when missing; 0 at the limits. On a keymap
  // without tables, table 0 (prefix 0/0) is made first, so table 0 always means no prefix.
  int Bind(std::uint16_t prefixKey, std::uint16_t prefixModifiers, const KeyBinding& binding);
  int Unbind(std::uint16_t prefixKey, std::uint16_t prefixModifiers, std::uint16_t key,
             std::uint16_t modifiers);
  void ResetPendingPrefix() { pendingTable = 0; }
  bool HasPendingPrefix() const { return pendingTable != 0; }

  // The first table in use with the prefix, or null.
  KeyTable* FindTable(std::uint16_t prefixKey, std::uint16_t prefixModifiers);
  const KeyTable* FindTable(std::uint16_t prefixKey, std::uint16_t prefixModifiers) const;
  KeyTable& Table(int index) { return tables[index]; }
  const KeyTable& Table(int index) const { return tables[index]; }
  bool IsValid() const { return valid != 0; }

  std::int32_t valid = 1;
  std::uint16_t allowCuaMarking = 1;
  std::uint16_t keyPressRemovesMark = 1;
  std::uint16_t cutCopyRemovesMark = 1;
  std::uint16_t tableCount = 0;
  std::array<KeyTable, kMaxTables> tables;
  std::int32_t pendingTable = 0;
};

// The program-wide current keymap (the keyboard dialogs and the marking flags read it);
// null before the command context has loaded one.
Keymap* CurrentKeymap();
void SetCurrentKeymap(Keymap* keymap);
