// The built-in keymap "<Default Keymap>": one table without prefix, 98 bindings.
#pragma once

#include <memory>

#include "editor/view/keymaps/KeyBinding.h"

class Keymap;

inline constexpr int kDefaultBindingCount = 98;

// In order: the order decides which key a menu item shows.
const KeyBinding* DefaultKeyBindings();
std::unique_ptr<Keymap> MakeDefaultKeymap();
