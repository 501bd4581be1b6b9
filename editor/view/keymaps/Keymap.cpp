/*
 * Turns key presses into command ids through tables chosen by prefix key, and edits those tables.
 * LookupKey first offers the key to SelectPrefix, which notes the matching table in pendingTable;
 * the next lookup then searches that table. LookupKey does not clear pendingTable, so its caller
 * must use ResetPendingPrefix once a key sequence ends. Bind, Unbind and LookupInTable name their
 * prefix themselves and leave the pending one alone.
 */
#include "editor/view/keymaps/Keymap.h"

#include <algorithm>
#include <cstring>

#include "editor/view/keymaps/CommandIds.h"
#include "editor/view/keymaps/DefaultKeymap.h"
#include "editor/view/keymaps/KeymapFiles.h"

namespace {
Keymap* current = nullptr;
}  // namespace

Keymap* CurrentKeymap() { return current; }
// Stores the bare pointer without owning it, so the keymap must outlive its time as the current
// one.
void SetCurrentKeymap(Keymap* keymap) { current = keymap; }

// A negative count keeps no bindings, and 700 keeps the first 500.
Keymap::Keymap(const KeyBinding* bindings, int count) {
  tables[0] = KeyTable(0, 0);
  tableCount = 1;
  const int kept = std::clamp(count, 0, KeyTable::kMaxBindings);
  std::copy(bindings, bindings + kept, tables[0].Bindings());
  tables[0].count = static_cast<std::uint16_t>(kept);
}

std::unique_ptr<Keymap> Keymap::FromName(std::string& name) {
  if (name == kDefaultKeymapName) return MakeDefaultKeymap();
  auto keymap = std::make_unique<Keymap>();
  // The result is not checked here: a failed load still returns a keymap, with its valid flag
  // clear.
  LoadKeymap(*keymap, name);
  return keymap;
}

KeyTable* Keymap::FindTable(std::uint16_t key, std::uint16_t modifiers) {
  for (int i = 0; i < tableCount; ++i)
    if (tables[i].HasPrefix(key, modifiers)) return &tables[i];
  return nullptr;
}

const KeyTable* Keymap::FindTable(std::uint16_t key, std::uint16_t modifiers) const {
  return const_cast<Keymap*>(this)->FindTable(key, modifiers);
}

bool Keymap::IsPrefixKey(std::uint16_t key, std::uint16_t modifiers) const {
  return FindTable(key, modifiers) != nullptr;
}

bool Keymap::SelectPrefix(std::uint16_t key, std::uint16_t modifiers) {
  if (pendingTable != 0) return false;
  bool selected = false;
  for (int i = 0; i < tableCount; ++i) {
    if (!tables[i].HasPrefix(key, modifiers)) continue;
    pendingTable = i;
    selected = true;
  }
  return selected;
}

// With table 2 under prefix 75/2, the first 75/2 sets pendingTable to 2 and answers 2001. The next
// key is looked up in table 2, even a second 75/2, because SelectPrefix refuses while a prefix is
// pending.
std::uint16_t Keymap::LookupKey(std::uint16_t key, std::uint16_t modifiers) {
  if (tableCount == 0) return cmd::kNoCommand;
  if (SelectPrefix(key, modifiers)) return cmd::kPrefixTaken;
  if (pendingTable < 0 || pendingTable >= tableCount) return cmd::kNoCommand;
  return tables[pendingTable].Lookup(key, modifiers);
}

std::uint16_t Keymap::LookupInTable(std::uint16_t prefixKey, std::uint16_t prefixModifiers,
                                    std::uint16_t key, std::uint16_t modifiers) const {
  const KeyTable* table = FindTable(prefixKey, prefixModifiers);
  return table ? table->Lookup(key, modifiers) : cmd::kNoCommand;
}

int Keymap::Bind(std::uint16_t prefixKey, std::uint16_t prefixModifiers,
                 const KeyBinding& binding) {
  if (tableCount == 0) tables[tableCount++] = KeyTable(0, 0);
  KeyTable* table = FindTable(prefixKey, prefixModifiers);
  if (table == nullptr) {
    if (tableCount >= kMaxTables) return 0;
    tables[tableCount] = KeyTable(prefixKey, prefixModifiers);
    table = &tables[tableCount++];
  }
  return table->Bind(binding);
}

int Keymap::Unbind(std::uint16_t prefixKey, std::uint16_t prefixModifiers, std::uint16_t key,
                   std::uint16_t modifiers) {
  KeyTable* table = FindTable(prefixKey, prefixModifiers);
  return table ? table->Unbind(key, modifiers) : 0;
}
