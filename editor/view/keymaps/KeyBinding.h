// One key binding: a virtual-key code with its modifier code, and the command it runs.
#pragma once

#include <cstdint>

// Modifier bits of a keystroke and of a binding.
inline constexpr std::uint16_t kShiftModifier = 1;
inline constexpr std::uint16_t kCtrlModifier = 2;
inline constexpr std::uint16_t kAltModifier = 4;

struct KeyBinding {
  std::uint16_t key = 0;
  std::uint16_t modifiers = 0;
  // 2000 stands for "not bound": lookups pass over such a binding.
  std::uint16_t command = 0;
};
